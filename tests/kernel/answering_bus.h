// A HID bus that passes every call to another bus (the real hidraw one) and,
// after each write that went through, lets the test play the device's side.
//
// A real Wii Remote streams reports, so the one read of the cycle that has
// just opened it finds one waiting. A virtual remote has to be told when to
// answer: it answers the reporting-mode request itself, the moment the write
// has handed it to the kernel and before the cycle's read, which keeps each
// tick deterministic without changing what the program's calls see.
#pragma once

#include <functional>
#include <string>

#include "platform/hidbus.h"

namespace kernel_test {

class AnsweringBus : public platform::HidBus {
public:
    using WriteHook = std::function<void(const std::string& path)>;
    AnsweringBus(platform::HidBus& inner, WriteHook afterWrite)
        : inner_(inner), afterWrite_(std::move(afterWrite)) {}

    std::vector<std::string> ListInterfaces() override { return inner_.ListInterfaces(); }
    platform::OpenResult Open(const std::string& path, bool nonBlocking) override;

private:
    platform::HidBus& inner_;
    WriteHook afterWrite_;
};

}  // namespace kernel_test
