// One overlapped read of an input report per cycle, looked at once without
// waiting, and the recovery that gives the device up when it has not
// finished with a report.
#include <vector>

#include "monitor/frmMain.h"

namespace {

// Whether a read that has ended delivered a report. One that ended inside
// ReadFile says so by ReadFile's result; one that was still pending there
// ends with the status the platform leaves in the OVERLAPPED record, and only
// STATUS_SUCCESS means a report: a read that ended with an error (the device
// went away after the request) signals the event all the same.
bool EndedWithReport(BOOL readFileResult, const OVERLAPPED& overlapped) {
    return readFileResult != FALSE || overlapped.Internal == STATUS_SUCCESS_CODE;
}

}  // namespace

void frmMain::ReadAccelerationReport() {
    const DWORD n = hidCaps.InputReportByteLength;
    // At least one byte of storage, so a zero-length read still has a buffer.
    std::vector<std::uint8_t> buffer(n > 0 ? n : 1, 0);
    DWORD bytesRead = 0;

    const BOOL requested = ReadFile(asyncHandle, buffer.data(), n, &bytesRead, &readOverlapped);
    lastApiResult = requested;
    // A request that failed at once started no read; the event may still be
    // signalled from its creation, so the wait alone cannot tell.
    const bool readStarted = requested != FALSE || GetLastError() == ERROR_IO_PENDING;

    lastApiResult = static_cast<std::int32_t>(WaitForSingleObject(readEvent, 0));
    const bool finished = readStarted && static_cast<DWORD>(lastApiResult) == WAIT_OBJECT_0 &&
                          EndedWithReport(requested, readOverlapped);

    if (!finished) {
        if (HandleIsOpen(asyncHandle)) {
            lastApiResult = CancelIo(asyncHandle);
            // The cancelled read must have ended before its buffer and
            // OVERLAPPED record are touched again or released.
            if (readStarted) {
                DWORD transferred = 0;
                GetOverlappedResult(asyncHandle, &readOverlapped, &transferred, TRUE);
            }
        }
        if (HandleIsOpen(syncHandle)) CloseHandle(syncHandle);
        syncHandle = INVALID_HANDLE_VALUE;
        if (HandleIsOpen(asyncHandle)) CloseHandle(asyncHandle);
        asyncHandle = INVALID_HANDLE_VALUE;
        deviceOpen = 0;
    } else {
        // Only bytes a finished read delivered are shown and recorded; the
        // whole buffer is decoded, zeros past a short report included.
        DecodeAndShow(buffer.data(), n);
    }

    ResetEvent(readEvent);
}
