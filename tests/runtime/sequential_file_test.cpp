#include "runtime/sequential_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class SequentialFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("seqfile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    fs::path dir_, previous_;
};

TEST(SequentialFileFormat, QuotesTextsAndWritesFloatsBare) {
    EXPECT_EQ(rt::SequentialFile::FormatRecord({"time", "Ax", "Ay", "Az", "A"}), "\"time\",\"Ax\",\"Ay\",\"Az\",\"A\"\r\n");
    EXPECT_EQ(rt::SequentialFile::FormatRecord({0.1f, "44,9", "-41.9", "0", "76"}),
              "0.1,\"44,9\",\"-41.9\",\"0\",\"76\"\r\n");
}

TEST(SequentialFileHostPath, DriveRelativeNameIsTheCurrentDirectory) {
#ifndef _WIN32
    EXPECT_EQ(rt::SequentialFile::HostPath("C:data.csv"), "data.csv");
    EXPECT_EQ(rt::SequentialFile::HostPath("c:\\dir\\f.csv"), "/dir/f.csv");
    EXPECT_EQ(rt::SequentialFile::HostPath("plain.csv"), "plain.csv");
#endif
}

TEST_F(SequentialFileTest, AppendsToWhatTheFileHeld) {
    { std::ofstream("data.csv", std::ios::binary) << "old\r\n"; }
    rt::SequentialFile file;
    std::string reason;
    ASSERT_TRUE(file.OpenAppend("C:data.csv", reason)) << reason;
    ASSERT_TRUE(file.WriteRecord({"a"}, reason));
    // Flushed at once: the bytes are in the file while it is still open.
    EXPECT_EQ(Contents("data.csv"), "old\r\n\"a\"\r\n");
    ASSERT_TRUE(file.Close(reason));
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(SequentialFileTest, ADirectoryCannotBeOpened) {
    fs::create_directory("data.csv");
    rt::SequentialFile file;
    std::string reason;
    EXPECT_FALSE(file.OpenAppend("C:data.csv", reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(SequentialFileTest, AFullDeviceFailsTheWriteWithItsReason) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    fs::create_symlink("/dev/full", "data.csv");
    rt::SequentialFile file;
    std::string reason;
    ASSERT_TRUE(file.OpenAppend("C:data.csv", reason)) << reason;
    EXPECT_FALSE(file.WriteRecord({"time"}, reason));
    EXPECT_NE(reason.find("space"), std::string::npos) << reason;
}

TEST_F(SequentialFileTest, AWriteIntoADeletedFileFailsInsteadOfLosingTheRecord) {
#ifndef _WIN32
    rt::SequentialFile file;
    std::string reason;
    ASSERT_TRUE(file.OpenAppend("data.csv", reason)) << reason;
    fs::remove("data.csv");
    EXPECT_FALSE(file.WriteRecord({"a"}, reason));
    EXPECT_NE(reason.find("deleted"), std::string::npos) << reason;
#endif
}

}  // namespace
