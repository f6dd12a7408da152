// The monitor window itself on the real hidraw backend, against the virtual
// devices: search, capabilities, one read per tick, the give-up and the
// search again, an unplug while recording, and the CSV it leaves.
#pragma once

#include "checks.h"

namespace kernel_test {

// Runs in the current directory, where the window writes data.csv; needs
// root on entry (it makes the devices) and gives it up for the run.
void RunMonitorScenario(Checks& checks);

}  // namespace kernel_test
