/*
 * Serves numbered reports from a queue to whichever connections are open. The bus and its
 * connections share one State and one count of open handles through shared pointers, so both
 * outlive whichever side goes first. Plug, Unplug and Queue change the state, and a read takes the
 * oldest number, logs it as delivered and only then builds the bytes.
 */
#include "tests/soak/soak_bus.h"

#include "platform/sim/sim_bus.h"

namespace soak {

namespace {

constexpr const char* kPath = "hid0";

class SoakConnection final : public platform::HidConnection {
public:
    // generation_ reads the member state_, as the parameter has been moved from by then; this
    // relies on state_ being declared first.
    SoakConnection(std::shared_ptr<SoakBus::State> state, std::shared_ptr<std::size_t> open)
        : state_(std::move(state)), open_(std::move(open)), generation_(state_->generation) {
        ++*open_;
    }
    ~SoakConnection() override { --*open_; }

    bool Identity(platform::HidIdentity& out) override {
        if (!Alive()) return false;
        out = {0x057E, 0x0306, 0x0100};
        return true;
    }
    bool ReportDescriptor(std::vector<std::uint8_t>& out) override {
        if (!Alive()) return false;
        out = sim::WiiRemoteDescriptor();
        return true;
    }
    platform::ReadStatus ReadReport(std::vector<std::uint8_t>& report) override {
        if (!Alive()) return platform::ReadStatus::Gone;
        if (state_->queue.empty()) return platform::ReadStatus::WouldBlock;
        const std::uint32_t k = state_->queue.front();
        state_->queue.pop_front();
        state_->delivered.push_back(k);
        report = NumberedReport(k);
        return platform::ReadStatus::Ready;
    }
    // Never waits. A vanished remote counts as readable, so that the caller goes on to read and
    // learns it is gone.
    bool WaitReadable(int) override { return !Alive() || !state_->queue.empty(); }
    platform::WriteStatus WriteReport(const std::uint8_t*, std::size_t) override {
        return Alive() ? platform::WriteStatus::Done : platform::WriteStatus::Gone;
    }

private:
    // Presence alone is not enough: a handle opened at generation 1 stays dead after a replug,
    // which makes it 2.
    bool Alive() const { return state_->present && state_->generation == generation_; }

    std::shared_ptr<SoakBus::State> state_;
    std::shared_ptr<std::size_t> open_;
    std::uint32_t generation_;
};

}  // namespace

std::vector<std::uint8_t> NumberedReport(std::uint32_t k) {
    std::vector<std::uint8_t> report(22, 0);
    report[0] = 0x31;
    report[3] = static_cast<std::uint8_t>(k);
    // The k / 256 term shifts this byte each time the low byte of k wraps. For k = 300, bytes 3 to
    // 5 are 44, 53 and 161.
    report[4] = static_cast<std::uint8_t>(k * 7 + k / 256);
    report[5] = static_cast<std::uint8_t>(k * 13 + 101);
    // Lowest byte first: 300 is stored as 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i) report[6 + i] = static_cast<std::uint8_t>(k >> (8 * i));
    return report;
}

SoakBus::SoakBus(std::size_t expectedReads) { state_->delivered.reserve(expectedReads); }

void SoakBus::Plug() {
    state_->present = true;
    ++state_->generation;
}

void SoakBus::Unplug() {
    state_->present = false;
    state_->queue.clear();
}

void SoakBus::Queue(std::uint32_t k) {
    if (state_->present) state_->queue.push_back(k);
}

std::vector<std::string> SoakBus::ListInterfaces() {
    if (!state_->present) return {};
    return {kPath};
}

platform::OpenResult SoakBus::Open(const std::string& path, bool) {
    if (!state_->present || path != kPath) return {nullptr, platform::OpenFailure::NotFound};
    return {std::make_unique<SoakConnection>(state_, open_)};
}

// The flag is used up by the first read asked about; other calls leave it set.
bool SoakBus::FailsNext(platform::HidCall call, const std::string&) {
    if (call != platform::HidCall::Read || !failReads_) return false;
    failReads_ = false;
    return true;
}

}  // namespace soak
