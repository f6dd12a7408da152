// The search: every present interface in enumeration order, opened and
// asked for its IDs, up to the first Wii Remote.
#include "hid_fixture.h"

namespace {

// The call log writes the interface class GUID in this text form. It is the output of
// HidD_GetHidGuid and then an argument of the list and enumeration calls, so sharing the constant
// checks that the value obtained is the one passed on.
const std::string kGuid = "{4D1E55B2-F16F-11CF-88CB-001111000030}";

using FindTheHidTest = HidTest;

// With an empty bus the enumeration at index 0 already fails, which sets enumerationDone to -1 and
// ends the loop. The whole log is compared, so this also shows that nothing was opened and that
// the device list is still destroyed.
TEST_F(FindTheHidTest, NoInterfacePresentOpensNothing) {
    EXPECT_EQ(frm->FindTheHid(), 0);
    EXPECT_EQ(frm->deviceOpen, 0);
    EXPECT_EQ(frm->enumerationDone, -1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"HidD_GetHidGuid", "SetupDiGetClassDevsA",
                                                 "SetupDiEnumDeviceInterfaces", "SetupDiDestroyDeviceInfoList"}));
}

// Compares every call with its arguments, so an added, dropped or reordered call fails here. The
// detail call runs twice: the first has no buffer and fails, but yields the required size that the
// second passes. The path is opened twice as well, first plainly for the ID and capability
// queries, then with 0x40000000 (overlapped) for the reads. The list is destroyed as soon as the
// IDs match, before the capabilities are asked for.
TEST_F(FindTheHidTest, TheRemoteAloneMakesTheseCallsInThisOrder) {
    bus.Plug(sim::WiiRemote("hid0"));
    // Found is -1 and not found is 0, the same pair of values that deviceOpen and enumerationDone
    // take.
    EXPECT_EQ(frm->FindTheHid(), -1);
    const std::string ifd = "ifd(" + std::to_string(sizeof(SP_DEVICE_INTERFACE_DATA)) + ")";
    const std::string detail = "detail(" + std::to_string(sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A)) + ")";
    const std::string sa = SecurityText();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "call HidD_GetHidGuid(out) = " + kGuid,
                           "call SetupDiGetClassDevsA(" + kGuid + ", 0, 0, 0x12) = 1",
                           "call SetupDiEnumDeviceInterfaces(1, 0, " + kGuid + ", 0, " + ifd + ") = 1",
                           "call SetupDiGetDeviceInterfaceDetailA(1, " + ifd + ", 0, 0, out, 0) = 0 (required 9)",
                           "call SetupDiGetDeviceInterfaceDetailA(1, " + ifd + ", " + detail +
                               ", 9, out, 0) = 1 (required 9, path hid0)",
                           "call CreateFileA(hid0, 0xC0000000, 0x3, " + sa + ", 3, 0x0, 0) = 2",
                           "call HidD_GetAttributes(2, attr(12)) = 1 (vendor 057E product 0306 version 0100)",
                           "call SetupDiDestroyDeviceInfoList(1) = 1",
                           "call HidD_GetPreparsedData(2, out) = 1 (preparsed 3)",
                           "call HidP_GetCaps(3, out) = 0x110000 (input 22 output 22 feature 0)",
                           "call HidD_FreePreparsedData(3) = 1",
                           "call CreateFileA(hid0, 0xC0000000, 0x3, " + sa + ", 3, 0x40000000, 0) = 4",
                           "call CreateEventA(" + sa + ", -1, -1, \"\") = 5",
                       }));
    EXPECT_EQ(frm->deviceOpen, -1);
    EXPECT_EQ(frm->devicePath, "hid0");
    // A 4-byte size field, the four characters of "hid0" and the terminating zero make 9. A longer
    // path changes this number and the two buffer checks below.
    EXPECT_EQ(frm->requiredSize, 9);
    // The buffer is one byte larger than the required size, and that extra byte at index 9 is
    // zero.
    EXPECT_EQ(frm->detailBuffer.size(), 10u);
    EXPECT_EQ(frm->detailBuffer[9], 0);
    EXPECT_EQ(frm->handleSecurity.bInheritHandle, -1);
    // Handles 2 and 4, the two opens of the path. The event, handle 5, is not part of this count.
    EXPECT_EQ(bus.OpenHandleCount(), 2u);
}

// A member ahead of the remote that is not it: the calls it gets, after
// which the remote behind it is found all the same.
struct MemberCase {
    const char* name;
    sim::Device device;
    // Empty means the member answers normally and is rejected for its IDs alone.
    std::optional<sim::Call> fault;
    std::vector<std::string> calls;  // from its first open to the next enumeration
};

// The order matters: the close comes before the next enumeration, so a rejected member's handle is
// never held while the search moves on.
const std::vector<std::string> kQueriedAndClosed = {"CreateFileA", "HidD_GetAttributes", "CloseHandle",
                                                    "SetupDiEnumDeviceInterfaces"};

class MemberBeforeTheRemote : public HidTest, public testing::WithParamInterface<MemberCase> {};

// The member is plugged first, so the first CreateFileA in the log belongs to it and the calls
// from there on are its own, up to the next enumeration.
TEST_P(MemberBeforeTheRemote, IsPassedOverAndTheRemoteFound) {
    const MemberCase& c = GetParam();
    bus.Plug(c.device);
    bus.Plug(sim::WiiRemote("remote"));
    // The fault is bound to the member's path, so the same call made for the remote still
    // succeeds.
    if (c.fault) bus.Fault(*c.fault, 1, c.device.path);
    EXPECT_EQ(frm->FindTheHid(), -1);
    std::vector<std::string> calls = Calls();
    const auto first = std::find(calls.begin(), calls.end(), "CreateFileA");
    ASSERT_NE(first, calls.end());
    // Only as many calls as the case lists are compared; the search for the remote follows them in
    // the log, so the range stays inside it.
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(c.calls.size())), c.calls);
    EXPECT_EQ(frm->devicePath, "remote");
    EXPECT_EQ(bus.OpenHandleCount(), 2u);  // the remote's two, nothing of the member
}

// Two cases match one ID each, 057E or 0306, to show that both are needed. A failed attributes
// query rejects even a real remote, yet its handle is open by then and must be closed. Where the
// open itself fails there is no handle, so no CloseHandle is expected.
INSTANTIATE_TEST_SUITE_P(
    Search, MemberBeforeTheRemote,
    testing::Values(
        MemberCase{"other_device", sim::DeviceWithLengths(0x046D, 0xC52B, 8, 8, "m"), {}, kQueriedAndClosed},
        MemberCase{"vendor_alone_matches", sim::DeviceWithLengths(0x057E, 0x0330, 22, 22, "m"), {}, kQueriedAndClosed},
        MemberCase{"product_alone_matches", sim::DeviceWithLengths(0x0001, 0x0306, 22, 22, "m"), {}, kQueriedAndClosed},
        MemberCase{"attributes_query_fails", sim::WiiRemote("m"), sim::Call::Attributes, kQueriedAndClosed},
        MemberCase{"cannot_be_opened", sim::WiiRemote("m"), sim::Call::Open,
                   {"CreateFileA", "SetupDiEnumDeviceInterfaces"}},
        // The detail call fails: an empty path, which opens nothing.
        MemberCase{"detail_fails", sim::WiiRemote("m"), sim::Call::Detail,
                   {"CreateFileA", "SetupDiEnumDeviceInterfaces"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The comparison skips the GUID and list calls. Two devices take three enumeration calls, since
// only the failing third one tells the search that the list has ended.
TEST_F(FindTheHidTest, InterfacesWithoutARemoteAreEachQueriedAndClosedAtOnce) {
    bus.Plug(sim::DeviceWithLengths(1, 2, 8, 8));
    bus.Plug(sim::DeviceWithLengths(3, 4, 8, 8));
    EXPECT_EQ(frm->FindTheHid(), 0);
    const auto calls = Calls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 2, calls.end()),
              (std::vector<std::string>{"SetupDiEnumDeviceInterfaces", "SetupDiGetDeviceInterfaceDetailA",
                                        "SetupDiGetDeviceInterfaceDetailA", "CreateFileA", "HidD_GetAttributes",
                                        "CloseHandle", "SetupDiEnumDeviceInterfaces",
                                        "SetupDiGetDeviceInterfaceDetailA", "SetupDiGetDeviceInterfaceDetailA",
                                        "CreateFileA", "HidD_GetAttributes", "CloseHandle",
                                        "SetupDiEnumDeviceInterfaces", "SetupDiDestroyDeviceInfoList"}));
    // The closed handle is also reset, which keeps a later Unload from closing it a second time.
    EXPECT_EQ(frm->syncHandle, INVALID_HANDLE_VALUE);
    EXPECT_EQ(frm->deviceOpen, 0);
    EXPECT_EQ(bus.OpenHandleCount(), 0u);
}

// The version reported here is 0xFFFF instead of the 0100 seen in the call trace above, and the
// match must not depend on it.
TEST_F(FindTheHidTest, TheRemoteMatchesWhateverItsVersion) {
    sim::Device remote = sim::WiiRemote();
    remote.version = 0xFFFF;
    bus.Plug(remote);
    EXPECT_EQ(frm->FindTheHid(), -1);
}

// The path appears twice per search because a found remote is opened once plainly and once
// overlapped. The second remote would show up in the list if the search went on after a match.
TEST_F(FindTheHidTest, OfTwoRemotesTheFirstIsTakenAndTheSecondNeverOpened) {
    bus.Plug(sim::WiiRemote("first"));
    bus.Plug(sim::WiiRemote("second"));
    EXPECT_EQ(frm->FindTheHid(), -1);
    EXPECT_EQ(OpenedPaths(), (std::vector<std::string>{"first", "first"}));
    LoseDevice();
    log.Clear();
    Cycle();  // the next search starts again at index 0
    EXPECT_EQ(OpenedPaths(), (std::vector<std::string>{"first", "first"}));
}

// The failed list call returns -1, and that value travels on into the enumeration. The
// enumeration's failure is what ends the search, and the destroy call on -1 then returns 0.
TEST_F(FindTheHidTest, AFailedListCallEndsTheSearchWithoutADevice) {
    bus.Plug(sim::WiiRemote());
    bus.Fault(sim::Call::List);
    EXPECT_EQ(frm->FindTheHid(), 0);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "call SetupDiGetClassDevsA(" + kGuid + ", 0, 0, 0x12) = -1");
    // The first 37 characters reach just past the handle argument, which is the part that matters
    // here.
    EXPECT_EQ(lines[2].substr(0, 37), "call SetupDiEnumDeviceInterfaces(-1, ");
    EXPECT_EQ(lines[3], "call SetupDiDestroyDeviceInfoList(-1) = 0");
    EXPECT_EQ(frm->deviceOpen, 0);
}

// Whether a device is found is settled by the IDs read through the first handle, so the result
// stays -1 when the overlapped open fails. Only asyncHandle shows the failure.
TEST_F(FindTheHidTest, AFailedSecondOpenStillReportsTheDevice) {
    bus.Plug(sim::WiiRemote());
    bus.Fault(sim::Call::OpenOverlapped);
    EXPECT_EQ(frm->FindTheHid(), -1);
    EXPECT_EQ(frm->asyncHandle, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(frmMain::HandleIsOpen(frm->syncHandle));
    EXPECT_NE(frm->readEvent, nullptr);  // the preparation runs all the same
    EXPECT_EQ(frm->readOverlapped.hEvent, frm->readEvent);
}

}  // namespace
