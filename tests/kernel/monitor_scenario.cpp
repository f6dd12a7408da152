/*
 * Drives the real window through seven steps against virtual devices and checks each tick from
 * three sides: the traced calls, the events the kernel gave the devices, and what the window
 * shows. The scenario puts its own bus and call log in place before the window exists, then fires
 * the timer by hand, so a tick happens just when a step asks for it. The steps share one window
 * and one rack and must run in the given order, because later ones rely on the open handles, the
 * emptied report queue and the recorded rows that earlier ones left.
 */
#include "monitor_scenario.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "answering_bus.h"
#include "call_trace.h"
#include "device_rack.h"
#include "display_checks.h"
#include "hex.h"
#include "monitor/frmMain.h"
#include "platform/hidraw/hidraw_bus.h"
#include "test_devices.h"

namespace kernel_test {
namespace {

using Slot = DeviceRack::Slot;

// Acceleration reports in mode 0x31: ID, two button bytes, y, x, z.
struct Report {
    Bytes bytes;
    // The texts give x before y although the report has y first: kShaken's y byte 0x62 is 30 below
    // 0x80 and gives the second text, 10.5, while its x byte 0x76 is 10 below and gives the first,
    // 3.5.
    Shown shown;
};
const Report kRest = {{0x31, 0x00, 0x00, 0x80, 0x80, 0x9E}, {"0", "0", "9.8", "9.8", 2880, 3710, 6300, 4420}};
const Report kFullScale = {{0x31, 0x00, 0x00, 0xFF, 0xFF, 0xFF}, {"-44.4", "-44.4", "41.4", "75.2", -1560, 8150, 1860, 1260}};
// Two steps either side of 0x80 do not read as mirror images, 0.8 against -0.7, so a change in how
// the window rounds shows up here.
const Report kRounding = {{0x31, 0x00, 0x00, 0x82, 0x7E, 0x26}, {"0.8", "-0.7", "-29.5", "29.5", 2810, 3630, 6230, 8350}};
const Report kLevel = {{0x31, 0x00, 0x00, 0x80, 0x80, 0x80}, {"0", "0", "0", "0", 2880, 3710, 6300, 5400}};
// The four integers follow the texts at 100 units per m/s2: 42 turns kLevel's 2880 into 7080, 3710
// into -490 and 6300 into 10500, and -14.8 turns 5400 into 6880.
const Report kTilted = {{0x31, 0x00, 0x00, 0x08, 0x08, 0x53}, {"42", "42", "-14.8", "61.2", 7080, -490, 10500, 6880}};
const Report kShaken = {{0x31, 0x10, 0x00, 0x62, 0x76, 0xA0}, {"3.5", "10.5", "10.4", "15.1", 3930, 3360, 7350, 4360}};
const Report kAfterReplug = {{0x31, 0x00, 0x08, 0x12, 0x30, 0x35}, {"28", "38.5", "-24.5", "53.5", 6730, 910, 10150, 7850}};

class Scenario {
public:
    // The log and the bus go in before the window is made, so that its loading and the click
    // already run on them. Taking the trace at the end drops the calls these made, and the first
    // tick is judged by its own.
    explicit Scenario(Checks& checks)
        : c_(checks), bus_(hidraw_, [this](const std::string& path) { rack_.AfterWrite(path); }), trace_(log_) {
        platform::SetCallLog(&log_);
        platform::SetHidBus(&bus_);
        window_ = std::make_unique<frmMain>();
        window_->Form().Load();
        window_->cmdContinuous.Click();
        trace_.Take();
    }
    // The window goes first, while the bus and the log are still set, so that a call it makes on
    // its way out does not meet a null bus.
    ~Scenario() {
        window_.reset();
        platform::SetHidBus(nullptr);
        platform::SetCallLog(nullptr);
    }

    void FirstSearchTakesTheRemote();
    void ReportsAreReadOnePerTick();
    void ManyReportsBetweenTicksLeaveTheLatest32();
    void TickWithoutReportGivesUpAndNextFindsAgain();
    void UnplugWhileRecording();
    void RecordingHoldsOnlyDeliveredReports();
    void UnloadClosesTheHandles();

private:
    TickCalls Tick();
    void ExpectRequestBeforeRead(const TickCalls& tick, const std::string& what);
    void ExpectSearchPassesOthers(const TickCalls& tick, const std::string& what);
    void ExpectGivenUp(const TickCalls& tick, const std::string& what);
    std::string P(Slot slot) const { return rack_.Path(slot); }

    Checks& c_;
    DeviceRack rack_;
    // The order of the members matters: bus_ is built on hidraw_ and trace_ on log_, so each has
    // to be declared after the one it refers to.
    hidraw::HidrawBus hidraw_;
    AnsweringBus bus_;
    platform::CallLog log_;
    CallTrace trace_;
    std::unique_ptr<frmMain> window_;
    // What the CSV must hold, in order; a step adds a row only where a tick delivered a report
    // during the recording.
    std::vector<Shown> recorded_;
};

// Draining after the timer event brings the opens, closes and output reports that the tick caused
// into the devices' Events() before a check looks at them.
TickCalls Scenario::Tick() {
    window_->tmrContinuousDataCollect.Fire();
    rack_.DrainAll();
    return trace_.Take();
}

// The request reaches the remote through the kernel, whole and with its ID
// byte, before the read of the same tick is made.
void Scenario::ExpectRequestBeforeRead(const TickCalls& tick, const std::string& what) {
    Bytes request(kRemoteReportLength, 0);
    request[0] = 0x12;
    request[2] = 0x31;
    const auto requests = rack_.TakeRemoteRequests();
    c_.Expect(requests.size() == 1 && requests[0].data == request,
              what + ": the remote receives 12 00 31 and 19 zeros, 22 bytes, once",
              requests.empty() ? "nothing arrived" : std::to_string(requests.size()) + " x " + Hex(requests[0].data));
    c_.Expect(tick.Count("WriteFile") == 1 && tick.IndexOf("WriteFile") < tick.IndexOf("ReadFile"),
              what + ": one write, before the read", tick.Dump());
}

void Scenario::ExpectSearchPassesOthers(const TickCalls& tick, const std::string& what) {
    c_.Expect(tick.openFailed == std::vector<std::string>{P(Slot::LockedRemote)},
              what + ": the locked remote's open fails and nothing else's", tick.Dump());
    c_.Expect(std::find(tick.queried.begin(), tick.queried.end(), P(Slot::LockedRemote)) == tick.queried.end() &&
                  std::find(tick.queried.begin(), tick.queried.end(), P(Slot::Gamepad)) != tick.queried.end() &&
                  std::find(tick.closed.begin(), tick.closed.end(), P(Slot::Gamepad)) != tick.closed.end(),
              what + ": the gamepad is queried and closed, the locked remote neither", tick.Dump());
}

void Scenario::ExpectGivenUp(const TickCalls& tick, const std::string& what) {
    c_.Expect(window_->deviceOpen == 0, what + ": deviceOpen 0");
    c_.Expect(!frmMain::HandleIsOpen(window_->syncHandle) && !frmMain::HandleIsOpen(window_->asyncHandle),
              what + ": both handles count as closed");
    c_.Expect(tick.closed == std::vector<std::string>{P(Slot::Remote), P(Slot::Remote)},
              what + ": both of the remote's handles are closed", tick.Dump());
}

void Scenario::FirstSearchTakesTheRemote() {
    // Queued before the tick, because the report is to come in reply to the tick's own write,
    // through the bus's callback to AfterWrite().
    rack_.QueueAnswer(kRest.bytes);
    const TickCalls tick = Tick();
    const std::string what = "first tick";
    ExpectSearchPassesOthers(tick, what);
    c_.Expect(tick.opened == std::vector<std::string>{P(Slot::Gamepad), P(Slot::Remote), P(Slot::Remote)},
              what + ": opens the gamepad, then the remote twice; nothing behind it", tick.Dump());
    c_.ExpectEq(window_->deviceOpen, -1, what + ": deviceOpen -1");
    c_.ExpectEq(window_->hidCaps.InputReportByteLength, kRemoteReportLength, what + ": input report length 22");
    c_.ExpectEq(window_->hidCaps.OutputReportByteLength, kRemoteReportLength, what + ": output report length 22");
    ExpectRequestBeforeRead(tick, what);
    c_.ExpectEq(tick.ResultOf("WaitForSingleObject"), "0x0", what + ": the read has finished at the look");
    ExpectShown(c_, *window_, kRest.bytes, kRest.shown, what);
    c_.Expect(rack_.Device(Slot::LockedRemote).Events().opens == 0 && rack_.Device(Slot::Trailing).Events().opens == 0,
              what + ": the kernel saw no open of the locked remote or of the device behind the remote");
}

// No answer is queued here: both reports already wait when the ticks run, so the first tick must
// take kFullScale and leave kRounding for the second.
void Scenario::ReportsAreReadOnePerTick() {
    // Two reports in the queue: each tick takes one, in order.
    rack_.Device(Slot::Remote).SendInput(kFullScale.bytes);
    rack_.Device(Slot::Remote).SendInput(kRounding.bytes);
    for (const Report* report : {&kFullScale, &kRounding}) {
        const std::string what = "queued report " + Hex(report->bytes);
        const TickCalls tick = Tick();
        c_.Expect(tick.opened.empty() && tick.Count("SetupDiGetClassDevsA") == 0, what + ": no search", tick.Dump());
        ExpectRequestBeforeRead(tick, what);
        ExpectShown(c_, *window_, report->bytes, report->shown, what);
    }
}

// A remote in motion sends up to 100 reports a second, so a slow sampling
// period lets many arrive between two ticks. As on Windows, the handle keeps
// the latest 32: the next tick reads the oldest of them, never an older one,
// and the ticks after it the rest in order. The reports come a millisecond
// apart, a tenth of a real remote's spacing, more than the kernel's own queue
// of the node could hold.
void Scenario::ManyReportsBetweenTicksLeaveTheLatest32() {
    constexpr int kSent = 100;
    constexpr int kKept = 32;
    // Gives every report its own y byte, from 0x10 for the first to 0x73 for the last. The 32 that
    // are kept start at i = 68, which is 0x54.
    const auto yByte = [](int i) { return static_cast<std::uint8_t>(0x10 + i); };
    for (int i = 0; i < kSent; ++i) {
        rack_.Device(Slot::Remote).SendInput({0x31, 0x00, 0x00, yByte(i), 0x80, 0x80});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The y bytes that List1 shows after each tick, and those of the last 32.
    std::string shown, expected;
    // Exactly 32 ticks are made, which empties the queue; the next step counts on that for its
    // tick without a report.
    for (int i = kSent - kKept; i < kSent; ++i) {
        const TickCalls tick = Tick();
        if (i == kSent - kKept) ExpectRequestBeforeRead(tick, "first tick after 100 reports");
        const Snapshot now = TakeSnapshot(*window_);
        // Row 3 of the list is byte 3 of the report, y. The rows carry a leading blank, which is
        // why the expected text gets one too.
        shown += now.list.size() > 3 ? now.list[3] : " --";
        expected += " " + Hex({yByte(i)});
    }
    // Only the first tick's request was checked. The other 31 are dropped here, or the next check
    // for a single request would count them.
    rack_.TakeRemoteRequests();
    c_.ExpectEq(shown, expected,
                "100 reports between two ticks: the ticks read the last 32, oldest first, and none before them");
    c_.ExpectEq(window_->deviceOpen, -1, "after the last 32 reports: deviceOpen -1");
}

void Scenario::TickWithoutReportGivesUpAndNextFindsAgain() {
    const Snapshot before = TakeSnapshot(*window_);
    TickCalls tick = Tick();
    std::string what = "tick without a report";
    ExpectRequestBeforeRead(tick, what);
    // WAIT_TIMEOUT, as the queue is empty and no answer follows the write.
    c_.ExpectEq(tick.ResultOf("WaitForSingleObject"), "0x102", what + ": the look times out");
    c_.Expect(tick.Count("CancelIo") == 1, what + ": the read is cancelled", tick.Dump());
    ExpectGivenUp(tick, what);
    c_.Expect(TakeSnapshot(*window_) == before, what + ": labels, markers and list as they were");
    // Two handles are closed, but the kernel reports only the last close of a device, hence one.
    c_.Expect(rack_.Device(Slot::Remote).Events().closes == 1, what + ": the kernel saw the remote's last close");

    rack_.QueueAnswer(kLevel.bytes);
    tick = Tick();
    what = "tick after giving up";
    ExpectSearchPassesOthers(tick, what);
    c_.Expect(tick.opened == std::vector<std::string>{P(Slot::Gamepad), P(Slot::Remote), P(Slot::Remote)},
              what + ": searches again and opens the remote twice", tick.Dump());
    c_.ExpectEq(window_->deviceOpen, -1, what + ": deviceOpen -1");
    ExpectRequestBeforeRead(tick, what);
    ExpectShown(c_, *window_, kLevel.bytes, kLevel.shown, what);
}

void Scenario::UnplugWhileRecording() {
    window_->save.Click();
    rack_.QueueAnswer(kTilted.bytes);  // answers the request
    TickCalls tick = Tick();
    ExpectRequestBeforeRead(tick, "recording, answered report");
    ExpectShown(c_, *window_, kTilted.bytes, kTilted.shown, "recording, answered report");
    recorded_.push_back(kTilted.shown);
    rack_.Device(Slot::Remote).SendInput(kShaken.bytes);  // sent between ticks
    tick = Tick();
    ExpectRequestBeforeRead(tick, "recording, report between ticks");
    ExpectShown(c_, *window_, kShaken.bytes, kShaken.shown, "recording, report between ticks");
    recorded_.push_back(kShaken.shown);

    rack_.UnplugRemote();
    const Snapshot before = TakeSnapshot(*window_);
    tick = Tick();
    std::string what = "tick after the unplug";
    c_.Expect(tick.writeResults.size() == 1 && tick.writeResults[0].find("-> 0") != std::string::npos,
              what + ": the write fails", tick.Dump());
    ExpectGivenUp(tick, what);
    c_.Expect(TakeSnapshot(*window_) == before, what + ": labels, markers and list as they were");

    // The handles were given up, so the window searches again, and with no remote to stop at the
    // search gets as far as the trailing device.
    tick = Tick();
    what = "tick without the remote";
    c_.Expect(tick.opened == std::vector<std::string>{P(Slot::Gamepad), P(Slot::Trailing)} && tick.Count("WriteFile") == 0 &&
                  tick.Count("ReadFile") == 0 && window_->deviceOpen == 0,
              what + ": searches the others, no write, no read", tick.Dump());

    rack_.PlugRemoteBackIn();
    rack_.QueueAnswer(kAfterReplug.bytes);
    tick = Tick();
    what = "tick after plugging back in";
    c_.Expect(tick.opened == std::vector<std::string>{P(Slot::Gamepad), P(Slot::Remote), P(Slot::Remote)} &&
                  window_->deviceOpen == -1,
              what + ": finds the new remote in the old place (" + P(Slot::Remote) + ")", tick.Dump());
    ExpectRequestBeforeRead(tick, what);
    ExpectShown(c_, *window_, kAfterReplug.bytes, kAfterReplug.shown, what);
    recorded_.push_back(kAfterReplug.shown);
    window_->save.Click();
}

void Scenario::RecordingHoldsOnlyDeliveredReports() {
    // Three rows are expected: kTilted, kShaken and kAfterReplug. The two ticks made while the
    // remote was away must have left none.
    std::ifstream file("data.csv", std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ExpectRecords(c_, csv, recorded_);
}

void Scenario::UnloadClosesTheHandles() {
    window_->Form().Unload();
    const TickCalls tick = trace_.Take();
    // Tick() is not used here, so the devices have to be drained by hand before the close count is
    // read.
    rack_.DrainAll();
    c_.Expect(tick.closed == std::vector<std::string>{P(Slot::Remote), P(Slot::Remote)},
              "unload: closes the remote's two handles", tick.Dump());
    // One again, although an earlier step saw a close: a destroyed UhidDevice cannot be made anew,
    // so the remote plugged back in is another object with its own counts.
    c_.Expect(rack_.Device(Slot::Remote).Events().closes == 1, "unload: the kernel saw the remote's last close");
}

}  // namespace

void RunMonitorScenario(Checks& checks) {
    Scenario scenario(checks);
    scenario.FirstSearchTakesTheRemote();
    scenario.ReportsAreReadOnePerTick();
    scenario.ManyReportsBetweenTicksLeaveTheLatest32();
    scenario.TickWithoutReportGivesUpAndNextFindsAgain();
    scenario.UnplugWhileRecording();
    scenario.RecordingHoldsOnlyDeliveredReports();
    scenario.UnloadClosesTheHandles();
}

}  // namespace kernel_test
