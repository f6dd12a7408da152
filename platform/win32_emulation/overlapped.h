// Overlapped reads of the device handles. With one thread nothing completes
// a read behind the caller's back: a pending read is completed lazily, by
// asking the bus again without blocking, wherever the caller could observe
// its end (a wait on its event, GetOverlappedResult, CancelIo).
#pragma once

#include <cstdint>

#include "platform/win32_emulation/objects.h"

namespace platform::detail {

// Ends a pending read: its status and count into the OVERLAPPED, its event set.
void CompleteRead(std::size_t index, ULONG_PTR status, DWORD bytes);
// Tries the pending reads that match once more, without blocking.
void PollReads(const void* event, std::uintptr_t device);
// Ends every pending read on that device handle as cancelled (after a last
// look for data that has already arrived when `pollFirst`).
void CancelReads(std::uintptr_t device, bool pollFirst);
bool HasPendingRead(const void* event);
// The connection a read on this event is waiting for, or nullptr.
HidConnection* ConnectionAwaited(const void* event);
// Copies a delivered report into a read buffer; the count it delivered.
DWORD Deliver(const std::vector<std::uint8_t>& report, std::uint8_t* buffer, DWORD size);

}  // namespace platform::detail
