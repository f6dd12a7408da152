// The resources linked into accelmon.exe: the version, the icon of the
// program file and of the window, the background picture and the manifest.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/win32/text_codec.h"

namespace {

// The program as built; the test reads it as data, without running it.
const std::wstring kProgram = rtwin::Widen(ACCELMON_PROGRAM_PATH);

class ProgramResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        // Mapped as data, the program's code does not run and its imports are not loaded, yet the
        // resource functions accept the handle.
        module = LoadLibraryExW(kProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << ACCELMON_PROGRAM_PATH;
    }
    void TearDown() override {
        // TearDown runs even when the assertion in SetUp has failed, so the handle can be null
        // here.
        if (module != nullptr) FreeLibrary(module);
    }
    // Returns a copy of the resource's bytes, or an empty vector when the resource is not found.
    // The locked memory belongs to the module and needs no release.
    std::vector<std::uint8_t> Resource(const wchar_t* name, const wchar_t* type) const {
        HRSRC found = FindResourceW(module, name, type);
        if (found == nullptr) return {};
        const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
        return std::vector<std::uint8_t>(bytes, bytes + SizeofResource(module, found));
    }

    HMODULE module = nullptr;
};

TEST_F(ProgramResourcesTest, FileAndProductVersionAre1000) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(kProgram.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<std::uint8_t> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(kProgram.c_str(), 0, size, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The returned pointer leads into `info`, so that buffer must stay alive and unchanged while
    // `fixed` and `text` are read.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Each half packs two 16-bit numbers, the higher first: 0x00010000 is 1.0 and the low half 0
    // is 0.0, together 1.0.0.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000u);
    wchar_t* text = nullptr;
    // The key names the string table by language and code page: 0409 is US English, 04B0 is 1200,
    // Unicode.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\ProductVersion",
                               reinterpret_cast<void**>(&text), &length));
    EXPECT_STREQ(text, L"1.0.0.0");
}

// The icon group: 32 x 32 in 2 colours, 32 x 32 and 16 x 16 in 16 colours.
TEST_F(ProgramResourcesTest, IconHoldsItsThreeImages) {
    const std::vector<std::uint8_t> group = Resource(L"ACCELMON", reinterpret_cast<LPCWSTR>(RT_GROUP_ICON));
    ASSERT_GE(group.size(), 6u);
    // The group starts with a 6-byte header whose last two bytes, low byte first, hold the number
    // of images.
    const unsigned count = group[4] | (group[5] << 8);
    ASSERT_EQ(count, 3u);
    // An entry takes 14 bytes in a resource, not the 16 of an .ico file, because it ends in a
    // 2-byte icon id instead of a 4-byte file offset. Three images give 6 + 42 = 48 bytes.
    ASSERT_EQ(group.size(), 6u + 14u * count);
    std::vector<std::string> images;
    for (unsigned i = 0; i < count; ++i) {
        const std::uint8_t* entry = &group[6 + 14 * i];
        // Bytes 0 and 1 of an entry are width and height, bytes 6 and 7 the bits per pixel: 1 bit
        // means 2 colours, 4 bits mean 16.
        const unsigned bits = entry[6] | (entry[7] << 8);
        images.push_back(std::to_string(entry[0]) + "x" + std::to_string(entry[1]) + "x" + std::to_string(bits));
    }
    EXPECT_EQ(images, (std::vector<std::string>{"32x32x1", "32x32x4", "16x16x4"}));
}

TEST_F(ProgramResourcesTest, BackgroundIs626PixelsSquare) {
    // With zero for both sizes and no LR_DEFAULTSIZE, the bitmap keeps its stored size, which is
    // what the test measures.
    auto picture = static_cast<HBITMAP>(LoadImageW(module, L"BACKGROUND", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(picture, nullptr);
    BITMAP info{};
    GetObjectW(picture, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 626);
    EXPECT_EQ(info.bmHeight, 626);
    DeleteObject(picture);
}

TEST_F(ProgramResourcesTest, ManifestAsksForNoElevation) {
    // Id 1 is where Windows looks for a program's own manifest. If it is missing, the text is
    // empty and the search below fails the test.
    const std::vector<std::uint8_t> manifest = Resource(MAKEINTRESOURCEW(1), reinterpret_cast<LPCWSTR>(RT_MANIFEST));
    const std::string text(manifest.begin(), manifest.end());
    EXPECT_NE(text.find("level=\"asInvoker\""), std::string::npos);
}

}  // namespace
