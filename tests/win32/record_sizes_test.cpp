// The Windows records the device search fills in, as the SDK's headers
// declare them for a 32-bit process: the size members the program sets
// must match what the system checks.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "platform/win32.h"

namespace {

struct RecordSize {
    std::string name;
    std::size_t size;
    std::size_t expected;
    friend void PrintTo(const RecordSize& r, std::ostream* os) { *os << r.name; }
};

class RecordSizeTest : public testing::TestWithParam<RecordSize> {};

TEST_P(RecordSizeTest, MatchesThe32BitLayout) { EXPECT_EQ(GetParam().size, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Sdk, RecordSizeTest,
    testing::Values(RecordSize{"pointer", sizeof(void*), 4},
                    RecordSize{"SP_DEVICE_INTERFACE_DATA", sizeof(SP_DEVICE_INTERFACE_DATA), 28},
                    // cbSize and one character, packed to one byte.
                    RecordSize{"SP_DEVICE_INTERFACE_DETAIL_DATA_A", sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A), 5},
                    RecordSize{"HIDD_ATTRIBUTES", sizeof(HIDD_ATTRIBUTES), 12},
                    RecordSize{"SECURITY_ATTRIBUTES", sizeof(SECURITY_ATTRIBUTES), 12}),
    [](const testing::TestParamInfo<RecordSize>& info) { return info.param.name; });

// The path follows cbSize directly: byte 4 of the detail buffer.
TEST(RecordLayoutTest, DevicePathStartsAtByteFour) {
    EXPECT_EQ(offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath), 4u);
}

}  // namespace
