#include "runtime/sequential_file.h"

#include <cerrno>
#include <cstring>
#ifdef _WIN32
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "runtime/conversions.h"

namespace rt {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Cuts the file back to a length, so a record that reached the disk only in
// part (a full disk) leaves no broken line behind.
void TruncateTo(std::FILE* file, long length) {
    if (length < 0) return;
#ifdef _WIN32
    (void)_chsize(_fileno(file), length);
#else
    (void)ftruncate(fileno(file), length);
#endif
}

// Whether the open file still has a name: a record written into a file that
// was deleted, or whose folder was removed, is lost when the file is closed.
bool StillInADirectory(std::FILE* file) {
#ifdef _WIN32
    (void)file;  // Windows refuses to delete a file that is open
    return true;
#else
    struct stat status {};
    return fstat(fileno(file), &status) != 0 || status.st_nlink > 0;
#endif
}

}  // namespace

SequentialFile::~SequentialFile() {
    std::string ignored;
    Close(ignored);
}

std::string SequentialFile::HostPath(const std::string& name) {
#ifdef _WIN32
    return name;
#else
    // "C:data.csv" names data.csv in drive C's current directory; without
    // drives that is the process's current directory. "C:\dir\f" is rooted.
    std::string path = name;
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        path.erase(0, 2);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
#endif
}

bool SequentialFile::OpenAppend(const std::string& name, std::string& reason) {
    if (file_ != nullptr) {
        reason = "the file is already open";
        return false;
    }
    path_ = HostPath(name);
    errno = 0;
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) {
        reason = Reason(errno);
        return false;
    }
    // Unbuffered: each record goes to the operating system in one write.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return true;
}

std::string SequentialFile::FormatRecord(const std::vector<RecordItem>& items) {
    std::string record;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) record += ',';
        if (const auto* text = std::get_if<std::string>(&items[i]))
            record += '"' + *text + '"';
        else
            record += FloatToShortestText(std::get<float>(items[i]));
    }
    record += "\r\n";
    return record;
}

bool SequentialFile::WriteRecord(const std::vector<RecordItem>& items, std::string& reason) {
    if (file_ == nullptr) {
        reason = "the file is not open";
        return false;
    }
    const std::string record = FormatRecord(items);
    errno = 0;
    // The file is unbuffered, so a record that was written has been handed to
    // the operating system and survives the program being killed.
    const std::size_t written = std::fwrite(record.data(), 1, record.size(), file_);
    if (written != record.size() || std::fflush(file_) != 0) {
        reason = Reason(errno != 0 ? errno : EIO);
        std::clearerr(file_);
        // Appending leaves the position at the end of what reached the disk.
        TruncateTo(file_, std::ftell(file_) - static_cast<long>(written));
        return false;
    }
    if (!StillInADirectory(file_)) {
        reason = "the file has been deleted or its folder removed";
        return false;
    }
    return true;
}

bool SequentialFile::Close(std::string& reason) {
    if (file_ == nullptr) return true;
    errno = 0;
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!ok) reason = Reason(errno);
    return ok;
}

}  // namespace rt
