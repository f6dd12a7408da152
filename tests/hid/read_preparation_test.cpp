// The capability query and the read preparation that follow a match.
#include "hid_fixture.h"

namespace {

using ReadPreparationTest = HidTest;

TEST_F(ReadPreparationTest, TheSetIsDestroyedBeforeTheCapsAreReadAndThePreparsedDataFreedAfter) {
    bus.Plug(sim::WiiRemote());
    frm->FindTheHid();
    const auto calls = Calls();
    // A name that was never called gives calls.size(), so without HidD_GetPreparsedData the range
    // below is empty and its comparison fails instead of reading past the end.
    const auto at = [&](const char* name) { return std::find(calls.begin(), calls.end(), name) - calls.begin(); };
    EXPECT_LT(at("SetupDiDestroyDeviceInfoList"), at("HidD_GetPreparsedData"));
    // The whole tail of the log is compared, so an extra call after the query fails this as well
    // as a missing or misplaced one.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + at("HidD_GetPreparsedData"), calls.end()),
              (std::vector<std::string>{"HidD_GetPreparsedData", "HidP_GetCaps", "HidD_FreePreparsedData",
                                        "CreateFileA", "CreateEventA"}));
    EXPECT_EQ(frm->hidCaps.InputReportByteLength, 22);
    EXPECT_EQ(frm->hidCaps.OutputReportByteLength, 22);
    EXPECT_EQ(frm->lastApiResult, 1);  // the release's result; the preparation stores none
}

TEST_F(ReadPreparationTest, OneEventPerRunReusedAfterALoss) {
    bus.Plug(sim::WiiRemote());
    LoseDevice();
    const HANDLE event = frm->readEvent;
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(frm->readOverlapped.Internal, STATUS_CANCELLED_CODE);
    frm->readOverlapped.Offset = 7;  // whatever is there, the preparation sets it again
    // Empties the log, so that the count below covers the second loss alone; the first one did
    // create an event.
    Calls();
    LoseDevice();
    EXPECT_EQ(Count(Calls(), "CreateEventA"), 0);
    EXPECT_EQ(frm->readEvent, event);
    EXPECT_EQ(frm->readOverlapped.hEvent, event);
    EXPECT_EQ(frm->readOverlapped.Offset, 0u);
    EXPECT_EQ(frm->readOverlapped.OffsetHigh, 0u);
    EXPECT_EQ(frm->readOverlapped.Internal, STATUS_CANCELLED_CODE);  // what the last read left
}

TEST_F(ReadPreparationTest, AFailedPreparsedQueryLeavesTheCapsOfTheEarlierSearch) {
    // Lengths 7 and 5 differ from the 22 of sim::WiiRemote() and from zero, so values kept from
    // the first search can be told from fresh or cleared ones.
    bus.Plug(sim::DeviceWithLengths(0x057E, 0x0306, 7, 5));
    LoseDevice();
    Calls();
    bus.Fault(sim::Call::Preparsed);
    EXPECT_EQ(frm->FindTheHid(), -1);
    const auto calls = Calls();
    // Without preparsed data there is nothing to read the caps from and nothing to release, so
    // both calls must be left out.
    EXPECT_EQ(Count(calls, "HidP_GetCaps"), 0);
    EXPECT_EQ(Count(calls, "HidD_FreePreparsedData"), 0);
    EXPECT_EQ(frm->hidCaps.InputReportByteLength, 7);
    EXPECT_EQ(frm->hidCaps.OutputReportByteLength, 5);
    EXPECT_EQ(frm->lastApiResult, 0);  // the failed query's result
}

TEST_F(ReadPreparationTest, AFailedFirstPreparsedQueryLeavesZeroLengths) {
    bus.Plug(sim::WiiRemote());
    // Set before the first search, so no earlier caps exist that could remain.
    bus.Fault(sim::Call::Preparsed);
    Cycle();
    EXPECT_EQ(frm->hidCaps.InputReportByteLength, 0);
    EXPECT_EQ(Count(Calls(), "WriteFile"), 0);  // nothing to send at length 0
}

TEST_F(ReadPreparationTest, AFailedEventCreationIsTriedAgainAtTheNextSearch) {
    bus.Plug(sim::WiiRemote());
    bus.Fault(sim::Call::Event);
    LoseDevice();
    EXPECT_EQ(frm->readEvent, nullptr);
    EXPECT_EQ(frm->readOverlapped.hEvent, nullptr);
    Calls();
    LoseDevice();
    // The fault hit one creation only: the null handle makes the next search create an event, and
    // readOverlapped must then carry that same handle.
    EXPECT_EQ(Count(Calls(), "CreateEventA"), 1);
    EXPECT_NE(frm->readEvent, nullptr);
    EXPECT_EQ(frm->readOverlapped.hEvent, frm->readEvent);
}

}  // namespace
