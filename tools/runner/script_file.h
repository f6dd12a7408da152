// Reading a script file: the whole of a regular file of bounded size.
//
// A script is read whole and checked before it runs, so it must end: a
// device such as /dev/zero, a FIFO, a directory or a file larger than the
// limit is refused with a message, and nothing waits for a writer.
#pragma once

#include <cstddef>
#include <string>

namespace scenario {

// The largest script the runner reads, in bytes (4 MiB).
inline constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

// The text of the script at path; false with a message for anything else.
bool ReadScriptFile(const std::string& path, std::string& text, std::string& message);

}  // namespace scenario
