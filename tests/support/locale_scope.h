// The user's locale for the number/text conversions, set for one scope and
// given back when it ends, also when a failed assertion ends the test early:
// a decimal comma left behind would change every later test of the binary.
#pragma once

#include "runtime/conversions.h"

class LocaleScope {
public:
    explicit LocaleScope(const char* separator) : previous_(rt::UserLocale()) { rt::SetUserLocale({separator}); }
    ~LocaleScope() { rt::SetUserLocale(previous_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    rt::NumberLocale previous_;
};
