// The virtual devices the monitor's search meets, in the order the kernel
// numbers their hidraw nodes:
//   hidraw0  a USB gamepad of the same vendor, another product: opened,
//            queried and closed by every search
//   hidraw1  a Wii Remote whose node nobody but root may open: passed over
//   hidraw2  the Wii Remote the program is to take
//   hidraw3  another vendor's device behind it: a search that found the
//            remote never reaches it
// The test runs as an unprivileged user once the nodes are made, so the
// locked node fails its open as it would for a user without permission.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "uhid_device.h"

namespace kernel_test {

class DeviceRack {
public:
    enum Slot { Gamepad, LockedRemote, Remote, Trailing, SlotCount };

    // Creates the devices, sets the node permissions and gives up root
    // (the effective user only, so the remote can be plugged in again).
    DeviceRack();
    ~DeviceRack();

    UhidDevice& Device(Slot slot) { return *devices_[slot]; }
    const std::string& Path(Slot slot) const { return paths_[slot]; }

    // The remote's side of the reporting-mode request: each request it
    // receives is answered with the next queued report, if any.
    void QueueAnswer(const Bytes& report) { answers_.push_back(report); }
    // Called after every write the program makes on any node.
    void AfterWrite(const std::string& path);
    // The output reports the remote received since the last call.
    std::vector<OutputReport> TakeRemoteRequests();

    // Reads the queued kernel events of every device.
    void DrainAll();
    // UHID_DESTROY of the remote, as if it went out of range or its
    // batteries ran out; returns once its node is gone.
    void UnplugRemote();
    // A new remote device in the same place (the kernel gives it the lowest
    // free node number, which is the old one).
    void PlugRemoteBackIn();

private:
    void Create(Slot slot, const UhidDeviceData& data, unsigned mode);

    std::unique_ptr<UhidDevice> devices_[SlotCount];
    std::string paths_[SlotCount];
    std::deque<Bytes> answers_;
    std::size_t requestsTaken_ = 0;
};

}  // namespace kernel_test
