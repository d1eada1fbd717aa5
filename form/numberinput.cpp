#include "numberinput.h"

#include <QLocale>

#include <cmath>

namespace form {

std::optional<double> readNumber(const QString &text)
{
    bool isNumber = false;
    const double value = QLocale().toDouble(text, &isNumber);
    // The locale reads "inf" and "nan" too, which no calculation can use.
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace form
