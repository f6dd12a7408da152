// Opening devices and the HID library's queries on the simulated bus.
#include "sim_platform.h"

namespace {

using HidQueriesTest = SimPlatformTest;

// An empty path and an unknown one must give different errors. The second half sets a fault for
// one kind of open and tries the other kind first, which must succeed and leave the fault waiting.
TEST_F(HidQueriesTest, OpensFailWithTheErrorOfTheirCause) {
    bus.Plug(sim::WiiRemote("r"));
    struct Case {
        const char* name;
        const char* path;
        DWORD error;
    };
    for (const Case& c :
         {Case{"empty path", "", ERROR_PATH_NOT_FOUND}, Case{"unknown path", "nope", ERROR_FILE_NOT_FOUND}}) {
        EXPECT_EQ(OpenDevice(c.path), INVALID_HANDLE_VALUE) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
    // Each open fault fails only its own kind of open.
    bus.Fault(sim::Call::OpenOverlapped);
    EXPECT_NE(OpenDevice("r"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenDevice("r", FILE_FLAG_OVERLAPPED), INVALID_HANDLE_VALUE);
    bus.Fault(sim::Call::Open, 1, "r");
    EXPECT_NE(OpenDevice("r", FILE_FLAG_OVERLAPPED), INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenDevice("r"), INVALID_HANDLE_VALUE);
    // Of the four opens of r two succeeded, one of each kind. The failed ones must not leave a
    // handle behind.
    EXPECT_EQ(bus.OpenHandleCount(), 2u);
}

// A bus on which every open fails, for the reason it is given.
class RefusingBus : public platform::HidBus {
public:
    std::vector<std::string> ListInterfaces() override { return {"x"}; }
    // The null connection marks the failure and the second member carries its reason. The bool is
    // ignored, so overlapped and plain opens fail alike.
    platform::OpenResult Open(const std::string&, bool) override { return {nullptr, failure}; }
    // The test sets this before each pair of opens.
    platform::OpenFailure failure = platform::OpenFailure::Failed;
};

// Works without the fixture, so it selects its own bus and must deselect it again.
TEST(OpenFailureTest, EachReasonABusGivesIsItsWin32Error) {
    RefusingBus bus;
    platform::SetHidBus(&bus);
    using platform::OpenFailure;
    struct Case {
        const char* name;
        OpenFailure failure;
        DWORD error;
    };
    for (const Case& c : {Case{"not found", OpenFailure::NotFound, ERROR_FILE_NOT_FOUND},
                          Case{"access denied", OpenFailure::AccessDenied, ERROR_ACCESS_DENIED},
                          Case{"failed", OpenFailure::Failed, ERROR_GEN_FAILURE}}) {
        bus.failure = c.failure;
        // Both kinds of open must translate the reason in the same way.
        for (DWORD flags : {DWORD{0}, DWORD{FILE_FLAG_OVERLAPPED}}) {
            EXPECT_EQ(CreateFileA("x", GENERIC_READ | GENERIC_WRITE, 3, nullptr, OPEN_EXISTING, flags, nullptr),
                      INVALID_HANDLE_VALUE)
                << c.name;
            EXPECT_EQ(GetLastError(), c.error) << c.name << ", flags " << flags;
        }
    }
    // The bus is a local object, so the global pointer must be cleared before it goes out of
    // scope. The checks above are EXPECTs, which do not return early and skip this line.
    platform::SetHidBus(nullptr);
}

TEST_F(HidQueriesTest, AttributesNeedTheirSizeAndGiveTheIds) {
    sim::Device d = sim::DeviceWithLengths(0x1234, 0xABCD, 8, 8, "x");
    d.version = 0x0203;
    bus.Plug(d);
    HANDLE h = OpenDevice("x");
    HIDD_ATTRIBUTES attr{};
    // Size must match exactly; a structure that claims one byte more is refused.
    attr.Size = sizeof attr + 1;
    EXPECT_FALSE(HidD_GetAttributes(h, &attr));
    attr.Size = sizeof attr;
    ASSERT_TRUE(HidD_GetAttributes(h, &attr));
    EXPECT_EQ(attr.VendorID, 0x1234);
    EXPECT_EQ(attr.ProductID, 0xABCD);
    EXPECT_EQ(attr.VersionNumber, 0x0203);
    // The 12 is the structure's size: 4 bytes for Size and three 2-byte fields make 10, padded to
    // a multiple of 4. The IDs and the version print as four hex digits, leading zero included.
    EXPECT_EQ(LastLine(), "call HidD_GetAttributes(1, attr(12)) = 1 (vendor 1234 product ABCD version 0203)");
    // Size is still right here, so the failure can only come from the fault.
    bus.Fault(sim::Call::Attributes);
    EXPECT_FALSE(HidD_GetAttributes(h, &attr));
}

TEST_F(HidQueriesTest, PreparsedDataGivesTheCapsOnceAndIsFreedOnce) {
    bus.Plug(sim::WiiRemote("r"));
    HANDLE h = OpenDevice("r");
    PHIDP_PREPARSED_DATA pp = nullptr;
    ASSERT_TRUE(HidD_GetPreparsedData(h, &pp));
    // Preparsed data takes its number from the same sequence as the handles: the device is 1, this
    // is 2.
    EXPECT_EQ(LastLine(), "call HidD_GetPreparsedData(1, out) = 1 (preparsed 2)");
    HIDP_CAPS caps{};
    EXPECT_EQ(HidP_GetCaps(pp, &caps), HIDP_STATUS_SUCCESS);
    EXPECT_EQ(LastLine(), "call HidP_GetCaps(2, out) = 0x110000 (input 22 output 22 feature 0)");
    // The 22 bytes include the report ID byte.
    EXPECT_EQ(caps.InputReportByteLength, 22);
    EXPECT_EQ(caps.OutputReportByteLength, 22);
    EXPECT_EQ(caps.FeatureReportByteLength, 0);
    EXPECT_TRUE(HidD_FreePreparsedData(pp));
    // The first free ends the data's life: a second free and a later query of the caps must both
    // be refused rather than reach freed data.
    EXPECT_FALSE(HidD_FreePreparsedData(pp));
    EXPECT_EQ(HidP_GetCaps(pp, &caps), HIDP_STATUS_INVALID_PREPARSED_DATA);
    EXPECT_EQ(LastLine(), "call HidP_GetCaps(2, out) = 0xC0110001");
    EXPECT_FALSE(CloseHandle(reinterpret_cast<HANDLE>(pp)));  // not a kernel handle
}

TEST_F(HidQueriesTest, ACapsFaultLeavesTheRecordUntouched) {
    bus.Plug(sim::WiiRemote("r"));
    HANDLE h = OpenDevice("r");
    PHIDP_PREPARSED_DATA pp = nullptr;
    ASSERT_TRUE(HidD_GetPreparsedData(h, &pp));
    bus.Fault(sim::Call::Caps);
    HIDP_CAPS caps{};
    // A marker value: a query that wrote the caps despite failing would replace the 7 with 22.
    caps.InputReportByteLength = 7;
    EXPECT_EQ(HidP_GetCaps(pp, &caps), HIDP_STATUS_INVALID_PREPARSED_DATA);
    EXPECT_EQ(caps.InputReportByteLength, 7);
}

TEST_F(HidQueriesTest, PreparsedDataFailsOnAMalformedDescriptorOrAFault) {
    sim::Device broken = sim::WiiRemote("broken");
    // Leaves the collection open, which the descriptor parser rejects.
    broken.descriptor.pop_back();  // the closing End Collection
    bus.Plug(broken);
    bus.Plug(sim::WiiRemote("r"));
    PHIDP_PREPARSED_DATA pp = nullptr;
    EXPECT_FALSE(HidD_GetPreparsedData(OpenDevice("broken"), &pp));
    // This descriptor is well formed, so the second failure comes from the fault and not from
    // parsing.
    bus.Fault(sim::Call::Preparsed);
    EXPECT_FALSE(HidD_GetPreparsedData(OpenDevice("r"), &pp));
    // Neither failure may store anything through the output pointer.
    EXPECT_EQ(pp, nullptr);
    EXPECT_FALSE(HidD_GetPreparsedData(INVALID_HANDLE_VALUE, &pp));
}

TEST_F(HidQueriesTest, WritesNeedWriteAccess) {
    bus.Plug(sim::WiiRemote("r"));
    // Opened for reading only; the open succeeds and the missing right shows at the write.
    HANDLE readOnly = CreateFileA("r", GENERIC_READ, 3, nullptr, OPEN_EXISTING, 0, nullptr);
    const std::uint8_t request[1] = {0x12};
    DWORD n = 0;
    EXPECT_FALSE(WriteFile(readOnly, request, 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // The refusal must come before the device: none of the request's bytes may arrive there.
    EXPECT_TRUE(bus.Written("r").empty());
}

}  // namespace
