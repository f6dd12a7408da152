// An open interface that passes every call to another one, for test buses
// that wrap a real or simulated bus and play with one kind of call: derive,
// override that call, and reach the wrapped connection through Inner().
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/hidbus.h"

namespace test_support {

class ForwardingConnection : public platform::HidConnection {
public:
    explicit ForwardingConnection(std::unique_ptr<platform::HidConnection> inner) : inner_(std::move(inner)) {}

    bool Identity(platform::HidIdentity& out) override { return inner_->Identity(out); }
    bool ReportDescriptor(std::vector<std::uint8_t>& out) override { return inner_->ReportDescriptor(out); }
    platform::ReadStatus ReadReport(std::vector<std::uint8_t>& report) override { return inner_->ReadReport(report); }
    bool WaitReadable(int timeoutMs) override { return inner_->WaitReadable(timeoutMs); }
    platform::WriteStatus WriteReport(const std::uint8_t* data, std::size_t size) override {
        return inner_->WriteReport(data, size);
    }

protected:
    platform::HidConnection& Inner() { return *inner_; }

private:
    std::unique_ptr<platform::HidConnection> inner_;
};

}  // namespace test_support
