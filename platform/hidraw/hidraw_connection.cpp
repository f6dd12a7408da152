#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/hid_descriptor.h"
#include "platform/hidraw/hidraw_bus.h"

namespace hidraw {
namespace {

// Errors after which the node will never work again: the device is gone.
bool Vanished(int error) { return error == EIO || error == ENODEV || error == EPIPE || error == EBADF; }

}  // namespace

HidrawConnection::HidrawConnection(int fd, std::optional<bool> usesReportIds)
    : fd_(fd), usesReportIds_(usesReportIds) {}

HidrawConnection::~HidrawConnection() {
    reports_.reset();  // its collector waits on the node
    ::close(fd_);
}

bool HidrawConnection::Identity(platform::HidIdentity& out) {
    hidraw_devinfo info{};
    if (::ioctl(fd_, HIDIOCGRAWINFO, &info) < 0) return false;
    // The kernel declares the IDs signed; the bits are the USB/Bluetooth IDs.
    out.vendor = static_cast<std::uint16_t>(info.vendor);
    out.product = static_cast<std::uint16_t>(info.product);
    out.version = 0;  // hidraw does not tell the version
    return true;
}

bool HidrawConnection::ReportDescriptor(std::vector<std::uint8_t>& out) {
    int size = 0;
    if (::ioctl(fd_, HIDIOCGRDESCSIZE, &size) < 0 || size < 0 || size > HID_MAX_DESCRIPTOR_SIZE) return false;
    hidraw_report_descriptor desc{};
    desc.size = static_cast<std::uint32_t>(size);
    if (::ioctl(fd_, HIDIOCGRDESC, &desc) < 0) return false;
    out.assign(desc.value, desc.value + size);
    return true;
}

bool HidrawConnection::UsesReportIds() {
    if (!usesReportIds_) {
        // A descriptor that cannot be read or parsed: pass the bytes through
        // unchanged, as for a device with report IDs.
        const auto parsed = platform::ParseDescriptorOf(*this);
        usesReportIds_ = !parsed || !parsed->lengths || parsed->lengths->usesReportIds;
    }
    return *usesReportIds_;
}

InputReports& HidrawConnection::Reports() {
    // Made at the first read or wait: a handle that is never read (the
    // search's, the one for output reports) takes nothing off its node.
    if (!reports_) reports_ = std::make_unique<InputReports>(fd_, !UsesReportIds());
    return *reports_;
}

platform::ReadStatus HidrawConnection::ReadReport(std::vector<std::uint8_t>& report) {
    return Reports().Take(report);
}

bool HidrawConnection::WaitReadable(int timeoutMs) { return Reports().Wait(timeoutMs); }

platform::WriteStatus HidrawConnection::WriteReport(const std::uint8_t* data, std::size_t size) {
    // The bytes as they are: hidraw, like Windows, takes the report number in
    // byte 0, and 0 there for a device without numbered reports.
    if (size == 0) return platform::WriteStatus::Failed;
    const ssize_t n = ::write(fd_, data, size);
    if (n == static_cast<ssize_t>(size)) return platform::WriteStatus::Done;
    if (n < 0 && Vanished(errno)) return platform::WriteStatus::Gone;
    return platform::WriteStatus::Failed;
}

}  // namespace hidraw
