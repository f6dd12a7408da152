// The search for the Wii Remote among the HID interfaces present: each is
// opened in enumeration order and asked for its IDs; the first remote stays
// open, is opened a second time for overlapped reads and made ready.
#include <algorithm>
#include <cstring>

#include "monitor/frmMain.h"

namespace {

constexpr USHORT kRemoteVendor = 0x057E;   // 1406
constexpr USHORT kRemoteProduct = 0x0306;  // 774
constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD kShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;

// Fetches the path of the member at memberIndex into devicePath; false when
// the enumeration has no such member.
bool ReadMemberPath(frmMain& f, const GUID& interfaceClassGuid, std::int32_t memberIndex) {
    f.interfaceData.cbSize = sizeof(SP_DEVICE_INTERFACE_DATA);
    f.lastApiResult = SetupDiEnumDeviceInterfaces(f.hidInfoSet, nullptr, &interfaceClassGuid,
                                                  static_cast<DWORD>(memberIndex), &f.interfaceData);
    if (f.lastApiResult == 0) return false;

    // The size query fails by design (no buffer) and still gives the size.
    DWORD required = static_cast<DWORD>(f.requiredSize);
    f.lastApiResult = SetupDiGetDeviceInterfaceDetailA(f.hidInfoSet, &f.interfaceData, nullptr, 0, &required, nullptr);
    f.requiredSize = static_cast<std::int32_t>(required);
    f.detailSize = f.requiredSize;

    // requiredSize + 1 bytes, but never fewer than the cbSize copied in: a
    // query that gave no size then yields an empty path, which opens nothing.
    f.detailHeader.cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
    const std::size_t size = static_cast<std::size_t>(std::max(f.requiredSize, 0)) + 1;
    f.detailBuffer.assign(std::max(size, sizeof f.detailHeader.cbSize), 0);
    std::memcpy(f.detailBuffer.data(), &f.detailHeader.cbSize, sizeof f.detailHeader.cbSize);

    required = static_cast<DWORD>(f.requiredSize);
    f.lastApiResult = SetupDiGetDeviceInterfaceDetailA(
        f.hidInfoSet, &f.interfaceData, reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA_A>(f.detailBuffer.data()),
        static_cast<DWORD>(f.detailSize), &required, nullptr);
    f.requiredSize = static_cast<std::int32_t>(required);

    constexpr std::size_t kPathStart = offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath);
    const auto first =
        f.detailBuffer.begin() + static_cast<std::ptrdiff_t>(std::min(kPathStart, f.detailBuffer.size()));
    f.devicePath.assign(first, std::find(first, f.detailBuffer.end(), std::uint8_t{0}));
    return true;
}

// Opens devicePath into syncHandle and keeps it when it is the remote;
// closes it at once otherwise. Sets deviceOpen accordingly.
void OpenAndIdentify(frmMain& f) {
    f.syncHandle = CreateFileA(f.devicePath.c_str(), kReadWrite, kShareReadWrite, &f.handleSecurity, OPEN_EXISTING, 0,
                               nullptr);
    if (f.syncHandle == INVALID_HANDLE_VALUE) return;  // not openable: no query, nothing to close

    f.hidAttributes.Size = sizeof(HIDD_ATTRIBUTES);
    f.lastApiResult = HidD_GetAttributes(f.syncHandle, &f.hidAttributes);
    if (f.lastApiResult != 0 && f.hidAttributes.VendorID == kRemoteVendor &&
        f.hidAttributes.ProductID == kRemoteProduct) {
        f.deviceOpen = -1;
        return;
    }
    f.deviceOpen = 0;
    f.lastApiResult = CloseHandle(f.syncHandle);
    f.syncHandle = INVALID_HANDLE_VALUE;
}

}  // namespace

std::int16_t frmMain::FindTheHid() {
    std::int16_t result = 0;
    enumerationDone = 0;
    deviceOpen = 0;
    handleSecurity.nLength = sizeof(SECURITY_ATTRIBUTES);
    handleSecurity.lpSecurityDescriptor = nullptr;
    handleSecurity.bInheritHandle = kTrue;

    GUID interfaceClassGuid{};
    HidD_GetHidGuid(&interfaceClassGuid);
    hidInfoSet = SetupDiGetClassDevsA(&interfaceClassGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);

    std::int32_t memberIndex = 0;
    do {
        if (ReadMemberPath(*this, interfaceClassGuid, memberIndex))
            OpenAndIdentify(*this);
        else
            enumerationDone = -1;
        ++memberIndex;
    } while (enumerationDone == 0 && deviceOpen == 0);

    // Destroyed after every search, before anything else is done with the remote.
    lastApiResult = SetupDiDestroyDeviceInfoList(hidInfoSet);

    if (deviceOpen != 0) {
        result = -1;
        QueryDeviceCaps();
        asyncHandle = CreateFileA(devicePath.c_str(), kReadWrite, kShareReadWrite, &handleSecurity, OPEN_EXISTING,
                                  FILE_FLAG_OVERLAPPED, nullptr);
        PrepareOverlappedRead();
    }
    return result;
}
