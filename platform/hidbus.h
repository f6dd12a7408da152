// What a HID backend provides to the platform calls of win32.h.
//
// A bus lists the HID interfaces present and opens them; an open interface
// answers its identity and report descriptor and reads and writes reports.
// Reports cross this interface in the layout the Windows HID class uses: the
// report ID in byte 0, a 0 there for a device without report IDs. A backend
// whose system differs (hidraw leaves the ID byte out of the input reports of
// such devices) converts at its edge.
//
// Two backends implement it: hidraw/ (real devices) and sim/ (devices as
// data, for tests). Which one serves the calls is chosen at run time with
// SetHidBus; with none selected no interface is present.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ReadStatus {
    Ready,       // one report delivered
    WouldBlock,  // no report yet; the device is still there
    Gone,        // the device has vanished: no report will ever come
};

enum class WriteStatus { Done, Gone, Failed };

struct HidIdentity {
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    std::uint16_t version = 0;
};

// One open interface. Destroying it closes it.
class HidConnection {
public:
    virtual ~HidConnection() = default;
    // False when the device cannot answer (it has vanished).
    virtual bool Identity(HidIdentity& out) = 0;
    virtual bool ReportDescriptor(std::vector<std::uint8_t>& out) = 0;
    // Takes one report if one is waiting; never blocks.
    virtual ReadStatus ReadReport(std::vector<std::uint8_t>& report) = 0;
    // Blocks until a read would not block (a report is waiting or the device
    // is gone) or until timeoutMs have passed (-1: no limit). False on a
    // time-out, and at once from a backend that no other thread can feed.
    virtual bool WaitReadable(int timeoutMs) = 0;
    // One report, byte 0 the report ID; returns when the write has ended.
    virtual WriteStatus WriteReport(const std::uint8_t* data, std::size_t size) = 0;
};

// Why an open gave no connection. The emulated CreateFileA turns each into
// its Win32 error code.
enum class OpenFailure {
    NotFound,      // no such interface, or it has vanished
    AccessDenied,  // the interface is there but may not be opened (no rights, or in use)
    Failed,        // any other cause
};

// The outcome of an open: a connection, or why there is none.
struct OpenResult {
    std::unique_ptr<HidConnection> connection;
    OpenFailure failure = OpenFailure::Failed;  // read only without a connection
};

class HidBus {
public:
    virtual ~HidBus() = default;
    // The paths of the interfaces present now, in a stable order.
    virtual std::vector<std::string> ListInterfaces() = 0;
    // nonBlocking: opened for overlapped transfer (FILE_FLAG_OVERLAPPED).
    virtual OpenResult Open(const std::string& path, bool nonBlocking) = 0;
};

// Selects the bus behind the win32.h calls (nullptr: none, no interface is
// present). Selecting starts the platform afresh, as a new process would:
// every handle, set, event and preparsed data from before is dropped, handle
// numbers start again at 1 and the last error is 0. The bus must outlive its
// selection. Not available on Windows, where the SDK serves the calls.
void SetHidBus(HidBus* bus);
HidBus* CurrentHidBus();

}  // namespace platform
