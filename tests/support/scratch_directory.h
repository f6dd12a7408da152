// A test that runs in a fresh directory of its own, for the files it writes:
// made empty on construction, the current directory while it lives, removed
// afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
