/*
 * Parses a scenario text into one flat list of commands and throws ScriptError at the first wrong
 * line, so no partly read script gets out. ParseScript cuts the source into lines and passes each
 * command to ParseLine, which judges the line alone and fills a Command with the help of
 * LineContext and Arguments. Builder then checks what depends on earlier lines, such as open
 * repeat blocks or a close, and appends the command. Words travel as views into the source, which
 * must outlive the parse; a Command copies what it keeps.
 */
#include "tools/script/scenario_script.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "tools/script/escaped_text.h"
#include "tools/script/utf8.h"

namespace scenario {

namespace {

struct VerbWord {
    const char* word;
    Verb verb;
};

// FindVerb and VerbName both read this table, so a verb left out would be an unknown command and
// print as "?". Keep the size equal to the number of rows: a spare row would have a null word,
// which FindVerb cannot compare. "end" is absent because ParseScript handles it before any verb is
// looked up.
constexpr std::array<VerbWord, 13> kVerbs{{
    {"remote", Verb::Remote},
    {"device", Verb::Device},
    {"report", Verb::Report},
    {"fault", Verb::Fault},
    {"unplug", Verb::Unplug},
    {"click", Verb::Click},
    {"type", Verb::Type},
    {"tick", Verb::Tick},
    {"locale", Verb::Locale},
    {"close", Verb::Close},
    {"dump", Verb::Dump},
    {"shot", Verb::Shot},
    {"repeat", Verb::Repeat},
}};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The first word of s, and s after it with the blanks that follow it.
std::pair<std::string_view, std::string_view> TakeWord(std::string_view s) {
    std::size_t end = 0;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    std::string_view rest = s.substr(end);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    return {s.substr(0, end), rest};
}

std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    // Trimming once is enough, because TakeWord drops the blanks after each word and so leaves the
    // next pass at the start of a word.
    for (s = TrimBlanks(s); !s.empty();) {
        auto [word, rest] = TakeWord(s);
        words.push_back(word);
        s = rest;
    }
    return words;
}

// The value of a digit, or -1 for any other character; callers test for that before they
// calculate.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reports what is wrong with one line, naming its command.
class LineContext {
public:
    LineContext(int line, std::string_view verb) : line_(line), verb_(verb) {}
    // Callers rely on this never returning: ParseDevice, for one, reads *vendor right after the
    // check that fails when it is absent.
    [[noreturn]] void Fail(const std::string& what) const { throw ScriptError(line_, std::string(verb_) + ": " + what); }

    std::uint8_t HexByte(std::string_view word) const {
        // The length is tested first, so word[1] exists when it is read. "7F" gives 7 * 16 + 15 =
        // 127.
        if (word.size() != 2 || HexDigit(word[0]) < 0 || HexDigit(word[1]) < 0)
            Fail(QuotedWord(word) + " is not a hex byte");
        return static_cast<std::uint8_t>(HexDigit(word[0]) * 16 + HexDigit(word[1]));
    }

    // 1 to 4 hex digits, as vendor and product ids are written (057E).
    std::uint16_t Hex16(std::string_view key, std::string_view value) const {
        // Four digits at most keep the value within 16 bits, so the cast below loses nothing.
        // Short forms count as if padded with zeros: "57E" is 1406, the same as "057E".
        if (value.empty() || value.size() > 4 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return HexDigit(c) >= 0; }))
            Fail(std::string(key) + " " + QuotedWord(value) + " is not a hex number of 1 to 4 digits");
        unsigned v = 0;
        for (char c : value) v = v * 16 + static_cast<unsigned>(HexDigit(c));
        return static_cast<std::uint16_t>(v);
    }

    // Hex digits in pairs without blanks: a report descriptor in one word.
    std::vector<std::uint8_t> HexRun(std::string_view key, std::string_view value) const {
        // The even length is what lets the loop below read value[i + 1]. "0501" gives the bytes 5
        // and 1.
        if (value.empty() || value.size() % 2 != 0 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return HexDigit(c) >= 0; }))
            Fail(std::string(key) + " " + QuotedWord(value) + " is not an even number of hex digits");
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < value.size(); i += 2)
            bytes.push_back(static_cast<std::uint8_t>(HexDigit(value[i]) * 16 + HexDigit(value[i + 1])));
        return bytes;
    }

    // Both bounds are inclusive, and signs are refused.
    std::uint32_t Decimal(std::string_view what, std::string_view value, std::uint32_t min, std::uint32_t max) const {
        std::uint64_t v = 0;
        // Ten characters hold every 32-bit number, and leading zeros count towards them. Ten
        // digits can still exceed 32 bits, so the range is tested on the 64-bit value before it is
        // narrowed. In a longer word v may wrap, which does no harm because ok is already false.
        bool ok = !value.empty() && value.size() <= 10;
        for (char c : value) {
            if (c < '0' || c > '9') ok = false;
            else v = v * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (!ok || v < min || v > max)
            Fail(std::string(what) + " " + QuotedWord(value) + " is not a whole number from " + std::to_string(min) +
                 " to " + std::to_string(max));
        return static_cast<std::uint32_t>(v);
    }

private:
    int line_;
    std::string_view verb_;
};

// The words of a line split into key=value options and the other words.
struct Arguments {
    std::map<std::string_view, std::string_view> options;
    std::vector<std::string_view> words;

    Arguments(const LineContext& context, const std::vector<std::string_view>& all,
              const std::vector<std::string_view>& allowedKeys) {
        for (std::string_view word : all) {
            // The first "=" divides the word, so a value may itself contain "=". Options and other
            // words can come in any order.
            std::size_t eq = word.find('=');
            if (eq == std::string_view::npos) {
                words.push_back(word);
                continue;
            }
            std::string_view key = word.substr(0, eq);
            if (std::find(allowedKeys.begin(), allowedKeys.end(), key) == allowedKeys.end())
                context.Fail("unknown option " + QuotedWord(key));
            if (options.count(key) != 0) context.Fail("option " + QuotedWord(key) + " given twice");
            std::string_view value = word.substr(eq + 1);
            if (value.empty()) context.Fail("option " + QuotedWord(key) + " has no value");
            options[key] = value;
        }
    }
    std::optional<std::string_view> Option(std::string_view key) const {
        auto it = options.find(key);
        if (it == options.end()) return std::nullopt;
        return it->second;
    }
    // Names the first surplus word: with max 1 and three words, words[1] is quoted.
    void ExpectWords(const LineContext& context, std::size_t max) const {
        if (words.size() > max) context.Fail("unexpected " + QuotedWord(words[max]));
    }
};

// ParseWords asks every one of its option commands for "version"; this list is what refuses it for
// report, fault and unplug.
std::vector<std::string_view> AllowedKeys(Verb verb) {
    switch (verb) {
        case Verb::Remote: return {"path", "version"};
        case Verb::Device: return {"vendor", "product", "path", "version", "descriptor", "input", "output"};
        case Verb::Fault: return {"path", "count"};
        default: return {"path"};
    }
}

// Fills in what only a device has; ParseWords has already taken path and version.
void ParseDevice(const LineContext& cx, const Arguments& args, Command& cmd) {
    args.ExpectWords(cx, 0);
    auto vendor = args.Option("vendor");
    auto product = args.Option("product");
    if (!vendor) cx.Fail("vendor=HEX is missing");
    if (!product) cx.Fail("product=HEX is missing");
    cmd.vendor = cx.Hex16("vendor", *vendor);
    cmd.product = cx.Hex16("product", *product);
    auto descriptor = args.Option("descriptor");
    auto input = args.Option("input");
    auto output = args.Option("output");
    // The two forms exclude each other, and a single length is refused as well. With a descriptor
    // the lengths stay 0, so whether cmd.descriptor is set tells the forms apart.
    if (descriptor && (input || output)) cx.Fail("give either descriptor=HEX or input=N output=N, not both");
    if (descriptor) {
        cmd.descriptor = cx.HexRun("descriptor", *descriptor);
    } else {
        if (!input || !output) cx.Fail("descriptor=HEX or both input=N and output=N are missing");
        // The upper bound of 65535 makes the cast to 16 bits exact.
        cmd.inputLength = static_cast<std::uint16_t>(cx.Decimal("input", *input, 0, 65535));
        cmd.outputLength = static_cast<std::uint16_t>(cx.Decimal("output", *output, 0, 65535));
    }
}

// The one word a command takes.
std::string OneWord(const LineContext& cx, const std::vector<std::string_view>& words, const char* missing) {
    if (words.empty()) cx.Fail(missing);
    if (words.size() > 1) cx.Fail("unexpected " + QuotedWord(words[1]));
    return std::string(words[0]);
}

void ParseWords(const LineContext& cx, Verb verb, const std::vector<std::string_view>& words, Command& cmd) {
    constexpr std::uint32_t kMaxCount = 2147483647;
    switch (verb) {
        case Verb::Remote:
        case Verb::Device:
        case Verb::Report:
        case Verb::Fault:
        case Verb::Unplug: {
            Arguments args(cx, words, AllowedKeys(verb));
            if (auto path = args.Option("path")) cmd.path = std::string(*path);
            if (auto version = args.Option("version")) cmd.version = cx.Hex16("version", *version);
            if (verb == Verb::Device) ParseDevice(cx, args, cmd);
            if (verb == Verb::Remote || verb == Verb::Unplug) args.ExpectWords(cx, 0);
            // No words leave cmd.bytes empty, which is a valid report.
            if (verb == Verb::Report)
                for (std::string_view word : args.words) cmd.bytes.push_back(cx.HexByte(word));
            if (verb == Verb::Fault) {
                if (args.words.empty()) cx.Fail("the call to fail is missing");
                args.ExpectWords(cx, 1);
                cmd.call = std::string(args.words[0]);
                // Without the option the count stays at 1, the initial value in Command. Zero is
                // refused here, whereas tick and repeat accept it.
                if (auto count = args.Option("count")) cmd.count = cx.Decimal("count", *count, 1, kMaxCount);
            }
            return;
        }
        case Verb::Click: cmd.control = OneWord(cx, words, "the control name is missing"); return;
        case Verb::Tick:
        case Verb::Repeat:
            // Returning early keeps the initial count of 1; a repeat without a number fails below.
            if (words.empty() && verb == Verb::Tick) return;  // one period
            cmd.count = cx.Decimal("count", OneWord(cx, words, "the number of runs is missing"), 0, kMaxCount);
            return;
        case Verb::Locale: cmd.text = OneWord(cx, words, "the locale name is missing"); return;
        case Verb::Close:
            if (words.empty()) return;
            if (words[0] != "dump") cx.Fail("unexpected " + QuotedWord(words[0]));
            cmd.dumpAfterClose = true;
            // The first word was "dump" and is skipped: "close dump xlbl" selects just "xlbl", and
            // "close dump" leaves the selection empty, which stands for the whole state.
            cmd.selection.assign(words.begin() + 1, words.end());
            return;
        case Verb::Dump: cmd.selection.assign(words.begin(), words.end()); return;
        case Verb::Type:
        case Verb::Shot:
            return;  // these take the raw rest of their line, see ParseLine
    }
}

std::optional<Verb> FindVerb(std::string_view word) {
    for (const VerbWord& v : kVerbs)
        if (word == v.word) return v.verb;
    return std::nullopt;
}

// One line that holds a command (not blank, not only a comment).
Command ParseLine(int line, std::string_view text) {
    // The text must start with the command word, as ParseScript ensures by removing leading
    // blanks.
    auto [word, rest] = TakeWord(text);
    std::optional<Verb> verb = FindVerb(word);
    if (!verb) throw ScriptError(line, "unknown command " + QuotedWord(word));
    LineContext cx(line, word);
    Command cmd;
    cmd.line = line;
    cmd.verb = *verb;
    if (*verb == Verb::Type) {
        // The typed text is the rest of the line as it stands, blanks and
        // "#" included: typing odd texts is what this command is for.
        std::size_t nameEnd = 0;
        while (nameEnd < rest.size() && !IsBlank(rest[nameEnd])) ++nameEnd;
        // An empty rest makes nameEnd 0, and that test comes first so that rest[0] is read only
        // when it exists.
        if (nameEnd == 0 || rest[0] == '#') cx.Fail("the control name is missing");
        cmd.control = std::string(rest.substr(0, nameEnd));
        // Exactly one blank parts the name from the text, and further ones belong to the text: two
        // blanks before "a" type " a". With nothing after the name, the text stays empty.
        if (nameEnd < rest.size()) cmd.text = std::string(rest.substr(nameEnd + 1));
        return cmd;
    }
    // A "#" starts a comment even inside a word, so "click a#b" names the control "a". Without
    // one, find gives npos and substr keeps the whole rest.
    std::string_view args = rest.substr(0, rest.find('#'));
    if (*verb == Verb::Shot) {
        // The name skips SplitWords so that it can hold blanks inside.
        cmd.text = std::string(TrimBlanks(args));
        if (cmd.text.empty()) cx.Fail("the file name is missing");
        return cmd;
    }
    ParseWords(cx, *verb, SplitWords(args), cmd);
    return cmd;
}

// Collects the commands in the script's one list while the lines are read,
// with the repeat blocks still open (innermost last).
class Builder {
public:
    explicit Builder(Script& script) : commands_(script.commands) {}

    // The checks all come before the first change, so a refused command leaves the list and the
    // state as they were.
    void Add(Command cmd) {
        // Lines count from 1, so 0 can mean that no close has come.
        if (closeLine_ != 0)
            throw ScriptError(cmd.line, std::string(VerbName(cmd.verb)) + ": nothing may follow close (line " +
                                            std::to_string(closeLine_) + ")");
        // A locale sets anyCommand_ as well, so a second locale is refused just like one after a
        // click.
        if (cmd.verb == Verb::Locale && (anyCommand_ || !open_.empty()))
            throw ScriptError(cmd.line, "locale: only allowed before every other command");
        if (cmd.verb == Verb::Close && !open_.empty())
            throw ScriptError(cmd.line, "close: not allowed inside a repeat block (line " +
                                            std::to_string(commands_[open_.back()].line) + ")");
        // With 1000 blocks open, the next repeat is the one refused.
        if (cmd.verb == Verb::Repeat && open_.size() == kMaxRepeatNesting)
            throw ScriptError(cmd.line, "repeat: blocks may nest " + std::to_string(kMaxRepeatNesting) +
                                            " deep, this one would be " + std::to_string(kMaxRepeatNesting + 1));
        anyCommand_ = true;
        if (cmd.verb == Verb::Close) closeLine_ = cmd.line;
        // Only the innermost block is marked here; End carries the mark outwards as blocks close.
        if (PrintsDump(cmd) && !open_.empty()) commands_[open_.back()].blockDumps = true;
        // Taken before the push, the size is the index this repeat is about to get. An index stays
        // right when the vector grows and moves its elements, which a pointer would not.
        if (cmd.verb == Verb::Repeat) open_.push_back(commands_.size());
        commands_.push_back(std::move(cmd));
    }

    void End(int line, std::string_view args) {
        if (!TrimBlanks(args).empty()) throw ScriptError(line, "end: unexpected " + QuotedWord(TrimBlanks(args)));
        if (open_.empty()) throw ScriptError(line, "end: no repeat block is open");
        // The reference outlasts the pop, since that changes open_ and not commands_.
        Command& repeat = commands_[open_.back()];
        open_.pop_back();
        // One past the last command of the block: a repeat at index 0 followed by two commands
        // gets 3. An empty block ends right after its repeat.
        repeat.blockEnd = commands_.size();
        // A dump in a block is one in the block around it too.
        if (repeat.blockDumps && !open_.empty()) commands_[open_.back()].blockDumps = true;
    }

    // Has to run after the last line: a repeat that never met its end would otherwise keep
    // blockEnd at 0. The innermost open one is reported.
    void Finish() const {
        if (!open_.empty()) throw ScriptError(commands_[open_.back()].line, "repeat: no matching end");
    }

private:
    std::vector<Command>& commands_;
    std::vector<std::size_t> open_;  // indices of the repeats whose end has not come yet
    bool anyCommand_ = false;
    int closeLine_ = 0;
};

}  // namespace

const char* VerbName(Verb verb) {
    for (const VerbWord& v : kVerbs)
        if (v.verb == verb) return v.word;
    return "?";
}

ScriptError::ScriptError(int line, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}

Script ParseScript(std::string_view source) {
    Script script;
    Builder builder(script);
    int line = 0;
    // The "<=" allows a last empty line after a final line feed, which is then skipped as blank.
    // Without a line feed, eol becomes the size and start goes one past it, which ends the loop.
    // An empty source gives an empty script.
    for (std::size_t start = 0; start <= source.size();) {
        ++line;
        std::size_t eol = std::min(source.find('\n', start), source.size());
        std::string_view text = source.substr(start, eol - start);
        start = eol + 1;
        // Runs before anything else looks at the line, so comments are checked too and the words
        // quoted in messages are valid UTF-8. The position found counts from 0, the one reported
        // from 1.
        if (const auto bad = FirstInvalidUtf8(text))
            throw ScriptError(line, "byte " + std::to_string(*bad + 1) + " is not valid UTF-8");
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        // Only leading blanks go here: the text of "type" keeps its trailing ones.
        while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
        // The blank test comes first, so front() is never called on an empty line.
        if (TrimBlanks(text).empty() || text.front() == '#') continue;
        auto [word, rest] = TakeWord(text);
        if (word == "end")
            builder.End(line, rest.substr(0, rest.find('#')));
        else
            builder.Add(ParseLine(line, text));
    }
    builder.Finish();
    return script;
}

// For a repeat the answer is final only once its end has been read, because blockDumps is filled
// in until then.
bool PrintsDump(const Command& c) {
    return c.verb == Verb::Dump || (c.verb == Verb::Close && c.dumpAfterClose) ||
           (c.verb == Verb::Repeat && c.blockDumps);
}

bool ContainsDump(const std::vector<Command>& commands) {
    return std::any_of(commands.begin(), commands.end(), PrintsDump);
}

}  // namespace scenario
