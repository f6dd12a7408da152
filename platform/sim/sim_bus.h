// The simulated HID bus: devices as plain data, for tests and scenarios.
//
// A device is a path, three IDs and a report descriptor (the real Wii
// Remote's unless told otherwise). Tests plug and unplug devices, queue input
// reports on them, make chosen platform calls fail, and look at the output
// reports the devices received. The bus is an ordinary backend: it is
// selected with platform::SetHidBus and can never reach a real device. Its
// faults take effect while it is installed as the fault injector too
// (platform::SetFaultInjector).
//
// Reports are in the Windows layout: byte 0 is the report ID. A queued report
// waits on its device until a read takes it, whichever handle is open. A read
// whose byte count is smaller than the report gets the first bytes; a larger
// one gets the whole report and a smaller count.
//
// Nothing here blocks: with one thread nobody could queue a report while a
// call waits, so a wait for a report that is not queued ends at once.
//
// The bus keeps what a later call can still see and not much more, so a run
// of any length with devices coming and going uses the same memory, and a
// search costs what is plugged now. It keeps the devices present; the
// kVanishedKept devices that vanished last (a vanished device's queue only
// as a count, for no read takes a report from it); the latest kWrittenKept
// output reports of each device kept; and every path ever plugged. A device
// replaced at its path, or vanished longer ago, lives on only in the handles
// still open on it: reports queued at its path are dropped, and it shows no
// queue and no output reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/hidbus.h"
#include "platform/sim/plug_history.h"

namespace sim {

// The calls that a fault can make fail.
using Call = platform::HidCall;

// "list", "enumerate", "detail", "open", "open-overlapped", "attributes",
// "preparsed", "caps", "event", "write", "read".
std::optional<Call> CallFromName(std::string_view name);
std::string_view NameOf(Call call);

// The Wii Remote's report descriptor, 217 bytes: reports with IDs, input and
// output report lengths 22, no feature reports.
std::vector<std::uint8_t> WiiRemoteDescriptor();

struct Device {
    std::string path;  // empty: the bus names it "hidN", N the number of plugs before it
    std::uint16_t vendor = 0x057E, product = 0x0306, version = 0x0100;
    std::vector<std::uint8_t> descriptor = WiiRemoteDescriptor();
};

Device WiiRemote(std::string path = {});
// A device whose descriptor gives exactly these input and output report
// lengths (report ID byte included; 0: no reports of that kind). Lengths
// from 0 to 65535; others throw std::invalid_argument.
Device DeviceWithLengths(std::uint16_t vendor, std::uint16_t product, int inputLength, int outputLength,
                         std::string path = {});

class SimBus : public platform::HidBus, public platform::FaultInjector {
public:
    SimBus();
    ~SimBus() override;
    SimBus(const SimBus&) = delete;
    SimBus& operator=(const SimBus&) = delete;

    // Plugs a device; interfaces enumerate in plug order. Re-plugging a path
    // after Unplug gives a fresh device at the end of the order. Plugging a
    // path that is present throws std::invalid_argument.
    Device& Plug(Device d);
    // The device vanishes: it is no longer listed, and opens, reads and writes
    // on it fail from then on, on handles already open too. Throws
    // std::out_of_range when the path is not present.
    void Unplug(const std::string& path);
    bool Has(const std::string& path) const;  // present now
    const std::string& LastRemote() const;    // last plugged with vendor 057E product 0306; "" if none

    // Queues an input report on the device last plugged at that path (on a
    // device that has vanished it is never read). Throws std::out_of_range for
    // a path never plugged.
    void QueueReport(const std::string& path, std::vector<std::uint8_t> report);
    // The reports queued on the device last plugged at that path and not read.
    std::size_t QueuedReports(const std::string& path) const;
    // The next `count` calls of that kind fail; with a path, only calls that
    // concern that device count (the list call and event creation concern no
    // device and take only faults without a path).
    void Fault(Call call, int count = 1, std::optional<std::string> path = {});
    std::size_t PendingFaults() const;
    // Output reports received by the device last plugged at that path, the
    // latest kWrittenKept of them, oldest first.
    static constexpr std::size_t kWrittenKept = 1000;
    static constexpr std::size_t kVanishedKept = 100;
    std::vector<std::vector<std::uint8_t>> Written(const std::string& path) const;
    // Device handles open on the bus now, vanished devices' included.
    std::size_t OpenHandleCount() const;

    // platform::HidBus
    std::vector<std::string> ListInterfaces() override;
    platform::OpenResult Open(const std::string& path, bool nonBlocking) override;
    // platform::FaultInjector: the faults queued with Fault.
    bool FailsNext(Call call, const std::string& path) override;

    struct Slot;  // a plugged device with its queue and the output reports it received

private:
    struct PendingFault {
        Call call;
        int remaining;
        std::optional<std::string> path;
    };
    Slot* Latest(const std::string& path) const;
    Slot* Present(const std::string& path) const;

    // The devices present, in plug order; those that vanished last, in the
    // order they vanished; the device last plugged at each path among them.
    // Open connections share their slot.
    std::vector<std::shared_ptr<Slot>> present_;
    std::deque<std::shared_ptr<Slot>> vanished_;
    std::unordered_map<std::string, std::shared_ptr<Slot>> latest_;
    PlugHistory plugged_;
    std::deque<PendingFault> faults_;
    std::string lastRemote_;
    std::uint32_t plugCount_ = 0;
    std::shared_ptr<std::size_t> openHandles_;
};

}  // namespace sim
