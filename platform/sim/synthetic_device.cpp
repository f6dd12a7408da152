// Devices described by their report lengths rather than a descriptor.
#include <stdexcept>

#include "platform/sim/sim_bus.h"

namespace sim {
namespace {

// A Report Count item with a 16-bit value, so any length up to 65535 fits.
void AppendByteReports(std::vector<std::uint8_t>& d, int length, std::uint8_t mainPrefix) {
    if (length == 0) return;
    // The Windows length counts the report ID byte, which a device without
    // report IDs does not send: the payload is one byte shorter. A length of
    // 1 is a report with no data bits at all.
    const int payload = length - 1;
    d.insert(d.end(), {0x75, 0x08,  // Report Size 8
                       0x96, static_cast<std::uint8_t>(payload & 0xFF), static_cast<std::uint8_t>(payload >> 8),
                       0x09, 0x01,  // Usage 1
                       mainPrefix, 0x02});  // Data, Variable, Absolute
}

}  // namespace

Device DeviceWithLengths(std::uint16_t vendor, std::uint16_t product, int inputLength, int outputLength,
                         std::string path) {
    if (inputLength < 0 || inputLength > 0xFFFF || outputLength < 0 || outputLength > 0xFFFF)
        throw std::invalid_argument("report lengths must lie within 0 to 65535");
    Device d;
    d.path = std::move(path);
    d.vendor = vendor;
    d.product = product;
    d.descriptor = {0x06, 0x00, 0xFF,  // Usage Page (vendor defined)
                    0x09, 0x01,        // Usage 1
                    0xA1, 0x01,        // Collection (Application)
                    0x15, 0x00, 0x26, 0xFF, 0x00};  // Logical 0 to 255
    AppendByteReports(d.descriptor, inputLength, 0x81);
    AppendByteReports(d.descriptor, outputLength, 0x91);
    d.descriptor.push_back(0xC0);  // End Collection
    return d;
}

}  // namespace sim
