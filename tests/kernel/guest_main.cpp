// The guest test program: runs as the VM's only program, makes virtual HID
// devices through uhid and checks the kernel's hidraw path, the hidraw
// backend's report layout, that the kernel and the descriptor parser take the
// same descriptors, and then the monitor window on them. Prints one line per
// check and a summary line.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "backend_checks.h"
#include "checks.h"
#include "descriptor_checks.h"
#include "kernel_path_checks.h"
#include "monitor_scenario.h"

namespace {

// The window writes data.csv into the current directory, as the user it
// runs as; a fresh directory anyone may write to.
bool EnterWorkDirectory() {
    const char* dir = "/tmp/kernel-hid";
    return ::mkdir(dir, 0777) == 0 && ::chmod(dir, 0777) == 0 && ::chdir(dir) == 0;
}

template <typename Stage>
void Run(kernel_test::Checks& checks, const char* name, Stage stage) {
    try {
        stage(checks);
    } catch (const std::exception& e) {
        checks.Expect(false, std::string(name) + " ran to its end", e.what());
    }
}

}  // namespace

int main() {
    kernel_test::Checks checks;
    if (::geteuid() != 0) {
        std::printf("kernel-hid: the guest program needs root (it makes uhid devices)\n");
        return 2;
    }
    Run(checks, "kernel path", kernel_test::CheckKernelPath);
    Run(checks, "backend report layout", kernel_test::CheckBackendReportLayout);
    Run(checks, "descriptors", kernel_test::CheckDescriptorsAsTheKernelTakesThem);
    if (checks.Expect(EnterWorkDirectory(), "work directory made"))
        Run(checks, "monitor scenario", kernel_test::RunMonitorScenario);
    checks.PrintSummary();
    return checks.Failed() == 0 ? 0 : 1;
}
