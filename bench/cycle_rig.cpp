/*
 * Puts the monitor window on a simulated bus inside a scratch directory, ready for measured
 * cycles. The directory is entered before the window is built and removed after it is destroyed,
 * so a recording file is closed before its folder goes.
 */
#include "bench/cycle_rig.h"

#include <unistd.h>

#include "platform/hidbus.h"

namespace bench {

TempWorkDir::TempWorkDir() {
    previous_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() / ("accelmon-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
}

TempWorkDir::~TempWorkDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ignored);
}

std::vector<std::uint8_t> MovingReport(std::uint64_t cycle) {
    // Byte 3 y, 4 x, 5 z, each swinging a few counts around rest (z at 1 g).
    const auto swing = static_cast<std::uint8_t>(cycle % 8);
    std::vector<std::uint8_t> report(22, 0);
    report[0] = 0x31;
    // Over cycles 0 to 7, y climbs 124 to 131, x falls 131 to 124 and z climbs 154 to 161.
    report[3] = static_cast<std::uint8_t>(124 + swing);
    report[4] = static_cast<std::uint8_t>(131 - swing);
    report[5] = static_cast<std::uint8_t>(154 + swing);
    return report;
}

CycleRig::CycleRig() {
    platform::SetHidBus(&bus);
    remote = bus.Plug(sim::WiiRemote()).path;
}

CycleRig::~CycleRig() { platform::SetHidBus(nullptr); }

bool CycleRig::Open() {
    frm.Form().Load();
    frm.cmdContinuous.Click();
    frm.save.Click();
    Cycle(0);
    return StillOpen();
}

}  // namespace bench
