/*
 * Makes a virtual HID device through /dev/uhid and talks to the kernel in whole uhid_event
 * records. The open descriptor is the device's life: the constructor opens it and creates the
 * device, Destroy() or the destructor closes it, and fd_ is -1 once Destroy() has run. Nothing
 * reads in the background, so events wait in the kernel until Drain() moves them into events_, and
 * report requests get their refusal only then.
 */
#include "uhid_device.h"

#include <fcntl.h>
#include <linux/uhid.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace kernel_test {
namespace {

std::runtime_error SysError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// Copies at most cap - 1 bytes and writes no terminator: the final zero comes from the caller's
// zeroed event.
void CopyText(std::uint8_t* dst, std::size_t cap, const std::string& text) {
    std::memcpy(dst, text.data(), std::min(cap - 1, text.size()));
}

}  // namespace

UhidDevice::UhidDevice(const UhidDeviceData& data) : data_(data) {
    // rd_data has room for HID_MAX_DESCRIPTOR_SIZE bytes, so this check keeps the memcpy below
    // within it.
    if (data.reportDescriptor.size() > HID_MAX_DESCRIPTOR_SIZE)
        throw std::runtime_error("report descriptor too long");
    // Non-blocking, so that Drain() can ask for "whatever is there".
    fd_ = ::open("/dev/uhid", O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) throw SysError("open /dev/uhid");

    uhid_event ev{};
    ev.type = UHID_CREATE2;
    CopyText(ev.u.create2.name, sizeof ev.u.create2.name, data.name);
    // This is the path WaitForHidrawNode() looks for: the name "kernel-path-remote" becomes
    // "kernel-test/kernel-path-remote".
    CopyText(ev.u.create2.phys, sizeof ev.u.create2.phys, "kernel-test/" + data.name);
    ev.u.create2.rd_size = static_cast<std::uint16_t>(data.reportDescriptor.size());
    ev.u.create2.bus = data.bus;
    ev.u.create2.vendor = data.vendor;
    ev.u.create2.product = data.product;
    ev.u.create2.version = data.version;
    std::memcpy(ev.u.create2.rd_data, data.reportDescriptor.data(), data.reportDescriptor.size());
    // The destructor does not run when a constructor throws, so the descriptor has to be closed
    // here.
    try {
        Write(&ev, sizeof ev);
    } catch (...) {
        ::close(fd_);
        fd_ = -1;
        throw;
    }
}

UhidDevice::~UhidDevice() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor destroys the device too
}

void UhidDevice::Write(const void* event, std::size_t size) {
    // uhid takes one whole event per write; a short write does not happen.
    if (::write(fd_, event, size) < 0) throw SysError("write /dev/uhid");
}

void UhidDevice::SendInput(const Bytes& report) {
    if (fd_ < 0) throw std::runtime_error("input to a destroyed device");
    uhid_event ev{};
    ev.type = UHID_INPUT2;
    ev.u.input2.size = static_cast<std::uint16_t>(report.size());
    std::memcpy(ev.u.input2.data, report.data(), std::min<std::size_t>(report.size(), UHID_DATA_MAX));
    Write(&ev, sizeof ev);
}

void UhidDevice::Destroy() {
    if (fd_ < 0) return;
    // The last chance to collect events: after the close below, Drain() returns at once.
    Drain();
    uhid_event ev{};
    ev.type = UHID_DESTROY;
    Write(&ev, sizeof ev);
    ::close(fd_);
    fd_ = -1;
}

// The request's id goes back in the reply, which is how the kernel matches the two.
void UhidDevice::Refuse(std::uint32_t replyType, std::uint32_t requestId) {
    uhid_event reply{};
    reply.type = replyType;
    if (replyType == UHID_GET_REPORT_REPLY) {
        reply.u.get_report_reply.id = requestId;
        reply.u.get_report_reply.err = EIO;
    } else {
        reply.u.set_report_reply.id = requestId;
        reply.u.set_report_reply.err = EIO;
    }
    Write(&reply, sizeof reply);
}

void UhidDevice::Drain() {
    if (fd_ < 0) return;
    for (;;) {
        uhid_event ev{};
        ssize_t got = ::read(fd_, &ev, sizeof ev);
        if (got < 0) {
            if (errno == EINTR) continue;
            // The queue is empty, which is the normal way out of the loop.
            if (errno == EAGAIN) return;
            throw SysError("read /dev/uhid");
        }
        switch (ev.type) {
        case UHID_OPEN: ++events_.opens; break;
        case UHID_CLOSE: ++events_.closes; break;
        case UHID_OUTPUT: {
            const auto& out = ev.u.output;
            events_.outputs.push_back({Bytes(out.data, out.data + out.size), out.rtype});
            break;
        }
        // The kernel waits for an answer to these; the virtual devices have
        // no feature reports, so refuse at once rather than let it time out.
        case UHID_GET_REPORT: Refuse(UHID_GET_REPORT_REPLY, ev.u.get_report.id); break;
        case UHID_SET_REPORT: Refuse(UHID_SET_REPORT_REPLY, ev.u.set_report.id); break;
        default: break;
        }
    }
}

}  // namespace kernel_test
