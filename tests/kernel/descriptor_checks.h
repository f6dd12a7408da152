// Report descriptors at the edge of what a parser may take: the kernel's HID
// core decides whether the device gets a hidraw node, and the program's
// parser must take the same ones, or such a device would get no lengths.
#pragma once

#include "checks.h"

namespace kernel_test {

void CheckDescriptorsAsTheKernelTakesThem(Checks& checks);

}  // namespace kernel_test
