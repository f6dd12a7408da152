// The place where data.csv goes, when it is not an ordinary file in an
// ordinary directory: recording reports it and does not start, or, when the
// directory vanishes under an open file, goes on without ending the program.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "support/sim_window.h"

namespace {

namespace fs = std::filesystem;

class RecordingPlace : public SimWindowTest {
protected:
    void SetUp() override {
        SimWindowTest::SetUp();
        remote = PlugRemote();
        Start();
    }
    void Sample() {
        Report(remote, Axes(128, 126, 128));
        Tick();
    }
    void ExpectNotRecording() {
        EXPECT_EQ(frm->recordState, 1);
        EXPECT_EQ(frm->save.Caption(), "記録");
        EXPECT_FALSE(frm->Form().Failed()) << frm->Form().FailureMessage();
    }
    static std::string Contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    ScratchDirectory scratch;
    std::string remote;
};

struct PlaceCase {
    const char* name;
    std::function<void()> prepare;  // runs in the scratch directory
};

const PlaceCase kPlaces[] = {
    {"link_into_a_directory_that_is_gone",
     [] {
         fs::create_directory("gone");
         fs::create_symlink("gone/data.csv", "data.csv");
         fs::remove("gone");
     }},
    {"link_through_a_file", [] {
         std::ofstream("plain.txt") << "x";
         fs::create_symlink("plain.txt/data.csv", "data.csv");
     }},
    {"link_to_itself", [] { fs::create_symlink("data.csv", "data.csv"); }},
    {"current_directory_removed", [] { fs::remove(fs::current_path()); }},
#ifndef _WIN32
    // Opening it would wait for a reader, the window frozen meanwhile.
    {"fifo_without_a_reader", [] { ASSERT_EQ(mkfifo("data.csv", 0600), 0); }},
#endif
};

class UnusablePlace : public RecordingPlace, public testing::WithParamInterface<PlaceCase> {};

TEST_P(UnusablePlace, IsReportedOnceAndRecordingDoesNotStart) {
    GetParam().prepare();
    frm->save.Click();
    const auto messages = frm->Form().TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("data.csv"), std::string::npos) << messages[0];
    ExpectNotRecording();
    Sample();
    ExpectNotRecording();
    EXPECT_EQ(frm->elapsedTime, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Places, UnusablePlace, testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// The directory is removed while the file is open. The system would keep
// the open file and let the records go on into it, to be lost at the close;
// the recording says so at the first record instead and stops.
TEST_F(RecordingPlace, TheDirectoryVanishingWhileRecordingStopsTheRecording) {
    frm->save.Click();
    Sample();
    ASSERT_EQ(Contents("data.csv"), "\"time\",\"Ax\",\"Ay\",\"Az\",\"A\"\r\n0.1,\"0.8\",\"0\",\"0\",\"0.8\"\r\n");
    fs::remove_all(scratch.Path());
    Sample();
    EXPECT_FALSE(frm->Form().Failed()) << frm->Form().FailureMessage();
    const auto messages = frm->Form().TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // The records went with the file: the message must not say they are kept.
    EXPECT_NE(messages[0].find("has been deleted, or its folder removed, while recording: the records it held went "
                               "with it. Recording has stopped."),
              std::string::npos)
        << messages[0];
    ExpectNotRecording();
    EXPECT_EQ(frm->elapsedTime, 0.1f);  // no record carries the lost sample's time
    frm->save.Click();  // start again: nowhere to open the file
    EXPECT_EQ(frm->Form().TakeMessages().size(), 1u);
    ExpectNotRecording();
}

}  // namespace
