// Report lengths from a HID report descriptor, as the Windows HID class
// gives them in HIDP_CAPS.
//
// For each report type (input, output, feature) the length is that of the
// largest report over all report IDs, its bits rounded up to whole bytes,
// plus one byte for the report ID, which Windows counts also for a device
// without report IDs (it puts a 0 there). A type without reports has 0.
//
// A descriptor comes from the device and is outside input: parsing never
// reads past its end, and a malformed descriptor is rejected with a reason
// rather than guessed at. What counts as malformed follows Linux's HID core,
// which decides whether a device gets a hidraw node at all: items of the
// reserved type and main items with reserved tags are skipped, Input, Output
// and Feature items may stand outside any collection, and a descriptor may
// have no collection (its usage page and usage are then 0).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

struct ReportLengths {
    std::uint16_t input = 0;
    std::uint16_t output = 0;
    std::uint16_t feature = 0;
    bool usesReportIds = false;
    // Of the first top-level collection; 0 without one.
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;
};

struct DescriptorParse {
    std::optional<ReportLengths> lengths;  // empty when the descriptor is malformed
    std::string error;                     // why, when it is
};

DescriptorParse ParseReportDescriptor(std::span<const std::uint8_t> descriptor);

class HidConnection;
// The parse of an open interface's own report descriptor; std::nullopt when
// the descriptor cannot be read (the device has vanished).
std::optional<DescriptorParse> ParseDescriptorOf(HidConnection& connection);

}  // namespace platform
