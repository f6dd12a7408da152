#include "answering_bus.h"

namespace kernel_test {
namespace {

class AnsweringConnection : public platform::HidConnection {
public:
    AnsweringConnection(std::unique_ptr<platform::HidConnection> inner, std::string path,
                        const AnsweringBus::WriteHook& afterWrite)
        : inner_(std::move(inner)), path_(std::move(path)), afterWrite_(afterWrite) {}

    bool Identity(platform::HidIdentity& out) override { return inner_->Identity(out); }
    bool ReportDescriptor(std::vector<std::uint8_t>& out) override { return inner_->ReportDescriptor(out); }
    platform::ReadStatus ReadReport(std::vector<std::uint8_t>& report) override {
        return inner_->ReadReport(report);
    }
    bool WaitReadable(int timeoutMs) override { return inner_->WaitReadable(timeoutMs); }
    platform::WriteStatus WriteReport(const std::uint8_t* data, std::size_t size) override {
        const platform::WriteStatus status = inner_->WriteReport(data, size);
        if (status == platform::WriteStatus::Done) afterWrite_(path_);
        return status;
    }

private:
    std::unique_ptr<platform::HidConnection> inner_;
    std::string path_;
    const AnsweringBus::WriteHook& afterWrite_;
};

}  // namespace

platform::OpenResult AnsweringBus::Open(const std::string& path, bool nonBlocking) {
    platform::OpenResult result = inner_.Open(path, nonBlocking);
    if (result.connection)
        result.connection = std::make_unique<AnsweringConnection>(std::move(result.connection), path, afterWrite_);
    return result;
}

}  // namespace kernel_test
