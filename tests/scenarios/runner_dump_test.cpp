// A dump that prints chosen lines: the state lines of the names given, in
// dump order, then the calls and the messages as a whole dump prints them;
// and names that choose nothing, refused before the script runs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/scratch_directory.h"
#include "tests/scenarios/runner_process.h"

namespace {

using runner_test::Outcome;

// Runs the real runner as a child process; the parameterised class further down reuses Run and the
// directory.
class RunnerDump : public testing::Test {
protected:
    // Writes the script under a relative name and starts the runner in the scratch directory, so
    // both mean the same file. The temporary stream closes at the end of its statement, which puts
    // the whole script on disk before the child reads it.
    Outcome Run(const std::string& script) {
        std::ofstream("script.scn", std::ios::binary) << script;
        runner_test::Launch launch;
        launch.args = {"script.scn"};
        launch.directory = scratch.Path();
        return runner_test::RunRunner(launch);
    }
    ScratchDirectory scratch;
};

TEST_F(RunnerDump, NamesChooseLinesInDumpOrderFollowedByTheCallsAndMessages) {
    // Dumps three times in one run. The first takes place before any tick; its List1.List adds no
    // line because the list is empty, and the doubled xlbl.BackColor prints once. The second names
    // Shape1 alone and gets all five of its lines. The third belongs to the close command.
    const Outcome run = Run(
        "type scale1 x\n"
        "click range\n"
        "click bx\n"
        // Any order, a name twice, a list without lines, a whole control.
        "dump frmMain.plotScale List1.List tmrContinuousDataCollect xlbl.BackColor xlbl.BackColor cmdContinuous.Caption\n"
        "click cmdContinuous\n"
        "tick\n"
        "dump Shape1 frmMain.deviceOpen  # a comment\n"
        "close dump frmMain.hidCaps.InputReportByteLength\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A dump does not repeat what an earlier one printed: the message follows only the first
    // dump's state lines, and the calls made by the tick follow only the second's. plotScale is
    // still 100 because the typed "x" was refused.
    EXPECT_EQ(run.out,
              "xlbl.BackColor=00400000\n"
              "cmdContinuous.Caption=Start\n"
              "tmrContinuousDataCollect.Enabled=0\n"
              "tmrContinuousDataCollect.Interval=100\n"
              "frmMain.plotScale=100\n"
              "message \"x\" cannot be used as the marker scale. Enter a whole number from -32768 to 32767, then click "
              "\"設定\" again. The marker scale stays as it was.\n"
              "Shape1.BackColor=000000FF\n"
              "Shape1.Left=2880\n"
              "Shape1.Top=3720\n"
              "Shape1.Width=495\n"
              "Shape1.Height=615\n"
              "frmMain.deviceOpen=0\n"
              "call HidD_GetHidGuid(out) = {4D1E55B2-F16F-11CF-88CB-001111000030}\n"
              "call SetupDiGetClassDevsA({4D1E55B2-F16F-11CF-88CB-001111000030}, 0, 0, 0x12) = 1\n"
              "call SetupDiEnumDeviceInterfaces(1, 0, {4D1E55B2-F16F-11CF-88CB-001111000030}, 0, ifd(32)) = 0\n"
              "call SetupDiDestroyDeviceInfoList(1) = 1\n"
              "frmMain.hidCaps.InputReportByteLength=0\n");
}

TEST_F(RunnerDump, TheLinesOfAListAreOneName) {
    // A remote whose reports are 3 bytes long: three lines in the list.
    const Outcome run = Run(
        "device vendor=057E product=0306 input=3 output=3\nreport 31 00 7E\nclick cmdContinuous\ntick\n"
        "dump List1.List\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Cuts the output at the first call line, leaving the state lines. If there were none, find
    // would return npos and the whole output would be compared.
    EXPECT_EQ(run.out.substr(0, run.out.find("call ")), "List1.List(0)= 31\nList1.List(1)= 00\nList1.List(2)= 7E\n");
}

struct UnknownName {
    const char* name;
    const char* script;  // each starts with a whole dump, which prints nothing either: nothing has run
    const char* message;
};

const UnknownName kUnknownNames[] = {
    {"control", "dump\ndump xlbl Command1", "line 2: dump: the window has no control \"Command1\""},
    {"property", "dump\ndump xlbl.Text", "line 2: dump: the dump has no line \"xlbl.Text\""},
    {"property_of_another_kind", "dump\ndump scale1.Caption", "line 2: dump: the dump has no line \"scale1.Caption\""},
    {"field", "dump\ndump frmMain.hidCaps", "line 2: dump: the dump has no line \"frmMain.hidCaps\""},
    {"one_line_of_a_list", "dump\ndump List1.List(0)", "line 2: dump: the dump has no line \"List1.List(0)\""},
    {"word_that_was_never_a_name", "dump\ndump all", "line 2: dump: the window has no control \"all\""},
    {"inside_a_repeat_block", "dump\nrepeat 2\n  dump Shape3.Left\nend",
     "line 3: dump: the window has no control \"Shape3\""},
    {"after_close", "dump\nclose dump frmMain.handle", "line 2: close: the dump has no line \"frmMain.handle\""},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time beside the one from RunnerDump.
class RunnerDumpNames : public RunnerDump, public testing::WithParamInterface<UnknownName> {};

TEST_P(RunnerDumpNames, AreRefusedBeforeTheScriptRuns) {
    const Outcome run = Run(GetParam().script);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // Compared as a whole, so a second complaint or any other text on the error stream fails the
    // test.
    EXPECT_EQ(run.err, std::string(GetParam().message) + "\n");
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Names, RunnerDumpNames, testing::ValuesIn(kUnknownNames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
