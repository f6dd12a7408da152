// A log of the operating-system calls the program makes, for tests and dumps.
//
// When a log is set, every call of the win32.h API appends one record, in the
// order the calls are made. A record keeps the call's name, its arguments and
// its result as texts; Format() renders it as
//
//     call NAME(ARG, ARG, ...) = RESULT
//
// The texts never contain pointers or times, so the same run gives the same
// lines on every machine of the same pointer width.
//
// Argument and result texts
// -------------------------
// - Handles, device information sets, events and preparsed data: the small
//   number the platform gave them, in decimal (1, 2, 3, ... in order of
//   creation, never reused while the bus is selected); a null handle is 0 and
//   INVALID_HANDLE_VALUE is -1. A value the platform never issued shows as
//   its integer value.
// - Flags, access masks and share modes: hex with 0x, upper case, no leading
//   zeros: 0xC0000000, 0x3, 0x40000000, 0x12, 0x0.
// - The creation disposition, sizes, counts and indices: decimal (3, 22, 0).
// - BOOL arguments as given, in decimal (-1 for the all-bits-set true).
// - GUIDs: braces, upper case: {4D1E55B2-F16F-11CF-88CB-001111000030}.
// - Paths and the enumerator text: as given, unquoted; a null text is 0.
// - The event name: "" for the empty text, the text in double quotes when it
//   has characters, 0 for a null pointer.
// - Record pointers: what the call reads from the record, or 0 for null:
//     sa(NLENGTH,SD,INHERIT)     SECURITY_ATTRIBUTES; SD is 0 or sd
//     ifd(CBSIZE)                SP_DEVICE_INTERFACE_DATA
//     detail(CBSIZE)             SP_DEVICE_INTERFACE_DETAIL_DATA_A
//     attr(SIZE)                 HIDD_ATTRIBUTES
//     devinfo(CBSIZE)            SP_DEVINFO_DATA
//     ov(OFFSET,OFFSETHIGH,EVENT) OVERLAPPED
//   A pointer the call only writes through (a buffer to read into, a count,
//   a size, the preparsed-data or capabilities record) is out, or 0 for null.
// - The bytes of a WriteFile: every byte, two upper-case hex digits each,
//   separated by blanks ("12 00 31"); a null buffer is 0.
// - Results: BOOL and BOOLEAN 1 or 0; WaitForSingleObject as hex
//   (0x0, 0x102, 0xFFFFFFFF); NTSTATUS as hex (0x110000, 0xC0110001);
//   handles as above; GetLastError in decimal; HidD_GetHidGuid, which has no
//   result, shows the GUID it fills in.
// - Values a call fills in for the caller follow the result in parentheses:
//     SetupDiGetDeviceInterfaceDetailA = 0 (required 15)
//                                      = 1 (required 15, path hid0)
//     HidD_GetAttributes      = 1 (vendor 057E product 0306 version 0100)
//     HidD_GetPreparsedData   = 1 (preparsed 4)
//     HidP_GetCaps            = 0x110000 (input 22 output 22 feature 0)
//     WriteFile               = 1 (22 bytes)
//     ReadFile                = 1 (22 bytes)        finished at once
//                             = 0 (error 997)       pending, or any failure
//     GetOverlappedResult     = 1 (22 bytes), = 0 (error 995)
//   A failed call shows only its result, except the two above that carry
//   the error the caller asks GetLastError for.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct CallRecord {
    std::string name;
    std::vector<std::string> args;
    std::string result;  // the result text, with any filled-in values after it

    // "call NAME(ARG, ARG, ...) = RESULT"
    std::string Format() const;
    bool operator==(const CallRecord&) const = default;
};

class CallLog {
public:
    void Append(CallRecord record) { records_.push_back(std::move(record)); }
    const std::vector<CallRecord>& Records() const { return records_; }
    // The records so far, leaving the log empty (the calls "since the last look").
    std::vector<CallRecord> Take();
    void Clear() { records_.clear(); }
    std::size_t Size() const { return records_.size(); }
    // Every record formatted, in order.
    std::vector<std::string> Lines() const;

private:
    std::vector<CallRecord> records_;
};

// Selects the log that the platform calls append to; nullptr stops logging.
// The log must outlive its selection.
void SetCallLog(CallLog* log);
CallLog* CurrentCallLog();

}  // namespace platform
