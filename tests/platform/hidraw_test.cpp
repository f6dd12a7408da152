// The hidraw backend without a device: enumeration over a tree laid out like
// sysfs, and the read, queue and write semantics over descriptors that behave
// like hidraw nodes (a datagram socket keeps report boundaries as hidraw
// does; a FIFO stands in for a node that opens but answers no HID ioctl).
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/hidbus.h"
#include "platform/hidraw/hidraw_bus.h"
#include "platform/win32.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using platform::ReadStatus;

// A sysfs class folder and a dev folder of the test's own, in a fresh
// scratch directory.
class TempTree {
public:
    TempTree() : root_(scratch_.Path()) {
        fs::create_directories(root_ / "sys");
        fs::create_directories(root_ / "dev");
    }
    std::string Sys() const { return (root_ / "sys").string(); }
    std::string Dev() const { return (root_ / "dev").string(); }
    // A sysfs entry for the node, and a FIFO standing in for /dev/NAME.
    void AddNode(const std::string& name) {
        fs::create_directories(root_ / "sys" / name);
        ASSERT_EQ(::mkfifo((root_ / "dev" / name).c_str(), 0600), 0);
    }

private:
    ScratchDirectory scratch_;
    fs::path root_;
};

TEST(HidrawBusTest, ListsTheNodesInNumericOrder) {
    TempTree tree;
    for (const char* name : {"hidraw10", "hidraw2", "hidraw0"}) fs::create_directories(fs::path(tree.Sys()) / name);
    for (const char* other : {"hidrawX", "hidraw", "event3"}) fs::create_directories(fs::path(tree.Sys()) / other);
    hidraw::HidrawBus bus(tree.Sys(), "/dev");
    EXPECT_EQ(bus.ListInterfaces(), (std::vector<std::string>{"/dev/hidraw0", "/dev/hidraw2", "/dev/hidraw10"}));
    EXPECT_TRUE(hidraw::HidrawBus(tree.Sys() + "/missing").ListInterfaces().empty());
}

TEST(HidrawBusTest, OpensNeitherKindOfNodeSoThatAReadBlocks) {
    TempTree tree;
    tree.AddNode("hidraw0");
    hidraw::HidrawBus bus(tree.Sys(), tree.Dev());
    const std::string path = tree.Dev() + "/hidraw0";
    for (bool nonBlocking : {false, true}) {
        auto opened = bus.Open(path, nonBlocking);
        ASSERT_TRUE(opened.connection);
        Bytes report;
        EXPECT_EQ(opened.connection->ReadReport(report), ReadStatus::WouldBlock);
        EXPECT_FALSE(opened.connection->WaitReadable(0));
        platform::HidIdentity id;
        EXPECT_FALSE(opened.connection->Identity(id));  // not a hidraw node: no ioctl answers
    }
    EXPECT_EQ(bus.Open(tree.Dev() + "/hidraw9", true).failure, platform::OpenFailure::NotFound);
}

class HidrawSocketTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds_), 0); }
    void TearDown() override {
        if (fds_[1] >= 0) ::close(fds_[1]);
    }
    hidraw::HidrawConnection Node(bool usesReportIds) { return hidraw::HidrawConnection(fds_[0], usesReportIds); }
    void DeviceSends(const Bytes& b) {
        ASSERT_EQ(::write(fds_[1], b.data(), b.size()), static_cast<ssize_t>(b.size()));
    }
    Bytes DeviceReceived() {
        Bytes b(64);
        const ssize_t n = ::read(fds_[1], b.data(), b.size());
        b.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return b;
    }
    // Whether reports wait on the node's side of the pair, not yet read.
    bool NodeHoldsData() const {
        pollfd p{fds_[0], POLLIN, 0};
        return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
    }
    void HangUp() {
        ::close(fds_[1]);
        fds_[1] = -1;
    }

    int fds_[2] = {-1, -1};
};

TEST_F(HidrawSocketTest, ReadsOneReportAtATimeAndSeesTheHangUp) {
    auto node = Node(true);
    Bytes report;
    EXPECT_EQ(node.ReadReport(report), ReadStatus::WouldBlock);
    DeviceSends({0x31, 0x00, 0x00, 0x80});
    DeviceSends({0x20, 0x01});
    EXPECT_TRUE(node.WaitReadable(0));
    ASSERT_EQ(node.ReadReport(report), ReadStatus::Ready);
    EXPECT_EQ(report, (Bytes{0x31, 0x00, 0x00, 0x80}));
    ASSERT_EQ(node.ReadReport(report), ReadStatus::Ready);
    EXPECT_EQ(report, (Bytes{0x20, 0x01}));
    EXPECT_EQ(node.ReadReport(report), ReadStatus::WouldBlock);
    DeviceSends({0x30});
    HangUp();
    EXPECT_EQ(node.ReadReport(report), ReadStatus::Ready);  // what came before the hang-up still arrives
    EXPECT_EQ(node.ReadReport(report), ReadStatus::Gone);
    EXPECT_TRUE(node.WaitReadable(0));
}

// hidraw reads give such a device's reports without the ID byte, and its
// writes take the report number in byte 0, as Windows lays both out.
TEST_F(HidrawSocketTest, ADeviceWithoutReportIdsReadsWithTheZeroByteAddedAndWritesItAsItIs) {
    auto node = Node(false);
    DeviceSends({0xAA, 0xBB});
    Bytes report;
    ASSERT_EQ(node.ReadReport(report), ReadStatus::Ready);
    EXPECT_EQ(report, (Bytes{0x00, 0xAA, 0xBB}));
    const Bytes out = {0x00, 0x01, 0x02};
    EXPECT_EQ(node.WriteReport(out.data(), out.size()), platform::WriteStatus::Done);
    EXPECT_EQ(DeviceReceived(), out);
}

TEST_F(HidrawSocketTest, ADeviceWithReportIdsGetsTheBytesAsTheyAre) {
    auto node = Node(true);
    const Bytes out = {0x12, 0x00, 0x31};
    EXPECT_EQ(node.WriteReport(out.data(), out.size()), platform::WriteStatus::Done);
    EXPECT_EQ(DeviceReceived(), out);
}

// As the Windows HID class keeps them for a handle: the latest 32, the
// oldest read first.
TEST_F(HidrawSocketTest, KeepsTheLatest32ReportsAndReadsTheOldestFirst) {
    auto node = Node(true);
    for (int i = 0; i < 100; ++i) DeviceSends({0x31, static_cast<std::uint8_t>(i)});
    Bytes report;
    for (int i = 100 - 32; i < 100; ++i) {
        ASSERT_EQ(node.ReadReport(report), ReadStatus::Ready);
        EXPECT_EQ(report, (Bytes{0x31, static_cast<std::uint8_t>(i)}));
    }
    EXPECT_EQ(node.ReadReport(report), ReadStatus::WouldBlock);
}

// The kernel's own queue for the node drops new reports once it is full, so
// the reports are taken off the node while nothing reads.
TEST_F(HidrawSocketTest, TakesTheReportsOffTheNodeBetweenReads) {
    auto node = Node(true);
    Bytes report;
    EXPECT_EQ(node.ReadReport(report), ReadStatus::WouldBlock);
    for (int i = 0; i < 40; ++i) DeviceSends({0x31, static_cast<std::uint8_t>(i)});
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (NodeHoldsData() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(NodeHoldsData()) << "nothing took the reports off the node";
    ASSERT_EQ(node.ReadReport(report), ReadStatus::Ready);
    EXPECT_EQ(report, (Bytes{0x31, 40 - 32}));
}

// The platform calls over hidraw: a pending read ends when the node has data.
TEST(HidrawPlatformTest, AnOverlappedReadEndsWhenTheNodeHasData) {
    TempTree tree;
    tree.AddNode("hidraw3");
    hidraw::HidrawBus bus(tree.Sys(), tree.Dev());
    platform::SetHidBus(&bus);
    const std::string path = tree.Dev() + "/hidraw3";
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 3, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OVERLAPPED, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    OVERLAPPED ov{};
    ov.hEvent = CreateEventA(nullptr, TRUE, TRUE, "");
    std::uint8_t buffer[8]{};
    DWORD n = 0;
    EXPECT_FALSE(ReadFile(h, buffer, sizeof buffer, &n, &ov));
    EXPECT_EQ(GetLastError(), ERROR_IO_PENDING);
    EXPECT_EQ(WaitForSingleObject(ov.hEvent, 0), WAIT_TIMEOUT);

    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::uint8_t report[3] = {0x31, 0x7F, 0x80};
    ASSERT_EQ(::write(writer, report, sizeof report), 3);
    EXPECT_EQ(WaitForSingleObject(ov.hEvent, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetOverlappedResult(h, &ov, &n, FALSE));
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(buffer[2], 0x80);
    ::close(writer);
    EXPECT_TRUE(CloseHandle(h));
    platform::SetHidBus(nullptr);
}

}  // namespace
