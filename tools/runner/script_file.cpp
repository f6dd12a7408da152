#include "tools/runner/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/script/escaped_text.h"

namespace scenario {

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string TooLarge() {
    return "is larger than " + std::to_string(kMaxScriptBytes) + " bytes (4 MiB), the most a script may have";
}

// Why the file cannot be a script, or "" when it can.
std::string Unfit(const struct stat& status) {
    if (!S_ISREG(status.st_mode))
        return std::string("is ") + KindOf(status.st_mode) + "; a script must be a regular file";
    if (static_cast<unsigned long long>(status.st_size) > kMaxScriptBytes) return TooLarge();
    return {};
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

bool ReadScriptFile(const std::string& path, std::string& text, std::string& message) {
    const std::string name = "accelmon-scenario: " + QuotedWord(path) + " ";
    const auto fail = [&](const std::string& why) {
        message = name + why;
        return false;
    };
    const auto failWithError = [&](int error) { return fail(std::string("cannot be read: ") + std::strerror(error)); };

    // Looked at before it is opened, so no device is opened at all; and
    // looked at again through the descriptor, in case the name has been
    // given to something else meanwhile. Opened non-blocking, so a FIFO
    // never waits for a writer.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return failWithError(errno);
    if (std::string why = Unfit(status); !why.empty()) return fail(why);
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return failWithError(errno);
    if (::fstat(file.get(), &status) != 0) return failWithError(errno);
    if (std::string why = Unfit(status); !why.empty()) return fail(why);

    text.clear();
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failWithError(errno);
        if (n == 0) return true;
        // The file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(n) > kMaxScriptBytes) return fail(TooLarge());
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

}  // namespace scenario
