/*
 * Answers message boxes on the test's own thread through a CBT hook, and drains that thread's
 * message queue. The hook callback receives no user pointer, so it finds its watcher through
 * `active`, which the constructor sets and the destructor clears; only one watcher may exist at a
 * time. For each box it records title, text and the probe's answer, then posts OK.
 */
#include "message_box_watcher.h"

namespace testwin {

namespace {

MessageBoxWatcher* active = nullptr;

std::wstring TextOf(HWND hwnd) {
    // The extra character is room for the terminating null; the second resize trims to what was
    // copied, so "Error" takes a buffer of 6 and ends with 5.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// `found` carries a pointer to the caller's string. Static children without text, such as one
// holding the box's icon, are passed over; the first with text is taken, and FALSE ends the
// enumeration.
BOOL CALLBACK FindMessageText(HWND child, LPARAM found) {
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    std::wstring text = TextOf(child);
    if (lstrcmpiW(kind, L"Static") == 0 && !text.empty()) {
        *reinterpret_cast<std::wstring*>(found) = std::move(text);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

MessageBoxWatcher::MessageBoxWatcher(std::function<bool()> probe) : probe_(std::move(probe)) {
    active = this;
    hook_ = SetWindowsHookExW(WH_CBT, &MessageBoxWatcher::Hook, nullptr, GetCurrentThreadId());
}

MessageBoxWatcher::~MessageBoxWatcher() {
    UnhookWindowsHookEx(hook_);
    active = nullptr;
}

// A message box is a dialog (#32770); when it is about to be activated its
// texts are in place, and a posted IDOK ends it as the user's click would.
LRESULT CALLBACK MessageBoxWatcher::Hook(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_ACTIVATE && active != nullptr) {
        HWND box = reinterpret_cast<HWND>(wparam);
        wchar_t kind[16] = {};
        GetClassNameW(box, kind, 16);
        if (lstrcmpW(kind, L"#32770") == 0) {
            // The probe runs inside the hook, while the code that opened the box is still waiting
            // for it to return.
            ShownBox shown{TextOf(box), L"", active->probe_()};
            EnumChildWindows(box, &FindMessageText, reinterpret_cast<LPARAM>(&shown.text));
            active->shown_.push_back(std::move(shown));
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }
    // The call is passed on for boxes too, since a nonzero result here would prevent the
    // activation.
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

bool PumpMessages(int* exitCode) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            if (exitCode != nullptr) *exitCode = static_cast<int>(msg.wParam);
            // Stops at once on WM_QUIT; messages still queued behind it stay there for the next
            // call.
            return true;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return false;
}

}  // namespace testwin
