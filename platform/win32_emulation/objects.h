// The platform's objects behind the win32.h handles, on a HID bus.
//
// Every object the calls hand out (a device information set, a device
// handle, an event, preparsed data) gets the next number of one counter,
// 1, 2, 3, ..., cast to the handle or pointer type. Numbers are never reused
// while a bus is selected; selecting a bus starts again at 1. The calls
// themselves check that a number refers to a live object of the right kind,
// so a stale or foreign handle fails like an invalid one.
//
// The program has one thread; so do these tables.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/hid_descriptor.h"
#include "platform/hidbus.h"
#include "platform/win32.h"

namespace platform::detail {

struct InfoSet {
    std::vector<std::string> paths;  // the interfaces present when the set was made
};

struct DeviceObject {
    std::unique_ptr<HidConnection> connection;
    std::string path;
    DWORD access = 0;
    bool overlapped = false;
    // The input report length, ID byte included, as the HID class computes
    // it from the device's descriptor; learnt at the first read.
    std::optional<std::uint16_t> inputLength;
};

struct EventObject {
    bool manualReset = true;
    bool signalled = false;
};

struct PreparsedObject {
    ReportLengths lengths;
    std::string path;  // of the device it was read from
};

using Object = std::variant<InfoSet, DeviceObject, EventObject, PreparsedObject>;

// A read started on an overlapped handle that has not ended yet.
struct PendingRead {
    std::uintptr_t device;
    OVERLAPPED* overlapped;
    std::uint8_t* buffer;
    DWORD size;
};

struct State {
    HidBus* bus = nullptr;
    std::uintptr_t nextNumber = 1;
    std::map<std::uintptr_t, Object> objects;
    std::vector<PendingRead> pending;
};

State& Platform();

std::uintptr_t NumberOf(const void* handle);
inline HANDLE HandleOf(std::uintptr_t n) { return reinterpret_cast<HANDLE>(n); }
std::uintptr_t AddObject(Object object);

// The live object of type T behind a handle, or nullptr.
template <class T>
T* Find(const void* handle) {
    auto& objects = Platform().objects;
    auto it = objects.find(NumberOf(handle));
    return it == objects.end() ? nullptr : std::get_if<T>(&it->second);
}

// Drops the live object of type T behind a handle; false when there is none.
template <class T>
bool Release(const void* handle) {
    if (!Find<T>(handle)) return false;
    Platform().objects.erase(NumberOf(handle));
    return true;
}

// Asks the installed fault injector, while a bus is selected, whether this
// call is to fail.
bool Fails(HidCall call, const std::string& path = {});

void SetError(DWORD error);
DWORD LastError();  // GetLastError without a log record
// Sets the last error and gives the FALSE a failed BOOL call returns.
inline BOOL Failed(DWORD error) {
    SetError(error);
    return FALSE;
}

}  // namespace platform::detail
