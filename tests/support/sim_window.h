// The window object on a fresh simulated bus, headless, with the call log on:
// the fixture of the tests of the device methods, the sampling cycle, the
// read and the recording.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "monitor/frmMain.h"
#include "platform/call_log.h"
#include "platform/fault_injection.h"
#include "platform/hidbus.h"
#include "platform/sim/sim_bus.h"
#include "support/scratch_directory.h"

class SimWindowTest : public testing::Test {
public:  // the helpers are used by table rows too
    void SetUp() override {
        platform::SetHidBus(&bus);
        platform::SetFaultInjector(&bus);
        platform::SetCallLog(&log);
        frm = std::make_unique<frmMain>();
        frm->Form().Load();
    }
    void TearDown() override {
        frm.reset();
        platform::SetCallLog(nullptr);
        platform::SetFaultInjector(nullptr);
        platform::SetHidBus(nullptr);
    }

    void Start() { frm->cmdContinuous.Click(); }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) frm->tmrContinuousDataCollect.Fire();
    }
    // The names of the platform calls since the last look.
    std::vector<std::string> Calls() {
        std::vector<std::string> names;
        for (const auto& record : log.Take()) names.push_back(record.name);
        return names;
    }
    std::vector<platform::CallRecord> Records() { return log.Take(); }
    // The formatted calls since the last look.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& r : log.Take()) lines.push_back(r.Format());
        return lines;
    }
    // The paths of the CreateFileA calls since the last look.
    std::vector<std::string> OpenedPaths() {
        std::vector<std::string> paths;
        for (const auto& r : log.Take())
            if (r.name == "CreateFileA") paths.push_back(r.args[0]);
        return paths;
    }
    static long Count(const std::vector<std::string>& calls, const std::string& name) {
        return static_cast<long>(std::count(calls.begin(), calls.end(), name));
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
    static std::string SecurityText() { return "sa(" + std::to_string(sizeof(SECURITY_ATTRIBUTES)) + ",0,-1)"; }
    // Plugs the remote and queues reports on it.
    std::string PlugRemote() { return bus.Plug(sim::WiiRemote()).path; }
    void Report(const std::string& path, std::vector<std::uint8_t> bytes) { bus.QueueReport(path, std::move(bytes)); }
    static std::vector<std::uint8_t> Axes(std::uint8_t y, std::uint8_t x, std::uint8_t z) {
        std::vector<std::uint8_t> report(22, 0);
        report[0] = 0x31;
        report[3] = y;
        report[4] = x;
        report[5] = z;
        return report;
    }

    sim::SimBus bus;
    platform::CallLog log;
    std::unique_ptr<frmMain> frm;
};
