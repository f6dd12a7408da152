// The scenario runner as a child process, for the tests that need the whole
// program: its start-up, its exit code or the signal that ended it, and
// limits set on the child alone (a file size limit).
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace runner_test {

struct Outcome {
    std::optional<int> exitCode;  // nullopt: ended by a signal
    int signal = 0;
    std::string out, err;
    bool hung = false;  // did not end within the deadline and was killed
};

struct Launch {
    std::vector<std::string> args;        // after the program name
    std::filesystem::path directory;      // the child's current directory
    std::optional<rlim_t> fileSizeLimit;  // RLIMIT_FSIZE of the child, bytes
    // Runs in the test while the child runs, once it has started.
    std::function<void()> meanwhile;
};

// Starts accelmon-scenario, collects its output until it ends (at most a
// minute), and waits for it.
Outcome RunRunner(const Launch& launch);

// One line of a dump ("frmMain.recordState=1"), or "" when there is none.
std::string LineStartingWith(const std::string& out, const std::string& start);

}  // namespace runner_test
