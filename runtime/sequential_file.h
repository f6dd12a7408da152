// The runtime's sequential file output: open for appending, write records of
// comma-separated items, close.
//
// A record's texts stand in double quotes, its numbers bare with "." as the
// decimal point, and it ends with CR LF. Every record is handed to the
// operating system as soon as it is written, so a killed program loses none.
// A record reaches the file whole or not at all: one that the system takes
// only in part (a full disk, a file size limit) is cut away again.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace rt {

// A text item is quoted; a float item is written as its shortest text.
using RecordItem = std::variant<std::string, float>;

// What became of a record.
enum class RecordWrite {
    Done,      // it is in the file
    Failed,    // it is not; the records before it are as they were
    FileGone,  // it reached a file that no longer has a name (deleted, or its
               // folder removed): it goes with the file and the records before it
};

class SequentialFile {
public:
    SequentialFile() = default;
    ~SequentialFile();
    SequentialFile(const SequentialFile&) = delete;
    SequentialFile& operator=(const SequentialFile&) = delete;

    // Opens the file for appending, creating it when it does not exist.
    // A drive-relative name such as "C:data.csv" names the file in the
    // current directory on a system without drives. Never waits: a FIFO
    // without a reader fails. On failure returns false with the reason.
    bool OpenAppend(const std::string& name, std::string& reason);
    bool IsOpen() const { return fd_ >= 0; }
    // Writes one record; the reason for anything but Done.
    RecordWrite WriteRecord(const std::vector<RecordItem>& items, std::string& reason);
    // Closes the file; false with the reason when the system reports an error.
    bool Close(std::string& reason);
    const std::string& Path() const { return path_; }

    // The file name the operating system is given for a program's name.
    static std::string HostPath(const std::string& name);
    // The bytes of one record, without writing it.
    static std::string FormatRecord(const std::vector<RecordItem>& items);

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace rt
