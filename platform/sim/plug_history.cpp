#include "platform/sim/plug_history.h"

#include <algorithm>
#include <optional>

namespace sim {

namespace {

constexpr std::string_view kPrefix = "hid";

// The plug number in a name the bus gives ("hid12": 12); nullopt for any
// other text ("hid012", "hid", "remote").
std::optional<std::uint32_t> NumberIn(std::string_view path) {
    if (!path.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = path.substr(kPrefix.size());
    if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (n > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(n);
}

}  // namespace

std::string PlugHistory::NameOf(std::uint32_t plugNumber) { return std::string(kPrefix) + std::to_string(plugNumber); }

void PlugHistory::AddNumbered(std::uint32_t plugNumber) {
    if (!numberedRuns_.empty() && numberedRuns_.back().second + 1 == plugNumber)
        numberedRuns_.back().second = plugNumber;
    else
        numberedRuns_.emplace_back(plugNumber, plugNumber);
}

bool PlugHistory::Contains(const std::string& path) const {
    if (named_.count(path) != 0) return true;
    const auto number = NumberIn(path);
    if (!number) return false;
    // The last run that starts at or before the number.
    auto run = std::upper_bound(numberedRuns_.begin(), numberedRuns_.end(), *number,
                                [](std::uint32_t n, const auto& r) { return n < r.first; });
    return run != numberedRuns_.begin() && std::prev(run)->second >= *number;
}

}  // namespace sim
