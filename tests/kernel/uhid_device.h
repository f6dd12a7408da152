// A virtual HID device made through /dev/uhid: the kernel sees it as real
// hardware, gives it a hidraw node, and hands its output reports back to us.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kernel_test {

using Bytes = std::vector<std::uint8_t>;

struct UhidDeviceData {
    std::string name;
    std::uint16_t bus = 0;  // BUS_* from <linux/input.h>
    std::uint32_t vendor = 0;
    std::uint32_t product = 0;
    std::uint32_t version = 0;
    Bytes reportDescriptor;
};

// One output report the kernel passed to the device (a hidraw write).
struct OutputReport {
    Bytes data;      // as the kernel delivers it; the report ID stays in byte 0
    int reportType;  // UHID_OUTPUT_REPORT, UHID_FEATURE_REPORT ...
};

// What else the kernel told the device, for the diagnostics.
struct DeviceEvents {
    std::vector<OutputReport> outputs;
    int opens = 0;   // UHID_OPEN: the first hidraw open of the device
    int closes = 0;  // UHID_CLOSE: the last hidraw close
};

class UhidDevice {
public:
    // Opens /dev/uhid and creates the device (UHID_CREATE2). Throws
    // std::runtime_error when the kernel refuses.
    explicit UhidDevice(const UhidDeviceData& data);
    ~UhidDevice();
    UhidDevice(const UhidDevice&) = delete;
    UhidDevice& operator=(const UhidDevice&) = delete;

    const UhidDeviceData& Data() const { return data_; }
    bool Exists() const { return fd_ >= 0; }

    // Hands one input report to the kernel (UHID_INPUT2). With numbered
    // reports, byte 0 is the report ID. The kernel has queued it on every
    // open hidraw descriptor of the device when this returns.
    void SendInput(const Bytes& report);

    // Removes the device (UHID_DESTROY), as an unplug would.
    void Destroy();

    // Reads every event the kernel has queued for the device without
    // waiting, answering report requests with an error, and adds them to
    // Events().
    void Drain();
    DeviceEvents& Events() { return events_; }

private:
    void Write(const void* event, std::size_t size);
    void Refuse(std::uint32_t replyType, std::uint32_t requestId);

    UhidDeviceData data_;
    int fd_ = -1;
    DeviceEvents events_;
};

}  // namespace kernel_test
