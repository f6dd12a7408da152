// Finding the hidraw node that the kernel gave a virtual device.
#pragma once

#include <string>

namespace kernel_test {

// Waits until the device with physical path `phys` has a hidraw node in
// /sys/class/hidraw and in /dev, and returns "/dev/hidrawN". Binding a driver
// and making the node happen on kernel workers after UHID_CREATE2 returns,
// hence the wait. Throws std::runtime_error after `seconds`.
std::string WaitForHidrawNode(const std::string& phys, int seconds);

// Waits until no hidraw node carries `phys` any more (after UHID_DESTROY).
bool WaitForHidrawGone(const std::string& phys, int seconds);

}  // namespace kernel_test
