// One sampling cycle without a view: request, write, read, decode, display
// in the runtime's model, and one CSV record.
#include <benchmark/benchmark.h>

#include "bench/cycle_rig.h"

namespace {

void BM_CycleHeadlessRecording(benchmark::State& state) {
    bench::CycleRig rig;
    if (!rig.Open()) {
        state.SkipWithError("the remote did not open");
        return;
    }
    std::uint64_t n = 1;
    for (auto _ : state) rig.Cycle(n++);
    if (!rig.StillOpen()) state.SkipWithError("the remote was given up or recording stopped");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CycleHeadlessRecording);

}  // namespace
