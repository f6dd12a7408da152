/*
 * Renders platform call records as text lines and holds the one process-wide pointer to the
 * current log, which is borrowed and never freed here.
 */
#include "platform/call_log.h"

namespace platform {
namespace {
CallLog* g_log = nullptr;
}

std::string CallRecord::Format() const {
    std::string line = "call " + name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ", ";
        line += args[i];
    }
    line += ") = " + result;
    return line;
}

std::vector<CallRecord> CallLog::Take() {
    std::vector<CallRecord> taken;
    // Swapping with an empty vector hands the records over without copying them and leaves the log
    // empty.
    taken.swap(records_);
    return taken;
}

std::vector<std::string> CallLog::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(records_.size());
    for (const auto& r : records_) lines.push_back(r.Format());
    return lines;
}

void SetCallLog(CallLog* log) { g_log = log; }
CallLog* CurrentCallLog() { return g_log; }

}  // namespace platform
