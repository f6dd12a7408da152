// The platform calls made since the last dump, as their dump lines.
//
// A scenario may run a hundred thousand ticks between two dumps, each making
// several calls, so lines are kept once each and the calls as indices into
// them: a long run costs four bytes per call, not a formatted record.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/call_log.h"

namespace scenario {

class CallTranscript {
public:
    // Moves the log's records here (keep) or drops them (no dump will show them).
    void Drain(platform::CallLog& log, bool keep);
    // Writes the lines in call order and starts afresh.
    void WriteAndClear(std::ostream& out);

private:
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::vector<const std::string*> lines_;  // by id; the keys of ids_ stay put
    std::vector<std::uint32_t> calls_;
};

}  // namespace scenario
