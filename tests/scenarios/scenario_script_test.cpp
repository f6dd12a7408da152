// The scenario script parser: what each kind of line turns into, and the
// message a wrong line gives.
#include "tools/script/scenario_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using scenario::Command;
using scenario::ParseScript;
using scenario::ScriptError;
using scenario::Verb;

struct GoodLine {
    const char* name;
    const char* source;
    std::function<void(const Command&)> check;
};

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

const std::vector<GoodLine> kGoodLines = {
    {"RemoteWithDefaults", "remote",
     [](const Command& c) {
         EXPECT_EQ(c.verb, Verb::Remote);
         EXPECT_EQ(c.path, "");
         EXPECT_FALSE(c.version.has_value());
     }},
    {"RemoteWithOptions", "remote path=wii version=1a2",
     [](const Command& c) {
         EXPECT_EQ(c.path, "wii");
         EXPECT_EQ(c.version, 0x01A2);
     }},
    {"DeviceByLengths", "device vendor=57E product=0306 input=22 output=3",
     [](const Command& c) {
         EXPECT_EQ(c.verb, Verb::Device);
         EXPECT_EQ(c.vendor, 0x057E);
         EXPECT_EQ(c.product, 0x0306);
         EXPECT_FALSE(c.descriptor.has_value());
         EXPECT_EQ(c.inputLength, 22);
         EXPECT_EQ(c.outputLength, 3);
     }},
    {"DeviceByDescriptor", "device product=1 vendor=2 descriptor=0501a1C0 path=kbd",
     [](const Command& c) {
         ASSERT_TRUE(c.descriptor.has_value());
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
         EXPECT_EQ(c.bytes, Bytes({0x31, 0x00, 0x00}));
     }},
    {"ReportEmpty", "report", [](const Command& c) { EXPECT_TRUE(c.bytes.empty()); }},
    {"FaultDefaultCount", "fault open-overlapped",
     [](const Command& c) {
         EXPECT_EQ(c.call, "open-overlapped");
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
         EXPECT_EQ(c.text, " 2 # 0 ");
     }},
    {"TypeEmptyText", "type timereso2", [](const Command& c) { EXPECT_EQ(c.text, ""); }},
    {"TypeFullWidthDigits", "type timereso2 １０", [](const Command& c) { EXPECT_EQ(c.text, "１０"); }},
    {"TickDefault", "tick", [](const Command& c) { EXPECT_EQ(c.count, 1u); }},
    {"TickCount", "tick 100000", [](const Command& c) { EXPECT_EQ(c.count, 100000u); }},
    {"Locale", "locale de_DE", [](const Command& c) { EXPECT_EQ(c.text, "de_DE"); }},
    {"CloseWithDump", "close dump", [](const Command& c) { EXPECT_TRUE(c.dumpAfterClose); }},
    {"ShotFileWithBlank", "shot out dir/window 1.png  # picture",
     [](const Command& c) { EXPECT_EQ(c.text, "out dir/window 1.png"); }},
    {"LeadingBlanksAndCrlf", "   dump\r", [](const Command& c) { EXPECT_EQ(c.verb, Verb::Dump); }},
};

class GoodLineTest : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, ParsesIntoItsCommand) {
    const std::string source = std::string("# a comment\n\n") + GetParam().source + "\n";
    scenario::Script script = ParseScript(source);
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].line, 3);
    GetParam().check(script.commands[0]);
}

INSTANTIATE_TEST_SUITE_P(Lines, GoodLineTest, testing::ValuesIn(kGoodLines),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadScript {
    const char* name;
    const char* source;
    const char* message;
};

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
    {"DumpWithArgument", "dump all", "line 1: dump: unexpected \"all\""},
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
};

class BadScriptTest : public testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, NamesTheLineAndTheFault) {
    try {
        ParseScript(GetParam().source);
        FAIL() << "parsed without an error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, BadScriptTest, testing::ValuesIn(kBadScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScenarioScript, RepeatBlocksNestAndKeepTheirLines) {
    scenario::Script script = ParseScript(
        "locale en_US\n"
        "repeat 2\n"
        "  report 31 00 00 80 80 9E\n"
        "  repeat 3   # inner\n"
        "    tick\n"
        "  end\n"
        "end\n"
        "close\n"
        "# trailing comment\n");
    ASSERT_EQ(script.commands.size(), 3u);
    const Command& outer = script.commands[1];
    EXPECT_EQ(outer.verb, Verb::Repeat);
    EXPECT_EQ(outer.count, 2u);
    ASSERT_EQ(outer.body.size(), 2u);
    EXPECT_EQ(outer.body[0].line, 3);
    EXPECT_EQ(outer.body[1].count, 3u);
    ASSERT_EQ(outer.body[1].body.size(), 1u);
    EXPECT_EQ(outer.body[1].body[0].line, 5);
    EXPECT_EQ(script.commands[2].verb, Verb::Close);
}

TEST(ScenarioScript, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    EXPECT_TRUE(ParseScript("").commands.empty());
    EXPECT_TRUE(ParseScript("\n  # only a comment\n\t\n").commands.empty());
}

TEST(ScenarioScript, ContainsDumpLooksIntoRepeatBlocksAndClose) {
    EXPECT_FALSE(scenario::ContainsDump(ParseScript("tick\nrepeat 2\ntick\nend\nclose").commands));
    EXPECT_TRUE(scenario::ContainsDump(ParseScript("repeat 2\nrepeat 1\ndump\nend\nend").commands));
    EXPECT_TRUE(scenario::ContainsDump(ParseScript("close dump").commands));
}

}  // namespace
