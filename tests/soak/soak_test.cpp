// A long session: 100,000 ticks at 10 ms while recording, the remote pulled
// out and put back every 500 ticks, reads that do not finish now and then.
// Afterwards the CSV must hold exactly what the reports read produced, and
// handles, descriptors and memory must be where they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "monitor/frmMain.h"
#include "platform/live_objects.h"
#include "tests/soak/heap_in_use.h"
#include "tests/soak/soak_bus.h"
#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTicks = 100000;
constexpr int kReplugEvery = 500;
constexpr int kAwayTicks = 10;         // ticks the remote stays unplugged
constexpr int kSilentEvery = 37;       // a tick with no report waiting
constexpr int kFailedReadEvery = 101;  // a read request that fails at once
constexpr int kWindow = 10000;         // the first and last ticks compared for memory

std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}));
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the file ends inside a record";
    return lines;
}

// What report k decodes to, as its CSV record shows it after the time.
std::string ExpectedValues(frmMain& oracle, std::uint32_t k) {
    const auto report = soak::NumberedReport(k);
    oracle.DecodeAndShow(report.data(), report.size());
    return "\"" + oracle.xlbl.Caption() + "\",\"" + oracle.ylbl.Caption() + "\",\"" + oracle.zlbl.Caption() +
           "\",\"" + oracle.totalac.Caption() + "\"";
}

class Soak : public testing::Test {
protected:
    void SetUp() override {
        platform::SetHidBus(&bus);
        platform::SetFaultInjector(&bus);
    }
    void TearDown() override {
        platform::SetFaultInjector(nullptr);
        platform::SetHidBus(nullptr);
    }

    ScratchDirectory scratch;
    soak::SoakBus bus{kTicks};
};

TEST_F(Soak, HundredThousandTicksRecordEveryReportReadAndLeakNothing) {
    auto frm = std::make_unique<frmMain>();
    frm->Form().Load();
    frm->timereso2.SetTextFromUser("10");
    frm->time.Click();
    frm->save.Click();
    frm->cmdContinuous.Click();
    ASSERT_EQ(frm->recordState, -1);
    bus.Plug();
    const std::size_t descriptorsBefore = OpenDescriptors();

    std::size_t heapAfterFirstWindow = 0;
    std::uint32_t next = 0;
    for (int t = 1; t <= kTicks; ++t) {
        // Out halfway through each stretch of 500, so the run ends with it open.
        if (t % kReplugEvery == kReplugEvery / 2) bus.Unplug();
        if (t % kReplugEvery == kReplugEvery / 2 + kAwayTicks) bus.Plug();
        if (t % kFailedReadEvery == 0) bus.FailNextRead();
        if (t % kSilentEvery != 0) bus.Queue(next++);
        frm->tmrContinuousDataCollect.Fire();
        if (t == kWindow) heapAfterFirstWindow = soak::HeapInUse();
    }
    const std::size_t heapAtEnd = soak::HeapInUse();

    EXPECT_FALSE(frm->Form().Failed()) << frm->Form().FailureMessage();
    EXPECT_TRUE(frm->Form().TakeMessages().empty());
    EXPECT_EQ(frm->recordState, -1);
    // The remote's two handles and the one event at most; no pending read.
    EXPECT_LE(bus.OpenConnections(), 2u);
    const platform::LiveObjects live = platform::CountLiveObjects();
    EXPECT_LE(live.Objects(), 3u);
    EXPECT_EQ(live.pendingReads, 0u);
    EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
    // Allocator noise only: a leak of one small block per tick would be 90,000 blocks.
    EXPECT_LE(heapAtEnd, heapAfterFirstWindow + 16 * 1024)
        << "heap grew from " << heapAfterFirstWindow << " to " << heapAtEnd << " bytes";

    const float lastTime = frm->elapsedTime;
    frm->save.Click();
    frm.reset();

    const std::vector<std::string> lines = Lines("data.csv");
    const std::vector<std::uint32_t>& read = bus.Delivered();
    ASSERT_GT(read.size(), static_cast<std::size_t>(kTicks * 9 / 10));
    ASSERT_EQ(lines.size(), read.size() + 1);
    EXPECT_EQ(lines[0], "\"time\",\"Ax\",\"Ay\",\"Az\",\"A\"");

    frmMain oracle;
    oracle.Form().Load();
    float previousTime = 0;
    int mismatches = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const std::string& line = lines[i + 1];
        const std::size_t comma = line.find(',');
        ASSERT_NE(comma, std::string::npos) << line;
        char* end = nullptr;
        const float time = std::strtof(line.c_str(), &end);
        ASSERT_EQ(end, line.c_str() + comma) << line;
        ASSERT_GT(time, previousTime) << "record " << i + 1 << ": " << line;
        previousTime = time;
        if (line.substr(comma + 1) != ExpectedValues(oracle, read[i]) && ++mismatches <= 5)
            ADD_FAILURE() << "record " << i + 1 << " is not what report " << read[i] << " decodes to: " << line;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(previousTime, lastTime);
}

}  // namespace
