// accelmon-scenario [--display] [--delay MS] SCRIPT
//
// Runs the real window on the simulated bus, driven by the script; see
// docs/scenarios.md for the language, the dump and the exit codes.
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>

#include "runtime/host_file.h"
#include "tools/runner/scenario_runner.h"
#include "tools/runner/script_file.h"
#include "tools/script/scenario_script.h"

namespace {

constexpr const char* kUsage =
    "usage: accelmon-scenario [--display] [--delay MS] SCRIPT\n"
    "  --display   show the window on the real display (default: Qt's offscreen platform)\n"
    "  --delay MS  wait MS milliseconds after every tick, click and typing, so a person can watch\n";

struct CommandLine {
    bool display = false;
    int delayMs = 0;
    std::string script;
};

bool ParseCommandLine(int argc, char** argv, CommandLine& line) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--display") {
            line.display = true;
        } else if (arg == "--delay" && i + 1 < argc) {
            char* end = nullptr;
            const long ms = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || ms < 0 || ms > 60000) return false;
            line.delayMs = static_cast<int>(ms);
        } else if (arg.starts_with("-") || !line.script.empty()) {
            return false;
        } else {
            line.script = arg;
        }
    }
    return !line.script.empty();
}

}  // namespace

int main(int argc, char** argv) {
    // As the program itself: a recording file that fails is a message.
    rt::host::LetFileWritesFail();
    CommandLine line;
    if (!ParseCommandLine(argc, argv, line)) {
        std::cerr << kUsage;
        return scenario::kExitScriptError;
    }
    std::string source, message;
    if (!scenario::ReadScriptFile(line.script, source, message)) {
        std::cerr << message << "\n";
        return scenario::kExitRunnerFailed;
    }
    scenario::Script script;
    try {
        script = scenario::ParseScript(source);
    } catch (const scenario::ScriptError& error) {
        std::cerr << error.what() << "\n";
        return scenario::kExitScriptError;
    }

    // Headless unless a display is asked for or the platform is chosen already.
    if (!line.display && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Qt takes the process's C locale from the environment; the scenario's
    // number texts come from its own `locale` command only.
    std::setlocale(LC_NUMERIC, "C");

    std::ios::sync_with_stdio(false);
    int code = scenario::kExitDone;
    try {
        scenario::ScenarioRunner runner(std::cout, {.delayMs = line.delayMs, .onDisplay = line.display});
        code = runner.Run(script);
    } catch (const scenario::ScriptError& error) {
        std::cout.flush();
        std::cerr << error.what() << "\n";
        code = scenario::kExitScriptError;
    } catch (const scenario::RunnerFailure& failure) {
        std::cout.flush();
        std::cerr << failure.what() << "\n";
        code = scenario::kExitRunnerFailed;
    }
    std::cout.flush();
    // A broken pipe no longer ends the runner: a reader of the dumps that
    // went away (`| head`) shows here instead.
    if (!std::cout && code == scenario::kExitDone) {
        std::cerr << "accelmon-scenario: the output could not be written\n";
        return scenario::kExitRunnerFailed;
    }
    return code;
}
