/*
 * Drain turns records into ids of their distinct texts or discards them, and WriteAndClear expands
 * the ids in call order.
 */
#include "tools/runner/call_transcript.h"

namespace scenario {

void CallTranscript::Drain(platform::CallLog& log, bool keep) {
    if (log.Size() == 0) return;
    if (!keep) {
        log.Clear();
        return;
    }
    for (const platform::CallRecord& record : log.Take()) {
        auto [it, added] = ids_.try_emplace(record.Format(), static_cast<std::uint32_t>(lines_.size()));
        // A new id equals the old lines_.size(), so this push makes lines_[id] its text.
        if (added) lines_.push_back(&it->first);
        calls_.push_back(it->second);
    }
}

void CallTranscript::WriteAndClear(std::ostream& out) {
    for (std::uint32_t id : calls_) out << *lines_[id] << '\n';
    calls_.clear();
    lines_.clear();
    ids_.clear();
}

}  // namespace scenario
