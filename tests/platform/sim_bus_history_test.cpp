// What the simulated bus remembers of devices that came and went: enough
// for every later call that can still see them, and no more.
#include <gtest/gtest.h>

#include "platform/sim/sim_bus.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SimBusHistory, EveryPathOncePluggedStaysKnownAndNoOtherIs) {
    sim::SimBus bus;
    bus.Plug(sim::WiiRemote("hid3"));  // a name that the bus itself gives later too
    bus.Unplug("hid3");
    for (int i = 0; i < 300; ++i) bus.Unplug(bus.Plug(sim::WiiRemote()).path);  // hid1 ... hid300
    bus.Plug(sim::WiiRemote("remote"));
    bus.Unplug("remote");
    for (const char* known : {"hid3", "hid1", "hid300", "remote"}) EXPECT_NO_THROW(bus.QueueReport(known, {0x31})) << known;
    // hid0 was the named plug's number; hid301 is yet to come; hid01 is no name the bus gives.
    for (const char* unknown : {"hid0", "hid301", "hid01", "hid", "remote2"})
        EXPECT_THROW(bus.QueueReport(unknown, {0x31}), std::out_of_range) << unknown;
}

TEST(SimBusHistory, AVanishedDeviceKeepsItsCountsUntilItIsForgotten) {
    sim::SimBus bus;
    bus.Plug(sim::WiiRemote("r"));
    auto connection = bus.Open("r", false).connection;
    for (std::size_t i = 0; i < sim::SimBus::kWrittenKept + 2; ++i) {
        const std::uint8_t byte = static_cast<std::uint8_t>(i % 200);
        connection->WriteReport(&byte, 1);
    }
    const auto written = bus.Written("r");
    ASSERT_EQ(written.size(), sim::SimBus::kWrittenKept);
    EXPECT_EQ(written.front(), Bytes{2});  // the oldest two made room
    bus.QueueReport("r", {0x31});
    bus.Unplug("r");
    bus.QueueReport("r", {0x31});
    EXPECT_EQ(bus.QueuedReports("r"), 2u);  // never to be read
    EXPECT_EQ(bus.Written("r").size(), sim::SimBus::kWrittenKept);

    for (std::size_t i = 0; i < sim::SimBus::kVanishedKept; ++i) bus.Unplug(bus.Plug(sim::WiiRemote()).path);
    EXPECT_EQ(bus.QueuedReports("r"), 0u);
    EXPECT_TRUE(bus.Written("r").empty());
    EXPECT_NO_THROW(bus.QueueReport("r", {0x31}));
    std::vector<std::uint8_t> report;
    EXPECT_EQ(connection->ReadReport(report), platform::ReadStatus::Gone);  // its handle still fails safely
}

}  // namespace
