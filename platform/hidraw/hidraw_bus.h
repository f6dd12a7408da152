// Real HID devices on Linux through the kernel's hidraw nodes.
//
// The interfaces are the nodes listed in /sys/class/hidraw, in the order of
// their numbers, opened as /dev/hidrawN. The two roots are constructor
// arguments so tests can lay out a tree of their own.
//
// hidraw and the Windows HID class lay reports out alike, but for the input
// reports of devices without report IDs: there hidraw leaves the ID byte out,
// where Windows puts a 0 in byte 0. The connection adds that 0, using the
// device's report descriptor to know which kind of device it has. Output
// reports need nothing: hidraw, like Windows, takes byte 0 as the report
// number, 0 for a device without numbered reports.
//
// Each open node keeps its input reports as a Windows handle does
// (input_reports.h).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/hidbus.h"
#include "platform/hidraw/input_reports.h"

namespace hidraw {

class HidrawBus : public platform::HidBus {
public:
    explicit HidrawBus(std::string sysfsClassDir = "/sys/class/hidraw", std::string devDir = "/dev");

    std::vector<std::string> ListInterfaces() override;
    platform::OpenResult Open(const std::string& path, bool nonBlocking) override;

private:
    std::string sysfsClassDir_, devDir_;
};

// One open hidraw node; owns the descriptor and closes it.
class HidrawConnection : public platform::HidConnection {
public:
    // usesReportIds: known beforehand (tests); otherwise read from the
    // device's report descriptor at the first read or wait.
    explicit HidrawConnection(int fd, std::optional<bool> usesReportIds = std::nullopt);
    ~HidrawConnection() override;
    HidrawConnection(const HidrawConnection&) = delete;
    HidrawConnection& operator=(const HidrawConnection&) = delete;

    bool Identity(platform::HidIdentity& out) override;
    bool ReportDescriptor(std::vector<std::uint8_t>& out) override;
    platform::ReadStatus ReadReport(std::vector<std::uint8_t>& report) override;
    bool WaitReadable(int timeoutMs) override;
    platform::WriteStatus WriteReport(const std::uint8_t* data, std::size_t size) override;

private:
    bool UsesReportIds();
    InputReports& Reports();

    int fd_;
    std::optional<bool> usesReportIds_;
    std::unique_ptr<InputReports> reports_;
};

}  // namespace hidraw
