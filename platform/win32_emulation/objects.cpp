/*
 * Holds the one state that all emulated calls share: the selected bus, the table of numbered
 * objects and the pending reads. Calls add objects here and find them again by number, and
 * selecting a bus empties everything. Nothing is locked, so all use must stay on one thread.
 */
#include "platform/win32_emulation/objects.h"

#include "platform/live_objects.h"

namespace platform {
namespace detail {

State& Platform() {
    static State state;
    return state;
}

std::uintptr_t NumberOf(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

std::uintptr_t AddObject(Object object) {
    State& s = Platform();
    const std::uintptr_t n = s.nextNumber++;
    s.objects.emplace(n, std::move(object));
    return n;
}

bool Fails(HidCall call, const std::string& path) {
    FaultInjector* injector = CurrentFaultInjector();
    // The injector is asked last, so calls made without a bus do not reach it.
    return Platform().bus != nullptr && injector != nullptr && injector->FailsNext(call, path);
}

}  // namespace detail

void SetHidBus(HidBus* bus) {
    detail::State& s = detail::Platform();
    // Pending reads are dropped, not completed: their OVERLAPPED records are not written and their
    // events are not set.
    s.pending.clear();
    s.objects.clear();  // closes the connections of the bus before
    s.nextNumber = 1;
    s.bus = bus;
    detail::SetError(0);
}

HidBus* CurrentHidBus() { return detail::Platform().bus; }

LiveObjects CountLiveObjects() {
    const detail::State& s = detail::Platform();
    LiveObjects live;
    for (const auto& entry : s.objects) {
        const detail::Object& object = entry.second;
        if (std::holds_alternative<detail::DeviceObject>(object)) ++live.deviceHandles;
        else if (std::holds_alternative<detail::InfoSet>(object)) ++live.infoSets;
        else if (std::holds_alternative<detail::EventObject>(object)) ++live.events;
        else ++live.preparsedData;  // the one kind left
    }
    live.pendingReads = s.pending.size();
    return live;
}

}  // namespace platform
