// The texts of the call log: one line per call, with stable arguments.
#include <gtest/gtest.h>

#include "sim_platform.h"

namespace {

// The extra parentheses around each record are needed: braces do not protect commas from the
// preprocessor, which would split the macro's arguments. The result is free text, so a detail such
// as the required size can follow the value.
TEST(CallRecordTest, FormatsNameArgumentsAndResult) {
    EXPECT_EQ((platform::CallRecord{"CloseHandle", {"3"}, "1"}.Format()), "call CloseHandle(3) = 1");
    EXPECT_EQ((platform::CallRecord{"GetLastError", {}, "997"}.Format()), "call GetLastError() = 997");
    EXPECT_EQ((platform::CallRecord{"A", {"1", "0x3", "x"}, "0 (required 15)"}.Format()),
              "call A(1, 0x3, x) = 0 (required 15)");
}

using CallLogTest = SimPlatformTest;

// Runs one search, open, write, read and close, and compares the whole log in call order. Handles
// appear as small numbers in order of creation (device list 1, device 2, event 3) and output
// pointers as the word out, so no line depends on an address.
TEST_F(CallLogTest, ASearchAndAReadShowAsStableLines) {
    bus.Plug(sim::WiiRemote("hid0"));
    bus.QueueReport("hid0", {0x31, 0x00, 0x00, 0x80});
    GUID guid{};
    HidD_GetHidGuid(&guid);
    HDEVINFO set = SetupDiGetClassDevsA(&guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    SP_DEVICE_INTERFACE_DATA ifd{};
    ifd.cbSize = sizeof ifd;
    SetupDiEnumDeviceInterfaces(set, nullptr, &guid, 0, &ifd);
    DWORD required = 0;
    // The null buffer asks for the size alone. The 9 bytes are a 4-byte size field, the four
    // characters of hid0 and the closing zero.
    SetupDiGetDeviceInterfaceDetailA(set, &ifd, nullptr, 0, &required, nullptr);
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, -1};
    HANDLE h = CreateFileA("hid0", GENERIC_READ | GENERIC_WRITE, 3, &sa, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    HANDLE e = CreateEventA(&sa, -1, -1, "");
    OVERLAPPED ov{};
    ov.hEvent = e;
    std::uint8_t buffer[22]{};
    const std::uint8_t request[3] = {0x12, 0x00, 0x31};
    DWORD n = 0;
    WriteFile(h, request, 3, &n, &ov);
    // The report queued at the top lets the read finish at once with its 4 bytes, although the
    // buffer has room for 22. That is why the line shows 1 and not a pending read.
    ReadFile(h, buffer, 22, &n, &ov);
    WaitForSingleObject(e, 0);
    HIDD_ATTRIBUTES attr{};
    attr.Size = sizeof attr;
    HidD_GetAttributes(h, &attr);
    CloseHandle(h);
    // The second close of the same handle must fail, and the log must show this too: the same line
    // with result 0.
    CloseHandle(h);
    SetupDiDestroyDeviceInfoList(set);

    // These sizes are computed because structures that hold pointers differ in size between 32-bit
    // and 64-bit builds.
    const std::string sas = "sa(" + std::to_string(sizeof sa) + ",0,-1)";
    const std::string ifds = "ifd(" + std::to_string(sizeof ifd) + ")";
    const std::string attrs = "attr(" + std::to_string(sizeof attr) + ")";
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "call HidD_GetHidGuid(out) = {4D1E55B2-F16F-11CF-88CB-001111000030}",
                           "call SetupDiGetClassDevsA({4D1E55B2-F16F-11CF-88CB-001111000030}, 0, 0, 0x12) = 1",
                           "call SetupDiEnumDeviceInterfaces(1, 0, {4D1E55B2-F16F-11CF-88CB-001111000030}, 0, " +
                               ifds + ") = 1",
                           "call SetupDiGetDeviceInterfaceDetailA(1, " + ifds + ", 0, 0, out, 0) = 0 (required 9)",
                           "call CreateFileA(hid0, 0xC0000000, 0x3, " + sas + ", 3, 0x40000000, 0) = 2",
                           "call CreateEventA(" + sas + ", -1, -1, \"\") = 3",
                           "call WriteFile(2, 12 00 31, 3, out, ov(0,0,3)) = 1 (3 bytes)",
                           "call ReadFile(2, out, 22, out, ov(0,0,3)) = 1 (4 bytes)",
                           "call WaitForSingleObject(3, 0) = 0x0",
                           "call HidD_GetAttributes(2, " + attrs + ") = 1 (vendor 057E product 0306 version 0100)",
                           "call CloseHandle(2) = 1",
                           "call CloseHandle(2) = 0",
                           "call SetupDiDestroyDeviceInfoList(1) = 1",
                       }));
}

TEST_F(CallLogTest, NoLogSelectedRecordsNothing) {
    // Only the selection is removed. The log object itself lives on, so its size can still be
    // checked after the calls.
    platform::SetCallLog(nullptr);
    HANDLE e = ManualEvent(false);
    ResetEvent(e);
    EXPECT_EQ(log.Size(), 0u);
}

}  // namespace
