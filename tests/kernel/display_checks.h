// What the window shows after a decoded report, and what the recording
// file holds.
#pragma once

#include <string>
#include <vector>

#include "checks.h"
#include "uhid_device.h"

class frmMain;

namespace kernel_test {

// The texts of xlbl, ylbl, zlbl and totalac, and the marker positions in
// twips, at calibration 0, sign +1 and marker scale 100.
struct Shown {
    std::string x, y, z, magnitude;
    float shape1Left, shape1Top, shape2Left, shape2Top;
};

// Everything a decoding writes, to tell that a tick left it alone.
struct Snapshot {
    std::vector<std::string> texts;
    std::vector<std::string> list;
    std::vector<float> markers;
    bool operator==(const Snapshot&) const = default;
};
Snapshot TakeSnapshot(const frmMain& window);

// The labels and markers show `shown`, and List1 the report's bytes padded
// with zeros to the input report length.
void ExpectShown(Checks& checks, const frmMain& window, const Bytes& report, const Shown& shown,
                 const std::string& what);

// data.csv holds one header and one record per entry of `recorded`, in
// order, their times one period (0.1 s) apart.
void ExpectRecords(Checks& checks, const std::string& csv, const std::vector<Shown>& recorded);

}  // namespace kernel_test
