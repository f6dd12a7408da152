// The device setup calls: a snapshot of the present interfaces, enumerated
// and detailed under the real API's contract.
#include <cstddef>
#include <cstring>

#include "sim_platform.h"

namespace {

constexpr DWORD kFlags = DIGCF_PRESENT | DIGCF_DEVICEINTERFACE;
// Needed sizes are counted from where the path starts. sizeof the record would be wrong for this,
// as it includes the first path character and may include padding.
constexpr std::size_t kPathOffset = offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath);

// A test plugs its devices first, then takes a list with List() and walks it with Paths() or picks
// one record with Member(). The order matters, since a list shows the devices present when it was
// made. The same class GUID goes to the listing and the enumeration, so SetUp fetches it before
// either can run.
class SetupApiTest : public SimPlatformTest {
protected:
    void SetUp() override {
        SimPlatformTest::SetUp();
        HidD_GetHidGuid(&guid);
    }
    HDEVINFO List() { return SetupDiGetClassDevsA(&guid, nullptr, nullptr, kFlags); }
    // The paths a full enumeration of `set` gives.
    std::vector<std::string> Paths(HDEVINFO set) {
        std::vector<std::string> paths;
        SP_DEVICE_INTERFACE_DATA ifd{};
        ifd.cbSize = sizeof ifd;
        for (DWORD i = 0; SetupDiEnumDeviceInterfaces(set, nullptr, &guid, i, &ifd); ++i) {
            DWORD required = 0;
            // This call returns FALSE even when it works as meant, so only the size it gives is
            // used.
            SetupDiGetDeviceInterfaceDetailA(set, &ifd, nullptr, 0, &required, nullptr);
            std::vector<char> buffer(required);
            auto* detail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA_A>(buffer.data());
            // The fixed size of the record type, not the size of the buffer, which is passed
            // separately.
            detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
            EXPECT_TRUE(SetupDiGetDeviceInterfaceDetailA(set, &ifd, detail, required, &required, nullptr));
            paths.emplace_back(detail->DevicePath);
        }
        EXPECT_EQ(GetLastError(), ERROR_NO_MORE_ITEMS);
        return paths;
    }
    // The interface record of member `index` of a fresh list.
    SP_DEVICE_INTERFACE_DATA Member(HDEVINFO set, DWORD index) {
        SP_DEVICE_INTERFACE_DATA ifd{};
        ifd.cbSize = sizeof ifd;
        EXPECT_TRUE(SetupDiEnumDeviceInterfaces(set, nullptr, &guid, index, &ifd));
        return ifd;
    }

    GUID guid{};
};

TEST_F(SetupApiTest, TheClassIsTheHidInterfaceClass) {
    const GUID hid = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
    EXPECT_EQ(std::memcmp(&guid, &hid, sizeof hid), 0);
}

TEST_F(SetupApiTest, ASetIsASnapshotInPlugOrder) {
    bus.Plug(sim::WiiRemote("b"));
    bus.Plug(sim::DeviceWithLengths(1, 2, 4, 4, "a"));
    bus.Plug(sim::WiiRemote());
    HDEVINFO set = List();
    bus.Plug(sim::WiiRemote("late"));
    bus.Unplug("b");
    // Unnamed devices are named by their plug number counted from zero, and named ones use up a
    // number too, so the third plug is hid2. The path of b can still be fetched after its unplug,
    // because the set keeps it.
    EXPECT_EQ(Paths(set), (std::vector<std::string>{"b", "a", "hid2"}));
    EXPECT_EQ(Paths(List()), (std::vector<std::string>{"a", "hid2", "late"}));
}

TEST_F(SetupApiTest, NoBusMeansNoInterfaces) {
    bus.Plug(sim::WiiRemote());
    platform::SetHidBus(nullptr);
    HDEVINFO set = List();
    // Having no bus is not an error of the listing: the caller gets a valid, empty set and learns
    // of it from the enumeration.
    EXPECT_NE(set, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(Paths(set).empty());
}

TEST_F(SetupApiTest, EnumerationChecksItsRecordAndEndsWithNoMoreItems) {
    bus.Plug(sim::WiiRemote());
    HDEVINFO set = List();
    SP_DEVICE_INTERFACE_DATA ifd{};
    // Index 0 exists, so only the size, one byte short, can be the reason for the refusal.
    ifd.cbSize = sizeof ifd - 1;
    EXPECT_FALSE(SetupDiEnumDeviceInterfaces(set, nullptr, &guid, 0, &ifd));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_USER_BUFFER);
    ifd.cbSize = sizeof ifd;
    // One past the only member.
    EXPECT_FALSE(SetupDiEnumDeviceInterfaces(set, nullptr, &guid, 1, &ifd));
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_ITEMS);
    EXPECT_FALSE(SetupDiEnumDeviceInterfaces(INVALID_HANDLE_VALUE, nullptr, &guid, 0, &ifd));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_TRUE(SetupDiDestroyDeviceInfoList(set));
    EXPECT_FALSE(SetupDiEnumDeviceInterfaces(set, nullptr, &guid, 0, &ifd));
    EXPECT_FALSE(SetupDiDestroyDeviceInfoList(set));
}

TEST_F(SetupApiTest, TheSizeQueryFailsAndGivesTheSizeOfHeaderPathAndZero) {
    bus.Plug(sim::WiiRemote("\\\\?\\hid#vid_057e"));
    HDEVINFO set = List();
    SP_DEVICE_INTERFACE_DATA ifd = Member(set, 0);
    DWORD required = 0;
    EXPECT_FALSE(SetupDiGetDeviceInterfaceDetailA(set, &ifd, nullptr, 0, &required, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // Without its escapes the path has 16 characters, 4 up to the third backslash and 12 after it;
    // the 1 is for the closing zero.
    EXPECT_EQ(required, kPathOffset + 16 + 1);
}

TEST_F(SetupApiTest, TheDetailIsWrittenFromThePathOffsetAndNeverPastTheSizeGiven) {
    bus.Plug(sim::WiiRemote("hid-path"));
    HDEVINFO set = List();
    SP_DEVICE_INTERFACE_DATA ifd = Member(set, 0);
    // Eight characters of path and the closing zero.
    const DWORD needed = kPathOffset + 9;
    // Eight bytes more than needed, filled with a marker, so that a write past the given size
    // would show.
    std::vector<std::uint8_t> buffer(needed + 8, 0xEE);
    const DWORD cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
    std::memcpy(buffer.data(), &cbSize, 4);
    auto* detail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA_A>(buffer.data());
    DWORD required = 0;

    // One byte short: refused, nothing written.
    EXPECT_FALSE(SetupDiGetDeviceInterfaceDetailA(set, &ifd, detail, needed - 1, &required, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(required, needed);
    EXPECT_EQ(buffer[kPathOffset], 0xEE);

    ASSERT_TRUE(SetupDiGetDeviceInterfaceDetailA(set, &ifd, detail, needed, &required, nullptr));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&buffer[kPathOffset])), "hid-path");
    EXPECT_EQ(buffer[needed], 0xEE);
    EXPECT_EQ(std::memcmp(buffer.data(), &cbSize, 4), 0);
}

TEST_F(SetupApiTest, TheDetailRecordMustCarryItsOwnSize) {
    bus.Plug(sim::WiiRemote());
    HDEVINFO set = List();
    SP_DEVICE_INTERFACE_DATA ifd = Member(set, 0);
    std::vector<std::uint8_t> buffer(64, 0);
    auto* detail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA_A>(buffer.data());
    // The buffer of 64 bytes is ample, so the refusal comes from this value alone.
    detail->cbSize = 1;
    EXPECT_FALSE(SetupDiGetDeviceInterfaceDetailA(set, &ifd, detail, 64, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_USER_BUFFER);
    // A size that does not even hold cbSize is refused without reading it.
    EXPECT_FALSE(SetupDiGetDeviceInterfaceDetailA(set, &ifd, detail, 3, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_USER_BUFFER);
}

TEST_F(SetupApiTest, FaultsFailTheCallOfTheirKind) {
    bus.Plug(sim::WiiRemote("r0"));
    bus.Plug(sim::WiiRemote("r1"));

    bus.Fault(sim::Call::List);
    EXPECT_EQ(List(), INVALID_HANDLE_VALUE);
    // The fault was used up by one call, so the same listing now works.
    HDEVINFO set = List();
    EXPECT_NE(set, INVALID_HANDLE_VALUE);

    // A fault bound to a device fails the enumeration at that device's index only.
    bus.Fault(sim::Call::Enumerate, 1, "r1");
    SP_DEVICE_INTERFACE_DATA ifd{};
    ifd.cbSize = sizeof ifd;
    // Index 0 belongs to r0 and neither meets nor uses up the fault. The first try at index 1
    // does, and the second succeeds and fills the record used below.
    EXPECT_TRUE(SetupDiEnumDeviceInterfaces(set, nullptr, &guid, 0, &ifd));
    EXPECT_FALSE(SetupDiEnumDeviceInterfaces(set, nullptr, &guid, 1, &ifd));
    EXPECT_TRUE(SetupDiEnumDeviceInterfaces(set, nullptr, &guid, 1, &ifd));

    // The detail fault hits the call with a buffer, which then writes nothing.
    bus.Fault(sim::Call::Detail);
    DWORD required = 0;
    // The size query passes and leaves the fault for the call with the buffer.
    SetupDiGetDeviceInterfaceDetailA(set, &ifd, nullptr, 0, &required, nullptr);
    std::vector<std::uint8_t> buffer(required, 0);
    const DWORD cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
    std::memcpy(buffer.data(), &cbSize, 4);
    DWORD after = 0;
    auto* detail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA_A>(buffer.data());
    EXPECT_FALSE(SetupDiGetDeviceInterfaceDetailA(set, &ifd, detail, required, &after, nullptr));
    // The failed call leaves the size output alone too.
    EXPECT_EQ(after, 0u);
    EXPECT_EQ(buffer[kPathOffset], 0);
    // Each of the three faults was met by a call, so none is left over.
    EXPECT_EQ(bus.PendingFaults(), 0u);
}

}  // namespace
