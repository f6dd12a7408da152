// Device setup services over the selected bus: a set is a snapshot of the
// interfaces present when it was made.
#include <cstddef>
#include <cstring>

#include "platform/win32_emulation/call_text.h"
#include "platform/win32_emulation/objects.h"

using namespace platform;
using namespace platform::detail;

namespace {

// The HID device interface class, {4D1E55B2-F16F-11CF-88CB-001111000030}.
constexpr GUID kHidInterfaceClass = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
constexpr DWORD kInterfaceActive = 0x1;  // SPINT_ACTIVE
// Path lengths are counted from here and not from sizeof, because sizeof also covers the first
// path character and may include tail padding.
constexpr std::size_t kPathOffset = offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath);

// Comparing bytes is enough because a GUID is 16 bytes with no padding between its fields.
bool SameGuid(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The member an interface record names: the enumeration stores its index + 1
// in Reserved, as the real API keeps its own reference there.
const std::string* MemberOf(const InfoSet& set, const SP_DEVICE_INTERFACE_DATA* data) {
    // Zero has to be refused before the subtraction, which would otherwise wrap to a huge index.
    // In a set of 3 paths the accepted values are 1 to 3. The pointer returned refers into the
    // set, so it lasts no longer than the set does.
    if (data->Reserved == 0 || data->Reserved > set.paths.size()) return nullptr;
    return &set.paths[data->Reserved - 1];
}

// The detail call itself; the exported function logs around it.
BOOL Detail(HDEVINFO setHandle, PSP_DEVICE_INTERFACE_DATA data, PSP_DEVICE_INTERFACE_DETAIL_DATA_A detail,
            DWORD size, PDWORD required, PSP_DEVINFO_DATA devinfo, bool& wroteRequired) {
    const InfoSet* set = Find<InfoSet>(setHandle);
    if (!set) return Failed(ERROR_INVALID_HANDLE);
    if (!data || data->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA)) return Failed(ERROR_INVALID_USER_BUFFER);
    const std::string* path = MemberOf(*set, data);
    if (!path) return Failed(ERROR_INVALID_PARAMETER);
    // The devinfo record is optional, but a wrong size is refused here, before anything has been
    // written to the caller's memory.
    if (devinfo && devinfo->cbSize != sizeof(SP_DEVINFO_DATA)) return Failed(ERROR_INVALID_USER_BUFFER);

    // The short circuit means that a call without a detail buffer, which only asks for the size,
    // does not take this exit. A call that does leaves *required unwritten.
    if (detail && Fails(HidCall::Detail, *path)) return Failed(ERROR_GEN_FAILURE);
    // Header, path and terminating zero: with an offset of 4, a path of 60 characters needs 65
    // bytes.
    const DWORD needed = static_cast<DWORD>(kPathOffset + path->size() + 1);
    // Stored ahead of the buffer checks, so that a call with no buffer or a short one still learns
    // the size to allocate. The flag tells the exported function that *required now holds a value
    // it may log.
    if (required) {
        *required = needed;
        wroteRequired = true;
    }
    // No buffer and size 0 is the normal first call of two: it ends in ERROR_INSUFFICIENT_BUFFER
    // although nothing is wrong, and the caller allocates and calls again. No buffer with a size
    // other than 0 contradicts itself.
    if (!detail) {
        if (size != 0) return Failed(ERROR_INVALID_USER_BUFFER);
        return Failed(ERROR_INSUFFICIENT_BUFFER);
    }
    // cbSize is read only from a buffer that holds it.
    if (size < kPathOffset + 1) return Failed(ERROR_INVALID_USER_BUFFER);
    // cbSize is the size of the fixed structure, not of the whole buffer, which is passed
    // separately in size.
    if (detail->cbSize != sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A)) return Failed(ERROR_INVALID_USER_BUFFER);
    if (size < needed) return Failed(ERROR_INSUFFICIENT_BUFFER);
    // The copy is addressed from the start of the buffer because DevicePath is declared much
    // shorter than the text it receives. The extra byte is the terminator.
    std::memcpy(reinterpret_cast<char*>(detail) + kPathOffset, path->c_str(), path->size() + 1);
    // Filled on success only. DevInst repeats the record's index + 1, so it tells members of one
    // set apart.
    if (devinfo) {
        devinfo->ClassGuid = kHidInterfaceClass;
        devinfo->DevInst = static_cast<DWORD>(data->Reserved);
    }
    return TRUE;
}

}  // namespace

void HidD_GetHidGuid(LPGUID HidGuid) {
    // A null pointer is skipped, and the log below takes the GUID from the constant, so it does
    // not read through the pointer either.
    if (HidGuid) *HidGuid = kHidInterfaceClass;
    if (Logging()) Log("HidD_GetHidGuid", {OutText(HidGuid)}, GuidText(&kHidInterfaceClass));
}

// Enumerator and hwndParent are logged but select nothing. A class other than HID, or a call
// without DIGCF_DEVICEINTERFACE, still gives a valid handle, to an empty set, and the caller finds
// that out from the first enumeration. Each handle is to be given back through
// SetupDiDestroyDeviceInfoList.
HDEVINFO SetupDiGetClassDevsA(const GUID* ClassGuid, PCSTR Enumerator, HWND hwndParent, DWORD Flags) {
    HDEVINFO result = INVALID_HANDLE_VALUE;
    if (!ClassGuid) {
        SetError(ERROR_INVALID_PARAMETER);
    } else if (Fails(HidCall::List)) {
        SetError(ERROR_GEN_FAILURE);
    } else {
        InfoSet set;
        // Only the HID interface class has members here; every member is present.
        HidBus* bus = Platform().bus;
        if (bus && (Flags & DIGCF_DEVICEINTERFACE) && SameGuid(*ClassGuid, kHidInterfaceClass))
            set.paths = bus->ListInterfaces();
        result = HandleOf(AddObject(std::move(set)));
    }
    if (Logging())
        Log("SetupDiGetClassDevsA",
            {GuidText(ClassGuid), PlainText(Enumerator), HandleText(hwndParent), HexText(Flags)}, HandleText(result));
    return result;
}

BOOL SetupDiEnumDeviceInterfaces(HDEVINFO DeviceInfoSet, PSP_DEVINFO_DATA DeviceInfoData,
                                 const GUID* InterfaceClassGuid, DWORD MemberIndex,
                                 PSP_DEVICE_INTERFACE_DATA DeviceInterfaceData) {
    const std::string ifd =
        SizedText("ifd", DeviceInterfaceData, DeviceInterfaceData ? DeviceInterfaceData->cbSize : 0);
    const InfoSet* set = Find<InfoSet>(DeviceInfoSet);
    BOOL result = FALSE;
    if (!set) {
        SetError(ERROR_INVALID_HANDLE);
    } else if (!InterfaceClassGuid) {
        SetError(ERROR_INVALID_PARAMETER);
    } else if (!DeviceInterfaceData || DeviceInterfaceData->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA)) {
        SetError(ERROR_INVALID_USER_BUFFER);
    } else {
        // A class that is not HID counts as past the end, even at index 0. The next line indexes
        // the paths only when this is true and otherwise passes an empty name.
        const bool exists = MemberIndex < set->paths.size() && SameGuid(*InterfaceClassGuid, kHidInterfaceClass);
        if (Fails(HidCall::Enumerate, exists ? set->paths[MemberIndex] : std::string())) {
            SetError(ERROR_GEN_FAILURE);
        } else if (!exists) {
            // This error is how a caller's loop ends: with 2 paths, indexes 0 and 1 succeed and
            // index 2 stops it.
            SetError(ERROR_NO_MORE_ITEMS);
        } else {
            DeviceInterfaceData->InterfaceClassGuid = *InterfaceClassGuid;
            DeviceInterfaceData->Flags = kInterfaceActive;
            // MemberOf undoes the + 1. The record carries a position and no path, so it has
            // meaning only together with the set it was enumerated from.
            DeviceInterfaceData->Reserved = MemberIndex + 1;
            result = TRUE;
        }
    }
    if (Logging())
        Log("SetupDiEnumDeviceInterfaces",
            {HandleText(DeviceInfoSet),
             SizedText("devinfo", DeviceInfoData, DeviceInfoData ? DeviceInfoData->cbSize : 0),
             GuidText(InterfaceClassGuid), DecText(MemberIndex), ifd},
            BoolText(result));
    return result;
}

BOOL SetupDiGetDeviceInterfaceDetailA(HDEVINFO DeviceInfoSet, PSP_DEVICE_INTERFACE_DATA DeviceInterfaceData,
                                      PSP_DEVICE_INTERFACE_DETAIL_DATA_A DeviceInterfaceDetailData,
                                      DWORD DeviceInterfaceDetailDataSize, PDWORD RequiredSize,
                                      PSP_DEVINFO_DATA DeviceInfoData) {
    // Rendered before Detail runs, so the log shows the arguments as they came in.
    std::vector<std::string> args;
    if (Logging()) {
        // The detail record's cbSize is shown only when the buffer holds it.
        const bool sized = DeviceInterfaceDetailData && DeviceInterfaceDetailDataSize >= kPathOffset;
        args = {HandleText(DeviceInfoSet),
                SizedText("ifd", DeviceInterfaceData, DeviceInterfaceData ? DeviceInterfaceData->cbSize : 0),
                sized ? SizedText("detail", DeviceInterfaceDetailData, DeviceInterfaceDetailData->cbSize)
                      : OutText(DeviceInterfaceDetailData),
                DecText(DeviceInterfaceDetailDataSize), OutText(RequiredSize),
                SizedText("devinfo", DeviceInfoData, DeviceInfoData ? DeviceInfoData->cbSize : 0)};
    }
    bool wroteRequired = false;
    const BOOL result = Detail(DeviceInfoSet, DeviceInterfaceData, DeviceInterfaceDetailData,
                               DeviceInterfaceDetailDataSize, RequiredSize, DeviceInfoData, wroteRequired);
    if (Logging()) {
        std::string text = BoolText(result);
        std::string filled;
        // RequiredSize may be null or not yet written when Detail fails early, hence the flag. A
        // successful call that asked for both logs in the form "(required 65, path ...)".
        if (wroteRequired) filled = "required " + DecText(*RequiredSize);
        if (result) filled += std::string(filled.empty() ? "" : ", ") + "path " + DeviceInterfaceDetailData->DevicePath;
        if (!filled.empty()) text += " (" + filled + ")";
        Log("SetupDiGetDeviceInterfaceDetailA", std::move(args), std::move(text));
    }
    return result;
}

BOOL SetupDiDestroyDeviceInfoList(HDEVINFO DeviceInfoSet) {
    // Once the set is released, records enumerated from it can no longer be resolved, since Detail
    // looks the set up first.
    const BOOL result = Release<InfoSet>(DeviceInfoSet) ? TRUE : Failed(ERROR_INVALID_HANDLE);
    if (Logging()) Log("SetupDiDestroyDeviceInfoList", {HandleText(DeviceInfoSet)}, BoolText(result));
    return result;
}
