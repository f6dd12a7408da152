// The window's life and the sampling cycle: defaults, Start and Stop, the
// request of every tick, the search while no device is open, Unload.
#include <algorithm>

#include "support/sim_window.h"

namespace {

using WindowTest = SimWindowTest;

// Uses no fixture, since SimWindowTest loads the form in SetUp and the state before Load would be
// gone.
TEST(WindowBeforeLoad, EveryFieldIsZeroAndTheTimerCannotTick) {
    frmMain frm;
    EXPECT_EQ(frm.plotScale, 0);
    EXPECT_EQ(frm.axisSign, 0);
    EXPECT_EQ(frm.recordState, 0);
    EXPECT_EQ(frm.deviceOpen, 0);
    EXPECT_TRUE(std::all_of(frm.outputReport.begin(), frm.outputReport.end(), [](auto b) { return b == 0; }));
    // The layout leaves the timer enabled with period 0: it does not tick.
    EXPECT_TRUE(frm.tmrContinuousDataCollect.Enabled());
    EXPECT_EQ(frm.tmrContinuousDataCollect.Interval(), 0);
    frm.tmrContinuousDataCollect.Fire();
    // A tick puts 0x12 in this byte even when it finds no device, so a zero shows that none ran.
    EXPECT_EQ(frm.outputReport[0], 0);
}

TEST_F(WindowTest, LoadShowsTheWindowAndAppliesTheDefaultsOnly) {
    EXPECT_TRUE(frm->Form().Visible());
    EXPECT_FALSE(frm->tmrContinuousDataCollect.Enabled());
    EXPECT_EQ(frm->tmrContinuousDataCollect.Interval(), 100);
    EXPECT_EQ(frm->plotScale, 100);
    EXPECT_EQ(frm->axisSign, 1);
    EXPECT_EQ(frm->recordState, 1);
    EXPECT_EQ(frm->elapsedTime, 0.0f);
    EXPECT_EQ(frm->deviceOpen, 0);
    EXPECT_EQ(frm->cmdContinuous.Caption(), "Start");
    // The fixture selects the log before it creates the window, so a call made during construction
    // or Load would show here too.
    EXPECT_TRUE(Calls().empty());  // no device is touched before Start
}

// Start() clicks the same button both times; the state of the window decides whether that starts
// or stops. The tick at the end is fired by hand and must be ignored because the timer is
// disabled.
TEST_F(WindowTest, StartAndStopSwitchTheCaptionAndTheTimer) {
    Start();
    EXPECT_EQ(frm->cmdContinuous.Caption(), "Stop");
    EXPECT_TRUE(frm->tmrContinuousDataCollect.Enabled());
    Start();
    EXPECT_EQ(frm->cmdContinuous.Caption(), "Start");
    EXPECT_FALSE(frm->tmrContinuousDataCollect.Enabled());
    Tick();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(WindowTest, ATickWithoutTheRemoteSearchesOnceAndChangesNothingElse) {
    Start();
    Tick(3);
    EXPECT_EQ(frm->outputReport[0], 0x12);
    EXPECT_EQ(frm->outputReport[1], 0x00);
    EXPECT_EQ(frm->outputReport[2], 0x31);
    // The request is prepared on every tick, even though no device is there to receive it.
    EXPECT_TRUE(std::all_of(frm->outputReport.begin() + 3, frm->outputReport.end(), [](auto b) { return b == 0; }));
    const auto calls = Calls();
    // HidD_GetHidGuid is called once in each search, so its count is the number of searches: three
    // ticks, three searches.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HidD_GetHidGuid"), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "WriteFile"), 0);
    EXPECT_EQ(frm->xlbl.Caption(), "0");
    EXPECT_TRUE(frm->List1.Lines().empty());
    EXPECT_EQ(frm->Shape1.TopF(), 3720.0f);
}

TEST_F(WindowTest, TheTickThatFindsTheRemoteWritesAndReadsInTheSameTick) {
    const std::string path = PlugRemote();
    Report(path, Axes(128, 128, 158));
    Start();
    Tick();
    const auto calls = Calls();
    const auto destroy = std::find(calls.begin(), calls.end(), "SetupDiDestroyDeviceInfoList");
    const auto write = std::find(calls.begin(), calls.end(), "WriteFile");
    const auto read = std::find(calls.begin(), calls.end(), "ReadFile");
    ASSERT_NE(write, calls.end());
    // Destroying the device list ends the search, so this order shows that the search is over
    // before the request goes out.
    EXPECT_LT(destroy, write);
    EXPECT_LT(write, read);
    EXPECT_EQ(frm->deviceOpen, -1);
    // The report was queued before Start, and its z byte, 158, must already show after the first
    // tick.
    EXPECT_EQ(frm->zlbl.Caption(), "9.8");
    // The remote receives the request at its output report length.
    ASSERT_EQ(bus.Written(path).size(), 1u);
    // Only bytes 0 and 2 are set. The rest is zero padding up to the 22 bytes of the remote's
    // output report.
    std::vector<std::uint8_t> request(22, 0);
    request[0] = 0x12;
    request[2] = 0x31;
    EXPECT_EQ(bus.Written(path)[0], request);
}

TEST_F(WindowTest, WithTheRemoteOpenATickWritesThenReadsWithoutASearch) {
    const std::string path = PlugRemote();
    Report(path, Axes(128, 128, 128));
    Report(path, Axes(128, 128, 128));
    Start();
    Tick();
    // Drops the first tick's calls, search included, so that the list below holds the second tick
    // alone.
    Calls();
    Tick();
    // The list is compared whole and in order, so any search call or second write fails the test.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"WriteFile", "ReadFile", "WaitForSingleObject", "ResetEvent"}));
}

TEST_F(WindowTest, StopAndStartUseTheOpenDeviceAgain) {
    const std::string path = PlugRemote();
    Report(path, Axes(128, 128, 128));
    // Axes takes y before x, so 126 is the x byte. The 0.8 at the end can only come from this
    // second report, as the first one gives 0.
    Report(path, Axes(128, 126, 128));
    Start();
    Tick();
    Start();
    Start();
    Calls();
    Tick();
    const auto calls = Calls();
    // The handles outlive Stop: the tick after the restart must read without a new search.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HidD_GetHidGuid"), 0);
    EXPECT_EQ(frm->xlbl.Caption(), "0.8");
}

TEST_F(WindowTest, APeriodOfZeroStopsTheTicksWhileTheTimerStaysEnabled) {
    PlugRemote();
    Start();
    frm->timereso2.SetTextFromUser("0");
    // This click applies the typed period to the timer. At 0 the timer ignores Fire although it
    // stays enabled, so the window still counts as started.
    frm->time.Click();
    Tick(5);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(frm->cmdContinuous.Caption(), "Stop");
    EXPECT_TRUE(frm->tmrContinuousDataCollect.Enabled());
    frm->timereso2.SetTextFromUser("100");
    frm->time.Click();  // ticks again without a click of Start
    Tick();
    // The five ticks at period 0 left nothing behind: the single tick since then makes a single
    // search.
    EXPECT_EQ(Count(Calls(), "HidD_GetHidGuid"), 1);
    // The button still reads Stop, so this click stops the sampling.
    Start();
    EXPECT_EQ(frm->cmdContinuous.Caption(), "Start");
    EXPECT_FALSE(frm->tmrContinuousDataCollect.Enabled());
}

TEST_F(WindowTest, UnloadWithNothingEverOpenedClosesNothing) {
    // A device with other IDs than the remote's: the search examines it but must not keep it, and
    // Unload then has no handle to close.
    bus.Plug(sim::DeviceWithLengths(0x046D, 0xC52B, 8, 8));
    Start();
    Tick(2);  // opened, queried and closed by the search
    Calls();
    EXPECT_TRUE(frm->Form().Unload());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(WindowTest, UnloadClosesTheOpenRemoteSyncThenAsync) {
    const std::string path = PlugRemote();
    Report(path, Axes(128, 128, 128));
    Start();
    Tick();
    // Copied before Unload so that the comparison below does not depend on what Unload leaves in
    // the fields.
    const HANDLE sync = frm->syncHandle, async = frm->asyncHandle;
    Calls();
    EXPECT_TRUE(frm->Form().Unload());
    const auto records = Records();
    // Exactly two closes are expected, and their differing arguments rule out one handle being
    // closed twice.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "CloseHandle");
    EXPECT_EQ(records[1].name, "CloseHandle");
    EXPECT_NE(records[0].args, records[1].args);
    EXPECT_NE(sync, async);
    // 1 is what a successful CloseHandle returns.
    EXPECT_EQ(frm->lastApiResult, 1);
    EXPECT_EQ(bus.OpenHandleCount(), 0u);
}

}  // namespace
