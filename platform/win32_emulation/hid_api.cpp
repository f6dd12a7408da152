// The HID library's queries over the selected bus.
#include "platform/win32_emulation/call_text.h"
#include "platform/win32_emulation/objects.h"

using namespace platform;
using namespace platform::detail;

namespace {

// Pads to four digits: 0x5AC becomes "0x5AC", then "5AC", then "05AC". A 16-bit value has at most
// four digits, so the subtraction cannot go below zero.
std::string Hex4(std::uint16_t v) {
    std::string text = HexText(v).substr(2);
    return std::string(4 - text.size(), '0') + text;
}

BOOLEAN Attributes(HANDLE device, PHIDD_ATTRIBUTES attributes) {
    DeviceObject* d = Find<DeviceObject>(device);
    if (!d) return Failed(ERROR_INVALID_HANDLE);
    // The caller has to fill in Size before the call; it is compared for equality, so a larger
    // record is refused too.
    if (!attributes || attributes->Size != sizeof(HIDD_ATTRIBUTES)) return Failed(ERROR_INVALID_PARAMETER);
    if (Fails(HidCall::Attributes, d->path)) return Failed(ERROR_GEN_FAILURE);
    // Read into a local first, so a device that has gone leaves the caller's record untouched.
    HidIdentity id;
    if (!d->connection->Identity(id)) return Failed(ERROR_DEVICE_NOT_CONNECTED);
    attributes->VendorID = id.vendor;
    attributes->ProductID = id.product;
    attributes->VersionNumber = id.version;
    return TRUE;
}

// Each successful call makes a new object, which the caller gives back with
// HidD_FreePreparsedData. It holds copies of the lengths and the path, not the connection, so it
// stays usable after the device handle is closed.
BOOLEAN Preparsed(HANDLE device, PHIDP_PREPARSED_DATA* out) {
    DeviceObject* d = Find<DeviceObject>(device);
    if (!d) return Failed(ERROR_INVALID_HANDLE);
    if (!out) return Failed(ERROR_INVALID_PARAMETER);
    if (Fails(HidCall::Preparsed, d->path)) return Failed(ERROR_GEN_FAILURE);
    // Two failures are told apart: no result at all means the descriptor could not be read and
    // counts as a lost device, while a result without lengths is a descriptor that did not parse.
    const std::optional<DescriptorParse> parsed = ParseDescriptorOf(*d->connection);
    if (!parsed) return Failed(ERROR_DEVICE_NOT_CONNECTED);
    if (!parsed->lengths) return Failed(ERROR_GEN_FAILURE);
    // The pointer handed out is this number in disguise, not an address, so it must go back
    // through Find and never be dereferenced.
    const std::uintptr_t n = AddObject(PreparsedObject{*parsed->lengths, d->path});
    *out = reinterpret_cast<PHIDP_PREPARSED_DATA>(n);
    return TRUE;
}

// Failures are told by the status alone; unlike the HidD calls, this one leaves the last error as
// it was.
NTSTATUS Caps(PHIDP_PREPARSED_DATA preparsed, PHIDP_CAPS caps) {
    const PreparsedObject* p = Find<PreparsedObject>(preparsed);
    if (!p) return HIDP_STATUS_INVALID_PREPARSED_DATA;
    if (!caps) return HIDP_STATUS_NULL;
    if (Fails(HidCall::Caps, p->path)) return HIDP_STATUS_INVALID_PREPARSED_DATA;
    *caps = HIDP_CAPS{};
    // Fields that are not assigned here keep the zero from the reset above.
    caps->UsagePage = p->lengths.usagePage;
    caps->Usage = p->lengths.usage;
    caps->InputReportByteLength = p->lengths.input;
    caps->OutputReportByteLength = p->lengths.output;
    caps->FeatureReportByteLength = p->lengths.feature;
    return HIDP_STATUS_SUCCESS;
}

}  // namespace

BOOLEAN HidD_GetAttributes(HANDLE HidDeviceObject, PHIDD_ATTRIBUTES Attributes_) {
    // Size is read only when the record exists; for null, SizedText ignores the size and gives 0.
    const std::string arg = SizedText("attr", Attributes_, Attributes_ ? Attributes_->Size : 0);
    const BOOLEAN result = Attributes(HidDeviceObject, Attributes_);
    if (Logging()) {
        std::string text = BoolText(result);
        // Success implies a non-null record, as Attributes refuses null, so the fields can be read
        // here.
        if (result)
            text += " (vendor " + Hex4(Attributes_->VendorID) + " product " + Hex4(Attributes_->ProductID) +
                    " version " + Hex4(Attributes_->VersionNumber) + ")";
        Log("HidD_GetAttributes", {HandleText(HidDeviceObject), arg}, std::move(text));
    }
    return result;
}

BOOLEAN HidD_GetPreparsedData(HANDLE HidDeviceObject, PHIDP_PREPARSED_DATA* PreparsedData) {
    const BOOLEAN result = Preparsed(HidDeviceObject, PreparsedData);
    if (Logging()) {
        std::string text = BoolText(result);
        // Preparsed has refused a null output pointer, so a successful result can be dereferenced.
        if (result) text += " (preparsed " + HandleText(*PreparsedData) + ")";
        Log("HidD_GetPreparsedData", {HandleText(HidDeviceObject), OutText(PreparsedData)}, std::move(text));
    }
    return result;
}

NTSTATUS HidP_GetCaps(PHIDP_PREPARSED_DATA PreparsedData, PHIDP_CAPS Capabilities) {
    const NTSTATUS status = Caps(PreparsedData, Capabilities);
    if (Logging()) {
        std::string text = HexText(static_cast<std::uint32_t>(status));
        // The lengths are logged only on success; on failure Capabilities may be null or not
        // filled in.
        if (status == HIDP_STATUS_SUCCESS)
            text += " (input " + DecText(Capabilities->InputReportByteLength) + " output " +
                    DecText(Capabilities->OutputReportByteLength) + " feature " +
                    DecText(Capabilities->FeatureReportByteLength) + ")";
        Log("HidP_GetCaps", {HandleText(PreparsedData), OutText(Capabilities)}, std::move(text));
    }
    return status;
}

BOOLEAN HidD_FreePreparsedData(PHIDP_PREPARSED_DATA PreparsedData) {
    // Release checks the kind as well as the number, so a second free, or a handle of another
    // kind, fails and removes nothing.
    const BOOLEAN result = Release<PreparsedObject>(PreparsedData) ? TRUE : Failed(ERROR_INVALID_PARAMETER);
    if (Logging()) Log("HidD_FreePreparsedData", {HandleText(PreparsedData)}, BoolText(result));
    return result;
}
