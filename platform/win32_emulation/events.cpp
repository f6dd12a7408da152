// Events and waits, and the last error.
#include <algorithm>

#include "platform/win32_emulation/call_text.h"
#include "platform/win32_emulation/objects.h"
#include "platform/win32_emulation/overlapped.h"

using namespace platform;
using namespace platform::detail;

namespace {

thread_local DWORD g_lastError = 0;

DWORD Wait(HANDLE handle, DWORD milliseconds) {
    EventObject* e = Find<EventObject>(handle);
    if (!e) {
        SetError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    PollReads(handle, 0);
    // With one thread only a pending read can set the event during the wait.
    if (!e->signalled && milliseconds != 0) {
        if (HidConnection* awaited = ConnectionAwaited(handle)) {
            awaited->WaitReadable(
                milliseconds == INFINITE ? -1 : static_cast<int>(std::min<DWORD>(milliseconds, 0x7FFFFFFF)));
            PollReads(handle, 0);
        }
    }
    if (!e->signalled) {
        if (milliseconds != INFINITE) return WAIT_TIMEOUT;
        // Nothing can end this wait (no read pending, or a bus that cannot
        // deliver while we wait): fail rather than hang the one thread.
        SetError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    if (!e->manualReset) e->signalled = false;
    return WAIT_OBJECT_0;
}

BOOL Signal(HANDLE handle, bool on) {
    EventObject* e = Find<EventObject>(handle);
    if (!e) return Failed(ERROR_INVALID_HANDLE);
    e->signalled = on;
    return TRUE;
}

}  // namespace

namespace platform::detail {
void SetError(DWORD error) { g_lastError = error; }
DWORD LastError() { return g_lastError; }
}  // namespace platform::detail

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName) {
    // Names are not shared between events: the program makes one, and the
    // empty name means an unnamed event anyway.
    HANDLE result = nullptr;
    if (Fails(HidCall::Event))
        SetError(ERROR_NOT_ENOUGH_MEMORY);
    else
        result = HandleOf(AddObject(EventObject{bManualReset != FALSE, bInitialState != FALSE}));
    if (Logging())
        Log("CreateEventA",
            {SecurityText(lpEventAttributes), DecText(bManualReset), DecText(bInitialState), QuotedText(lpName)},
            HandleText(result));
    return result;
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    const DWORD result = Wait(hHandle, dwMilliseconds);
    if (Logging()) Log("WaitForSingleObject", {HandleText(hHandle), DecText(dwMilliseconds)}, HexText(result));
    return result;
}

BOOL ResetEvent(HANDLE hEvent) {
    const BOOL result = Signal(hEvent, false);
    if (Logging()) Log("ResetEvent", {HandleText(hEvent)}, BoolText(result));
    return result;
}

BOOL SetEvent(HANDLE hEvent) {
    const BOOL result = Signal(hEvent, true);
    if (Logging()) Log("SetEvent", {HandleText(hEvent)}, BoolText(result));
    return result;
}

DWORD GetLastError() {
    const DWORD error = g_lastError;
    if (Logging()) Log("GetLastError", {}, DecText(error));
    return error;
}
