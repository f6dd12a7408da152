// The output report before every read, and the close at Unload.
#include "hid_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct LengthCase {
    const char* name;
    // Put into the simulated descriptor as the output report length, which the capabilities query
    // hands to the window.
    int outputLength;
};

class OutputReportLength : public HidTest, public testing::WithParamInterface<LengthCase> {};

// A single cycle does the search and the first write. The expected report is all zeros except 0x12
// at index 0 and 0x31 at index 2, so length 3 gives 12 00 31 and length 22 adds 19 zeros. At 257
// the write must still have its full length, with zeros to the end.
TEST_P(OutputReportLength, SendsExactlyThatManyBytesOfTheRequest) {
    const int n = GetParam().outputLength;
    bus.Plug(sim::DeviceWithLengths(0x057E, 0x0306, 22, n, "r"));
    Cycle();
    const auto& written = bus.Written("r");
    // With length 0 no WriteFile is made at all. The early return is needed because there is no
    // first report to compare and expected[0] would lie outside an empty vector.
    if (n == 0) {
        EXPECT_TRUE(written.empty());
        EXPECT_EQ(Count(Calls(), "WriteFile"), 0);
        return;
    }
    ASSERT_EQ(written.size(), 1u);
    Bytes expected(static_cast<std::size_t>(n), 0);
    expected[0] = 0x12;
    if (n > 2) expected[2] = 0x31;
    EXPECT_EQ(written[0], expected);
}

INSTANTIATE_TEST_SUITE_P(Output, OutputReportLength,
                         testing::Values(LengthCase{"three", 3}, LengthCase{"the_remote", 22},
                                         LengthCase{"whole_array", 256}, LengthCase{"past_the_array", 257},
                                         LengthCase{"none", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first cycle finds the remote, and its calls are cleared from the log. The second must then
// begin directly with the write, since an open device is not searched for again.
TEST_F(HidTest, TheRequestIsWrittenOnTheSyncHandleBeforeEveryRead) {
    bus.Plug(sim::DeviceWithLengths(0x057E, 0x0306, 22, 3, "r"));
    bus.QueueReport("r", Bytes(22, 0x31));
    Cycle();
    log.Clear();
    bus.QueueReport("r", Bytes(22, 0x31));
    Cycle();
    const auto lines = Lines();
    const std::string sync = std::to_string(reinterpret_cast<std::intptr_t>(frm->syncHandle));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "call WriteFile(" + sync + ", 12 00 31, 3, out, 0) = 1 (3 bytes)");
    EXPECT_EQ(lines[1].substr(0, 13), "call ReadFile");
    // Clearing the log leaves the bus's record of writes alone, so both cycles count here.
    EXPECT_EQ(bus.Written("r").size(), 2u);
}

using CloseDeviceTest = HidTest;

// The handle numbers are taken before Unload so that the expected lines do not depend on what it
// leaves in the members.
TEST_F(CloseDeviceTest, UnloadWithTheDeviceOpenClosesSyncThenAsync) {
    bus.Plug(sim::WiiRemote());
    frm->FindTheHid();
    const std::string sync = std::to_string(reinterpret_cast<std::intptr_t>(frm->syncHandle));
    const std::string async = std::to_string(reinterpret_cast<std::intptr_t>(frm->asyncHandle));
    log.Clear();
    frm->Form().Unload();
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"call CloseHandle(" + sync + ") = 1", "call CloseHandle(" + async + ") = 1"}));
    // The result of the last CloseHandle, which succeeded.
    EXPECT_EQ(frm->lastApiResult, 1);
    EXPECT_EQ(bus.OpenHandleCount(), 0u);
    EXPECT_EQ(WaitForSingleObject(frm->readEvent, 0), WAIT_OBJECT_0);  // the event stays
}

// Situations at Unload in which no handle is open any more.
struct NothingOpenCase {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture and reach the bus and the cycles
    // through the fixture they are given.
    void (*setUp)(HidTest&);
};

class NothingLeftToClose : public HidTest, public testing::WithParamInterface<NothingOpenCase> {};

// 12345 is a marker that no CloseHandle result would produce. Finding it unchanged shows that
// Unload stored no API result, beside the log showing no close.
TEST_P(NothingLeftToClose, UnloadClosesNoHandle) {
    GetParam().setUp(*this);
    log.Clear();
    frm->lastApiResult = 12345;
    frm->Form().Unload();
    EXPECT_EQ(Count(Calls(), "CloseHandle"), 0);
    EXPECT_EQ(frm->lastApiResult, 12345);
}

INSTANTIATE_TEST_SUITE_P(
    Unload, NothingLeftToClose,
    testing::Values(NothingOpenCase{"sampling_never_started", [](HidTest&) {}},
                    NothingOpenCase{"no_interface_present", [](HidTest& t) { t.Cycle(); }},
                    NothingOpenCase{"only_other_devices",
                                    [](HidTest& t) {
                                        t.bus.Plug(sim::DeviceWithLengths(1, 2, 8, 8));
                                        t.Cycle();
                                        // A second search over the same device must leave nothing
                                        // open either.
                                        t.Cycle();
                                    }},
                    NothingOpenCase{"after_a_failed_read_wait",
                                    [](HidTest& t) {
                                        t.bus.Plug(sim::WiiRemote());
                                        t.LoseDevice();
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// The failed open leaves asyncHandle at INVALID_HANDLE_VALUE, and Unload must skip it instead of
// passing it to CloseHandle. One close therefore brings the count to zero.
TEST_F(CloseDeviceTest, AfterAFailedSecondOpenOnlyTheSyncHandleIsClosed) {
    bus.Plug(sim::WiiRemote());
    bus.Fault(sim::Call::OpenOverlapped);
    frm->FindTheHid();
    log.Clear();
    frm->Form().Unload();
    EXPECT_EQ(Count(Calls(), "CloseHandle"), 1);
    EXPECT_EQ(bus.OpenHandleCount(), 0u);
}

}  // namespace
