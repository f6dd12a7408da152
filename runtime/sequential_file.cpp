/*
 * Appends text records to a file through one descriptor, with a negative fd_ standing for closed.
 * OpenAppend has to succeed before WriteRecord, which builds the whole record in memory and passes
 * it to one host::Write, so the byte count alone tells whether it arrived complete.
 */
#include "runtime/sequential_file.h"

#include "runtime/conversions.h"
#include "runtime/host_file.h"

namespace rt {

// A destructor has nobody to report to, so a caller that needs the reason for a failed close calls
// Close first.
SequentialFile::~SequentialFile() {
    std::string ignored;
    Close(ignored);
}

std::string SequentialFile::HostPath(const std::string& name) { return host::HostPath(name); }

bool SequentialFile::OpenAppend(const std::string& name, std::string& reason) {
    if (fd_ >= 0) {
        reason = "the file is already open";
        return false;
    }
    path_ = HostPath(name);
    fd_ = host::OpenAppend(path_, reason);
    return fd_ >= 0;
}

// The items "a" and 1.5 give "a",1.5 and the line end; an empty list gives the line end alone.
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

RecordWrite SequentialFile::WriteRecord(const std::vector<RecordItem>& items, std::string& reason) {
    if (fd_ < 0) {
        reason = "the file is not open";
        return RecordWrite::Failed;
    }
    const std::string record = FormatRecord(items);
    // No buffer of our own: a record that was written has been handed to
    // the operating system and survives the program being killed.
    const std::size_t written = host::Write(fd_, record.data(), record.size(), reason);
    if (written != record.size()) {
        // If 12 of 20 bytes were taken, those 12 go, so the next record does not continue a torn
        // one.
        host::CutEnd(fd_, written);
        return RecordWrite::Failed;
    }
    if (host::Unlinked(fd_)) {
        reason = "the file has been deleted or its folder removed";
        return RecordWrite::FileGone;
    }
    return RecordWrite::Done;
}

bool SequentialFile::Close(std::string& reason) {
    if (fd_ < 0) return true;
    const int fd = fd_;
    // Cleared before the close, so even after a failure a second Close does nothing.
    fd_ = -1;
    return host::Close(fd, reason);
}

}  // namespace rt
