// Opening, writing and closing device handles.
#include "platform/win32_emulation/call_text.h"
#include "platform/win32_emulation/objects.h"
#include "platform/win32_emulation/overlapped.h"

using namespace platform;
using namespace platform::detail;

namespace {

// CreateFileA signals failure with INVALID_HANDLE_VALUE, not with null as CreateEventA does, so
// callers have to compare with that value.
HANDLE OpenFailed(DWORD error) {
    SetError(error);
    return INVALID_HANDLE_VALUE;
}

// The error CreateFileA reports for a bus's reason of failure.
DWORD Win32ErrorOf(OpenFailure failure) {
    // Failed leaves the switch and shares the general error below it with any value that has no
    // case.
    switch (failure) {
        case OpenFailure::NotFound: return ERROR_FILE_NOT_FOUND;
        case OpenFailure::AccessDenied: return ERROR_ACCESS_DENIED;
        case OpenFailure::Failed: break;
    }
    return ERROR_GEN_FAILURE;
}

// The checks run from the arguments to the bus, and the first that fails decides the last error.
// The null check has to stay ahead of Fails and bus->Open, because a std::string is made from the
// path.
HANDLE Open(LPCSTR path, DWORD access, DWORD flags) {
    const bool overlapped = (flags & FILE_FLAG_OVERLAPPED) != 0;
    if (!path) return OpenFailed(ERROR_INVALID_PARAMETER);
    if (*path == '\0') return OpenFailed(ERROR_PATH_NOT_FOUND);
    HidBus* bus = Platform().bus;
    if (!bus) return OpenFailed(ERROR_FILE_NOT_FOUND);
    // Overlapped and plain opens are separate calls to the fault injector, so a test can fail one
    // kind and leave the other working.
    if (Fails(overlapped ? HidCall::OpenOverlapped : HidCall::Open, path))
        return OpenFailed(ERROR_ACCESS_DENIED);
    OpenResult opened = bus->Open(path, overlapped);
    if (!opened.connection) return OpenFailed(Win32ErrorOf(opened.failure));
    // A successful open clears the last error; a successful Write or Close leaves the old one in
    // place.
    SetError(ERROR_SUCCESS);
    // The table entry now owns the connection, which lives until the handle is closed or another
    // bus is selected. The input length starts empty and is filled in by the first read.
    return HandleOf(AddObject(DeviceObject{std::move(opened.connection), path, access, overlapped, {}}));
}

// All or nothing: either the whole buffer goes out as one report and the count equals `size`, or
// the call fails with a count of 0. A plain handle may still be given an OVERLAPPED, which is then
// filled in as well.
BOOL Write(HANDLE handle, LPCVOID buffer, DWORD size, LPDWORD written, LPOVERLAPPED ov) {
    // Cleared before any check, so every failing path leaves 0 behind.
    if (written) *written = 0;
    DeviceObject* d = Find<DeviceObject>(handle);
    if (!d) return Failed(ERROR_INVALID_HANDLE);
    if (!(d->access & GENERIC_WRITE)) return Failed(ERROR_ACCESS_DENIED);
    // An overlapped handle needs an OVERLAPPED record for every transfer.
    if (d->overlapped && !ov) return Failed(ERROR_INVALID_PARAMETER);
    // Every HID report has at least its report ID byte.
    if (size == 0 || !buffer) return Failed(ERROR_INVALID_USER_BUFFER);
    if (Fails(HidCall::Write, d->path)) return Failed(ERROR_GEN_FAILURE);
    switch (d->connection->WriteReport(static_cast<const std::uint8_t*>(buffer), size)) {
        case WriteStatus::Gone: return Failed(ERROR_DEVICE_NOT_CONNECTED);
        case WriteStatus::Failed: return Failed(ERROR_GEN_FAILURE);
        case WriteStatus::Done: break;
    }
    if (written) *written = size;
    if (ov) {
        // Writes end before the call returns, overlapped or not.
        ov->Internal = STATUS_SUCCESS_CODE;
        ov->InternalHigh = size;
        // An hEvent that is null or names no live event is skipped, and the write still succeeds.
        // Null is number 0, which the counter starting at 1 does not hand out.
        if (EventObject* e = Find<EventObject>(ov->hEvent)) e->signalled = true;
    }
    return TRUE;
}

// Closes device handles and events. Information sets and preparsed data keep their entries here,
// since each has its own call to free it.
BOOL Close(HANDLE handle) {
    auto& objects = Platform().objects;
    const auto it = objects.find(NumberOf(handle));
    // Device information sets and preparsed data are not kernel handles.
    if (it == objects.end() || std::holds_alternative<InfoSet>(it->second) ||
        std::holds_alternative<PreparsedObject>(it->second))
        return Failed(ERROR_INVALID_HANDLE);
    // Pending reads go first, while the handle's number is still in the table, so that none is
    // left referring to a closed device. They end as cancelled even if a report has already
    // arrived, because false skips the last poll.
    if (std::holds_alternative<DeviceObject>(it->second)) CancelReads(NumberOf(handle), false);
    objects.erase(NumberOf(handle));
    return TRUE;
}

}  // namespace

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile) {
    // Only the path, the access and the overlapped flag affect the open; the other arguments are
    // just logged.
    const HANDLE result = Open(lpFileName, dwDesiredAccess, dwFlagsAndAttributes);
    if (Logging())
        Log("CreateFileA",
            {PlainText(lpFileName), HexText(dwDesiredAccess), HexText(dwShareMode), SecurityText(lpSecurityAttributes),
             DecText(dwCreationDisposition), HexText(dwFlagsAndAttributes), HandleText(hTemplateFile)},
            HandleText(result));
    return result;
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped) {
    std::vector<std::string> args;
    // The texts are taken before the write, so the record shows what the caller passed in.
    if (Logging())
        args = {HandleText(hFile), BytesText(lpBuffer, nNumberOfBytesToWrite), DecText(nNumberOfBytesToWrite),
                OutText(lpNumberOfBytesWritten), OverlappedText(lpOverlapped)};
    const BOOL result = Write(hFile, lpBuffer, nNumberOfBytesToWrite, lpNumberOfBytesWritten, lpOverlapped);
    // The requested size can stand for the written count, as a successful Write has sent all of
    // it.
    if (Logging())
        Log("WriteFile", std::move(args),
            result ? "1 (" + DecText(nNumberOfBytesToWrite) + " bytes)" : std::string("0"));
    return result;
}

BOOL CloseHandle(HANDLE hObject) {
    const BOOL result = Close(hObject);
    if (Logging()) Log("CloseHandle", {HandleText(hObject)}, BoolText(result));
    return result;
}
