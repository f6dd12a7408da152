// The window on the simulated bus with the remote open and recording on: the
// state every cycle benchmark starts from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "monitor/frmMain.h"
#include "platform/sim/sim_bus.h"

namespace bench {

// A directory of its own for data.csv, made the current directory for the
// rig's life and removed afterwards.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

private:
    std::filesystem::path dir_, previous_;
};

// Reports that move every axis from one cycle to the next, so each cycle
// changes the labels, the list and both markers, as a moving remote does.
std::vector<std::uint8_t> MovingReport(std::uint64_t cycle);

class CycleRig {
public:
    // The bus is selected, the remote plugged; the window is created and a
    // view may be attached before Open() runs its Load event.
    CycleRig();
    ~CycleRig();
    CycleRig(const CycleRig&) = delete;
    CycleRig& operator=(const CycleRig&) = delete;

    // Load, Start, recording on, and one tick that finds and opens the remote.
    // False when the remote did not open.
    bool Open();
    // One sampling cycle with one report waiting.
    void Cycle(std::uint64_t n) {
        bus.QueueReport(remote, MovingReport(n));
        frm.tmrContinuousDataCollect.Fire();
    }
    bool StillOpen() const { return frm.deviceOpen != 0 && frm.recordState == -1 && !frm.Form().Failed(); }

    TempWorkDir dir;
    sim::SimBus bus;
    frmMain frm;
    std::string remote;
};

}  // namespace bench
