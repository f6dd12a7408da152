/*
 * Turns the call log of one tick into lists of device paths. CreateFileA records fill a map from
 * handle to path, and PathOf looks up the handles of later calls in it, so the same CallTrace must
 * see the ticks in order.
 */
#include "call_trace.h"

#include <algorithm>

namespace kernel_test {

int TickCalls::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [&](const platform::CallRecord& r) { return r.name == name; }));
}

int TickCalls::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string TickCalls::ResultOf(const std::string& name) const {
    const int i = IndexOf(name);
    return i < 0 ? std::string() : records[static_cast<std::size_t>(i)].result;
}

std::string TickCalls::Dump() const {
    std::string out;
    for (const auto& r : records) out += "\n    " + r.Format();
    return out;
}

std::string CallTrace::PathOf(const std::string& handle) const {
    const auto it = handlePaths_.find(handle);
    // A handle whose opening was not seen still gets a readable text, so a check fails with it in
    // the message.
    return it == handlePaths_.end() ? "handle " + handle : it->second;
}

TickCalls CallTrace::Take() {
    TickCalls tick;
    tick.records = log_.Take();
    for (const auto& r : tick.records) {
        const std::string first = r.args.empty() ? std::string() : r.args[0];
        if (r.name == "CreateFileA") {
            if (r.result == "-1") {
                tick.openFailed.push_back(first);
            } else {
                tick.opened.push_back(first);
                // If opening /dev/hidraw2 gave "5", a CloseHandle of 5 some ticks later is listed
                // as /dev/hidraw2. Entries stay after the close.
                handlePaths_[r.result] = first;
            }
        } else if (r.name == "HidD_GetAttributes") {
            tick.queried.push_back(PathOf(first));
        } else if (r.name == "CloseHandle") {
            tick.closed.push_back(PathOf(first));
        } else if (r.name == "WriteFile" && r.args.size() > 1) {
            tick.writeResults.push_back(r.args[1] + " -> " + r.result);
        }
    }
    return tick;
}

}  // namespace kernel_test
