/*
 * Lists hidraw nodes by the names in a sysfs directory and opens them by device path. Listing
 * opens no node, so a listed path can still fail in Open, which then turns errno into a platform
 * failure. On success the new descriptor passes to a HidrawConnection, which closes it.
 */
#include "platform/hidraw/hidraw_bus.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace hidraw {
namespace {

// The node number of a sysfs entry named hidrawN, or nothing.
std::optional<unsigned long> NodeNumber(const std::string& name) {
    constexpr std::string_view kPrefix = "hidraw";
    // The size test turns away a bare "hidraw", whose empty digit string would pass all_of below.
    if (name.size() <= kPrefix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0) return std::nullopt;
    const std::string digits = name.substr(kPrefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::strtoul(digits.c_str(), nullptr, 10);
}

platform::OpenFailure OpenFailureOf(int error) {
    switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO: return platform::OpenFailure::NotFound;
        case EACCES:
        case EPERM:
        case EBUSY: return platform::OpenFailure::AccessDenied;
        default: return platform::OpenFailure::Failed;
    }
}

}  // namespace

HidrawBus::HidrawBus(std::string sysfsClassDir, std::string devDir)
    : sysfsClassDir_(std::move(sysfsClassDir)), devDir_(std::move(devDir)) {}

std::vector<std::string> HidrawBus::ListInterfaces() {
    std::vector<std::pair<unsigned long, std::string>> nodes;
    std::error_code ec;
    // With ec, a directory that cannot be opened gives an empty range, so the result is an empty
    // list rather than an exception.
    for (const auto& entry : std::filesystem::directory_iterator(sysfsClassDir_, ec)) {
        const std::string name = entry.path().filename().string();
        if (auto n = NodeNumber(name)) nodes.emplace_back(*n, name);
    }
    // Pairs compare by number first, so hidraw2 comes before hidraw10; sorting by name would
    // reverse them.
    std::sort(nodes.begin(), nodes.end());
    std::vector<std::string> paths;
    for (const auto& [n, name] : nodes) paths.push_back(devDir_ + "/" + name);
    return paths;
}

platform::OpenResult HidrawBus::Open(const std::string& path, bool nonBlocking) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0));
    if (fd < 0) return {nullptr, OpenFailureOf(errno)};
    return {std::make_unique<HidrawConnection>(fd)};
}

}  // namespace hidraw
