// Bytes as text for the check messages: "31 00 80".
#pragma once

#include <cstdio>
#include <string>

#include "uhid_device.h"

namespace kernel_test {

inline std::string Hex(const Bytes& bytes) {
    std::string out;
    char two[4];
    for (auto b : bytes) {
        std::snprintf(two, sizeof two, "%02X", b);
        if (!out.empty()) out += ' ';
        out += two;
    }
    return out;
}

}  // namespace kernel_test
