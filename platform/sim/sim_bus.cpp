#include "platform/sim/sim_bus.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace sim {

struct SimBus::Slot {
    Device device;
    bool present = true;
    std::deque<std::vector<std::uint8_t>> queue;
    std::vector<std::vector<std::uint8_t>> written;
};

namespace {

constexpr std::array<std::pair<std::string_view, Call>, 11> kCallNames{{
    {"list", Call::List},
    {"enumerate", Call::Enumerate},
    {"detail", Call::Detail},
    {"open", Call::Open},
    {"open-overlapped", Call::OpenOverlapped},
    {"attributes", Call::Attributes},
    {"preparsed", Call::Preparsed},
    {"caps", Call::Caps},
    {"event", Call::Event},
    {"write", Call::Write},
    {"read", Call::Read},
}};

// Calls that concern no device: a path-bound fault never matches them.
bool ConcernsDevice(Call call) { return call != Call::List && call != Call::Event; }

// An open handle on a simulated device. It shares the device's slot, so it
// stays safe to use (failing) after an unplug or even after the bus is gone.
class SimConnection : public platform::HidConnection {
public:
    SimConnection(std::shared_ptr<SimBus::Slot> slot, std::shared_ptr<std::size_t> openCount)
        : slot_(std::move(slot)), openCount_(std::move(openCount)) {
        ++*openCount_;
    }
    ~SimConnection() override { --*openCount_; }

    bool Identity(platform::HidIdentity& out) override;
    bool ReportDescriptor(std::vector<std::uint8_t>& out) override;
    platform::ReadStatus ReadReport(std::vector<std::uint8_t>& report) override;
    bool WaitReadable(int) override { return !slot_->present || !slot_->queue.empty(); }
    platform::WriteStatus WriteReport(const std::uint8_t* data, std::size_t size) override;

private:
    std::shared_ptr<SimBus::Slot> slot_;
    std::shared_ptr<std::size_t> openCount_;
};

}  // namespace

bool SimConnection::Identity(platform::HidIdentity& out) {
    if (!slot_->present) return false;
    out = {slot_->device.vendor, slot_->device.product, slot_->device.version};
    return true;
}

bool SimConnection::ReportDescriptor(std::vector<std::uint8_t>& out) {
    if (!slot_->present) return false;
    out = slot_->device.descriptor;
    return true;
}

platform::ReadStatus SimConnection::ReadReport(std::vector<std::uint8_t>& report) {
    if (!slot_->present) return platform::ReadStatus::Gone;
    if (slot_->queue.empty()) return platform::ReadStatus::WouldBlock;
    report = std::move(slot_->queue.front());
    slot_->queue.pop_front();
    return platform::ReadStatus::Ready;
}

platform::WriteStatus SimConnection::WriteReport(const std::uint8_t* data, std::size_t size) {
    if (!slot_->present) return platform::WriteStatus::Gone;
    slot_->written.emplace_back(data, data + size);
    return platform::WriteStatus::Done;
}

std::optional<Call> CallFromName(std::string_view name) {
    for (const auto& [text, call] : kCallNames)
        if (text == name) return call;
    return std::nullopt;
}

std::string_view NameOf(Call call) {
    for (const auto& [text, c] : kCallNames)
        if (c == call) return text;
    return {};
}

Device WiiRemote(std::string path) {
    Device d;
    d.path = std::move(path);
    return d;
}

SimBus::SimBus() : openHandles_(std::make_shared<std::size_t>(0)) {}
SimBus::~SimBus() = default;

SimBus::Slot* SimBus::Latest(const std::string& path) const {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
        if ((*it)->device.path == path) return it->get();
    return nullptr;
}

SimBus::Slot* SimBus::Present(const std::string& path) const {
    Slot* slot = Latest(path);
    return slot && slot->present ? slot : nullptr;
}

Device& SimBus::Plug(Device d) {
    if (d.path.empty()) d.path = "hid" + std::to_string(plugCount_);
    if (Present(d.path)) throw std::invalid_argument("a device is already plugged at " + d.path);
    ++plugCount_;
    auto slot = std::make_shared<Slot>();
    slot->device = std::move(d);
    slots_.push_back(slot);
    if (slot->device.vendor == 0x057E && slot->device.product == 0x0306) lastRemote_ = slot->device.path;
    return slot->device;
}

void SimBus::Unplug(const std::string& path) {
    Slot* slot = Present(path);
    if (!slot) throw std::out_of_range("no device present at " + path);
    slot->present = false;
}

bool SimBus::Has(const std::string& path) const { return Present(path) != nullptr; }
const std::string& SimBus::LastRemote() const { return lastRemote_; }

void SimBus::QueueReport(const std::string& path, std::vector<std::uint8_t> report) {
    Slot* slot = Latest(path);
    if (!slot) throw std::out_of_range("no device was plugged at " + path);
    slot->queue.push_back(std::move(report));
}

std::size_t SimBus::QueuedReports(const std::string& path) const {
    const Slot* slot = Latest(path);
    return slot ? slot->queue.size() : 0;
}

void SimBus::Fault(Call call, int count, std::optional<std::string> path) {
    if (count > 0) faults_.push_back({call, count, std::move(path)});
}

std::size_t SimBus::PendingFaults() const {
    std::size_t n = 0;
    for (const auto& f : faults_) n += static_cast<std::size_t>(f.remaining);
    return n;
}

const std::vector<std::vector<std::uint8_t>>& SimBus::Written(const std::string& path) const {
    static const std::vector<std::vector<std::uint8_t>> kNone;
    const Slot* slot = Latest(path);
    return slot ? slot->written : kNone;
}

std::size_t SimBus::OpenHandleCount() const { return *openHandles_; }

std::vector<std::string> SimBus::ListInterfaces() {
    std::vector<std::string> paths;
    for (const auto& slot : slots_)
        if (slot->present) paths.push_back(slot->device.path);
    return paths;
}

platform::OpenResult SimBus::Open(const std::string& path, bool) {
    constexpr std::uint32_t kFileNotFound = 2;
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
        if ((*it)->device.path != path) continue;
        if (!(*it)->present) break;
        return {std::make_unique<SimConnection>(*it, openHandles_), 0};
    }
    return {nullptr, kFileNotFound};
}

bool SimBus::FailsNext(Call call, const std::string& path) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->call != call) continue;
        if (it->path && (!ConcernsDevice(call) || *it->path != path)) continue;
        if (--it->remaining == 0) faults_.erase(it);
        return true;
    }
    return false;
}

}  // namespace sim
