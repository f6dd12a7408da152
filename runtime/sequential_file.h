// The runtime's sequential file output: open for appending, write records of
// comma-separated items, close.
//
// A record's texts stand in double quotes, its numbers bare with "." as the
// decimal point, and it ends with CR LF. Every record is handed to the
// operating system as soon as it is written, so a killed program loses none.
#pragma once

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace rt {

// A text item is quoted; a float item is written as its shortest text.
using RecordItem = std::variant<std::string, float>;

class SequentialFile {
public:
    SequentialFile() = default;
    ~SequentialFile();
    SequentialFile(const SequentialFile&) = delete;
    SequentialFile& operator=(const SequentialFile&) = delete;

    // Opens the file for appending, creating it when it does not exist.
    // A drive-relative name such as "C:data.csv" names the file in the
    // current directory on a system without drives. On failure returns false
    // with the operating system's reason.
    bool OpenAppend(const std::string& name, std::string& reason);
    bool IsOpen() const { return file_ != nullptr; }
    // Writes one record and flushes it; false with the reason on failure.
    bool WriteRecord(const std::vector<RecordItem>& items, std::string& reason);
    // Closes the file; false with the reason when the last flush failed.
    bool Close(std::string& reason);
    const std::string& Path() const { return path_; }

    // The file name the operating system is given for a program's name.
    static std::string HostPath(const std::string& name);
    // The bytes of one record, without writing it.
    static std::string FormatRecord(const std::vector<RecordItem>& items);

private:
    std::FILE* file_ = nullptr;
    std::string path_;
};

}  // namespace rt
