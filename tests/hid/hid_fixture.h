// The window object on a fresh simulated bus, with the call log on, for the
// device methods.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "monitor/frmMain.h"
#include "platform/call_log.h"
#include "platform/hidbus.h"
#include "platform/sim/sim_bus.h"

class HidTest : public testing::Test {
public:  // the helpers are used by table rows too
    void SetUp() override {
        platform::SetHidBus(&bus);
        platform::SetCallLog(&log);
        frm = std::make_unique<frmMain>();
        frm->Form().Load();
    }
    void TearDown() override {
        frm.reset();
        platform::SetCallLog(nullptr);
        platform::SetHidBus(nullptr);
    }

    // The names of the calls since the last look.
    std::vector<std::string> Calls() {
        std::vector<std::string> names;
        for (const auto& r : log.Take()) names.push_back(r.name);
        return names;
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& r : log.Take()) lines.push_back(r.Format());
        return lines;
    }
    // Runs one sampling cycle (the timer started on the first call).
    void Cycle() {
        if (!frm->tmrContinuousDataCollect.Enabled()) frm->cmdContinuous.Click();
        frm->tmrContinuousDataCollect.Fire();
    }
    // A cycle whose read finds no report: the device is given up.
    void LoseDevice() {
        Cycle();
        ASSERT_EQ(frm->deviceOpen, 0);
    }
    static long Count(const std::vector<std::string>& calls, const std::string& name) {
        return static_cast<long>(std::count(calls.begin(), calls.end(), name));
    }
    // The paths of the CreateFileA calls since the last look.
    std::vector<std::string> OpenedPaths() {
        std::vector<std::string> paths;
        for (const auto& r : log.Take())
            if (r.name == "CreateFileA") paths.push_back(r.args[0]);
        return paths;
    }

    static std::string SecurityText() { return "sa(" + std::to_string(sizeof(SECURITY_ATTRIBUTES)) + ",0,-1)"; }

    sim::SimBus bus;
    platform::CallLog log;
    std::unique_ptr<frmMain> frm;
};
