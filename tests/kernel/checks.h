// The guest program's own tally: one line per check on the console, and a
// summary line that the VM script looks for.
#pragma once

#include <string>

namespace kernel_test {

class Checks {
public:
    // Records one check; prints "ok" or "FAIL" with the name and, on
    // failure, the detail.
    bool Expect(bool ok, const std::string& name, const std::string& detail = {});
    // Expect(actual == expected), the two shown on failure.
    bool ExpectEq(const std::string& actual, const std::string& expected, const std::string& name);
    bool ExpectEq(long long actual, long long expected, const std::string& name);

    int Passed() const { return passed_; }
    int Failed() const { return failed_; }
    // "kernel-hid: P passed, F failed"
    void PrintSummary() const;

private:
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace kernel_test
