// Giving the device back when the window unloads.
#include "monitor/frmMain.h"

void frmMain::CloseDeviceHandles() {
    // Handles already closed (after a failed read wait, or an interface that
    // was not the remote) are marked INVALID_HANDLE_VALUE and skipped.
    if (HandleIsOpen(syncHandle)) {
        lastApiResult = CloseHandle(syncHandle);
        syncHandle = INVALID_HANDLE_VALUE;
    }
    if (HandleIsOpen(asyncHandle)) {
        lastApiResult = CloseHandle(asyncHandle);
        asyncHandle = INVALID_HANDLE_VALUE;
    }
}
