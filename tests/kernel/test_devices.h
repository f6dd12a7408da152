// The virtual devices of the guest test.
#pragma once

#include <cstdint>
#include <string>

#include "uhid_device.h"

namespace kernel_test {

inline constexpr std::uint16_t kRemoteVendor = 0x057E;
inline constexpr std::uint16_t kRemoteProduct = 0x0306;
inline constexpr std::uint16_t kOtherProduct = 0x0337;
// What the remote's descriptor gives for both report lengths, the ID byte
// included.
inline constexpr int kRemoteReportLength = 22;

extern const Bytes kPlainGamepadDescriptor;

// A Wii Remote on Bluetooth: vendor 057E, product 0306, its real report
// descriptor (the one the simulated bus also uses).
UhidDeviceData WiiRemote(const std::string& name);
// Same vendor, another product (a USB gamepad).
UhidDeviceData OtherNintendoDevice(const std::string& name);

}  // namespace kernel_test
