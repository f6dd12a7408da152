#include "tools/runner/scenario_runner.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <iostream>
#include <stdexcept>

#include "runtime/conversions.h"
#include "tools/runner/script_check.h"
#include "tools/runner/state_dump.h"
#include "tools/runner/user_locale.h"
#include "tools/script/escaped_text.h"

namespace scenario {

namespace {

std::string Where(const Command& cmd) { return std::string(VerbName(cmd.verb)) + ": "; }

}  // namespace

ScenarioRunner::ScenarioRunner(std::ostream& out, RunnerOptions options) : out_(out), options_(options) {
    // Selecting the bus starts the platform afresh: handles count from 1.
    platform::SetHidBus(&bus_);
    platform::SetFaultInjector(&bus_);  // the script's fault commands
    platform::SetCallLog(&log_);
    window_ = std::make_unique<frmMain>();
    rtqt::ViewOptions viewOptions;
    viewOptions.realClock = false;  // time is the script's
    // The runner reports a run-time error itself, after the step that met it.
    viewOptions.onFatalError = [](const std::string&) {};
    view_ = std::make_unique<rtqt::QtFormView>(window_->Form(), viewOptions);
}

ScenarioRunner::~ScenarioRunner() {
    view_.reset();
    window_.reset();  // closes a recording file still open, as the end of the program does
    platform::SetCallLog(nullptr);
    platform::SetFaultInjector(nullptr);
    platform::SetHidBus(nullptr);
}

int ScenarioRunner::Run(const Script& script) {
    CheckScript(script, *window_, *view_);
    const std::vector<Command>& commands = script.commands;
    std::size_t first = 0;
    // The user's locale is the system's: in force before the program starts.
    if (!commands.empty() && commands.front().verb == Verb::Locale) {
        rt::SetUserLocale(*LocaleFromName(commands.front().text));
        first = 1;
    }
    // dumpFrom[i]: a dump command stands at index i or later, so the calls
    // made before command i may still be printed.
    std::vector<bool> dumpFrom(commands.size() + 1, false);
    for (std::size_t i = commands.size(); i-- > 0;) dumpFrom[i] = dumpFrom[i + 1] || PrintsDump(commands[i]);

    window_->Form().Load();
    bool goesOn = Settle(dumpFrom[first], false);
    if (goesOn) goesOn = Execute(commands, first, dumpFrom);
    if (goesOn || !window_->Form().Failed()) return kExitDone;  // the end, or the user closed the window
    out_ << "fatal " << EscapeText(window_->Form().FailureMessage()) << '\n';
    out_.flush();
    if (failedLine_ == 0)
        std::cerr << "the program ended with a run-time error in its Load event\n";
    else
        std::cerr << "line " << failedLine_ << ": the program ended with a run-time error\n";
    return kExitRuntimeError;
}

bool ScenarioRunner::Execute(const std::vector<Command>& commands, std::size_t first,
                             const std::vector<bool>& dumpFrom) {
    // The repeat blocks being run, innermost last. A block keeps the calls
    // of its commands when a dump follows it or stands in it (the dump of a
    // later run of the block prints them).
    struct Block {
        std::size_t begin, end;
        std::uint32_t runsLeft;
        bool keepCalls;
    };
    std::vector<Block> blocks;
    for (std::size_t i = first;;) {
        if (!blocks.empty() && i == blocks.back().end) {
            if (--blocks.back().runsLeft > 0)
                i = blocks.back().begin;
            else
                blocks.pop_back();  // the block around it may end here too
            continue;
        }
        if (i == commands.size()) return true;
        const Command& cmd = commands[i];
        const bool keepCalls = dumpFrom[i + 1] || (!blocks.empty() && blocks.back().keepCalls);
        if (cmd.verb == Verb::Repeat) {
            if (cmd.count == 0 || cmd.blockEnd == i + 1) {
                i = cmd.blockEnd;  // nothing to run
            } else {
                blocks.push_back({i + 1, cmd.blockEnd, cmd.count, keepCalls || cmd.blockDumps});
                ++i;
            }
            continue;
        }
        if (!ExecuteOne(cmd, keepCalls)) {
            if (failedLine_ == 0) failedLine_ = cmd.line;
            return false;
        }
        ++i;
    }
}

bool ScenarioRunner::ExecuteOne(const Command& cmd, bool keepCalls) {
    switch (cmd.verb) {
        case Verb::Remote:
        case Verb::Device: Plug(cmd); break;
        case Verb::Report: Report(cmd); break;
        case Verb::Fault:
            bus_.Fault(*sim::CallFromName(cmd.call), static_cast<int>(cmd.count),
                       cmd.path.empty() ? std::nullopt : std::optional<std::string>(cmd.path));
            break;
        case Verb::Unplug: Unplug(cmd); break;
        case Verb::Click: Click(cmd); return Settle(keepCalls, true);
        case Verb::Type: Type(cmd); return Settle(keepCalls, true);
        case Verb::Tick: {
            rt::Timer& timer = window_->tmrContinuousDataCollect;
            for (std::uint32_t n = 0; n < cmd.count; ++n) {
                // A timer that does not tick stays so: only a handler could change it.
                if (!timer.Ticking()) break;
                timer.Fire();
                if (!Settle(keepCalls, true)) return false;
            }
            return true;
        }
        case Verb::Locale: break;  // only the first command, applied before the Load event
        case Verb::Close:
            Close();
            calls_.Drain(log_, keepCalls || cmd.dumpAfterClose);
            if (window_->Form().Failed()) return false;
            if (cmd.dumpAfterClose) Dump(cmd.selection);
            return true;
        case Verb::Dump: Dump(cmd.selection); break;
        case Verb::Shot: Shot(cmd); break;
        case Verb::Repeat: break;  // run by Execute
    }
    return Settle(keepCalls, false);
}

bool ScenarioRunner::Settle(bool keepCalls, bool pause) {
    calls_.Drain(log_, keepCalls);
    if (!keepCalls) window_->Form().TakeMessages();
    if (pause && options_.delayMs > 0) {
        QEventLoop loop;
        QTimer::singleShot(options_.delayMs, &loop, &QEventLoop::quit);
        loop.exec();
    } else if (options_.onDisplay) {
        QCoreApplication::processEvents();
    }
    // A person watching may close the window meanwhile: that ends the run.
    return !window_->Form().Failed() && !window_->Form().Unloaded();
}

const std::string& ScenarioRunner::DefaultRemote(const Command& cmd) const {
    if (bus_.LastRemote().empty())
        throw ScriptError(cmd.line, Where(cmd) + "no remote has been plugged; name the device with path=NAME");
    return bus_.LastRemote();
}

void ScenarioRunner::Plug(const Command& cmd) {
    sim::Device device;
    if (cmd.verb == Verb::Remote) {
        device = sim::WiiRemote(cmd.path);
    } else if (cmd.descriptor) {
        device.path = cmd.path;
        device.vendor = cmd.vendor;
        device.product = cmd.product;
        device.descriptor = *cmd.descriptor;
    } else {
        device = sim::DeviceWithLengths(cmd.vendor, cmd.product, cmd.inputLength, cmd.outputLength, cmd.path);
    }
    if (cmd.version) device.version = *cmd.version;
    try {
        bus_.Plug(std::move(device));
    } catch (const std::invalid_argument&) {
        throw ScriptError(cmd.line, Where(cmd) + "a device is present at path " + QuotedWord(cmd.path));
    }
}

void ScenarioRunner::Report(const Command& cmd) {
    const std::string& path = cmd.path.empty() ? DefaultRemote(cmd) : cmd.path;
    try {
        bus_.QueueReport(path, cmd.bytes);
    } catch (const std::out_of_range&) {
        throw ScriptError(cmd.line, Where(cmd) + "no device was ever plugged at path " + QuotedWord(path));
    }
}

void ScenarioRunner::Unplug(const Command& cmd) {
    const std::string path = cmd.path.empty() ? DefaultRemote(cmd) : cmd.path;
    if (!bus_.Has(path)) throw ScriptError(cmd.line, Where(cmd) + "no device is present at path " + QuotedWord(path));
    bus_.Unplug(path);
}

// Clicks and typing go through the widgets, as a user's would: the view
// turns them into the model's events.
void ScenarioRunner::Click(const Command& cmd) {
    qobject_cast<QAbstractButton*>(view_->WidgetOf(cmd.control))->click();
}

void ScenarioRunner::Type(const Command& cmd) {
    qobject_cast<QComboBox*>(view_->WidgetOf(cmd.control))->setEditText(QString::fromStdString(cmd.text));
}

void ScenarioRunner::Shot(const Command& cmd) {
    // The file is opened before the picture is encoded, and the picture is
    // encoded into memory: the PNG writer never meets a file that fails
    // (it does not free everything when a write fails under it).
    QFile file(QString::fromStdString(cmd.text));
    bool saved = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (saved) {
        QCoreApplication::processEvents();
        QByteArray png;
        QBuffer buffer(&png);
        saved = buffer.open(QIODevice::WriteOnly) && view_->GrabClientArea().save(&buffer, "PNG") &&
                file.write(png) == png.size() && file.flush();
        file.close();
        saved = saved && file.error() == QFileDevice::NoError;
    }
    if (!saved)
        throw RunnerFailure("line " + std::to_string(cmd.line) + ": shot: cannot write " + QuotedWord(cmd.text));
}

void ScenarioRunner::Close() {
    // As the user closes it: the window asks the form, whose Unload event runs.
    view_->Window()->close();
    window_->Form().Unload();  // does nothing when the close has run it
}

void ScenarioRunner::Dump(const std::vector<std::string>& selection) {
    WriteState(out_, *window_, StateSelection(selection));
    calls_.Drain(log_, true);
    calls_.WriteAndClear(out_);
    for (const std::string& message : window_->Form().TakeMessages()) out_ << "message " << EscapeText(message) << '\n';
}

}  // namespace scenario
