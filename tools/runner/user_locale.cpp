#include "tools/runner/user_locale.h"

#include <QLocale>

namespace scenario {

std::optional<rt::NumberLocale> LocaleFromName(const std::string& name) {
    const QLocale locale(QString::fromStdString(name));
    // An unknown name gives the C locale; only the names of C itself may.
    if (locale.language() == QLocale::C && name != "C" && name != "POSIX") return std::nullopt;
    rt::NumberLocale numbers;
    numbers.decimalSeparator = locale.decimalPoint().toStdString();
    return numbers;
}

}  // namespace scenario
