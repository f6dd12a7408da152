/*
 * Two sides empty the node into one bounded queue: the collector thread, woken by poll, and the
 * caller through Take and Wait. Both go through CollectLocked under mutex_, which guards queue_,
 * gone_ and the shared read buffer; the collector then signals arrived_ for a caller asleep in
 * Wait. Once set, gone_ stays set, yet reports queued before it are still handed out first. With
 * no collector running, Wait polls the node itself.
 */
#include "platform/hidraw/input_reports.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

namespace hidraw {
namespace {

// The kernel's largest HID report (HID_MAX_BUFFER_SIZE).
constexpr std::size_t kMaxReport = 16384;

}  // namespace

InputReports::InputReports(int fd, bool addZeroIdByte)
    : fd_(fd), offset_(addZeroIdByte ? 1 : 0), buffer_(kMaxReport + offset_, 0) {
    // Made before the thread starts, for the collector polls it from its first round.
    stopFd_ = ::eventfd(0, EFD_CLOEXEC);
    if (stopFd_ < 0) return;  // no collector: reports are taken at reads and waits only
    try {
        collector_ = std::thread(&InputReports::CollectorLoop, this);
    } catch (const std::system_error&) {
        // As without an eventfd.
    }
}

InputReports::~InputReports() {
    if (collector_.joinable()) {
        const std::uint64_t one = 1;
        (void)!::write(stopFd_, &one, sizeof one);
        // The collector never reads the eventfd, so it stays readable and the stop is seen even if
        // the thread was busy collecting. Joining comes before the close because the thread still
        // polls that descriptor.
        collector_.join();
    }
    if (stopFd_ >= 0) ::close(stopFd_);
}

void InputReports::CollectLocked() {
    while (!gone_) {
        // Looked at first, so that a node opened blocking never blocks here.
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 0) < 0) {
            if (errno != EINTR) gone_ = true;
            return;
        }
        // POLLIN is tested before the hang-up flags, so reports left on a dying node are drained
        // first.
        if (!(p.revents & POLLIN)) {
            if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) gone_ = true;
            return;
        }
        const ssize_t n = ::read(fd_, buffer_.data() + offset_, kMaxReport);
        if (n <= 0) {
            // 0: end of file, the other end has hung up.
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) gone_ = true;
            return;
        }
        queue_.emplace_back(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset_ + n));
        if (queue_.size() > kCapacity) queue_.pop_front();
    }
}

void InputReports::CollectorLoop() {
    for (;;) {
        pollfd p[2] = {{fd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            // As a failing look at the node at a read: the device counts as gone.
            std::lock_guard lock(mutex_);
            gone_ = true;
            arrived_.notify_all();
            return;
        }
        if (p[1].revents) return;
        std::lock_guard lock(mutex_);
        CollectLocked();
        arrived_.notify_all();
        // A node that has hung up makes poll return at once, so going on would spin.
        if (gone_) return;
    }
}

platform::ReadStatus InputReports::Take(std::vector<std::uint8_t>& report) {
    std::lock_guard lock(mutex_);
    CollectLocked();
    if (!queue_.empty()) {
        report = std::move(queue_.front());
        queue_.pop_front();
        return platform::ReadStatus::Ready;
    }
    report.clear();
    return gone_ ? platform::ReadStatus::Gone : platform::ReadStatus::WouldBlock;
}

bool InputReports::Wait(int timeoutMs) {
    std::unique_lock lock(mutex_);
    CollectLocked();
    if (ReadyLocked() || timeoutMs == 0) return ReadyLocked();
    if (collector_.joinable()) {
        const auto ready = [this] { return ReadyLocked(); };
        if (timeoutMs < 0) {
            arrived_.wait(lock, ready);
            return true;
        }
        return arrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    }
    // Released while asleep, and taken again before the queue is touched.
    lock.unlock();
    pollfd p{fd_, POLLIN, 0};
    ::poll(&p, 1, timeoutMs);
    lock.lock();
    CollectLocked();
    return ReadyLocked();
}

}  // namespace hidraw
