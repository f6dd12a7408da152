// Making the found remote ready: its report lengths, and the event and
// OVERLAPPED record of the input reads.
#include "monitor/frmMain.h"

void frmMain::QueryDeviceCaps() {
    lastApiResult = HidD_GetPreparsedData(syncHandle, &preparsedData);
    if (lastApiResult == 0) return;  // hidCaps keeps what an earlier query left
    lastApiResult = HidP_GetCaps(preparsedData, &hidCaps);
    lastApiResult = HidD_FreePreparsedData(preparsedData);
}

void frmMain::PrepareOverlappedRead() {
    // One event for the whole run, shared by every read and never closed. A
    // failed creation leaves it 0 and is tried again at the next search.
    if (readEvent == nullptr) {
        readEvent = CreateEventA(&handleSecurity, kTrue, kTrue, "");
    }
    readOverlapped.Offset = 0;
    readOverlapped.OffsetHigh = 0;
    readOverlapped.hEvent = readEvent;
}
