/*
 * Counts and prints each check as it happens; both ExpectEq forms only build the detail text and
 * go through Expect, which alone changes the tally.
 */
#include "checks.h"

#include <cstdio>

namespace kernel_test {

bool Checks::Expect(bool ok, const std::string& name, const std::string& detail) {
    if (ok) {
        ++passed_;
        std::printf("ok   %s\n", name.c_str());
    } else {
        ++failed_;
        std::printf("FAIL %s%s%s\n", name.c_str(), detail.empty() ? "" : ": ", detail.c_str());
    }
    // Flushed per check, so the lines printed so far are not lost if a later check crashes or
    // hangs.
    std::fflush(stdout);
    return ok;
}

bool Checks::ExpectEq(const std::string& actual, const std::string& expected, const std::string& name) {
    return Expect(actual == expected, name, "got \"" + actual + "\", want \"" + expected + "\"");
}

bool Checks::ExpectEq(long long actual, long long expected, const std::string& name) {
    return Expect(actual == expected, name,
                  "got " + std::to_string(actual) + ", want " + std::to_string(expected));
}

void Checks::PrintSummary() const {
    std::printf("kernel-hid: %d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
}

}  // namespace kernel_test
