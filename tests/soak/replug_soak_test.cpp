// 100,000 times: a fresh remote plugged (named by the bus, hid1, hid2, ...),
// found and read, unplugged, given up; beside it a keyboard stays plugged
// throughout. The simulated bus keeps only what a later call can still see,
// so memory after the last cycle is where it was after the first stretch,
// and a search costs what is plugged now. The search times are measured and
// printed per stretch of 10,000 cycles, not judged: no test asserts a time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "monitor/frmMain.h"
#include "platform/live_objects.h"
#include "platform/sim/sim_bus.h"
#include "tests/soak/heap_in_use.h"

namespace {

constexpr int kCycles = 100000;
constexpr int kStretch = 10000;

TEST(ReplugSoak, HundredThousandReplugsKeepMemoryFlatAndTheSearchCheap) {
    sim::SimBus bus;
    platform::SetHidBus(&bus);
    bus.Plug(sim::DeviceWithLengths(0x046D, 0xC31C, 9, 2, "keyboard"));
    auto frm = std::make_unique<frmMain>();
    frm->Form().Load();
    frm->cmdContinuous.Click();
    std::vector<std::uint8_t> report(22, 0);
    report[0] = 0x31, report[3] = 128, report[4] = 128, report[5] = 158;

    using Clock = std::chrono::steady_clock;
    std::vector<double> searchMicroseconds;  // mean of the ticks that search, per stretch
    std::size_t heapAfterFirstStretch = 0;
    int found = 0;
    Clock::duration searching{};
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        const std::string path = bus.Plug(sim::WiiRemote()).path;
        bus.QueueReport(path, report);
        const auto start = Clock::now();
        frm->tmrContinuousDataCollect.Fire();  // searches, opens both handles, reads
        searching += Clock::now() - start;
        if (frm->deviceOpen != 0) ++found;
        bus.Unplug(path);
        bus.QueueReport(path, report);         // to a vanished device: never read
        frm->tmrContinuousDataCollect.Fire();  // the write fails: the remote is given up
        if (cycle % kStretch == 0) {
            searchMicroseconds.push_back(std::chrono::duration<double, std::micro>(searching).count() / kStretch);
            searching = {};
            if (cycle == kStretch) heapAfterFirstStretch = soak::HeapInUse();
        }
    }
    const std::size_t heapAtEnd = soak::HeapInUse();

    EXPECT_EQ(found, kCycles);
    EXPECT_EQ(frm->deviceOpen, 0);
    EXPECT_FALSE(frm->Form().Failed()) << frm->Form().FailureMessage();
    EXPECT_EQ(bus.OpenHandleCount(), 0u);
    EXPECT_LE(platform::CountLiveObjects().Objects(), 1u);  // the read event
    EXPECT_EQ(bus.ListInterfaces(), std::vector<std::string>{"keyboard"});
    // The latest remote's path, long gone, is still known: a report for it is no mistake.
    EXPECT_NO_THROW(bus.QueueReport("hid1", report));
    EXPECT_THROW(bus.QueueReport("hid0", report), std::out_of_range);  // the keyboard's plug number
    // Allocator noise only: keeping one small block per cycle would be 90,000 blocks.
    EXPECT_LE(heapAtEnd, heapAfterFirstStretch + 16 * 1024)
        << "heap grew from " << heapAfterFirstStretch << " to " << heapAtEnd << " bytes";

    std::printf("search tick, mean per stretch of %d cycles (µs):", kStretch);
    for (double us : searchMicroseconds) std::printf(" %.2f", us);
    std::printf("\nheap after the first stretch %zu bytes, at the end %zu bytes\n", heapAfterFirstStretch, heapAtEnd);
    testing::Test::RecordProperty("search_us_first_stretch", std::to_string(searchMicroseconds.front()));
    testing::Test::RecordProperty("search_us_last_stretch", std::to_string(searchMicroseconds.back()));

    frm.reset();
    platform::SetHidBus(nullptr);
}

}  // namespace
