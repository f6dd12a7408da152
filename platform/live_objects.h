// What the emulated platform holds now: the objects its calls handed out and
// nothing has closed, freed or destroyed yet, and the overlapped reads still
// pending. For tests that check a long run leaves nothing behind. Not
// available on Windows, where the SDK serves the calls.
#pragma once

#include <cstddef>

namespace platform {

struct LiveObjects {
    std::size_t deviceHandles = 0;  // CreateFileA
    std::size_t infoSets = 0;       // SetupDiGetClassDevsA
    std::size_t events = 0;         // CreateEventA
    std::size_t preparsedData = 0;  // HidD_GetPreparsedData
    std::size_t pendingReads = 0;   // ReadFile calls that answered ERROR_IO_PENDING and have not ended

    // The objects of all four kinds.
    std::size_t Objects() const { return deviceHandles + infoSets + events + preparsedData; }
};

LiveObjects CountLiveObjects();

}  // namespace platform
