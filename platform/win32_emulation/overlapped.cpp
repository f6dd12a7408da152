/*
 * Ends overlapped reads that could not finish at once. PollReads asks the connection of each
 * matching read for a report, Deliver copies it into the caller's buffer, and CompleteRead removes
 * the entry, fills in the OVERLAPPED and sets the event. The buffer and the OVERLAPPED belong to
 * the caller and must stay valid until then.
 */
#include "platform/win32_emulation/overlapped.h"

#include <algorithm>
#include <cstring>

namespace platform::detail {
namespace {

// A null event or a device of 0 selects nothing; without these tests a null event would match
// every read that has no event.
bool Matches(const PendingRead& r, const void* event, std::uintptr_t device) {
    return (event && r.overlapped->hEvent == event) || (device && r.device == device);
}

}  // namespace

// A report longer than the buffer is cut: 9 bytes into a buffer of 8 deliver 8.
DWORD Deliver(const std::vector<std::uint8_t>& report, std::uint8_t* buffer, DWORD size) {
    const DWORD n = static_cast<DWORD>(std::min<std::size_t>(report.size(), size));
    if (n > 0) std::memcpy(buffer, report.data(), n);
    return n;
}

void CompleteRead(std::size_t index, ULONG_PTR status, DWORD bytes) {
    auto& pending = Platform().pending;
    // A copy, because erasing the entry would invalidate a reference to it.
    const PendingRead read = pending[index];
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
    read.overlapped->Internal = status;
    read.overlapped->InternalHigh = bytes;
    if (EventObject* e = Find<EventObject>(read.overlapped->hEvent)) e->signalled = true;
}

void PollReads(const void* event, std::uintptr_t device) {
    auto& pending = Platform().pending;
    for (std::size_t i = 0; i < pending.size();) {
        const PendingRead& r = pending[i];
        DeviceObject* d = Matches(r, event, device) ? Find<DeviceObject>(HandleOf(r.device)) : nullptr;
        if (!d) {
            ++i;
            continue;
        }
        std::vector<std::uint8_t> report;
        switch (d->connection->ReadReport(report)) {
            // Deliver runs as an argument, before CompleteRead erases the entry that `r` refers
            // to. The index stays put, since the next read moves into its place.
            case ReadStatus::Ready: CompleteRead(i, STATUS_SUCCESS_CODE, Deliver(report, r.buffer, r.size)); break;
            case ReadStatus::Gone: CompleteRead(i, STATUS_DEVICE_NOT_CONNECTED_CODE, 0); break;
            case ReadStatus::WouldBlock: ++i; break;
        }
    }
}

void CancelReads(std::uintptr_t device, bool pollFirst) {
    if (pollFirst) PollReads(nullptr, device);
    auto& pending = Platform().pending;
    for (std::size_t i = 0; i < pending.size();) {
        if (pending[i].device == device)
            CompleteRead(i, STATUS_CANCELLED_CODE, 0);
        else
            ++i;
    }
}

bool HasPendingRead(const void* event) { return ConnectionAwaited(event) != nullptr; }

// With several reads on one event, the earliest started whose device is still open is chosen.
HidConnection* ConnectionAwaited(const void* event) {
    for (const PendingRead& r : Platform().pending)
        if (r.overlapped->hEvent == event)
            if (DeviceObject* d = Find<DeviceObject>(HandleOf(r.device))) return d->connection.get();
    return nullptr;
}

}  // namespace platform::detail
