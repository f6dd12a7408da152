// A HID bus with one Wii Remote for long runs: it keeps no history but the
// sequence numbers of the reports the window has read, in storage reserved
// up front, so the bus itself uses no more memory at the end of a soak than
// at its start, and the reports it hands over are numbered, so the CSV can
// be checked against what was read. (The simulated bus of the other tests
// keeps the latest output reports of each device, which fill up during the
// first stretch of a soak.)
//
// Like the simulated bus, an unplugged remote drops its queue, its handles
// fail from then on, and a remote plugged again is a fresh device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/hidbus.h"

namespace soak {

// Report number k: report ID 0x31, then y, x and z bytes that vary with k,
// then k itself in bytes 6 to 9; 22 bytes, the remote's input length.
std::vector<std::uint8_t> NumberedReport(std::uint32_t k);

class SoakBus final : public platform::HidBus, public platform::FaultInjector {
public:
    explicit SoakBus(std::size_t expectedReads);

    void Plug();
    void Unplug();
    // Queues report number k; a report queued while the remote is away is lost.
    void Queue(std::uint32_t k);
    // The next read request on the remote fails at once (while the bus is
    // installed as the fault injector too).
    void FailNextRead() { failReads_ = true; }

    // Device handles open now.
    std::size_t OpenConnections() const { return *open_; }
    // The numbers of the reports read, in the order they were read.
    const std::vector<std::uint32_t>& Delivered() const { return state_->delivered; }

    std::vector<std::string> ListInterfaces() override;
    platform::OpenResult Open(const std::string& path, bool nonBlocking) override;
    // platform::FaultInjector
    bool FailsNext(platform::HidCall call, const std::string& path) override;

    // What the connections share with the bus.
    struct State {
        bool present = false;
        std::uint32_t generation = 0;  // one per plug
        std::deque<std::uint32_t> queue;
        std::vector<std::uint32_t> delivered;
    };

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::shared_ptr<std::size_t> open_ = std::make_shared<std::size_t>(0);
    bool failReads_ = false;
};

}  // namespace soak
