// Handles, events and overlapped reads on the simulated bus: a read stays
// pending until a report is there, and its end is seen at a wait, at
// GetOverlappedResult or at a cancel.
#include "platform/live_objects.h"
#include "sim_platform.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test starts with one simulated remote plugged in, an overlapped handle open on it and a
// manual-reset event held in ov. Read() starts a request on the shared buffer, count and ov; the
// test then brings about its end by a report, cancel, close or unplug and looks at the status in
// ov, the event and the last error. The record and buffer belong to the request while it is
// pending, so the tests keep one read outstanding at a time.
class OverlappedTest : public SimPlatformTest {
protected:
    void SetUp() override {
        SimPlatformTest::SetUp();
        path = bus.Plug(sim::WiiRemote()).path;
        device = OpenDevice(path, FILE_FLAG_OVERLAPPED);
        ASSERT_NE(device, INVALID_HANDLE_VALUE);
        // Signalled at the start, so that a later timeout proves that a request reset it, and a
        // successful wait after a refused handle proves that nothing touched it.
        event = ManualEvent(true);
        ov.hEvent = event;
    }
    // FALSE covers both a pending read and a refused one, so callers tell them apart by
    // GetLastError. The refill with zeros makes bytes past a short report predictable. A larger n
    // can move the buffer's storage, so this must not be called while an earlier read is still
    // pending on it.
    BOOL Read(DWORD n = 22) {
        buffer.assign(n, 0);
        return ReadFile(device, buffer.data(), n, &count, &ov);
    }

    std::string path;
    HANDLE device = nullptr;
    HANDLE event = nullptr;
    OVERLAPPED ov{};
    Bytes buffer;
    DWORD count = 0;
};

TEST_F(OverlappedTest, HandlesAreSmallNumbersInOrderOfCreation) {
    // Devices and events draw from one sequence, and SetUp opens the device before it makes the
    // event; swapping those steps would swap these numbers.
    EXPECT_EQ(device, reinterpret_cast<HANDLE>(1));
    EXPECT_EQ(event, reinterpret_cast<HANDLE>(2));
    CloseHandle(device);
    EXPECT_EQ(OpenDevice(path), reinterpret_cast<HANDLE>(3));  // never reused
    // Selecting the same bus again is enough to restart the numbers, so a handle value from before
    // the selection may now name something else.
    platform::SetHidBus(&bus);
    EXPECT_EQ(ManualEvent(false), reinterpret_cast<HANDLE>(1));  // a new selection starts afresh
}

// The count the soaks check: each kind until its own release call.
TEST_F(OverlappedTest, TheLiveCountShowsEachKindUntilItIsReleased) {
    GUID guid{};
    HidD_GetHidGuid(&guid);
    HDEVINFO set = SetupDiGetClassDevsA(&guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    ASSERT_TRUE(HidD_GetPreparsedData(device, &preparsed));
    ASSERT_FALSE(Read());  // pending: no report queued
    const auto counts = [] {
        const platform::LiveObjects live = platform::CountLiveObjects();
        // The last column is Objects(), which leaves the pending read out: with one of each kind
        // it is 4, not 5. Closing the device below therefore clears two columns but lowers the
        // total by one only, from 2 to 1.
        return std::vector<std::size_t>{live.deviceHandles, live.infoSets, live.events, live.preparsedData,
                                        live.pendingReads, live.Objects()};
    };
    EXPECT_EQ(counts(), (std::vector<std::size_t>{1, 1, 1, 1, 1, 4}));
    HidD_FreePreparsedData(preparsed);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{1, 1, 1, 0, 1, 3}));
    SetupDiDestroyDeviceInfoList(set);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{1, 0, 1, 0, 1, 2}));
    CloseHandle(device);  // ends its pending read too
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 0, 1, 0, 0, 1}));
    CloseHandle(event);
    EXPECT_EQ(counts(), (std::vector<std::size_t>(6, 0)));
}

TEST_F(OverlappedTest, EventsKeepTheirResetModeAndInitialState) {
    HANDLE manual = CreateEventA(nullptr, TRUE, FALSE, "");
    HANDLE automatic = CreateEventA(nullptr, FALSE, TRUE, nullptr);
    // A timeout of zero makes the wait a poll: it shows the state of the event at this moment.
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    SetEvent(manual);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);  // manual reset stays signalled
    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);  // a wait consumed it
    EXPECT_TRUE(ResetEvent(manual));
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
}

TEST_F(OverlappedTest, WaitsOnNoEventFail) {
    // The open device is in the list on purpose: a live handle of another kind is refused just
    // like null or a number never handed out.
    for (HANDLE h : {static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE, reinterpret_cast<HANDLE>(99), device}) {
        EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_FAILED);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
    CloseHandle(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
    EXPECT_FALSE(ResetEvent(event));
}

TEST_F(OverlappedTest, AReportAlreadyQueuedCompletesTheReadAtOnce) {
    bus.QueueReport(path, {0x31, 0x00, 0x00, 0x80, 0x7E, 0x9E});
    ASSERT_TRUE(Read());
    // The count is the length of the report, 6, not the 22 bytes asked for.
    EXPECT_EQ(count, 6u);
    EXPECT_EQ(ov.Internal, STATUS_SUCCESS_CODE);
    EXPECT_EQ(ov.InternalHigh, 6u);
    // Seven bytes are compared, one more than the report has: the last zero is from the fill in
    // Read(), so delivery stopped at the report's end.
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 7), (Bytes{0x31, 0x00, 0x00, 0x80, 0x7E, 0x9E, 0x00}));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(bus.QueuedReports(path), 0u);
}

TEST_F(OverlappedTest, AReportLongerThanTheReadDeliversItsFirstBytes) {
    Bytes report(25);
    // The bytes run from 1 to 25, so a read of 22 must give exactly 1 to 22.
    for (std::size_t i = 0; i < report.size(); ++i) report[i] = static_cast<std::uint8_t>(i + 1);
    bus.QueueReport(path, report);
    ASSERT_TRUE(Read(22));
    EXPECT_EQ(buffer, Bytes(report.begin(), report.begin() + 22));
    EXPECT_EQ(ov.InternalHigh, 22u);
}

// The HID class refuses a buffer that cannot hold one input report of the
// device (22 bytes for the remote), whatever the report waiting is.
TEST_F(OverlappedTest, ABufferShorterThanTheInputReportIsRefusedAndTheReportStays) {
    bus.QueueReport(path, {0x31, 0x01});
    // 21 is one byte under the limit. The two-byte report would fit in it, which shows that the
    // device's report length decides and not the queued report.
    for (DWORD n : {0u, 21u}) {
        EXPECT_FALSE(Read(n));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_USER_BUFFER);
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);  // the request reset it
    }
    // The same limit holds for a handle opened without the overlapped flag and read without a
    // record.
    HANDLE plain = OpenDevice(path);
    std::uint8_t small[21]{};
    EXPECT_FALSE(ReadFile(plain, small, sizeof small, &count, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_USER_BUFFER);
    EXPECT_EQ(bus.QueuedReports(path), 1u);
    ASSERT_TRUE(Read(22));  // no read was left pending on the record
    EXPECT_EQ(buffer[1], 0x01);
}

TEST_F(OverlappedTest, WithoutAReportTheReadStaysPendingAndTheEventReset) {
    EXPECT_FALSE(Read());
    EXPECT_EQ(GetLastError(), ERROR_IO_PENDING);
    // The status in the record stays at this value until a later call ends the read.
    EXPECT_EQ(ov.Internal, STATUS_PENDING_CODE);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    DWORD n = 0;
    EXPECT_FALSE(GetOverlappedResult(device, &ov, &n, FALSE));
    EXPECT_EQ(GetLastError(), ERROR_IO_INCOMPLETE);

    // The report arrives: the next look ends the read with it.
    bus.QueueReport(path, {0x31, 0x01});
    // This wait does the delivery: it moves the report into the buffer and completes the record.
    // GetOverlappedResult below then only gives that outcome, with the report's length of 2.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(buffer[1], 0x01);
    EXPECT_TRUE(GetOverlappedResult(device, &ov, &n, FALSE));
    EXPECT_EQ(n, 2u);
}

TEST_F(OverlappedTest, ACancelEndsThePendingReadAndSetsTheEvent) {
    ASSERT_FALSE(Read());
    EXPECT_TRUE(CancelIo(device));
    // CancelIo completes the record itself; no wait is needed first.
    EXPECT_EQ(ov.Internal, STATUS_CANCELLED_CODE);
    EXPECT_EQ(ov.InternalHigh, 0u);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    // Starts at 7 so that the zero checked below must have been written by the failing call. The
    // call may ask to wait, since the read has already ended.
    DWORD n = 7;
    EXPECT_FALSE(GetOverlappedResult(device, &ov, &n, TRUE));
    EXPECT_EQ(GetLastError(), ERROR_OPERATION_ABORTED);
    EXPECT_EQ(n, 0u);
    // A report queued after the cancel waits for the next read.
    bus.QueueReport(path, {0x31});
    EXPECT_EQ(bus.QueuedReports(path), 1u);
    EXPECT_TRUE(CancelIo(device));  // nothing pending: still succeeds
    EXPECT_FALSE(CancelIo(INVALID_HANDLE_VALUE));
}

TEST_F(OverlappedTest, WaitingForAReadNobodyCanFeedEndsInsteadOfHanging) {
    ASSERT_FALSE(Read());
    DWORD n = 0;
    // With no report queued, asking to wait gives the same error as a mere look would.
    EXPECT_FALSE(GetOverlappedResult(device, &ov, &n, TRUE));
    EXPECT_EQ(GetLastError(), ERROR_IO_INCOMPLETE);
    // WAIT_FAILED here does not mean a bad handle: the event is valid, but nothing is there to set
    // it.
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_FAILED);
}

TEST_F(OverlappedTest, ClosingTheHandleCancelsItsPendingRead) {
    ASSERT_FALSE(Read());
    EXPECT_TRUE(CloseHandle(device));
    // Closing ends the read just as CancelIo does. The event has a handle of its own and can still
    // be waited on.
    EXPECT_EQ(ov.Internal, STATUS_CANCELLED_CODE);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(bus.OpenHandleCount(), 0u);
    EXPECT_FALSE(CloseHandle(device));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(OverlappedTest, AReadOnAClosedOrInvalidHandleFailsAtOnceAndStartsNothing) {
    CloseHandle(device);
    for (HANDLE h : {device, INVALID_HANDLE_VALUE, static_cast<HANDLE>(nullptr)}) {
        // Read() works on the member, so each handle is put there in turn. The list holds copies
        // made before the loop, so this assignment does not change it.
        device = h;
        EXPECT_FALSE(Read());
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        // The handle is checked before the event is touched, unlike a buffer that is too short,
        // which is refused with the event already reset.
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);  // not even reset
    }
}

TEST_F(OverlappedTest, AReadFaultFailsTheRequestWithoutAPendingRead) {
    bus.Fault(sim::Call::Read);
    bus.QueueReport(path, {0x31});
    EXPECT_FALSE(Read());
    // Any error but pending tells the caller that there is no read to wait for.
    EXPECT_NE(GetLastError(), ERROR_IO_PENDING);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    EXPECT_EQ(bus.QueuedReports(path), 1u);
    // The first read used up the fault and left the report in the queue, so this one gets it.
    EXPECT_TRUE(Read());
}

TEST_F(OverlappedTest, AnUnpluggedDeviceEndsThePendingReadAndFailsEveryLaterCall) {
    // Opened before the unplug, because the path can't be opened afterwards.
    HANDLE plain = OpenDevice(path);
    ASSERT_FALSE(Read());
    bus.Unplug(path);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(ov.Internal, STATUS_DEVICE_NOT_CONNECTED_CODE);
    DWORD n = 0;
    EXPECT_FALSE(GetOverlappedResult(device, &ov, &n, FALSE));
    EXPECT_EQ(GetLastError(), ERROR_DEVICE_NOT_CONNECTED);

    EXPECT_FALSE(Read());
    EXPECT_EQ(GetLastError(), ERROR_DEVICE_NOT_CONNECTED);
    const std::uint8_t request[3] = {0x12, 0x00, 0x31};
    EXPECT_FALSE(WriteFile(plain, request, 3, &n, nullptr));
    HIDD_ATTRIBUTES attr{};
    attr.Size = sizeof attr;
    EXPECT_FALSE(HidD_GetAttributes(plain, &attr));
    EXPECT_EQ(OpenDevice(path), INVALID_HANDLE_VALUE);
    // The two are device and plain; the failed open added none.
    EXPECT_EQ(bus.OpenHandleCount(), 2u);  // still to be closed by their owner

    // Plugged again: a fresh device; the old handles stay dead.
    bus.Plug(sim::WiiRemote(path));
    bus.QueueReport(path, {0x31});
    // The member still holds the old handle here. Its failing read must leave the new device's
    // report alone, for the fresh handle reads it below.
    EXPECT_FALSE(Read());
    HANDLE fresh = OpenDevice(path, FILE_FLAG_OVERLAPPED);
    device = fresh;
    EXPECT_TRUE(Read());
}

TEST_F(OverlappedTest, APlainHandleReadsAndWritesSynchronously) {
    HANDLE plain = OpenDevice(path);
    bus.QueueReport(path, {0x20, 0x01});
    std::uint8_t in[22]{};
    DWORD n = 0;
    EXPECT_TRUE(ReadFile(plain, in, sizeof in, &n, nullptr));
    EXPECT_EQ(n, 2u);
    // Nothing queued: the simulated bus cannot block, so the read fails.
    EXPECT_FALSE(ReadFile(plain, in, sizeof in, &n, nullptr));
    const std::uint8_t request[3] = {0x12, 0x00, 0x31};
    EXPECT_TRUE(WriteFile(plain, request, 3, &n, nullptr));
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(bus.Written(path), (std::vector<Bytes>{{0x12, 0x00, 0x31}}));
    // An overlapped handle wants its OVERLAPPED record for a write too.
    EXPECT_FALSE(WriteFile(device, request, 3, &n, nullptr));
    bus.Fault(sim::Call::Write);
    EXPECT_FALSE(WriteFile(plain, request, 3, &n, nullptr));
    // Still the one entry from the write that succeeded: neither the write without a record nor
    // the faulted one was kept.
    EXPECT_EQ(bus.Written(path).size(), 1u);
}

}  // namespace
