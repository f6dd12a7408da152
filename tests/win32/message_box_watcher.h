// Closes every message box the test thread opens and keeps what it showed,
// so a test can pump messages without a box waiting for a user.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace testwin {

struct ShownBox {
    std::wstring title;
    std::wstring text;
    bool stateWhenShown = false;  // what the test's probe gave as the box came up
};

class MessageBoxWatcher {
public:
    // `probe` is asked as each box is about to be shown.
    explicit MessageBoxWatcher(std::function<bool()> probe = [] { return false; });
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    const std::vector<ShownBox>& Shown() const { return shown_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wparam, LPARAM lparam);

    std::function<bool()> probe_;
    std::vector<ShownBox> shown_;
    HHOOK hook_ = nullptr;
};

// Dispatches the thread's queued messages until none is left; true when a
// WM_QUIT came, with its exit code.
bool PumpMessages(int* exitCode = nullptr);

}  // namespace testwin
