// The runner as a whole program, with files that fight back: data.csv as a
// FIFO or under a file size limit, scripts that are not regular files, and
// a shot that cannot be written. Each run is a child process, so the
// program's own start-up decides what a failing write does: the test sets
// no signal action of its own.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "support/scratch_directory.h"
#include "tests/scenarios/runner_process.h"
#include "tools/runner/script_file.h"

namespace {

namespace fs = std::filesystem;
using runner_test::LineStartingWith;
using runner_test::Outcome;

constexpr const char* kHeader = "\"time\",\"Ax\",\"Ay\",\"Az\",\"A\"\r\n";
constexpr const char* kRecordAt01 = "0.1,\"0\",\"0\",\"9.8\",\"9.8\"\r\n";
constexpr const char* kRecordAt02 = "0.2,\"0\",\"0\",\"9.8\",\"9.8\"\r\n";

// A remote that sends a report every tick, recorded from the start.
std::string RecordingScript(int ticks) {
    return "remote\nclick save\nclick cmdContinuous\nrepeat " + std::to_string(ticks) +
           "\n  report 31 00 00 80 80 9E\n  tick\nend\n";
}

class RunnerFiles : public testing::Test {
protected:
    Outcome Run(const std::string& script, runner_test::Launch launch = {}) {
        std::ofstream("script.scn", std::ios::binary) << script;
        return RunScript("script.scn", std::move(launch));
    }
    Outcome RunScript(const std::string& path, runner_test::Launch launch = {}) {
        launch.args.push_back(path);
        launch.directory = scratch.Path();
        Outcome outcome = runner_test::RunRunner(launch);
        EXPECT_FALSE(outcome.hung) << "the runner did not end";
        EXPECT_EQ(outcome.signal, 0) << "the runner was ended by signal " << outcome.signal;
        return outcome;
    }
    static std::string File(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The messages of a dump, one per line.
    static std::vector<std::string> Messages(const std::string& out) {
        std::vector<std::string> messages;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("message ")) messages.push_back(line.substr(8));
        return messages;
    }
    static void ExpectIdle(const std::string& out) {
        EXPECT_EQ(LineStartingWith(out, "frmMain.recordState="), "frmMain.recordState=1");
        EXPECT_EQ(LineStartingWith(out, "save.Caption="), "save.Caption=記録");
    }

    ScratchDirectory scratch;
};

// The limit falls inside the third record: the write fails instead of the
// program being ended by SIGXFSZ, and the part that reached the disk is cut
// away. Starting again fails on the header the same way.
TEST_F(RunnerFiles, AFileSizeLimitStopsTheRecordingAndLeavesOnlyWholeRecords) {
    const std::string kept = std::string(kHeader) + kRecordAt01 + kRecordAt02;
    runner_test::Launch launch;
    launch.fileSizeLimit = kept.size() + 10;
    const Outcome run = Run(RecordingScript(3) + "click save\ndump\n", launch);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(File("data.csv"), kept);
    const auto messages = Messages(run.out);
    ASSERT_EQ(messages.size(), 2u) << run.out;
    EXPECT_NE(messages[0].find("file size limit). Recording has stopped; the records written before are kept."),
              std::string::npos)
        << messages[0];
    EXPECT_NE(messages[1].find("cannot be written: it has reached the largest file size"), std::string::npos)
        << messages[1];
    ExpectIdle(run.out);
    EXPECT_EQ(LineStartingWith(run.out, "frmMain.elapsedTime="), "frmMain.elapsedTime=0.2");
}

TEST_F(RunnerFiles, AFifoWithoutAReaderIsAFileThatCannotBeOpened) {
    ASSERT_EQ(mkfifo("data.csv", 0600), 0);
    const Outcome run = Run("click save\ndump\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto messages = Messages(run.out);
    ASSERT_EQ(messages.size(), 1u) << run.out;
    EXPECT_NE(messages[0].find("data.csv cannot be opened: it is a FIFO that no program is reading. "
                               "Recording has not started."),
              std::string::npos)
        << messages[0];
    ExpectIdle(run.out);
}

// The reader reads the header and goes away: the next record fails with
// EPIPE instead of the program being ended by SIGPIPE. A tick a millisecond
// leaves the reader a second to go while records still follow.
TEST_F(RunnerFiles, AFifoWhoseReaderGoesAwayStopsTheRecording) {
    ASSERT_EQ(mkfifo("data.csv", 0600), 0);
    const int reader = open("data.csv", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    runner_test::Launch launch;
    launch.args = {"--delay", "1"};
    std::string received;
    launch.meanwhile = [&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (received.size() < std::string(kHeader).size() && std::chrono::steady_clock::now() < end) {
            pollfd fd{reader, POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) continue;
            char chunk[256];
            const ssize_t n = read(reader, chunk, std::string(kHeader).size() - received.size());
            if (n > 0) received.append(chunk, static_cast<std::size_t>(n));
        }
        close(reader);
    };
    const Outcome run = Run(RecordingScript(1000) + "dump\n", launch);
    EXPECT_EQ(received, kHeader);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto messages = Messages(run.out);
    ASSERT_EQ(messages.size(), 1u) << run.out;
    EXPECT_NE(messages[0].find(": the program reading it has closed it. Recording has stopped"), std::string::npos)
        << messages[0];
    ExpectIdle(run.out);
}

struct NotAScript {
    const char* name;
    std::function<std::string()> make;  // makes it in the scratch directory, gives its path
    const char* complaint;
};

const NotAScript kNotScripts[] = {
    {"endless_device", [] { return std::string("/dev/zero"); }, "is a character device; a script must be a regular file"},
    {"fifo_without_a_writer",
     [] {
         EXPECT_EQ(mkfifo("script.scn", 0600), 0);
         return std::string("script.scn");
     },
     "is a FIFO; a script must be a regular file"},
    {"directory",
     [] {
         fs::create_directory("scripts");
         return std::string("scripts");
     },
     "is a directory; a script must be a regular file"},
    {"one_byte_too_large",
     [] {
         std::ofstream("script.scn", std::ios::binary) << std::string(scenario::kMaxScriptBytes + 1, '\n');
         return std::string("script.scn");
     },
     "is larger than 4194304 bytes (4 MiB), the most a script may have"},
    {"missing", [] { return std::string("nothing.scn"); }, "cannot be read: No such file or directory"},
};

class NotAScriptFile : public RunnerFiles, public testing::WithParamInterface<NotAScript> {};

TEST_P(NotAScriptFile, IsRefusedWithoutWaitingOrReading) {
    const std::string path = GetParam().make();
    const Outcome run = RunScript(path);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "accelmon-scenario: \"" + path + "\" " + GetParam().complaint + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Files, NotAScriptFile, testing::ValuesIn(kNotScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerFiles, AScriptOfTheLargestSizeRuns) {
    std::string script(scenario::kMaxScriptBytes, '\n');
    script.replace(0, 5, "dump\n");
    const Outcome run = Run(script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(LineStartingWith(run.out, "frmMain.recordState="), "");
}

// A shot is the window's client area as a PNG; one that cannot be written
// is the runner's failure, and the image writer leaks nothing meanwhile
// (the sanitizer build's leak check would end the run with its own code).
TEST_F(RunnerFiles, AShotIsAPngOrAFailureWithAMessage) {
    const Outcome saved = Run("shot window 1.png\n");
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    const std::string png = File("window 1.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const auto BigEndian = [&](std::size_t at) {
        return static_cast<unsigned char>(png[at]) << 24 | static_cast<unsigned char>(png[at + 1]) << 16 |
               static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(BigEndian(16), 908);  // IHDR width and height
    EXPECT_EQ(BigEndian(20), 629);

    for (const char* target : {"/dev/full", "no such folder/window.png"}) {
        const Outcome failed = Run("dump\nshot " + std::string(target) + "\n");
        EXPECT_EQ(failed.exitCode, 1) << target << ": " << failed.err;
        EXPECT_EQ(failed.err, "line 2: shot: cannot write \"" + std::string(target) + "\"\n");
    }
}

}  // namespace
