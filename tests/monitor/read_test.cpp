// One read per tick on the simulated bus: a finished read is decoded; a read
// that has not finished gives the device up, shows nothing, records nothing.
#include <algorithm>

#include "support/sim_window.h"

namespace {

using ReadTest = SimWindowTest;

TEST_F(ReadTest, AReportAlreadyWaitingIsDecodedAndTheEventReset) {
    const std::string path = PlugRemote();
    Report(path, Axes(126, 130, 38));
    Start();
    Tick();
    EXPECT_EQ(frm->ylbl.Caption(), "0.8");
    EXPECT_EQ(frm->xlbl.Caption(), "-0.7");
    EXPECT_EQ(frm->zlbl.Caption(), "-29.5");
    EXPECT_EQ(frm->List1.Lines().size(), 22u);
    EXPECT_EQ(frm->deviceOpen, -1);
    EXPECT_TRUE(frmMain::HandleIsOpen(frm->syncHandle));
    EXPECT_TRUE(frmMain::HandleIsOpen(frm->asyncHandle));
    EXPECT_EQ(WaitForSingleObject(frm->readEvent, 0), WAIT_TIMEOUT);
}

TEST_F(ReadTest, NoReportWaitingGivesTheDeviceUpAndShowsNothing) {
    const std::string path = PlugRemote();
    Report(path, Axes(128, 126, 128));
    Start();
    Tick();
    ASSERT_EQ(frm->xlbl.Caption(), "0.8");
    Calls();
    Tick();  // nothing queued: the read is still pending at the look
    EXPECT_EQ(Calls(), (std::vector<std::string>{"WriteFile", "ReadFile", "GetLastError", "WaitForSingleObject",
                                                 "CancelIo", "GetOverlappedResult", "CloseHandle", "CloseHandle",
                                                 "ResetEvent"}));
    EXPECT_EQ(frm->deviceOpen, 0);
    EXPECT_FALSE(frmMain::HandleIsOpen(frm->syncHandle));
    EXPECT_FALSE(frmMain::HandleIsOpen(frm->asyncHandle));
    EXPECT_EQ(frm->lastApiResult, 1);  // the cancel's result
    // The window keeps what the last finished read showed.
    EXPECT_EQ(frm->xlbl.Caption(), "0.8");
    EXPECT_EQ(frm->totalac.Caption(), "0.8");
    EXPECT_EQ(frm->List1.Lines()[4], " 7E");
    EXPECT_EQ(bus.OpenHandleCount(), 0u);

    Report(path, Axes(128, 128, 128));
    Tick();  // searches again and reads in the same tick
    const auto calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HidD_GetHidGuid"), 1);
    EXPECT_EQ(frm->xlbl.Caption(), "0");
    EXPECT_EQ(frm->deviceOpen, -1);
}

TEST_F(ReadTest, TheCancelledReadHasEndedBeforeTheHandleIsClosed) {
    PlugRemote();
    Start();
    Tick();
    EXPECT_EQ(frm->readOverlapped.Internal, STATUS_CANCELLED_CODE);
    EXPECT_EQ(frm->deviceOpen, 0);
    EXPECT_TRUE(frm->List1.Lines().empty());
}

TEST_F(ReadTest, AFailedWaitRunsTheSameRecoveryAndTheEventIsMadeAtTheNextSearch) {
    const std::string path = PlugRemote();
    bus.Fault(sim::Call::Event);
    Report(path, Axes(128, 126, 128));
    Start();
    Tick();
    EXPECT_EQ(frm->readEvent, nullptr);
    EXPECT_EQ(static_cast<DWORD>(frm->lastApiResult), 1u);  // the cancel after WAIT_FAILED
    EXPECT_EQ(frm->deviceOpen, 0);
    EXPECT_EQ(frm->xlbl.Caption(), "0");  // nothing decoded
    Calls();
    Report(path, Axes(128, 126, 128));
    Tick();
    const auto calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CreateEventA"), 1);
    EXPECT_NE(frm->readEvent, nullptr);
    EXPECT_EQ(frm->xlbl.Caption(), "0.8");
}

TEST_F(ReadTest, AFailedOverlappedOpenStartsNoReadAndClosesTheSyncHandleAlone) {
    const std::string path = PlugRemote();
    bus.Fault(sim::Call::OpenOverlapped);
    Report(path, Axes(128, 126, 128));
    Start();
    Tick();
    EXPECT_EQ(frm->asyncHandle, INVALID_HANDLE_VALUE);
    EXPECT_EQ(frm->deviceOpen, 0);
    const auto calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CancelIo"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CloseHandle"), 1);
    // The event was still signalled from its creation, yet no report was read.
    EXPECT_EQ(frm->xlbl.Caption(), "0");
    EXPECT_TRUE(frm->List1.Lines().empty());
    EXPECT_EQ(bus.QueuedReports(path), 1u);
}

TEST_F(ReadTest, AShortReportIsDecodedWithTheRestOfTheBufferZero) {
    const std::string path = PlugRemote();
    Report(path, {0x31, 0x00, 0x00, 126, 128, 158});
    Start();
    Tick();
    ASSERT_EQ(frm->List1.Lines().size(), 22u);
    EXPECT_EQ(frm->List1.Lines()[5], " 9E");
    EXPECT_EQ(frm->List1.Lines()[21], " 00");
    EXPECT_EQ(frm->ylbl.Caption(), "0.8");
    EXPECT_EQ(frm->zlbl.Caption(), "9.8");
}

}  // namespace
