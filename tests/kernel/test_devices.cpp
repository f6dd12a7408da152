#include "test_devices.h"

#include <linux/input.h>

#include "platform/sim/sim_bus.h"

namespace kernel_test {

// A one-report gamepad without report IDs, for the device that is not a
// remote: two axes and eight buttons in 3 bytes.
const Bytes kPlainGamepadDescriptor = {
    0x05, 0x01, 0x09, 0x05, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,
    0x95, 0x02, 0x09, 0x30, 0x09, 0x31, 0x81, 0x02, 0x05, 0x09, 0x19, 0x01, 0x29,
    0x08, 0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0xC0,
};

UhidDeviceData WiiRemote(const std::string& name) {
    return {name, BUS_BLUETOOTH, kRemoteVendor, kRemoteProduct, 0x0600, sim::WiiRemoteDescriptor()};
}

UhidDeviceData OtherNintendoDevice(const std::string& name) {
    return {name, BUS_USB, kRemoteVendor, kOtherProduct, 0x0100, kPlainGamepadDescriptor};
}

}  // namespace kernel_test
