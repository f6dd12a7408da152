// The paths at which devices were ever plugged on the simulated bus, kept
// for as long as the bus lives at a cost that does not grow with the plugs:
// a path given by name is kept once, however often it is plugged, and the
// names the bus gives itself (hid0, hid1, ...) are kept as runs of plug
// numbers, so a run of unplugs and replugs of unnamed devices costs nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace sim {

class PlugHistory {
public:
    // A plug at a path given by name.
    void AddNamed(const std::string& path) { named_.insert(path); }
    // A plug named by the bus after its plug number; numbers only grow.
    void AddNumbered(std::uint32_t plugNumber);
    bool Contains(const std::string& path) const;

    // "hid" followed by the number, as the bus names an unnamed device.
    static std::string NameOf(std::uint32_t plugNumber);

private:
    std::unordered_set<std::string> named_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> numberedRuns_;  // first and last plug number, ascending
};

}  // namespace sim
