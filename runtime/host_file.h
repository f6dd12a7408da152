// The operating system's side of the sequential file output: a file opened
// for appending as a descriptor of the C runtime, written without buffering.
// One implementation per system (host_file_posix.cpp, host_file_windows.cpp).
//
// Nothing here waits: a FIFO is opened non-blocking and stays so, so a FIFO
// without a reader fails to open and one whose reader falls behind fails the
// write that would have to wait, and the window never freezes.
#pragma once

#include <cstddef>
#include <string>

namespace rt::host {

// Makes a write that the system would answer with a signal fail with an
// error instead: on a FIFO whose reader has gone (SIGPIPE) and on a file
// that has reached the process's size limit (SIGXFSZ). Without it either
// signal ends the program, a partial record left behind. Every program
// that writes files calls it once, first thing in main.
void LetFileWritesFail();

// The file name the operating system is given for a program's name.
std::string HostPath(const std::string& name);

// Opens the file for appending, creating it; -1 with the reason on failure.
int OpenAppend(const std::string& path, std::string& reason);
// Writes the bytes, going on after a partial write; returns how many reached
// the file, with the reason when that is fewer than size.
std::size_t Write(int fd, const char* data, std::size_t size, std::string& reason);
// Cuts the last `bytes` bytes off the file, when it is a regular file: a
// record that reached it only in part leaves no broken line behind.
void CutEnd(int fd, std::size_t bytes);
// Whether the file is a regular file that no longer has a name (deleted, or
// its folder removed): what is written to it is lost when it is closed.
bool Unlinked(int fd);
// Closes the descriptor; false with the reason when the system reports an error.
bool Close(int fd, std::string& reason);

}  // namespace rt::host
