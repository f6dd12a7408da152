/*
 * Sets up the virtual devices as root, drops to an unprivileged effective user and plays the
 * remote's side. AfterWrite answers newly drained output reports from the queue, and
 * TakeRemoteRequests hands the same reports to the checks. Both read one growing list, each with
 * its own starting position, so neither takes reports from the other.
 */
#include "device_rack.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <linux/input.h>
#include <stdexcept>

#include "hidraw_nodes.h"
#include "test_devices.h"

namespace kernel_test {
namespace {

constexpr uid_t kNobody = 65534;
constexpr int kNodeWaitSeconds = 10;

void SetEffectiveUser(uid_t uid) {
    // Changes the effective user only; the real and saved IDs stay 0, which is what lets AsRoot
    // return to root later.
    if (::seteuid(uid) != 0) throw std::runtime_error(std::string("seteuid: ") + std::strerror(errno));
}

// Root for the scope: making uhid devices and changing node modes need it.
struct AsRoot {
    AsRoot() { SetEffectiveUser(0); }
    ~AsRoot() { SetEffectiveUser(kNobody); }
};

UhidDeviceData TrailingDevice() {
    return {"trailing", BUS_USB, 0x1209, 0x0001, 0x0100, kPlainGamepadDescriptor};
}

}  // namespace

DeviceRack::DeviceRack() {
    Create(Gamepad, OtherNintendoDevice("gamepad"), 0666);
    Create(LockedRemote, WiiRemote("locked-remote"), 0000);
    Create(Remote, WiiRemote("remote"), 0666);
    Create(Trailing, TrailingDevice(), 0666);
    SetEffectiveUser(kNobody);
}

DeviceRack::~DeviceRack() {
    ::seteuid(0);
}

void DeviceRack::Create(Slot slot, const UhidDeviceData& data, unsigned mode) {
    // One at a time: the kernel numbers nodes in the order they appear.
    devices_[slot] = std::make_unique<UhidDevice>(data);
    paths_[slot] = WaitForHidrawNode("kernel-test/" + data.name, kNodeWaitSeconds);
    if (::chmod(paths_[slot].c_str(), mode) != 0)
        throw std::runtime_error("chmod " + paths_[slot] + ": " + std::strerror(errno));
}

void DeviceRack::AfterWrite(const std::string& path) {
    if (path != paths_[Remote] || !devices_[Remote]->Exists()) return;
    UhidDevice& remote = *devices_[Remote];
    // Reports drained earlier lie below this index and get no answer. With 1 report known and 1
    // more drained, the loop runs for i = 1 only.
    const std::size_t before = remote.Events().outputs.size();
    remote.Drain();
    for (std::size_t i = before; i < remote.Events().outputs.size() && !answers_.empty(); ++i) {
        remote.SendInput(answers_.front());
        answers_.pop_front();
    }
}

std::vector<OutputReport> DeviceRack::TakeRemoteRequests() {
    devices_[Remote]->Drain();
    const auto& all = devices_[Remote]->Events().outputs;
    std::vector<OutputReport> fresh(all.begin() + static_cast<std::ptrdiff_t>(requestsTaken_), all.end());
    requestsTaken_ = all.size();
    return fresh;
}

void DeviceRack::DrainAll() {
    for (auto& device : devices_) device->Drain();
}

void DeviceRack::UnplugRemote() {
    // Destroys the kernel's device but keeps the object, which DrainAll and TakeRemoteRequests
    // still dereference.
    devices_[Remote]->Destroy();
    if (!WaitForHidrawGone("kernel-test/remote", kNodeWaitSeconds))
        throw std::runtime_error("the remote's node stayed after UHID_DESTROY");
}

void DeviceRack::PlugRemoteBackIn() {
    AsRoot root;
    devices_[Remote].reset();
    // The new device starts with an empty output list; the old count would point past its end.
    // Answers still queued are kept for the new remote.
    requestsTaken_ = 0;
    Create(Remote, WiiRemote("remote"), 0666);
}

}  // namespace kernel_test
