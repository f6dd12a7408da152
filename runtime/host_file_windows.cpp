/*
 * Appends to files through the C runtime's descriptors on Windows. Failures are reported as the
 * errno text in the caller's reason string, which is left untouched on success.
 */
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "runtime/host_file.h"

namespace rt::host {

void LetFileWritesFail() {
    // Windows raises no signal for a failed write: it fails with its error.
}

std::string HostPath(const std::string& name) { return name; }

int OpenAppend(const std::string& path, std::string& reason) {
    // Binary mode keeps "\n" from being written as "\r\n", so the bytes in the file match the
    // bytes the caller counts.
    const int fd = _open(path.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) reason = std::strerror(errno);
    return fd;
}

std::size_t Write(int fd, const char* data, std::size_t size, std::string& reason) {
    std::size_t written = 0;
    while (written < size) {
        // _write returns an int, so a larger block goes out in pieces of at most INT_MAX bytes.
        const std::size_t chunk = size - written < INT_MAX ? size - written : INT_MAX;
        const int n = _write(fd, data + written, static_cast<unsigned>(chunk));
        // A result of 0 sets no errno, so it is reported as EIO; going on would risk looping
        // without progress.
        if (n <= 0) {
            reason = std::strerror(n < 0 ? errno : EIO);
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    return written;
}

void CutEnd(int fd, std::size_t bytes) {
    const long long end = _lseeki64(fd, 0, SEEK_END);
    if (bytes == 0 || end < static_cast<long long>(bytes)) return;
    (void)_chsize(fd, static_cast<long>(end - static_cast<long long>(bytes)));
}

bool Unlinked(int) {
    return false;  // Windows refuses to delete a file that is open
}

bool Close(int fd, std::string& reason) {
    if (_close(fd) == 0) return true;
    reason = std::strerror(errno);
    return false;
}

}  // namespace rt::host
