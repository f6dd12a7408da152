// Runs a parsed scenario: the real window with its Qt view on the simulated
// bus, the script's commands one by one, the dumps to a stream.
#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "monitor/frmMain.h"
#include "platform/call_log.h"
#include "platform/sim/sim_bus.h"
#include "runtime/qt/qt_form_view.h"
#include "tools/runner/call_transcript.h"
#include "tools/script/scenario_script.h"

namespace scenario {

// The runner's exit codes (docs/scenarios.md).
inline constexpr int kExitDone = 0;
inline constexpr int kExitRunnerFailed = 1;
inline constexpr int kExitScriptError = 2;
inline constexpr int kExitRuntimeError = 3;

struct RunnerOptions {
    int delayMs = 0;          // pause after every tick, click and typing, handling window events
    bool onDisplay = false;   // handle window events after every command, so the window paints
};

// A shot that could not be saved: the runner's own failure, not the script's.
class RunnerFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScenarioRunner {
public:
    // Selects the bus and the call log, creates the window and its view.
    ScenarioRunner(std::ostream& out, RunnerOptions options);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Checks the script against the window, then runs it: the Load event,
    // then every command. Returns kExitDone or kExitRuntimeError; throws
    // ScriptError for a wrong line, RunnerFailure for a shot not saved.
    int Run(const Script& script);

private:
    // Runs the commands from index first on, repeat blocks included, without
    // recursion; dumpFrom[i] tells whether a dump stands at index i or later.
    // False once the program has ended with a run-time error.
    bool Execute(const std::vector<Command>& commands, std::size_t first, const std::vector<bool>& dumpFrom);
    // Runs one command that is not a repeat; keepCalls: a dump may print its calls.
    bool ExecuteOne(const Command& cmd, bool keepCalls);
    void Plug(const Command& cmd);
    void Report(const Command& cmd);
    void Unplug(const Command& cmd);
    void Click(const Command& cmd);
    void Type(const Command& cmd);
    void Shot(const Command& cmd);
    void Close();
    // The state lines of the selection (all without names), the calls, the messages.
    void Dump(const std::vector<std::string>& selection);
    // After each step: the calls into the transcript, the window painted and
    // the pause when a person watches; false once the program has ended.
    bool Settle(bool keepCalls, bool pause);
    const std::string& DefaultRemote(const Command& cmd) const;

    std::ostream& out_;
    RunnerOptions options_;
    sim::SimBus bus_;
    platform::CallLog log_;
    CallTranscript calls_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<rtqt::QtFormView> view_;
    int failedLine_ = 0;
};

}  // namespace scenario
