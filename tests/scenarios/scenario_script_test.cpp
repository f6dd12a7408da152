// The scenario script parser: what each kind of line turns into, and the
// message a wrong line gives.
#include "tools/script/scenario_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;
using scenario::Command;
using scenario::ParseScript;
using scenario::ScriptError;
using scenario::Verb;

// One row of the table of accepted lines. The source is a single script line without its newline,
// because the test adds what surrounds it.
struct GoodLine {
    const char* name;
    const char* source;
    // Runs last, on the only command the line gave. An ASSERT in it leaves just this function, not
    // the test that called it.
    std::function<void(const Command&)> check;
};

// Each int is cut to its low eight bits, so 0xA1 becomes the byte A1, and a value above 0xFF typed
// by mistake would lose its upper part without a word.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

// Each check looks only at the fields its row is about, so a new field of Command needs a row of
// its own to be covered.
const std::vector<GoodLine> kGoodLines = {
    {"RemoteWithDefaults", "remote",
     [](const Command& c) {
         EXPECT_EQ(c.verb, Verb::Remote);
         // An option left out shows as an empty path and an unset version, not as some made-up
         // value.
         EXPECT_EQ(c.path, "");
         EXPECT_FALSE(c.version.has_value());
     }},
    {"RemoteWithOptions", "remote path=wii version=1a2",
     [](const Command& c) {
         EXPECT_EQ(c.path, "wii");
         // The digits are hexadecimal without a prefix, and fewer than four are filled with zeros
         // on the left: 1a2 gives 0x01A2. An unset optional equals no number, so this also proves
         // that the version was stored.
         EXPECT_EQ(c.version, 0x01A2);
     }},
    {"DeviceByLengths", "device vendor=57E product=0306 input=22 output=3",
     [](const Command& c) {
         EXPECT_EQ(c.verb, Verb::Device);
         // Vendor and product are read as hex, so 57E is 0x057E, while the lengths below are
         // decimal: 22 means twenty-two, not 0x22.
         EXPECT_EQ(c.vendor, 0x057E);
         EXPECT_EQ(c.product, 0x0306);
         EXPECT_FALSE(c.descriptor.has_value());
         EXPECT_EQ(c.inputLength, 22);
         EXPECT_EQ(c.outputLength, 3);
     }},
    {"DeviceByDescriptor", "device product=1 vendor=2 descriptor=0501a1C0 path=kbd",
     [](const Command& c) {
         // Must be an ASSERT, since the next line dereferences the optional, which is undefined
         // when it is empty.
         ASSERT_TRUE(c.descriptor.has_value());
         // The digits are taken in pairs, in either case: 0501a1C0 splits into 05, 01, a1 and C0.
         // This row also gives product before vendor, so the order of the options does not matter.
         EXPECT_EQ(*c.descriptor, Bytes({0x05, 0x01, 0xA1, 0xC0}));
         EXPECT_EQ(c.path, "kbd");
     }},
    {"ReportBytesMixedCase", "report 31 00 0a FF 80 9E",
     [](const Command& c) {
         EXPECT_EQ(c.bytes, Bytes({0x31, 0x00, 0x0A, 0xFF, 0x80, 0x9E}));
         EXPECT_EQ(c.path, "");
     }},
    {"ReportWithPathAndComment", "report path=hid1 31 00\t00 # the rest is a comment",
     [](const Command& c) {
         EXPECT_EQ(c.path, "hid1");
         // The tab parts the two 00 words just as a blank would, and path=hid1 is taken out as an
         // option, which leaves three bytes.
         EXPECT_EQ(c.bytes, Bytes({0x31, 0x00, 0x00}));
     }},
    {"ReportEmpty", "report", [](const Command& c) { EXPECT_TRUE(c.bytes.empty()); }},
    {"FaultDefaultCount", "fault open-overlapped",
     [](const Command& c) {
         EXPECT_EQ(c.call, "open-overlapped");
         // Without count= the fault applies once.
         EXPECT_EQ(c.count, 1u);
     }},
    {"FaultWithOptions", "fault read count=3 path=hid0",
     [](const Command& c) {
         EXPECT_EQ(c.count, 3u);
         EXPECT_EQ(c.path, "hid0");
     }},
    {"UnplugDefault", "unplug", [](const Command& c) { EXPECT_EQ(c.verb, Verb::Unplug); }},
    {"Click", "click cmdContinuous", [](const Command& c) { EXPECT_EQ(c.control, "cmdContinuous"); }},
    {"TypeKeepsBlanksAndHash", "type scale1  2 # 0 ",
     [](const Command& c) {
         EXPECT_EQ(c.control, "scale1");
         // Exactly one blank after the control name is the separator. The second blank, the # and
         // the blank at the end all belong to the text, so unlike the other commands this one
         // takes no comment on its line.
         EXPECT_EQ(c.text, " 2 # 0 ");
     }},
    {"TypeEmptyText", "type timereso2", [](const Command& c) { EXPECT_EQ(c.text, ""); }},
    {"TypeFullWidthDigits", "type timereso2 １０", [](const Command& c) { EXPECT_EQ(c.text, "１０"); }},
    {"TickDefault", "tick", [](const Command& c) { EXPECT_EQ(c.count, 1u); }},
    {"TickCount", "tick 100000", [](const Command& c) { EXPECT_EQ(c.count, 100000u); }},
    {"Locale", "locale de_DE", [](const Command& c) { EXPECT_EQ(c.text, "de_DE"); }},
    {"CloseWithDump", "close dump",
     [](const Command& c) {
         EXPECT_TRUE(c.dumpAfterClose);
         // An empty selection stands for no names given, the same as after a plain dump.
         EXPECT_TRUE(c.selection.empty());
     }},
    {"CloseWithDumpOfNames", "close dump xlbl frmMain.deviceOpen",
     [](const Command& c) {
         EXPECT_TRUE(c.dumpAfterClose);
         EXPECT_EQ(c.selection, (std::vector<std::string>{"xlbl", "frmMain.deviceOpen"}));
     }},
    {"DumpOfEverything", "dump", [](const Command& c) { EXPECT_TRUE(c.selection.empty()); }},
    // The names are checked against the window by the runner, not here.
    {"DumpOfNamesAndComment", "dump  List1.List\tfrmMain.hidCaps.InputReportByteLength all # xlbl",
     [](const Command& c) {
         EXPECT_EQ(c.verb, Verb::Dump);
         // Runs of blanks and tabs separate names, and the comment drops xlbl. The word all is
         // kept like any other name, with no special handling in the parser.
         EXPECT_EQ(c.selection, (std::vector<std::string>{"List1.List", "frmMain.hidCaps.InputReportByteLength", "all"}));
     }},
    {"ShotFileWithBlank", "shot out dir/window 1.png  # picture",
     [](const Command& c) { EXPECT_EQ(c.text, "out dir/window 1.png"); }},
    {"LeadingBlanksAndCrlf", "   dump\r", [](const Command& c) { EXPECT_EQ(c.verb, Verb::Dump); }},
};

class GoodLineTest : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, ParsesIntoItsCommand) {
    const std::string source = std::string("# a comment\n\n") + GetParam().source + "\n";
    scenario::Script script = ParseScript(source);
    // Stops here on a wrong count, because the lines below index the first command.
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].line, 3);
    GetParam().check(script.commands[0]);
}

// The row's name becomes part of the test's name, so it must be unique in its table and made of
// ASCII letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Lines, GoodLineTest, testing::ValuesIn(kGoodLines),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadScript {
    const char* name;
    // A plain literal converts to a string_view only up to its first NUL, so a row with a NUL
    // inside needs the sv suffix to carry its full length.
    std::string_view source;  // may hold NUL bytes
    const char* message;
};

// The whole message is compared, line number included. Byte positions count from 1 within the line
// and name the start of the bad sequence: in "type scale1 1\xff" thirteen good bytes come first,
// so the message says byte 14. An unclosed repeat is reported at the line of the repeat, not at
// the end of the script. The literal of Utf8Overlong is split before its b, which would otherwise
// be read as one more digit of the hex escape.
const std::vector<BadScript> kBadScripts = {
    {"NotAHexByte", "remote\nreport 31 3G", "line 2: report: \"3G\" is not a hex byte"},
    {"HexByteOfThreeDigits", "report 310", "line 1: report: \"310\" is not a hex byte"},
    {"HexByteOfOneDigit", "report 3", "line 1: report: \"3\" is not a hex byte"},
    {"UnknownCommand", "dump\ntock 3", "line 2: unknown command \"tock\""},
    {"UnknownOption", "remote colour=red", "line 1: remote: unknown option \"colour\""},
    {"OptionTwice", "remote path=a path=b", "line 1: remote: option \"path\" given twice"},
    {"OptionWithoutValue", "unplug path=", "line 1: unplug: option \"path\" has no value"},
    {"RemoteExtraWord", "remote wii", "line 1: remote: unexpected \"wii\""},
    {"VersionTooLong", "remote version=12345",
     "line 1: remote: version \"12345\" is not a hex number of 1 to 4 digits"},
    {"DeviceWithoutVendor", "device product=0306 input=1 output=1", "line 1: device: vendor=HEX is missing"},
    {"DeviceWithoutLengths", "device vendor=1 product=2 input=1",
     "line 1: device: descriptor=HEX or both input=N and output=N are missing"},
    {"DeviceWithBoth", "device vendor=1 product=2 descriptor=00 input=1",
     "line 1: device: give either descriptor=HEX or input=N output=N, not both"},
    {"DescriptorOddDigits", "device vendor=1 product=2 descriptor=050",
     "line 1: device: descriptor \"050\" is not an even number of hex digits"},
    {"LengthTooLarge", "device vendor=1 product=2 input=65536 output=1",
     "line 1: device: input \"65536\" is not a whole number from 0 to 65535"},
    {"FaultWithoutCall", "fault count=2", "line 1: fault: the call to fail is missing"},
    {"FaultCountZero", "fault read count=0",
     "line 1: fault: count \"0\" is not a whole number from 1 to 2147483647"},
    {"ClickWithoutControl", "click  # nothing", "line 1: click: the control name is missing"},
    {"TypeWithoutControl", "type", "line 1: type: the control name is missing"},
    {"TickNegative", "tick -1", "line 1: tick: count \"-1\" is not a whole number from 0 to 2147483647"},
    {"TickTooLarge", "tick 2147483648",
     "line 1: tick: count \"2147483648\" is not a whole number from 0 to 2147483647"},
    {"TickTwoCounts", "tick 1 2", "line 1: tick: unexpected \"2\""},
    {"ShotWithoutFile", "shot   # none", "line 1: shot: the file name is missing"},
    {"LocaleAfterCommand", "dump\nlocale de_DE", "line 2: locale: only allowed before every other command"},
    {"LocaleTwice", "locale de_DE\nlocale en_US", "line 2: locale: only allowed before every other command"},
    {"CommandAfterClose", "close\n# fine\n\ndump", "line 4: dump: nothing may follow close (line 1)"},
    {"CloseWithWord", "close now", "line 1: close: unexpected \"now\""},
    {"RepeatWithoutEnd", "dump\nrepeat 3\ntick", "line 2: repeat: no matching end"},
    {"EndWithoutRepeat", "tick\nend", "line 2: end: no repeat block is open"},
    {"RepeatWithoutCount", "repeat\nend", "line 1: repeat: the number of runs is missing"},
    {"CloseInsideRepeat", "repeat 2\nclose\nend", "line 2: close: not allowed inside a repeat block (line 1)"},
    {"LocaleInsideRepeat", "repeat 2\nlocale de_DE\nend", "line 2: locale: only allowed before every other command"},
    // Script words in messages are escaped as dumps escape texts.
    {"WordWithControlCharacters", "dump\nti\rck\x01\\ 3", "line 2: unknown command \"ti\\rck\\x01\\\\\""},
    {"WordWithNul", "report 3\0"sv, "line 1: report: \"3\\x00\" is not a hex byte"},
    // A script is UTF-8 throughout, comments included.
    {"InvalidUtf8InTypedText", "dump\ntype scale1 1\xff", "line 2: byte 14 is not valid UTF-8"},
    {"InvalidUtf8InComment", "# caf\xe9\ndump", "line 1: byte 6 is not valid UTF-8"},
    {"Utf8CutShort", "shot \xe7\x94", "line 1: byte 6 is not valid UTF-8"},
    {"Utf8Overlong", "shot a\xc0\xaf" "b", "line 1: byte 7 is not valid UTF-8"},
    {"Utf8Surrogate", "shot \xed\xa0\x80", "line 1: byte 6 is not valid UTF-8"},
    {"Utf8BeyondUnicode", "shot \xf4\x90\x80\x80", "line 1: byte 6 is not valid UTF-8"},
    {"Utf8StrayContinuation", "shot \x80", "line 1: byte 6 is not valid UTF-8"},
};

class BadScriptTest : public testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, NamesTheLineAndTheFault) {
    try {
        ParseScript(GetParam().source);
        // Without this, a script that is wrongly accepted would pass the test in silence.
        FAIL() << "parsed without an error";
    } catch (const ScriptError& error) {
        // Made a std::string so that the texts are compared; two char pointers would be compared
        // by address.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, BadScriptTest, testing::ValuesIn(kBadScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// An end line gives no command of its own, so the nine lines up to close become seven commands, at
// indexes 0 to 6.
TEST(ScenarioScript, RepeatBlocksNestAndKeepTheirLines) {
    scenario::Script script = ParseScript(
        "locale en_US\n"
        "repeat 2\n"
        "  report 31 00 00 80 80 9E\n"
        "  repeat 3   # inner\n"
        "    tick\n"
        "    dump\n"
        "  end\n"
        "end\n"
        "close\n"
        "# trailing comment\n");
    const auto& c = script.commands;
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[1].verb, Verb::Repeat);
    EXPECT_EQ(c[1].count, 2u);
    // blockEnd is the index one past the block's last command: the outer block holds commands 2 to
    // 5, which gives 6.
    EXPECT_EQ(c[1].blockEnd, 6u);  // the report, the inner repeat and its two commands
    // The dump stands in the inner block, so the flag has to reach the blocks around it as well.
    EXPECT_TRUE(c[1].blockDumps);
    EXPECT_EQ(c[2].line, 3);
    EXPECT_EQ(c[3].count, 3u);
    EXPECT_EQ(c[3].blockEnd, 6u);  // both blocks end after the dump
    EXPECT_TRUE(c[3].blockDumps);
    EXPECT_EQ(c[4].line, 5);
    EXPECT_EQ(c[6].verb, Verb::Close);
}

// Nesting is bounded, and no depth up to the bound makes the parser, the
// destruction of the script or ContainsDump recurse or slow down (a
// million lines of unclosed blocks are refused at the first one too deep).
TEST(ScenarioScript, RepeatBlocksNestUpToTheLimitAndNoDeeper) {
    // The accepted depth follows the constant, but the message expected further down spells out
    // 1000 and 1001, so a new limit means changing that text too.
    const std::size_t limit = scenario::kMaxRepeatNesting;
    std::string atLimit;
    for (std::size_t i = 0; i < limit; ++i) atLimit += "repeat 1\n";
    atLimit += "dump\n";
    for (std::size_t i = 0; i < limit; ++i) atLimit += "end\n";
    const scenario::Script script = ParseScript(atLimit);
    ASSERT_EQ(script.commands.size(), limit + 1);
    // With a limit of 1000, the repeats take indexes 0 to 999 and the dump 1000, so the outermost
    // block ends at 1001.
    EXPECT_EQ(script.commands.front().blockEnd, limit + 1);
    EXPECT_TRUE(script.commands.front().blockDumps);
    EXPECT_TRUE(scenario::ContainsDump(script.commands));

    std::string unclosed;
    for (int i = 0; i < 1000000; ++i) unclosed += "repeat 1\n";
    try {
        ParseScript(unclosed);
        FAIL() << "parsed without an error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()), "line 1001: repeat: blocks may nest 1000 deep, this one would be 1001");
    }
}

TEST(ScenarioScript, ALongWordIsCutInTheMessage) {
    // が is the 80th character but takes three bytes, 80 to 82. A cut after 80 bytes would split
    // it, so the expected message shows that the limit counts characters.
    const std::string word = std::string(79, 'x') + "がyz" + std::string(1000, 'z');
    try {
        ParseScript("dump\n" + word);
        FAIL() << "parsed without an error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()), "line 2: unknown command \"" + std::string(79, 'x') + "が…\"");
    }
}

TEST(ScenarioScript, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    EXPECT_TRUE(ParseScript("").commands.empty());
    // Covers an empty line, an indented comment and a line with only a tab.
    EXPECT_TRUE(ParseScript("\n  # only a comment\n\t\n").commands.empty());
}

TEST(ScenarioScript, ContainsDumpLooksIntoRepeatBlocksAndClose) {
    // Neither a repeat block nor a plain close counts as a dump by itself.
    EXPECT_FALSE(scenario::ContainsDump(ParseScript("tick\nrepeat 2\ntick\nend\nclose").commands));
    EXPECT_TRUE(scenario::ContainsDump(ParseScript("repeat 2\nrepeat 1\ndump\nend\nend").commands));
    // True although the script has no dump command, since close dump writes one after closing.
    EXPECT_TRUE(scenario::ContainsDump(ParseScript("close dump").commands));
}

}  // namespace
