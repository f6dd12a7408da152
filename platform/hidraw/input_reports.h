// The input reports of one open hidraw node, queued as the Windows HID class
// queues them for each open handle: the latest 32, a new report pushing out
// the oldest when the queue is full, and each read taking the oldest.
//
// The kernel keeps its own queue for each open node, 64 reports deep, and
// drops the new ones once it is full; a reader slower than its device would
// fall ever further behind. So the reports are taken off the node as they
// arrive: by a collector thread that waits on the node, and at every read and
// wait as well, so that a report already on the node is there for the read
// that follows it even before the thread has woken.
//
// The collector touches only this object; everything else of the platform
// stays on the caller's one thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/hidbus.h"

namespace hidraw {

class InputReports {
public:
    static constexpr std::size_t kCapacity = 32;

    // fd: the open node, which outlives this object. addZeroIdByte: the
    // node gives reports without an ID byte (a device without report IDs);
    // each gets a 0 in front, as Windows shows it.
    InputReports(int fd, bool addZeroIdByte);
    ~InputReports();  // stops the collector
    InputReports(const InputReports&) = delete;
    InputReports& operator=(const InputReports&) = delete;

    // The oldest report queued; never blocks.
    platform::ReadStatus Take(std::vector<std::uint8_t>& report);
    // As HidConnection::WaitReadable.
    bool Wait(int timeoutMs);

private:
    // Takes every report the node holds now, without blocking. Holds mutex_.
    void CollectLocked();
    bool ReadyLocked() const { return !queue_.empty() || gone_; }
    void CollectorLoop();

    const int fd_;
    const std::size_t offset_;
    std::vector<std::uint8_t> buffer_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::vector<std::uint8_t>> queue_;
    bool gone_ = false;  // the node has said the device is gone
    int stopFd_ = -1;    // an eventfd that ends the collector's wait
    std::thread collector_;
};

}  // namespace hidraw
