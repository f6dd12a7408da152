// What the kernel itself does with a virtual remote, without the program:
// the facts the hidraw backend is built on, checked first so that a failure
// of the program's own run can be told from a kernel that behaves otherwise.
#pragma once

#include "checks.h"

namespace kernel_test {

void CheckKernelPath(Checks& checks);

}  // namespace kernel_test
