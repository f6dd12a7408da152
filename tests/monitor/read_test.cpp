// One read per tick on the simulated bus: a finished read is decoded; a read
// that has not finished gives the device up, shows nothing, records nothing.
#include <algorithm>

#include "support/forwarding_connection.h"
#include "support/sim_window.h"

namespace {

class ReadTest : public SimWindowTest {
protected:
    // Plugs the remote and runs one cycle that reads and shows a report
    // (x 0.8); the call log is empty afterwards. Gives the remote's path.
    std::string ShowOneReport() {
        const std::string path = PlugRemote();
        Report(path, Axes(128, 126, 128));
        Start();
        Tick();
        EXPECT_EQ(frm->xlbl.Caption(), "0.8");
        Records();
        return path;
    }
    // Plugs the remote with a report waiting, makes the next call of that
    // kind fail and runs the first cycle. Gives the remote's path.
    std::string FirstCycleWithFault(sim::Call call) {
        const std::string path = PlugRemote();
        bus.Fault(call);
        Report(path, Axes(128, 126, 128));
        Start();
        Tick();
        return path;
    }
    // The calls of a cycle whose read does not end with a report.
    const std::vector<std::string> kGivenUp = {"WriteFile", "ReadFile", "GetLastError", "WaitForSingleObject",
                                               "CancelIo", "GetOverlappedResult", "CloseHandle", "CloseHandle",
                                               "ResetEvent"};
};

// The simulated bus, with a device that goes away the moment a read on an
// overlapped handle finds no report: that read is pending at ReadFile and
// ends with an error before the cycle's look at the event.
class VanishingBus : public platform::HidBus {
public:
    explicit VanishingBus(sim::SimBus& inner) : inner_(inner) {}
    std::vector<std::string> ListInterfaces() override { return inner_.ListInterfaces(); }
    platform::OpenResult Open(const std::string& path, bool nonBlocking) override {
        platform::OpenResult opened = inner_.Open(path, nonBlocking);
        if (opened.connection && nonBlocking)
            opened.connection = std::make_unique<Connection>(std::move(opened.connection), inner_, path);
        return opened;
    }

private:
    class Connection : public test_support::ForwardingConnection {
    public:
        Connection(std::unique_ptr<platform::HidConnection> inner, sim::SimBus& bus, std::string path)
            : ForwardingConnection(std::move(inner)), bus_(bus), path_(std::move(path)) {}
        platform::ReadStatus ReadReport(std::vector<std::uint8_t>& report) override {
            const platform::ReadStatus status = Inner().ReadReport(report);
            if (status == platform::ReadStatus::WouldBlock && bus_.Has(path_)) bus_.Unplug(path_);
            return status;
        }

    private:
        sim::SimBus& bus_;
        std::string path_;
    };

    sim::SimBus& inner_;
};

class VanishingReadTest : public ReadTest {
protected:
    void SetUp() override {
        ReadTest::SetUp();
        platform::SetHidBus(&vanishing);
    }
    VanishingBus vanishing{bus};
};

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
    const std::string path = ShowOneReport();
    Tick();  // nothing queued: the read is still pending at the look
    EXPECT_EQ(Calls(), kGivenUp);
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
    const std::string path = FirstCycleWithFault(sim::Call::Event);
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
    const std::string path = FirstCycleWithFault(sim::Call::OpenOverlapped);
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

// The event is signalled, but the read delivered nothing: the device is
// given up as after a read that has not finished, and nothing is shown.
TEST_F(VanishingReadTest, AReadThatEndsWithAnErrorAfterTheRequestGivesTheDeviceUpAndShowsNothing) {
    ShowOneReport();
    Tick();  // nothing queued: the read is pending at ReadFile, the remote goes away before the look
    std::vector<std::string> names, results;
    for (const auto& record : Records()) {
        names.push_back(record.name);
        results.push_back(record.result);
    }
    EXPECT_EQ(names, kGivenUp);
    ASSERT_EQ(results.size(), kGivenUp.size());
    EXPECT_EQ(results[2], "997");  // pending at the request
    EXPECT_EQ(results[3], "0x0");  // ended by the look
    EXPECT_EQ(results[5], "0 (error 1167)");
    EXPECT_EQ(frm->deviceOpen, 0);
    EXPECT_FALSE(frmMain::HandleIsOpen(frm->syncHandle));
    EXPECT_FALSE(frmMain::HandleIsOpen(frm->asyncHandle));
    // What the last finished read showed, not the zero buffer.
    EXPECT_EQ(frm->xlbl.Caption(), "0.8");
    EXPECT_EQ(frm->zlbl.Caption(), "0");
    EXPECT_EQ(frm->List1.Lines()[4], " 7E");
}

// A buffer shorter than the remote's reports (the capability query failed,
// so the lengths are 0) is refused at once: the device is given up, nothing
// is shown, and the report waits for the read after the next search.
TEST_F(ReadTest, ARefusedShortReadGivesTheDeviceUpAndLeavesTheReportForTheNextSearch) {
    const std::string path = FirstCycleWithFault(sim::Call::Caps);
    EXPECT_EQ(frm->hidCaps.InputReportByteLength, 0);
    EXPECT_EQ(frm->deviceOpen, 0);
    EXPECT_TRUE(frm->List1.Lines().empty());
    EXPECT_EQ(frm->xlbl.Caption(), "0");
    EXPECT_EQ(bus.QueuedReports(path), 1u);
    Tick();
    EXPECT_EQ(frm->xlbl.Caption(), "0.8");
    EXPECT_EQ(frm->deviceOpen, -1);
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
