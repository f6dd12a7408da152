// The platform calls on a fresh simulated bus, with the call log on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/call_log.h"
#include "platform/fault_injection.h"
#include "platform/hidbus.h"
#include "platform/sim/sim_bus.h"
#include "platform/win32.h"

// Puts one fresh bus behind the platform calls, both as the device bus and as the fault injector,
// and logs the calls. The platform is given pointers to members, so TearDown takes them back
// before the members are destroyed. A derived SetUp must run this one first, since its handles are
// numbered from the selection of the bus.
class SimPlatformTest : public testing::Test {
protected:
    void SetUp() override {
        platform::SetHidBus(&bus);
        platform::SetFaultInjector(&bus);
        platform::SetCallLog(&log);
    }
    void TearDown() override {
        platform::SetCallLog(nullptr);
        platform::SetFaultInjector(nullptr);
        platform::SetHidBus(nullptr);
    }

    // The formatted lines since the last look.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& r : log.Take()) lines.push_back(r.Format());
        return lines;
    }
    // Unlike Lines(), this leaves the records in the log; an empty log gives an empty string.
    std::string LastLine() { return log.Records().empty() ? std::string() : log.Records().back().Format(); }

    HANDLE OpenDevice(const std::string& path, DWORD flags = 0) {
        return CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, flags, nullptr);
    }
    HANDLE ManualEvent(bool signalled) { return CreateEventA(nullptr, TRUE, signalled ? TRUE : FALSE, nullptr); }

    sim::SimBus bus;
    platform::CallLog log;
};
