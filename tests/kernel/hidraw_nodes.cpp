/*
 * Finds hidraw nodes by the physical path their device carries, by polling sysfs. Both public
 * waits hand their condition to one polling loop, which scans the whole directory afresh on each
 * try, so nothing is kept between calls.
 */
#include "hidraw_nodes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace kernel_test {
namespace fs = std::filesystem;
namespace {

constexpr auto kPollStep = std::chrono::milliseconds(20);

std::string PhysOf(const fs::path& hidrawDir) {
    std::ifstream uevent(hidrawDir / "device" / "uevent");
    std::string line;
    const std::string key = "HID_PHYS=";
    while (std::getline(uevent, line))
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return {};
}

template <typename Done>
bool PollUntil(int seconds, Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The condition is tried before the clock is read, so it runs at least once even with zero
    // seconds.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(kPollStep);
    }
    return true;
}

// The sysfs name (hidrawN) whose HID device carries the physical path
// `phys`, or "" when there is none right now.
std::string FindHidrawNode(const std::string& phys) {
    // With the error code, a directory that cannot be opened counts as having no nodes instead of
    // throwing.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/sys/class/hidraw", ec))
        if (PhysOf(entry.path()) == phys) return entry.path().filename().string();
    return {};
}

}  // namespace

std::string WaitForHidrawNode(const std::string& phys, int seconds) {
    std::string devPath;
    const bool found = PollUntil(seconds, [&] {
        const std::string name = FindHidrawNode(phys);
        if (name.empty()) return false;
        devPath = "/dev/" + name;
        // The sysfs entry can be there before the node in /dev, so the name alone does not end the
        // wait.
        struct stat st{};
        return ::stat(devPath.c_str(), &st) == 0;
    });
    if (!found) throw std::runtime_error("no hidraw node for " + phys);
    return devPath;
}

bool WaitForHidrawGone(const std::string& phys, int seconds) {
    return PollUntil(seconds, [&] { return FindHidrawNode(phys).empty(); });
}

}  // namespace kernel_test
