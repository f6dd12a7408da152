// The program's platform calls of one tick, read from the call log and put
// in terms of device paths, so the checks can say "opened /dev/hidraw0".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/call_log.h"

namespace kernel_test {

struct TickCalls {
    std::vector<platform::CallRecord> records;
    std::vector<std::string> opened;        // paths, in order, of opens that gave a handle
    std::vector<std::string> openFailed;    // paths whose open gave INVALID_HANDLE_VALUE
    std::vector<std::string> queried;       // paths whose attributes were asked
    std::vector<std::string> closed;        // paths whose handle was closed
    std::vector<std::string> writeResults;  // "BYTES -> RESULT" of each WriteFile

    int Count(const std::string& name) const;
    // Position of the first call of that name, -1 when none.
    int IndexOf(const std::string& name) const;
    // The result text of the first call of that name, "" when none.
    std::string ResultOf(const std::string& name) const;
    // Every record formatted, one per line, for a failure message.
    std::string Dump() const;
};

// Follows handles over the whole run: a handle opened in one tick may be
// closed in a later one. Handle numbers are never reused while the bus stays
// selected, so one map serves the run.
class CallTrace {
public:
    explicit CallTrace(platform::CallLog& log) : log_(log) {}
    // The calls since the last Take().
    TickCalls Take();

private:
    std::string PathOf(const std::string& handle) const;

    platform::CallLog& log_;
    std::map<std::string, std::string> handlePaths_;
};

}  // namespace kernel_test
