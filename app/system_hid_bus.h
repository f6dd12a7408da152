// The HID devices of the system the program is built for, behind the
// win32.h calls. Each system has its own file defining SystemHidBus;
// app/CMakeLists.txt builds the one that fits.
#pragma once

#include <memory>

#include "platform/hidbus.h"

namespace app {

// The bus of the machine's real HID devices, for platform::SetHidBus.
std::unique_ptr<platform::HidBus> SystemHidBus();

}  // namespace app
