// Reads of input reports: overlapped ones that stay pending until a report
// arrives, and plain blocking ones.
#include "platform/win32_emulation/call_text.h"
#include "platform/win32_emulation/objects.h"
#include "platform/win32_emulation/overlapped.h"

using namespace platform;
using namespace platform::detail;

namespace {

// A read on a handle opened without FILE_FLAG_OVERLAPPED returns only when a
// report has arrived. The simulated bus cannot block; its read fails instead.
BOOL BlockingRead(DeviceObject& d, std::uint8_t* buffer, DWORD size, LPDWORD read) {
    for (;;) {
        std::vector<std::uint8_t> report;
        switch (d.connection->ReadReport(report)) {
            case ReadStatus::Ready: {
                const DWORD n = Deliver(report, buffer, size);
                if (read) *read = n;
                return TRUE;
            }
            case ReadStatus::Gone: return Failed(ERROR_DEVICE_NOT_CONNECTED);
            case ReadStatus::WouldBlock:
                if (!d.connection->WaitReadable(-1)) return Failed(ERROR_GEN_FAILURE);
                break;
        }
    }
}

// The device's input report length, which the HID class knows whatever the
// caller has asked; 0 while its descriptor cannot be read (a vanished device,
// whose read fails anyway) and for one that does not parse.
DWORD InputReportLength(DeviceObject& d) {
    if (!d.inputLength) {
        const std::optional<DescriptorParse> parsed = ParseDescriptorOf(*d.connection);
        if (!parsed) return 0;
        d.inputLength = parsed->lengths ? parsed->lengths->input : 0;
    }
    return *d.inputLength;
}

BOOL Read(HANDLE handle, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED ov) {
    if (read) *read = 0;
    DeviceObject* d = Find<DeviceObject>(handle);
    if (!d) return Failed(ERROR_INVALID_HANDLE);
    if (!(d->access & GENERIC_READ)) return Failed(ERROR_ACCESS_DENIED);
    if (!buffer && size > 0) return Failed(ERROR_INVALID_USER_BUFFER);
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    if (d->overlapped) {
        if (!ov) return Failed(ERROR_INVALID_PARAMETER);
        for (const PendingRead& r : Platform().pending)
            if (r.overlapped == ov) return Failed(ERROR_INVALID_PARAMETER);  // that record is still in use
        // The request resets the event before the device sees it, so a
        // request the device refuses leaves the event reset too.
        if (EventObject* e = Find<EventObject>(ov->hEvent)) e->signalled = false;
    }
    if (Fails(HidCall::Read, d->path)) return Failed(ERROR_GEN_FAILURE);
    // The HID class hands over whole reports only: it refuses a buffer
    // shorter than one at once and leaves the queued reports where they are.
    if (size < InputReportLength(*d)) return Failed(ERROR_INVALID_USER_BUFFER);
    if (!d->overlapped) return BlockingRead(*d, bytes, size, read);

    std::vector<std::uint8_t> report;
    switch (d->connection->ReadReport(report)) {
        case ReadStatus::Gone: return Failed(ERROR_DEVICE_NOT_CONNECTED);
        case ReadStatus::Ready: {
            const DWORD n = Deliver(report, bytes, size);
            ov->Internal = STATUS_SUCCESS_CODE;
            ov->InternalHigh = n;
            if (EventObject* e = Find<EventObject>(ov->hEvent)) e->signalled = true;
            if (read) *read = n;
            return TRUE;
        }
        case ReadStatus::WouldBlock: break;
    }
    ov->Internal = STATUS_PENDING_CODE;
    ov->InternalHigh = 0;
    Platform().pending.push_back({NumberOf(handle), ov, bytes, size});
    return Failed(ERROR_IO_PENDING);
}

std::size_t PendingIndex(const OVERLAPPED* ov) {
    const auto& pending = Platform().pending;
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (pending[i].overlapped == ov) return i;
    return pending.size();
}

BOOL Result(LPOVERLAPPED ov, LPDWORD transferred, BOOL wait) {
    if (!ov) return Failed(ERROR_INVALID_PARAMETER);
    auto& pending = Platform().pending;
    std::size_t i = PendingIndex(ov);
    if (i < pending.size()) {
        const std::uintptr_t device = pending[i].device;
        PollReads(nullptr, device);
        while (wait && (i = PendingIndex(ov)) < pending.size()) {
            DeviceObject* d = Find<DeviceObject>(HandleOf(device));
            if (!d || !d->connection->WaitReadable(-1)) break;  // nothing can end it: the simulated bus
            PollReads(nullptr, device);
        }
        if (PendingIndex(ov) < pending.size()) return Failed(ERROR_IO_INCOMPLETE);
    }
    if (transferred) *transferred = static_cast<DWORD>(ov->InternalHigh);
    switch (ov->Internal) {
        case STATUS_SUCCESS_CODE: return TRUE;
        case STATUS_PENDING_CODE: return Failed(ERROR_IO_INCOMPLETE);
        case STATUS_CANCELLED_CODE: return Failed(ERROR_OPERATION_ABORTED);
        case STATUS_DEVICE_NOT_CONNECTED_CODE: return Failed(ERROR_DEVICE_NOT_CONNECTED);
        default: return Failed(ERROR_GEN_FAILURE);
    }
}

BOOL Cancel(HANDLE handle) {
    if (!Find<DeviceObject>(handle)) return Failed(ERROR_INVALID_HANDLE);
    // A report that is already there would have ended the read before the cancel.
    CancelReads(NumberOf(handle), true);
    return TRUE;
}

std::string ErrorAfter(BOOL result, std::string filled) {
    return result ? "1 (" + filled + ")" : "0 (error " + DecText(LastError()) + ")";
}

}  // namespace

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped) {
    std::vector<std::string> args;
    if (Logging())
        args = {HandleText(hFile), OutText(lpBuffer), DecText(nNumberOfBytesToRead), OutText(lpNumberOfBytesRead),
                OverlappedText(lpOverlapped)};
    const BOOL result = Read(hFile, lpBuffer, nNumberOfBytesToRead, lpNumberOfBytesRead, lpOverlapped);
    if (Logging()) {
        const DWORD n = lpOverlapped && result ? static_cast<DWORD>(lpOverlapped->InternalHigh)
                                               : (lpNumberOfBytesRead ? *lpNumberOfBytesRead : 0);
        Log("ReadFile", std::move(args), ErrorAfter(result, DecText(n) + " bytes"));
    }
    return result;
}

BOOL GetOverlappedResult(HANDLE hFile, LPOVERLAPPED lpOverlapped, LPDWORD lpNumberOfBytesTransferred, BOOL bWait) {
    const std::string ov = OverlappedText(lpOverlapped);
    const BOOL result = Result(lpOverlapped, lpNumberOfBytesTransferred, bWait);
    if (Logging())
        Log("GetOverlappedResult", {HandleText(hFile), ov, OutText(lpNumberOfBytesTransferred), DecText(bWait)},
            ErrorAfter(result,
                       DecText(lpOverlapped ? static_cast<long long>(lpOverlapped->InternalHigh) : 0) + " bytes"));
    return result;
}

BOOL CancelIo(HANDLE hFile) {
    const BOOL result = Cancel(hFile);
    if (Logging()) Log("CancelIo", {HandleText(hFile)}, BoolText(result));
    return result;
}
