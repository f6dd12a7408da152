/*
 * Each plugged device lives in a shared Slot, through which reports pass between the bus's callers
 * and the open connections. Plug enters a new slot in present_ and latest_; Unplug clears its
 * present flag and moves it to vanished_, and connections holding it notice at their next call.
 * Lookups by path go through latest_, which is trimmed together with vanished_. Faults are a
 * separate list that only FailsNext uses up: Open and the connections do not consult it.
 */
#include "platform/sim/sim_bus.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace sim {

// present goes from true to false once and never back: a replug makes a new Slot, so a handle
// opened before the unplug cannot come back to life.
struct SimBus::Slot {
    Device device;
    bool present = true;
    std::deque<std::vector<std::uint8_t>> queue;
    std::size_t unread = 0;  // once vanished: the reports queued, never to be read
    std::deque<std::vector<std::uint8_t>> written;  // the latest kWrittenKept
};

namespace {

// Serves both directions, CallFromName and NameOf. The array size must match the entries: a larger
// one would add entries with an empty name.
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
    // The counter is shared rather than reached through the bus, so the destructor can still count
    // down after the bus is destroyed.
    SimConnection(std::shared_ptr<SimBus::Slot> slot, std::shared_ptr<std::size_t> openCount)
        : slot_(std::move(slot)), openCount_(std::move(openCount)) {
        ++*openCount_;
    }
    ~SimConnection() override { --*openCount_; }

    bool Identity(platform::HidIdentity& out) override;
    bool ReportDescriptor(std::vector<std::uint8_t>& out) override;
    platform::ReadStatus ReadReport(std::vector<std::uint8_t>& report) override;
    // True for a vanished device as well, so that the caller goes on to read and learns from
    // ReadReport that it is gone.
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
    // Dropping before appending keeps the list at kWrittenKept at most: write 1001 pushes out the
    // first.
    if (slot_->written.size() == SimBus::kWrittenKept) slot_->written.pop_front();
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

// May return a vanished slot; null means the path was never plugged or has been forgotten. The
// pointer does not own the slot.
SimBus::Slot* SimBus::Latest(const std::string& path) const {
    const auto it = latest_.find(path);
    return it == latest_.end() ? nullptr : it->second.get();
}

SimBus::Slot* SimBus::Present(const std::string& path) const {
    Slot* slot = Latest(path);
    return slot && slot->present ? slot : nullptr;
}

// The number counts named plugs too: after one named plug, the first unnamed device is hid1. The
// check for a present device comes before any state changes, so a refused plug leaves the history
// and the count as they were. The reference returned points into the slot, not into a container
// that may move its elements.
Device& SimBus::Plug(Device d) {
    const bool numbered = d.path.empty();
    if (numbered) d.path = PlugHistory::NameOf(plugCount_);
    if (Present(d.path)) throw std::invalid_argument("a device is already plugged at " + d.path);
    if (numbered)
        plugged_.AddNumbered(plugCount_);
    else
        plugged_.AddNamed(d.path);
    ++plugCount_;
    auto slot = std::make_shared<Slot>();
    slot->device = std::move(d);
    present_.push_back(slot);
    // The device plugged at this path before is out of reach from now on.
    latest_[slot->device.path] = slot;
    if (slot->device.vendor == 0x057E && slot->device.product == 0x0306) lastRemote_ = slot->device.path;
    return slot->device;
}

void SimBus::Unplug(const std::string& path) {
    Slot* slot = Present(path);
    if (!slot) throw std::out_of_range("no device present at " + path);
    slot->present = false;
    // Counted before the queue is cleared, so QueuedReports gives the same number after the
    // unplug.
    slot->unread = slot->queue.size();
    slot->queue.clear();
    const auto it = std::find_if(present_.begin(), present_.end(), [slot](const auto& p) { return p.get() == slot; });
    // The move leaves an empty pointer in present_, which the next line removes. The search cannot
    // miss, as a slot whose flag is set is in present_.
    vanished_.push_back(std::move(*it));
    present_.erase(it);
    if (vanished_.size() > kVanishedKept) {
        // Forgotten, unless plugged again meanwhile: only its path remains.
        const auto forgotten = latest_.find(vanished_.front()->device.path);
        if (forgotten != latest_.end() && forgotten->second == vanished_.front()) latest_.erase(forgotten);
        vanished_.pop_front();
    }
}

bool SimBus::Has(const std::string& path) const { return Present(path) != nullptr; }
const std::string& SimBus::LastRemote() const { return lastRemote_; }

// The plug history tells a forgotten path, whose report is dropped silently, from one never
// plugged, which throws.
void SimBus::QueueReport(const std::string& path, std::vector<std::uint8_t> report) {
    Slot* slot = Latest(path);
    if (!slot && !plugged_.Contains(path)) throw std::out_of_range("no device was plugged at " + path);
    if (!slot) return;  // a device forgotten: never read
    if (slot->present)
        slot->queue.push_back(std::move(report));
    else
        ++slot->unread;
}

std::size_t SimBus::QueuedReports(const std::string& path) const {
    const Slot* slot = Latest(path);
    // One of the two terms is zero: unread stays 0 while the device is present, and the queue is
    // empty once it has vanished.
    return slot ? slot->queue.size() + slot->unread : 0;
}

void SimBus::Fault(Call call, int count, std::optional<std::string> path) {
    // Counts of zero or less are ignored, so remaining starts at 1 or more; FailsNext relies on
    // this to reach exactly 0.
    if (count > 0) faults_.push_back({call, count, std::move(path)});
}

std::size_t SimBus::PendingFaults() const {
    std::size_t n = 0;
    // Sums the calls still to fail, not the entries: faults of 2 and 3 calls give 5.
    for (const auto& f : faults_) n += static_cast<std::size_t>(f.remaining);
    return n;
}

std::vector<std::vector<std::uint8_t>> SimBus::Written(const std::string& path) const {
    const Slot* slot = Latest(path);
    if (!slot) return {};
    return {slot->written.begin(), slot->written.end()};
}

std::size_t SimBus::OpenHandleCount() const { return *openHandles_; }

std::vector<std::string> SimBus::ListInterfaces() {
    std::vector<std::string> paths;
    paths.reserve(present_.size());
    for (const auto& slot : present_) paths.push_back(slot->device.path);
    return paths;
}

platform::OpenResult SimBus::Open(const std::string& path, bool) {
    // Looks in latest_ itself rather than through Present, because the connection needs a share in
    // the slot and not a bare pointer.
    const auto it = latest_.find(path);
    if (it == latest_.end() || !it->second->present) return {nullptr, platform::OpenFailure::NotFound};
    return {std::make_unique<SimConnection>(it->second, openHandles_)};
}

// The oldest matching fault is spent first, and one call spends one count. With a fault of 2 reads
// for any device and then one of 1 read for hid0, three reads on hid0 fail: two by the first
// entry, the third by the second.
bool SimBus::FailsNext(Call call, const std::string& path) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->call != call) continue;
        if (it->path && (!ConcernsDevice(call) || *it->path != path)) continue;
        // Erasing invalidates the iterator, which is harmless only because the function returns
        // right after.
        if (--it->remaining == 0) faults_.erase(it);
        return true;
    }
    return false;
}

}  // namespace sim
