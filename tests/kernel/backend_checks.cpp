#include "backend_checks.h"

#include <linux/input.h>

#include "hex.h"
#include "hidraw_nodes.h"
#include "platform/hidraw/hidraw_bus.h"
#include "test_devices.h"

namespace kernel_test {
namespace {

struct LayoutCase {
    const char* name;
    UhidDeviceData device;
    Bytes sent;      // what the device sends, as the kernel takes it
    Bytes read;      // what the backend's read gives
    Bytes written;   // what the program writes, report ID in byte 0
    Bytes received;  // what the device receives
};

void CheckLayout(Checks& checks, const LayoutCase& row) {
    const std::string what = std::string("backend, ") + row.name;
    UhidDevice device(row.device);
    const std::string path = WaitForHidrawNode("kernel-test/" + row.device.name, 10);
    hidraw::HidrawBus bus;
    platform::OpenResult opened = bus.Open(path, true);
    if (!checks.Expect(opened.connection != nullptr, what + ": opens")) return;
    auto& connection = *opened.connection;

    Bytes report;
    checks.Expect(connection.ReadReport(report) == platform::ReadStatus::WouldBlock, what + ": no report yet");
    device.SendInput(row.sent);
    checks.Expect(connection.ReadReport(report) == platform::ReadStatus::Ready && report == row.read,
                  what + ": reads " + Hex(row.read), "got " + Hex(report));

    checks.Expect(connection.WriteReport(row.written.data(), row.written.size()) == platform::WriteStatus::Done,
                  what + ": write done");
    device.Drain();
    const auto& outputs = device.Events().outputs;
    checks.Expect(outputs.size() == 1 && outputs[0].data == row.received, what + ": device receives " + Hex(row.received),
                  outputs.empty() ? "nothing" : Hex(outputs[0].data));

    device.Destroy();
    checks.Expect(connection.ReadReport(report) == platform::ReadStatus::Gone, what + ": read after the unplug: gone");
    checks.Expect(connection.WriteReport(row.written.data(), row.written.size()) == platform::WriteStatus::Gone,
                  what + ": write after the unplug: gone");
}

}  // namespace

void CheckBackendReportLayout(Checks& checks) {
    const LayoutCase rows[] = {
        {"numbered reports", WiiRemote("layout-remote"),
         {0x31, 0x00, 0x00, 0x80, 0x80, 0x9E}, {0x31, 0x00, 0x00, 0x80, 0x80, 0x9E},
         {0x12, 0x00, 0x31}, {0x12, 0x00, 0x31}},
        // The kernel gives such reports without an ID byte; the backend shows
        // a 0 there, as Windows does. A write keeps its 0: hidraw takes byte 0
        // as the report number and hands the report on as it is.
        {"no report IDs", {"layout-gamepad", BUS_USB, 0x1209, 0x0002, 0x0100, kPlainGamepadDescriptor},
         {0x10, 0x20, 0x01}, {0x00, 0x10, 0x20, 0x01},
         {0x00, 0xAA, 0xBB}, {0x00, 0xAA, 0xBB}},
    };
    for (const auto& row : rows) CheckLayout(checks, row);
}

}  // namespace kernel_test
