// On Linux the real HID devices are the kernel's hidraw nodes.
#include "app/system_hid_bus.h"
#include "platform/hidraw/hidraw_bus.h"

namespace app {

std::unique_ptr<platform::HidBus> SystemHidBus() { return std::make_unique<hidraw::HidrawBus>(); }

}  // namespace app
