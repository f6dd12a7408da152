// The reporting-mode request, written before every read.
#include <algorithm>
#include <vector>

#include "monitor/frmMain.h"

void frmMain::SendOutputReport() {
    const std::size_t n = hidCaps.OutputReportByteLength;
    // A device without output reports (or lengths never read) gets nothing.
    if (n == 0) return;
    // Exactly one report of the device's length; past the 256 bytes of
    // outputReport it goes on with zeros, like its never-written bytes.
    std::vector<std::uint8_t> sendBuffer(n, 0);
    std::copy_n(outputReport.begin(), std::min(n, outputReport.size()), sendBuffer.begin());
    DWORD bytesWritten = 0;
    lastApiResult = WriteFile(syncHandle, sendBuffer.data(), static_cast<DWORD>(n), &bytesWritten, nullptr);
}
