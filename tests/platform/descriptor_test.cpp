// Report lengths as the Windows HID class computes them, and the rejection
// of descriptors that do not parse.
#include <gtest/gtest.h>

#include <vector>

#include "platform/hid_descriptor.h"
#include "platform/sim/sim_bus.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::ParseReportDescriptor;

Bytes Join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One 8-bit input field.
const Bytes kOneByte = {0x75, 0x08, 0x95, 0x01, 0x81, 0x02};

// Usage Page (generic desktop), Usage, Collection (application) ... End Collection.
Bytes InCollection(const Bytes& body) {
    static const Bytes kHead = {0x05, 0x01, 0x09, 0x05, 0xA1, 0x01};
    Bytes d;
    d.reserve(kHead.size() + body.size() + 1);
    for (const Bytes* piece : {&kHead, &body}) d.insert(d.end(), piece->begin(), piece->end());
    d.push_back(0xC0);
    return d;
}

TEST(DescriptorTest, TheWiiRemoteHas22ByteInputAndOutputReportsAndNoFeatureReports) {
    const Bytes d = sim::WiiRemoteDescriptor();
    ASSERT_EQ(d.size(), 217u);
    const auto parsed = ParseReportDescriptor(d);
    ASSERT_TRUE(parsed.lengths) << parsed.error;
    EXPECT_EQ(parsed.lengths->input, 22);
    EXPECT_EQ(parsed.lengths->output, 22);
    EXPECT_EQ(parsed.lengths->feature, 0);
    EXPECT_TRUE(parsed.lengths->usesReportIds);
    EXPECT_EQ(parsed.lengths->usagePage, 0x01);
    EXPECT_EQ(parsed.lengths->usage, 0x05);
}

struct LengthCase {
    const char* name;
    Bytes descriptor;
    std::uint16_t input, output, feature;
    bool usesIds;
};

class DescriptorLengths : public testing::TestWithParam<LengthCase> {};

TEST_P(DescriptorLengths, GivesTheWindowsLengths) {
    const auto& c = GetParam();
    const auto parsed = ParseReportDescriptor(c.descriptor);
    ASSERT_TRUE(parsed.lengths) << parsed.error;
    EXPECT_EQ(parsed.lengths->input, c.input);
    EXPECT_EQ(parsed.lengths->output, c.output);
    EXPECT_EQ(parsed.lengths->feature, c.feature);
    EXPECT_EQ(parsed.lengths->usesReportIds, c.usesIds);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, DescriptorLengths,
    testing::Values(
        // 3 bytes in, no report ID: Windows still counts a 0 ID byte.
        LengthCase{"no_report_ids", InCollection({0x75, 0x08, 0x95, 0x03, 0x81, 0x02}), 4, 0, 0, false},
        // 13 bits round up to 2 bytes.
        LengthCase{"bits_round_up", InCollection({0x75, 0x01, 0x95, 0x0D, 0x81, 0x02}), 3, 0, 0, false},
        // Fields of one report add up; the longest report ID wins per type.
        LengthCase{"largest_report_id_wins",
                   InCollection({0x85, 0x01, 0x75, 0x08, 0x95, 0x02, 0x81, 0x02, 0x95, 0x03, 0x81, 0x02,  // id 1: 5
                                 0x85, 0x02, 0x95, 0x07, 0x81, 0x02,                                      // id 2: 7
                                 0x85, 0x03, 0x95, 0x04, 0x91, 0x02, 0xB1, 0x02}),  // id 3: out 4, feature 4
                   8, 5, 5, true},
        // Push saves size and count; the pop brings them back for the output item.
        LengthCase{"push_pop",
                   InCollection({0x75, 0x08, 0x95, 0x04, 0xA4, 0x75, 0x10, 0x95, 0x02, 0x81, 0x02, 0xB4, 0x91, 0x02}),
                   5, 5, 0, false},
        // A long item is skipped whole, its data bytes not taken for items.
        LengthCase{"long_item", InCollection({0xFE, 0x02, 0x10, 0x81, 0x02, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02}), 2,
                   0, 0, false},
        // Two- and four-byte data: report count 300 (0x012C), size 8 given in four bytes.
        LengthCase{"wide_item_data", InCollection({0x77, 0x08, 0x00, 0x00, 0x00, 0x96, 0x2C, 0x01, 0x91, 0x02}), 0,
                   301, 0, false},
        // A main item with no bits still makes a report of that type.
        LengthCase{"empty_report_counts", InCollection({0x75, 0x08, 0x95, 0x00, 0x81, 0x01}), 1, 0, 0, false},
        LengthCase{"no_reports", InCollection({}), 0, 0, 0, false},
        // Skipped as Linux's HID core skips them: reserved item types, and
        // main items whose tags are not Input, Output, Feature or collections.
        LengthCase{"reserved_item_types_skipped", InCollection(Join({0x0D, 0x00, 0x0E, 0x00, 0x00}, kOneByte)), 2, 0, 0,
                   false},
        LengthCase{"reserved_main_item_tags_skipped",
                   InCollection(Join({0x00, 0x71, 0x00, 0xD0, 0xE1, 0x00}, kOneByte)), 2, 0, 0, false},
        // Fields outside any collection count like the others.
        LengthCase{"field_before_the_collection", Join(kOneByte, InCollection(kOneByte)), 3, 0, 0, false},
        LengthCase{"fields_without_any_collection", Join(kOneByte, {0x91, 0x02}), 2, 2, 0, false},
        LengthCase{"global_items_alone", {0x75, 0x08, 0x95, 0x01}, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct MalformedCase {
    const char* name;
    Bytes descriptor;
};

class MalformedDescriptor : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedDescriptor, IsRejectedWithAReason) {
    const auto parsed = ParseReportDescriptor(GetParam().descriptor);
    EXPECT_FALSE(parsed.lengths);
    EXPECT_FALSE(parsed.error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, MalformedDescriptor,
    testing::Values(
        MalformedCase{"empty", {}},
        MalformedCase{"truncated_item_data", {0x05, 0x01, 0x09, 0x05, 0xA1, 0x01, 0x96, 0x01}},
        MalformedCase{"truncated_long_item", InCollection({0xFE, 0x05, 0x10, 0x00})},
        MalformedCase{"long_item_without_header", {0xA1, 0x01, 0xC0, 0xFE, 0x01}},
        MalformedCase{"pop_without_push", InCollection({0xB4})},
        MalformedCase{"report_id_zero", InCollection({0x85, 0x00, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02})},
        MalformedCase{"report_id_over_255", InCollection({0x86, 0x00, 0x01})},
        MalformedCase{"product_overflows",
                      InCollection({0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02})},
        MalformedCase{"report_over_65534_bytes",
                      InCollection({0x75, 0x08, 0x96, 0xFF, 0xFF, 0x81, 0x02, 0x95, 0x01, 0x81, 0x02})},
        MalformedCase{"ids_mixed_with_no_id",
                      InCollection({0x75, 0x08, 0x95, 0x01, 0x81, 0x02, 0x85, 0x01, 0x81, 0x02})},
        MalformedCase{"collection_not_closed", {0xA1, 0x01, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02}},
        MalformedCase{"end_without_collection", {0xC0}},
        MalformedCase{"reserved_global_item", InCollection(Join({0xC5, 0x00}, kOneByte))},
        // Linux's HID core reads any prefix with tag 15 as a long item.
        MalformedCase{"short_item_with_the_long_item_tag", InCollection(Join({0xF8}, kOneByte))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DescriptorTest, SynthesizedDevicesGiveTheLengthsAskedFor) {
    for (const auto& [in, out] : std::vector<std::pair<int, int>>{{22, 22}, {0, 3}, {1, 0}, {65535, 256}}) {
        const auto parsed = ParseReportDescriptor(sim::DeviceWithLengths(1, 2, in, out).descriptor);
        ASSERT_TRUE(parsed.lengths) << parsed.error;
        EXPECT_EQ(parsed.lengths->input, in);
        EXPECT_EQ(parsed.lengths->output, out);
    }
    EXPECT_THROW(sim::DeviceWithLengths(1, 2, 65536, 0), std::invalid_argument);
}

}  // namespace
