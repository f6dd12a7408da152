// Input reports of every odd shape through the simulated remote and a tick:
// each is shown as the bytes the read delivered, zeros after a short one,
// whatever its report ID, and the remote stays open.
#include <string>
#include <vector>

#include "support/sim_window.h"

namespace {

class OddReport : public SimWindowTest {
protected:
    void SetUp() override {
        SimWindowTest::SetUp();
        remote = PlugRemote();
        Start();
    }
    // One tick with this report waiting; the lines List1 shows after it.
    std::vector<std::string> Show(std::vector<std::uint8_t> report) {
        Report(remote, std::move(report));
        Tick();
        EXPECT_FALSE(frm->Form().Failed()) << frm->Form().FailureMessage();
        EXPECT_NE(frm->deviceOpen, 0) << "a delivered report gave the remote up";
        return frm->List1.Lines();
    }
    std::string remote;
};

struct ShapeCase {
    const char* name;
    std::vector<std::uint8_t> report;
    std::vector<std::string> firstLines;  // List1's first six lines
    const char* x;
};

const ShapeCase kShapes[] = {
    {"empty", {}, {" 00", " 00", " 00", " 00", " 00", " 00"}, "44.9"},
    {"id_only", {0x31}, {" 31", " 00", " 00", " 00", " 00", " 00"}, "44.9"},
    {"up_to_the_x_byte", {0x31, 0, 0, 0x80, 0x7E}, {" 31", " 00", " 00", " 80", " 7E", " 00"}, "0.8"},
    {"sixty_four_bytes", std::vector<std::uint8_t>(64, 0xFF), {" FF", " FF", " FF", " FF", " FF", " FF"}, "-44.4"},
};

class ReportShape : public OddReport, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ReportShape, IsShownAsTheBytesDeliveredInTheRemotesLength) {
    const ShapeCase& c = GetParam();
    const auto lines = Show(c.report);
    ASSERT_EQ(lines.size(), 22u);  // the remote's input length, whatever came
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), c.firstLines);
    EXPECT_EQ(frm->xlbl.Caption(), c.x);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReportShape, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OddReport, EveryReportIdIsDecodedAlike) {
    for (int id = 0; id <= 255; ++id) {
        auto report = Axes(126, 126, 158);
        report[0] = static_cast<std::uint8_t>(id);
        const auto lines = Show(report);
        ASSERT_EQ(lines.size(), 22u);
        EXPECT_EQ(lines[0], " " + std::string(1, "0123456789ABCDEF"[id >> 4]) + "0123456789ABCDEF"[id & 15]);
        EXPECT_EQ(frm->xlbl.Caption(), "0.8") << "report ID " << id;
        EXPECT_EQ(frm->ylbl.Caption(), "0.8") << "report ID " << id;
        EXPECT_EQ(frm->zlbl.Caption(), "9.8") << "report ID " << id;
    }
}

}  // namespace
