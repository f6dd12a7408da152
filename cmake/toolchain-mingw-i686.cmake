# Cross build for 32-bit Windows with Debian's MinGW-w64 i686 compiler
# (package g++-mingw-w64-i686). Use with -DCMAKE_TOOLCHAIN_FILE=...
#
# The program itself runs on one thread, but GoogleTest needs std::mutex and
# std::condition_variable, which GCC 12's win32 thread model lacks; so the
# -posix variant is the default (winpthreads is linked in statically like the
# rest). A build without tests may pass -DACCELMON_MINGW_THREADS=win32.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(ACCELMON_MINGW_THREADS "posix" CACHE STRING "Thread model of the MinGW compiler (win32 or posix)")
set(_triplet i686-w64-mingw32)
if(ACCELMON_MINGW_THREADS STREQUAL "posix")
  set(_suffix -posix)
else()
  set(_suffix "")
endif()

set(CMAKE_C_COMPILER ${_triplet}-gcc${_suffix})
set(CMAKE_CXX_COMPILER ${_triplet}-g++${_suffix})
set(CMAKE_RC_COMPILER ${_triplet}-windres)

# Headers and libraries of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe without extra DLLs: the C and C++ runtimes linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs run under Wine during the build (test discovery) and in ctest.
find_program(ACCELMON_WINE wine)
if(ACCELMON_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ACCELMON_WINE})
endif()
