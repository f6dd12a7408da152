// The user's locale of a scenario, from Qt's own locale data, so a scenario
// can ask for a locale the machine does not have installed.
#pragma once

#include <optional>
#include <string>

#include "runtime/conversions.h"

namespace scenario {

// The number conversions' part of the named locale ("de_DE", "en_US"), or
// std::nullopt when Qt knows no such locale.
std::optional<rt::NumberLocale> LocaleFromName(const std::string& name);

}  // namespace scenario
