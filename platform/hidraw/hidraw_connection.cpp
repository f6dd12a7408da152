#include <linux/hidraw.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/hid_descriptor.h"
#include "platform/hidraw/hidraw_bus.h"

namespace hidraw {
namespace {

// The kernel's largest HID report (HID_MAX_BUFFER_SIZE).
constexpr std::size_t kMaxReport = 16384;

// Errors after which the node will never work again: the device is gone.
bool Vanished(int error) { return error == EIO || error == ENODEV || error == EPIPE || error == EBADF; }

}  // namespace

HidrawConnection::HidrawConnection(int fd, std::optional<bool> usesReportIds)
    : fd_(fd), usesReportIds_(usesReportIds) {}

HidrawConnection::~HidrawConnection() { ::close(fd_); }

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
        std::vector<std::uint8_t> descriptor;
        const auto parsed =
            ReportDescriptor(descriptor) ? platform::ParseReportDescriptor(descriptor) : platform::DescriptorParse{};
        usesReportIds_ = !parsed.lengths || parsed.lengths->usesReportIds;
    }
    return *usesReportIds_;
}

platform::ReadStatus HidrawConnection::ReadReport(std::vector<std::uint8_t>& report) {
    // Looked at first, so that a node opened blocking never blocks here.
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 0) < 0) return errno == EINTR ? platform::ReadStatus::WouldBlock : platform::ReadStatus::Gone;
    if (!(p.revents & POLLIN))
        return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) ? platform::ReadStatus::Gone
                                                            : platform::ReadStatus::WouldBlock;
    const std::size_t offset = UsesReportIds() ? 0 : 1;
    report.assign(kMaxReport + offset, 0);
    const ssize_t n = ::read(fd_, report.data() + offset, kMaxReport);
    if (n > 0) {
        report.resize(static_cast<std::size_t>(n) + offset);
        return platform::ReadStatus::Ready;
    }
    report.clear();
    if (n == 0) return platform::ReadStatus::Gone;  // end of file: the other end has hung up
    return (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? platform::ReadStatus::WouldBlock
                                                                        : platform::ReadStatus::Gone;
}

bool HidrawConnection::WaitReadable(int timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, timeoutMs) > 0;
}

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
