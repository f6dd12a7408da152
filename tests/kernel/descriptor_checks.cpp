#include "descriptor_checks.h"

#include <linux/input.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "hex.h"
#include "hidraw_nodes.h"
#include "platform/hid_descriptor.h"
#include "uhid_device.h"

namespace kernel_test {
namespace {

// The kernel binds a device and makes its node moments after its creation;
// a device without one this long after its creation was refused.
constexpr auto kRefusalTime = std::chrono::seconds(3);

// Usage Page (generic desktop), Usage (game pad), Collection (application),
// BODY, End Collection.
Bytes InCollection(const Bytes& body) {
    Bytes d = {0x05, 0x01, 0x09, 0x05, 0xA1, 0x01};
    d.insert(d.end(), body.begin(), body.end());
    d.push_back(0xC0);
    return d;
}

Bytes Join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Bytes kOneByteInput = {0x75, 0x08, 0x95, 0x01, 0x81, 0x02};

struct DescriptorCase {
    const char* name;
    Bytes descriptor;
};

// Left out on purpose, where the parser and the kernel differ: long items
// (the kernel refuses them; the parser skips them, as the HID class does) and
// reports with and without report IDs in one descriptor (the kernel takes
// them; the parser cannot tell which reports carry an ID byte).
const DescriptorCase kCases[] = {
    {"reserved item types", InCollection(Join({0x0D, 0x00, 0x0E, 0x00, 0x00, 0x0F, 1, 2, 3, 4}, kOneByteInput))},
    {"reserved main item tags", InCollection(Join({0x00, 0x71, 0x00, 0xD0, 0xE1, 0x00}, kOneByteInput))},
    {"a field before the collection", Join(kOneByteInput, InCollection(kOneByteInput))},
    {"a field after the collection", Join(InCollection(kOneByteInput), kOneByteInput)},
    {"fields and no collection", Join(kOneByteInput, {0x91, 0x02})},
    {"global items alone", {0x75, 0x08, 0x95, 0x01}},
    {"a short item with the long item tag", InCollection(Join({0xF8}, kOneByteInput))},
    {"a reserved global item tag", InCollection(Join({0xC5, 0x00}, kOneByteInput))},
    {"an end collection without collection", Join(InCollection(kOneByteInput), {0xC0})},
    {"a collection not closed", {0x05, 0x01, 0x09, 0x05, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02}},
    {"a pop without push", InCollection(Join({0xB4}, kOneByteInput))},
    {"a truncated item", InCollection(Join(kOneByteInput, {0x96, 0x01}))},
};

std::string Name(std::size_t index) { return "descriptor-" + std::to_string(index); }

}  // namespace

void CheckDescriptorsAsTheKernelTakesThem(Checks& checks) {
    // All at once, so that the refused ones share one wait.
    std::vector<std::unique_ptr<UhidDevice>> devices;
    for (std::size_t i = 0; i < std::size(kCases); ++i)
        devices.push_back(std::make_unique<UhidDevice>(UhidDeviceData{
            Name(i), BUS_USB, 0x1209, static_cast<std::uint32_t>(0x0100 + i), 0x0100, kCases[i].descriptor}));
    const auto deadline = std::chrono::steady_clock::now() + kRefusalTime;

    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(deadline - std::chrono::steady_clock::now());
        bool kernelTakes = true;
        try {
            WaitForHidrawNode("kernel-test/" + Name(i), static_cast<int>(std::max<long long>(0, left.count() + 1)));
        } catch (const std::runtime_error&) {
            kernelTakes = false;
        }
        const auto parsed = platform::ParseReportDescriptor(kCases[i].descriptor);
        checks.Expect(kernelTakes == parsed.lengths.has_value(),
                      std::string("descriptor, ") + kCases[i].name + ": " + (kernelTakes ? "taken" : "refused") +
                          " by the kernel and by the parser",
                      std::string("the parser ") + (parsed.lengths ? "takes it" : "refuses it: " + parsed.error) +
                          " (" + Hex(kCases[i].descriptor) + ")");
    }
}

}  // namespace kernel_test
