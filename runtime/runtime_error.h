// Run-time errors of the GUI runtime.
//
// A handler that meets a run-time error throws one of these; the form's event
// dispatch catches it, shows the runtime's message and ends the program, as
// the runtime does for a handler without error recovery.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }
    // "Run-time error '380':\n\nInvalid property value"
    std::string Message() const;

private:
    int number_;
};

// The runtime's own error numbers that this program can meet.
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrSubscriptOutOfRange = 9;
inline constexpr int kErrInvalidPropertyValue = 380;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrPathFileAccess = 75;
inline constexpr int kErrDiskFull = 61;

}  // namespace rt
