#include "kernel_path_checks.h"

#include <fcntl.h>
#include <linux/hidraw.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "hidraw_nodes.h"
#include "test_devices.h"

namespace kernel_test {
namespace {

// An open hidraw node, closed on scope exit.
struct Node {
    int fd;
    explicit Node(const std::string& path) : fd(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {}
    ~Node() {
        if (fd >= 0) ::close(fd);
    }
    Bytes Read() const {
        Bytes buf(64);
        ssize_t got = ::read(fd, buf.data(), buf.size());
        buf.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
        return buf;
    }
};

void CheckIdentity(Checks& checks, const Node& node, const UhidDevice& remote) {
    hidraw_devinfo info{};
    const bool answered = ::ioctl(node.fd, HIDIOCGRAWINFO, &info) == 0;
    // The kernel's fields are signed 16-bit; the ids' bits are what counts.
    checks.Expect(answered && info.bustype == BUS_BLUETOOTH && static_cast<std::uint16_t>(info.vendor) == kRemoteVendor &&
                      static_cast<std::uint16_t>(info.product) == kRemoteProduct,
                  "kernel: HIDIOCGRAWINFO gives Bluetooth, 057E, 0306",
                  "bus " + std::to_string(info.bustype) + " vendor " + std::to_string(info.vendor) + " product " +
                      std::to_string(info.product));

    int size = 0;
    hidraw_report_descriptor desc{};
    ::ioctl(node.fd, HIDIOCGRDESCSIZE, &size);
    desc.size = static_cast<std::uint32_t>(size);
    ::ioctl(node.fd, HIDIOCGRDESC, &desc);
    checks.Expect(size == 217 && Bytes(desc.value, desc.value + size) == remote.Data().reportDescriptor,
                  "kernel: report descriptor read back, 217 bytes", "size " + std::to_string(size));
}

}  // namespace

void CheckKernelPath(Checks& checks) {
    UhidDevice remote(WiiRemote("kernel-path-remote"));
    const std::string path = WaitForHidrawNode("kernel-test/kernel-path-remote", 10);
    {
        // A report that arrives while no descriptor is open is not kept for
        // a later open: every open starts with an empty queue. So the cycle
        // that opens the remote can only read what comes after its open.
        remote.SendInput({0x31, 0x00, 0x00, 0x80, 0x80, 0x9E});
        Node node(path);
        checks.Expect(node.fd >= 0, "kernel: hidraw node opens");
        CheckIdentity(checks, node, remote);
        errno = 0;
        checks.Expect(node.Read().empty() && errno == EAGAIN, "kernel: no report queued from before the open");
    }
    remote.Drain();
    checks.Expect(remote.Events().opens == 1 && remote.Events().closes == 1,
                  "kernel: the device saw one open and one close");
    remote.Destroy();
    checks.Expect(WaitForHidrawGone("kernel-test/kernel-path-remote", 10), "kernel: the node goes with the device");
}

}  // namespace kernel_test
