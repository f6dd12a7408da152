// The hidraw backend's connection on real nodes: reports in the layout the
// Windows HID class uses, whichever kind of device the kernel has.
#pragma once

#include "checks.h"

namespace kernel_test {

void CheckBackendReportLayout(Checks& checks);

}  // namespace kernel_test
