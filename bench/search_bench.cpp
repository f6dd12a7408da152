// The device search over the interfaces present on the simulated bus: all of
// them other devices, or the remote as the last one.
#include <benchmark/benchmark.h>

#include "monitor/frmMain.h"
#include "platform/hidbus.h"
#include "platform/sim/sim_bus.h"

namespace {

// A keyboard-like device: another vendor and product, small reports.
void PlugOthers(sim::SimBus& bus, int count) {
    for (int i = 0; i < count; ++i) bus.Plug(sim::DeviceWithLengths(0x046D, 0xC52B, 8, 8));
}

void BM_SearchWithoutRemote(benchmark::State& state) {
    sim::SimBus bus;
    platform::SetHidBus(&bus);
    PlugOthers(bus, static_cast<int>(state.range(0)));
    {
        frmMain frm;
        for (auto _ : state) benchmark::DoNotOptimize(frm.FindTheHid());
        if (bus.OpenHandleCount() != 0) state.SkipWithError("a search left a handle open");
    }
    platform::SetHidBus(nullptr);
    state.counters["interfaces"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SearchWithoutRemote)->Arg(1)->Arg(8)->Arg(32)->Arg(128);

// The remote found as the 32nd interface, opened twice and made ready; each
// iteration also closes its two handles so the next search starts alike.
void BM_SearchRemoteLastOf32(benchmark::State& state) {
    sim::SimBus bus;
    platform::SetHidBus(&bus);
    PlugOthers(bus, 31);
    bus.Plug(sim::WiiRemote());
    {
        frmMain frm;
        for (auto _ : state) {
            if (frm.FindTheHid() == 0) {
                state.SkipWithError("the remote was not found");
                break;
            }
            CloseHandle(frm.syncHandle);
            CloseHandle(frm.asyncHandle);
            frm.syncHandle = frm.asyncHandle = INVALID_HANDLE_VALUE;
            frm.deviceOpen = 0;
        }
        if (bus.OpenHandleCount() != 0) state.SkipWithError("a handle stayed open");
    }
    platform::SetHidBus(nullptr);
}
BENCHMARK(BM_SearchRemoteLastOf32);

}  // namespace
