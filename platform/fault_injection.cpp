/*
 * Holds one process-wide pointer to the fault injector, borrowed and null until set.
 */
#include "platform/fault_injection.h"

namespace platform {
namespace {
FaultInjector* g_injector = nullptr;
}

void SetFaultInjector(FaultInjector* injector) { g_injector = injector; }
FaultInjector* CurrentFaultInjector() { return g_injector; }

}  // namespace platform
