#pragma once

#include <QString>

#include <optional>

namespace form {

// The texts in which the windows show numbers. An unset value shows as empty text.
QString wholeNumberText(std::optional<int> value);
// Up to 15 significant digits in the default locale's format, no grouping, no exponent; a whole value has
// no decimal separator.
QString numberText(std::optional<double> value);
// The same digits with "." as the decimal point and no 0 before the point of a value below 1, after a blank
// (or a minus sign): the fixed text form that the grade rounding works on.
QString fixedNumberText(double value);

} // namespace form
