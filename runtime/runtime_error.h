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

// The runtime's own error numbers that this program raises: a label text
// that does not read as a number (LabelNumber), a period the timer refuses.
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrInvalidPropertyValue = 380;
// Raised by nothing in the program: the view tests end a Load event with it,
// as an error of the runtime's that no handler recovers from.
inline constexpr int kErrOverflow = 6;

}  // namespace rt
