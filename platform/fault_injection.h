// Platform calls made to fail on purpose, for tests.
//
// A test installs a fault injector to make chosen calls fail as a real
// device or system sometimes does. The emulated win32.h calls ask it before
// each call of the kinds below, while a bus is selected, and a call it names
// fails with the error a real failure of that kind gives. The simulated bus
// is one (its queue of faults); a test bus may be another. The backends know
// nothing of it: real devices fail on their own, never by request.
#pragma once

#include <string>

namespace platform {

// The kinds of call an injector can make fail.
enum class HidCall { List, Enumerate, Detail, Open, OpenOverlapped, Attributes, Preparsed, Caps, Event, Write, Read };

class FaultInjector {
public:
    virtual ~FaultInjector() = default;
    // Asked before each call of that kind; true makes that call fail. `path`
    // is the interface the call concerns, empty when it concerns none (the
    // list call, event creation, an enumeration past the end).
    virtual bool FailsNext(HidCall call, const std::string& path) = 0;
};

// Installs the injector the platform calls ask; nullptr: no call fails on
// purpose. The injector must outlive its installation.
void SetFaultInjector(FaultInjector* injector);
FaultInjector* CurrentFaultInjector();

}  // namespace platform
