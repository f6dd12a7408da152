// A test that runs in a fresh directory of its own, for the files it writes:
// made empty on construction, the current directory while it lives, removed
// afterwards. Its name carries the test's name and is new at every
// construction, so runs of the same test at the same time (two builds, two
// checkouts) never share a directory or remove each other's.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

class ScratchDirectory {
public:
    ScratchDirectory() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "accelmon-" + std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised tests are named "Suite/Test/0"
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        // create_directory makes no directory that is there already.
        for (auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();; ++stamp) {
            dir_ = base / (name + "-" + std::to_string(stamp));
            if (std::filesystem::create_directory(dir_)) break;
        }
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    ~ScratchDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_, previous_;
};
