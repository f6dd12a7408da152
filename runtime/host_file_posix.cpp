#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "runtime/host_file.h"

namespace rt::host {

namespace {

// The system's reason, in the words of a recording where its own are cryptic.
std::string Reason(int error) {
    switch (error) {
        case EPIPE: return "the program reading it has closed it";
        case EAGAIN: return "the program reading it does not keep up (the pipe is full)";
        case EFBIG: return "it has reached the largest file size this program may write (a file size limit)";
        default: return std::strerror(error);
    }
}

bool IsFifo(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

}  // namespace

void LetFileWritesFail() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string HostPath(const std::string& name) {
    // "C:data.csv" names data.csv in drive C's current directory; without
    // drives that is the process's current directory. "C:\dir\f" is rooted.
    std::string path = name;
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        path.erase(0, 2);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

int OpenAppend(const std::string& path, std::string& reason) {
    // Non-blocking: opening a FIFO for writing would otherwise wait for a
    // reader, for good if none comes. It fails at once with ENXIO instead.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        reason = error == ENXIO && IsFifo(path) ? "it is a FIFO that no program is reading" : Reason(error);
    }
    return fd;
}

std::size_t Write(int fd, const char* data, std::size_t size, std::string& reason) {
    // A record is far shorter than PIPE_BUF, so a FIFO takes it whole or
    // not at all; a regular file may take a part (a full disk, a size limit).
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            reason = Reason(n < 0 ? errno : EIO);
            break;
        }
    }
    return written;
}

void CutEnd(int fd, std::size_t bytes) {
    struct stat status {};
    if (bytes == 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return;
    const off_t length = status.st_size - static_cast<off_t>(bytes);
    if (length >= 0) (void)::ftruncate(fd, length);
}

bool Unlinked(int fd) {
    // Only a regular file: a FIFO whose name is removed still reaches its reader.
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 0;
}

bool Close(int fd, std::string& reason) {
    if (::close(fd) == 0) return true;
    reason = Reason(errno);
    return false;
}

}  // namespace rt::host
