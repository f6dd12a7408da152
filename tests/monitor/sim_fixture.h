// The window on the simulated bus, headless: a fixture for the tests of the
// sampling cycle, the read and the recording.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "monitor/frmMain.h"
#include "platform/call_log.h"
#include "platform/hidbus.h"
#include "platform/sim/sim_bus.h"

class SimWindowTest : public testing::Test {
protected:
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

// Runs a test in a fresh directory of its own, for the files it writes.
class ScratchDirectory {
public:
    ScratchDirectory() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("accelmon-" + std::string(info->test_suite_name()) + "-" + info->name());
        for (char& c : name_ = dir_.filename().string())
            if (c == '/') c = '_';
        dir_ = dir_.parent_path() / name_;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    ~ScratchDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_, previous_;
    std::string name_;
};
