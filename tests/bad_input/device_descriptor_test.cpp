// A device that carries the remote's IDs but hands over a broken or absurd
// report descriptor: the search still takes it (it compares only the IDs),
// the capabilities query fails cleanly or gives what the descriptor says,
// and the cycles that follow neither crash nor leave handles behind.
#include <string>
#include <vector>

#include "platform/hid_descriptor.h"
#include "support/sim_window.h"

namespace {

std::vector<std::uint8_t> Truncated(std::size_t n) {
    auto d = sim::WiiRemoteDescriptor();
    d.resize(n);
    return d;
}

struct DescriptorCase {
    const char* name;
    std::vector<std::uint8_t> descriptor;
};

const DescriptorCase kDescriptors[] = {
    {"empty", {}},
    {"truncated_in_an_item", Truncated(100)},
    {"truncated_to_one_byte", Truncated(1)},
    {"long_item_running_past_the_end", {0x05, 0x01, 0xA1, 0x01, 0xFE, 0xFF, 0x10, 0x00}},
    {"long_items_only", {0xFE, 0x02, 0x10, 0xAA, 0xBB, 0xFE, 0x00, 0x11}},
    {"absurd_report_count",
     {0x05, 0x01, 0xA1, 0x01, 0x85, 0x31, 0x75, 0x08, 0x97, 0xFF, 0xFF, 0xFF, 0x7F, 0x81, 0x02, 0xC0}},
    {"absurd_report_size", {0x05, 0x01, 0xA1, 0x01, 0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x95, 0x01, 0x81, 0x02, 0xC0}},
    {"zero_report_size",
     {0x05, 0x01, 0xA1, 0x01, 0x85, 0x31, 0x75, 0x00, 0x95, 0x16, 0x81, 0x02, 0x91, 0x02, 0xC0}},
    {"zero_report_count", {0x05, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x00, 0x81, 0x02, 0x91, 0x02, 0xC0}},
    {"largest_report_a_device_can_describe",
     {0x05, 0x01, 0xA1, 0x01, 0x85, 0x31, 0x75, 0x08, 0x96, 0xFD, 0xFF, 0x81, 0x02, 0x96, 0x2C, 0x01, 0x91, 0x02,
      0xC0}},
};

class BrokenDescriptor : public SimWindowTest, public testing::WithParamInterface<DescriptorCase> {};

TEST_P(BrokenDescriptor, TheSearchTakesTheDeviceAndTheCyclesGoOn) {
    sim::Device device = sim::WiiRemote();
    device.descriptor = GetParam().descriptor;
    const std::string path = bus.Plug(device).path;
    const platform::DescriptorParse parse = platform::ParseReportDescriptor(GetParam().descriptor);
    const std::uint16_t input = parse.lengths ? parse.lengths->input : 0;
    const std::uint16_t output = parse.lengths ? parse.lengths->output : 0;

    Start();
    for (int i = 0; i < 3; ++i) {
        Report(path, Axes(128, 126, 158));
        Tick();
    }
    EXPECT_FALSE(frm->Form().Failed()) << frm->Form().FailureMessage();
    EXPECT_TRUE(frm->Form().TakeMessages().empty());
    // What the query left: the descriptor's lengths, or zeros when it failed.
    EXPECT_EQ(frm->hidCaps.InputReportByteLength, input);
    EXPECT_EQ(frm->hidCaps.OutputReportByteLength, output);
    // Every write was one report of the output length; none when there is none.
    for (const auto& written : bus.Written(path)) EXPECT_EQ(written.size(), output);
    EXPECT_EQ(frm->List1.Lines().size(), static_cast<std::size_t>(input));
    EXPECT_LE(bus.OpenHandleCount(), 2u);

    EXPECT_TRUE(frm->Form().Unload());
    EXPECT_EQ(bus.OpenHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Descriptors, BrokenDescriptor, testing::ValuesIn(kDescriptors),
                         [](const auto& info) { return std::string(info.param.name); });

// An interface with a broken descriptor before the remote is asked only for
// its IDs and closed; the remote behind it is found as usual.
using DeviceOrder = SimWindowTest;

TEST_F(DeviceOrder, ABrokenDeviceBeforeTheRemoteDoesNotHideIt) {
    sim::Device other = sim::DeviceWithLengths(0x046D, 0xC52B, 8, 8);
    other.descriptor = Truncated(7);
    bus.Plug(other);
    const std::string remote = PlugRemote();
    Report(remote, Axes(128, 126, 158));
    Start();
    Tick();
    EXPECT_NE(frm->deviceOpen, 0);
    EXPECT_EQ(frm->hidCaps.InputReportByteLength, 22);
    EXPECT_EQ(frm->xlbl.Caption(), "0.8");
    EXPECT_EQ(bus.OpenHandleCount(), 2u);
}

}  // namespace
