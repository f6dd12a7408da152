// The scenario script language: one command per line, parsed into a list of
// commands before anything runs, so a mistake on line 40 never leaves half a
// run behind.
//
// A repeat block is not a nested list: its commands follow the repeat in the
// one list, and the repeat knows where its block ends. So no depth of
// nesting makes the parser, a checker, the runner or the destruction of a
// script recurse, and each of them walks a script once.
//
// The parser checks only what a line says by itself (its command word, its
// options, its hex bytes and numbers, where locale, close and repeat blocks
// may stand). Whether a control, a fault call or a name of a dump exists is
// checked by the runner against the real window and bus, also before the
// first command runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

enum class Verb { Remote, Device, Report, Fault, Unplug, Click, Type, Tick, Locale, Close, Dump, Shot, Repeat };

// The command word as a script writes it ("remote", "open-overlapped" is a call name, not a verb).
const char* VerbName(Verb verb);

struct Command {
    int line = 0;
    Verb verb = Verb::Dump;

    // remote, device, report, fault, unplug: the device path; empty means
    // the default (a new name for a plug, the latest remote otherwise).
    std::string path;
    std::optional<std::uint16_t> version;  // remote, device

    // device: its ids and either a report descriptor or the two lengths.
    std::uint16_t vendor = 0, product = 0;
    std::optional<std::vector<std::uint8_t>> descriptor;
    std::uint16_t inputLength = 0, outputLength = 0;

    std::vector<std::uint8_t> bytes;  // report (may be empty)
    std::string call;                 // fault: the call name as written
    // fault: how many calls fail; tick: how many periods; repeat: how many runs.
    std::uint32_t count = 1;

    std::string control;  // click, type
    // type: the text typed; locale: the locale name; shot: the file name.
    std::string text;
    bool dumpAfterClose = false;  // "close dump"
    // dump, close dump: the names of the lines to print ("xlbl",
    // "xlbl.Caption", "frmMain.deviceOpen"); empty: the whole state.
    std::vector<std::string> selection;

    // repeat: its block is the commands after it, up to the index blockEnd
    // of Script::commands (exclusive), and blockDumps tells whether one of
    // them prints a dump.
    std::size_t blockEnd = 0;
    bool blockDumps = false;
};

struct Script {
    std::vector<Command> commands;  // in the order of their lines, blocks included
};

// How deep repeat blocks may nest; a repeat one deeper is a wrong line.
inline constexpr std::size_t kMaxRepeatNesting = 1000;

// A script that cannot run: what() is the whole message, "line 7: report: ...".
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what);
    int Line() const { return line_; }

private:
    int line_;
};

// Parses a whole script. Throws ScriptError for the first line that is wrong,
// a line that is not valid UTF-8 included.
Script ParseScript(std::string_view source);

// Whether the command prints a dump: dump, close dump, or a repeat whose
// block has one.
bool PrintsDump(const Command& command);
// Whether any of the commands prints a dump.
bool ContainsDump(const std::vector<Command>& commands);

}  // namespace scenario
