// The CSV recording, byte for byte: header, records, times, locales, and the
// states of the disk that must neither end the program nor lose a record.
// (A file size limit needs the program's own start-up, so it is tried on
// the scenario runner as a whole: tests/scenarios/runner_files_test.cpp.)
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/locale_scope.h"
#include "support/sim_window.h"

namespace {

namespace fs = std::filesystem;

// CRLF line ends and quoted names are part of the expected bytes. Each successful start of a
// recording writes this line again, so it can also stand in the middle of a file.
constexpr const char* kHeader = "\"time\",\"Ax\",\"Ay\",\"Az\",\"A\"\r\n";

// The scratch directory becomes the current directory before SetUp runs, so the relative name
// data.csv lands in it. TearDown destroys the window before the directory member is removed, so
// the file is no longer in use by then. SetUp leaves sampling on, and a further Start() therefore
// stops it.
class RecordingTest : public SimWindowTest {
protected:
    void SetUp() override {
        SimWindowTest::SetUp();
        remote = PlugRemote();
        Start();
    }
    // n ticks, each with one report waiting.
    void Samples(int n, std::vector<std::uint8_t> report) {
        for (int i = 0; i < n; ++i) {
            Report(remote, report);
            Tick();
        }
    }
    // Binary mode keeps the CRLF pairs for the comparison. A missing file reads as an empty
    // string, which no expected text here equals.
    static std::string File() {
        std::ifstream in("data.csv", std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The time stands unquoted and the four values are quoted: "0.1", "0", "0", "9.8", "9.8" gives
    // 0.1,"0","0","9.8","9.8" and CRLF.
    static std::string Record(const char* time, const char* x, const char* y, const char* z, const char* a) {
        return std::string(time) + ",\"" + x + "\",\"" + y + "\",\"" + z + "\",\"" + a + "\"\r\n";
    }

    ScratchDirectory scratch;
    std::string remote;
};

TEST_F(RecordingTest, TheFirstRecordCarriesOnePeriod) {
    frm->save.Click();
    EXPECT_EQ(frm->save.Caption(), "記録中");
    EXPECT_EQ(frm->save.BackColor(), 0x008080FFu);
    EXPECT_EQ(frm->recordState, -1);
    Samples(1, Axes(128, 128, 158));
    // The recording is still running here, so a match also needs the record to have reached the
    // file by the end of its tick.
    EXPECT_EQ(File(), std::string(kHeader) + Record("0.1", "0", "0", "9.8", "9.8"));
}

TEST_F(RecordingTest, StartAndStopWhileSamplingIsStoppedWriteAHeaderOnly) {
    Start();  // stop sampling
    frm->save.Click();
    Tick(3);
    frm->save.Click();
    EXPECT_EQ(File(), kHeader);
    EXPECT_EQ(frm->save.Caption(), "記録");
    // A stop leaves another colour than the one before the first click, which is 0x80000000 in the
    // failed open test below.
    EXPECT_EQ(frm->save.BackColor(), 0x8000000Fu);
    EXPECT_EQ(frm->recordState, 1);
    EXPECT_EQ(frm->elapsedTime, 0.0f);
}

TEST_F(RecordingTest, TwoRecordingsInOneRunContinueTheTime) {
    frm->save.Click();
    Samples(2, Axes(128, 126, 128));
    frm->save.Click();
    // This sample adds no time either: the next record is 0.3, where a counted sample would make
    // it 0.4.
    Samples(1, Axes(128, 128, 128));  // not recorded
    frm->save.Click();
    Samples(1, Axes(126, 128, 128));
    EXPECT_EQ(File(), std::string(kHeader) + Record("0.1", "0.8", "0", "0", "0.8") +
                          Record("0.2", "0.8", "0", "0", "0.8") + kHeader + Record("0.3", "0", "0.8", "0", "0.8"));
}

TEST_F(RecordingTest, ATickWithoutADeviceOrAFinishedReadWritesNoRecord) {
    frm->save.Click();
    Samples(1, Axes(128, 128, 128));
    Tick();  // no report: the device is given up
    // With the remote still plugged in, the next ticks would find it again instead of searching in
    // vain.
    bus.Unplug(remote);
    Tick(2);  // searches without a device
    EXPECT_EQ(File(), std::string(kHeader) + Record("0.1", "0", "0", "0", "0"));
    EXPECT_EQ(frm->elapsedTime, 0.1f);
}

TEST_F(RecordingTest, APeriodChangeAppliesFromTheNextRecord) {
    frm->save.Click();
    Samples(2, Axes(128, 128, 128));
    frm->timereso2.SetTextFromUser("10");
    frm->time.Click();
    Samples(2, Axes(128, 128, 128));
    // 0.2 + 0.01 in 64 bits lies nearer the float above 0.21 than the one below.
    const std::string zero = "\"0\",\"0\",\"0\",\"0\"\r\n";
    // The second error follows from the first: 0.01 is added to the stored 0.21000001, not to an
    // exact 0.21, and the sum again lies nearer the float above 0.22.
    EXPECT_EQ(File(), std::string(kHeader) + "0.1," + zero + "0.2," + zero + "0.21000001," + zero + "0.22000001," + zero);
}

TEST_F(RecordingTest, TheTimeIsAdvancedIn64BitsAndStoredIn32) {
    frm->save.Click();
    Samples(8, Axes(128, 128, 128));
    // Rounding to 32 bits after each step adds up: the stored 0.70000005 plus 0.1 lies nearer
    // 0.8000001 than 0.8. A total kept in 64 bits and rounded once, or 8 times 0.1, would give
    // 0.8.
    EXPECT_EQ(frm->elapsedTime, 0.80000007152557373046875f);
    EXPECT_NE(File().find("\r\n0.8000001,\"0\""), std::string::npos);
}

TEST_F(RecordingTest, FiveRecordsAtTenMillisecondsMakeFiveHundredths) {
    frm->timereso2.SetTextFromUser("10");
    frm->time.Click();
    frm->save.Click();
    Samples(5, Axes(128, 128, 128));
    // The fifth step tells the widths apart. With 0.01 in 32 bits the sum falls halfway between
    // two floats and rounds to the even one, 0.049999997; the 64-bit 0.01 is slightly larger and
    // tips it up to 0.05.
    EXPECT_EQ(frm->elapsedTime, 0.0500000007450580596923828125f);
    EXPECT_NE(File().find("\r\n0.05,\"0\""), std::string::npos);
}

TEST_F(RecordingTest, ACommaLocaleKeepsThePointInTheTime) {
    {
        LocaleScope comma(",");
        frm->save.Click();
        // Six bytes are enough, because the axes sit in bytes 3 to 5. The values take the comma of
        // the locale, and their quotes keep it from splitting a field.
        Samples(1, std::vector<std::uint8_t>{0x31, 0, 0, 126, 126, 38});
    }
    EXPECT_EQ(File(), std::string(kHeader) + Record("0.1", "0,8", "0,8", "-29,5", "29,5"));
}

TEST_F(RecordingTest, ClosingTheWindowWhileRecordingKeepsEveryRecord) {
    frm->save.Click();
    Samples(2, Axes(128, 128, 128));
    EXPECT_TRUE(frm->Form().Unload());
    // Taken between Unload and the destruction of the window, so that anything written by the
    // latter would show as a difference.
    const std::string before = File();
    frm.reset();  // the program ends: the file is closed, nothing is added
    EXPECT_EQ(File(), before);
    EXPECT_EQ(before, std::string(kHeader) + Record("0.1", "0", "0", "0", "0") + Record("0.2", "0", "0", "0", "0"));
}

TEST_F(RecordingTest, AFileThatCannotBeOpenedIsReportedAndNothingStarts) {
    // A directory of that name makes the open fail whatever rights the user has, which a read-only
    // file would not do for root.
    fs::create_directory("data.csv");
    frm->save.Click();
    const auto messages = frm->Form().TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("data.csv"), std::string::npos) << messages[0];
    EXPECT_EQ(frm->save.Caption(), "記録");
    EXPECT_EQ(frm->save.BackColor(), 0x80000000u);  // as before the click
    EXPECT_EQ(frm->recordState, 1);
    // Sampling goes on after the failed start, and neither raises an error in the form nor
    // advances the time.
    Samples(1, Axes(128, 128, 128));
    EXPECT_FALSE(frm->Form().Failed());
    EXPECT_EQ(frm->elapsedTime, 0.0f);
}

TEST_F(RecordingTest, AFullDiskStopsTheRecordingAndKeepsTheRecordsBefore) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    frm->save.Click();
    Samples(2, Axes(128, 128, 128));
    frm->save.Click();
    fs::rename("data.csv", "kept.csv");
    // /dev/full can be opened but fails every write for lack of space, so this reaches the failure
    // after the open, unlike the directory above. The rename has freed the name for the link.
    fs::create_symlink("/dev/full", "data.csv");
    frm->save.Click();  // the header cannot be written: nothing starts
    EXPECT_EQ(frm->recordState, 1);
    EXPECT_EQ(frm->save.Caption(), "記録");
    EXPECT_EQ(frm->Form().TakeMessages().size(), 1u);
    // The refused start leaves the time of the first recording, two records of 0.1, as it was.
    EXPECT_EQ(frm->elapsedTime, 0.2f);
}

}  // namespace
