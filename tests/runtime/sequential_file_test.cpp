/*
 * Checks how records are formatted, how drive-style names map to host paths, and how opening,
 * writing and closing behave on an ordinary file, a directory, a full device, a deleted file and a
 * FIFO. A failing call leaves its cause in the reason string, which the tests match by a phrase.
 * The write result separates a plain failure from a file that is gone, so a caller can react
 * differently to the two.
 */
#include "runtime/sequential_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/scratch_directory.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

class SequentialFileTest : public testing::Test {
protected:
    // Reads through a second handle, so it sees only bytes that have left the writer's buffers.
    // Binary mode keeps CR LF as written; a file that cannot be opened gives an empty string.
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Each test gets a new one, and relative names such as data.csv land in it.
    ScratchDirectory scratch;
};

TEST(SequentialFileFormat, QuotesTextsAndWritesFloatsBare) {
    EXPECT_EQ(rt::SequentialFile::FormatRecord({"time", "Ax", "Ay", "Az", "A"}), "\"time\",\"Ax\",\"Ay\",\"Az\",\"A\"\r\n");
    // The type decides the quoting, not the content: the float 0.1f is bare while the text "76" is
    // quoted. The quotes keep the comma in "44,9" from splitting the field.
    EXPECT_EQ(rt::SequentialFile::FormatRecord({0.1f, "44,9", "-41.9", "0", "76"}),
              "0.1,\"44,9\",\"-41.9\",\"0\",\"76\"\r\n");
}

TEST(SequentialFileHostPath, DriveRelativeNameIsTheCurrentDirectory) {
#ifndef _WIN32
    // Without a backslash after the colon the drive is dropped and the name stays relative; with
    // one, the path becomes absolute and its backslashes turn into slashes.
    EXPECT_EQ(rt::SequentialFile::HostPath("C:data.csv"), "data.csv");
    EXPECT_EQ(rt::SequentialFile::HostPath("c:\\dir\\f.csv"), "/dir/f.csv");
    EXPECT_EQ(rt::SequentialFile::HostPath("plain.csv"), "plain.csv");
#endif
}

TEST_F(SequentialFileTest, AppendsToWhatTheFileHeld) {
    { std::ofstream("data.csv", std::ios::binary) << "old\r\n"; }
    // The stream above is a temporary that closes at the end of its statement, so the old bytes
    // are on disk before the append opens the file.
    rt::SequentialFile file;
    std::string reason;
    ASSERT_TRUE(file.OpenAppend("C:data.csv", reason)) << reason;
    ASSERT_EQ(file.WriteRecord({"a"}, reason), rt::RecordWrite::Done);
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
    // This device can be opened but fails writes with "No space left on device", so the error has
    // to appear in WriteRecord, not in OpenAppend.
    fs::create_symlink("/dev/full", "data.csv");
    rt::SequentialFile file;
    std::string reason;
    ASSERT_TRUE(file.OpenAppend("C:data.csv", reason)) << reason;
    EXPECT_EQ(file.WriteRecord({"time"}, reason), rt::RecordWrite::Failed);
    EXPECT_NE(reason.find("space"), std::string::npos) << reason;
}

TEST_F(SequentialFileTest, AWriteIntoADeletedFileSaysTheFileIsGone) {
#ifndef _WIN32
    rt::SequentialFile file;
    std::string reason;
    ASSERT_TRUE(file.OpenAppend("data.csv", reason)) << reason;
    // POSIX lets an open file be unlinked and still accepts writes to it without an error, so
    // FileGone cannot come from the result of the write alone.
    fs::remove("data.csv");
    EXPECT_EQ(file.WriteRecord({"a"}, reason), rt::RecordWrite::FileGone);
    EXPECT_NE(reason.find("deleted"), std::string::npos) << reason;
#endif
}

#ifndef _WIN32
// data.csv as a FIFO. Opening it never waits for a reader, and a write never
// waits for one to catch up: the window would freeze meanwhile.
TEST_F(SequentialFileTest, AFifoWithoutAReaderFailsToOpenAtOnce) {
    ASSERT_EQ(mkfifo("data.csv", 0600), 0);
    rt::SequentialFile file;
    std::string reason;
    EXPECT_FALSE(file.OpenAppend("C:data.csv", reason));
    EXPECT_NE(reason.find("FIFO that no program is reading"), std::string::npos) << reason;
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(SequentialFileTest, AFifoWhoseReaderFallsBehindFailsTheWriteAndHoldsWholeRecords) {
    ASSERT_EQ(mkfifo("data.csv", 0600), 0);
    // The reader comes first, since a FIFO without one refuses to open for writing. O_NONBLOCK
    // lets this open return before there is a writer.
    const int reader = open("data.csv", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    rt::SequentialFile file;
    std::string reason;
    ASSERT_TRUE(file.OpenAppend("C:data.csv", reason)) << reason;
    // The reader reads nothing: the pipe fills, and the write that would
    // have to wait fails instead.
    const std::string record = rt::SequentialFile::FormatRecord({0.1f, "44.9", "44.9", "-41.9", "76"});
    // Counts only the records reported as Done; the bound ends the loop if no write ever fails.
    std::size_t written = 0;
    rt::RecordWrite write;
    while ((write = file.WriteRecord({0.1f, "44.9", "44.9", "-41.9", "76"}, reason)) == rt::RecordWrite::Done)
        ASSERT_LT(++written, 1u << 20) << "the pipe never filled";
    EXPECT_EQ(write, rt::RecordWrite::Failed);
    EXPECT_NE(reason.find("does not keep up"), std::string::npos) << reason;

    // The non-blocking read returns -1 once the pipe is empty, so the loop ends even if the write
    // end is still open.
    std::string received;
    char chunk[4096];
    for (ssize_t n; (n = read(reader, chunk, sizeof chunk)) > 0;) received.append(chunk, static_cast<std::size_t>(n));
    close(reader);
    // A part left by the failed write would make the size exceed written * record.size() and spoil
    // the last record.
    EXPECT_EQ(received.size(), written * record.size());
    EXPECT_EQ(received.substr(received.size() - record.size()), record);
}
#endif

}  // namespace
