// The bytes the program has allocated and not freed, as the allocator in
// use counts them (the sanitizers' allocator replaces malloc's).
#pragma once

#include <malloc.h>

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ACCELMON_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ACCELMON_SOAK_ASAN 1
#endif
#ifdef ACCELMON_SOAK_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace soak {

inline std::size_t HeapInUse() {
#ifdef ACCELMON_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace soak
