/*
 * Wraps each connection that the inner bus opens, so that a write which went through also runs the
 * test's hook with the node's path.
 */
#include "answering_bus.h"

#include "support/forwarding_connection.h"

namespace kernel_test {
namespace {

class AnsweringConnection : public test_support::ForwardingConnection {
public:
    AnsweringConnection(std::unique_ptr<platform::HidConnection> inner, std::string path,
                        const AnsweringBus::WriteHook& afterWrite)
        : ForwardingConnection(std::move(inner)), path_(std::move(path)), afterWrite_(afterWrite) {}

    platform::WriteStatus WriteReport(const std::uint8_t* data, std::size_t size) override {
        const platform::WriteStatus status = Inner().WriteReport(data, size);
        // Runs before the write returns, so a report the hook sends is there for the caller's next
        // read.
        if (status == platform::WriteStatus::Done) afterWrite_(path_);
        return status;
    }

private:
    std::string path_;
    // Refers to the bus's own hook, so the bus must outlive its connections.
    const AnsweringBus::WriteHook& afterWrite_;
};

}  // namespace

platform::OpenResult AnsweringBus::Open(const std::string& path, bool nonBlocking) {
    platform::OpenResult result = inner_.Open(path, nonBlocking);
    // A failed open is passed on unwrapped.
    if (result.connection)
        result.connection = std::make_unique<AnsweringConnection>(std::move(result.connection), path, afterWrite_);
    return result;
}

}  // namespace kernel_test
