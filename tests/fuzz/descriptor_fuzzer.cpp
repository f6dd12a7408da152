// The report-descriptor parser on whatever bytes a device may hand over.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/hid_descriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::DescriptorParse parse = platform::ParseReportDescriptor(std::span(data, size));
    // Either lengths or a reason, never neither.
    if (!parse.lengths && parse.error.empty()) __builtin_trap();
    return 0;
}
