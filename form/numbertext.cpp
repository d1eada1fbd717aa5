/*
 * Formats numbers for display. Whole numbers are shown plainly, and doubles go through
 * fixedDigits, which rounds to 15 significant digits in fixed notation. That uses the default
 * locale for the windows and the C locale for the fixed text form.
 */
#include "numbertext.h"

#include <QLocale>

#include <cmath>

namespace form {

namespace {

constexpr int SignificantDigits = 15;

// Fixed notation rounded to 15 significant digits, trailing zeros and a bare separator removed.
QString fixedDigits(double value, const QLocale &locale)
{
    // Zero needs its own case because log10(0) is minus infinity.
    if (value == 0.0)
        return QStringLiteral("0");
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For example, 123.456 has magnitude 2 and so 12 decimals, and 0.00123 has magnitude -3 and so
    // 17; from 1e14 up, no decimals.
    const int decimals = std::max(0, SignificantDigits - 1 - magnitude);
    QString text = locale.toString(value, 'f', decimals);
    const QString separator = locale.decimalPoint();
    // Trimming only when a separator is present keeps the zeros of a whole number such as 100.
    if (text.contains(separator)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(separator))
            text.chop(separator.size());
    }
    return text;
}

} // namespace

QString wholeNumberText(std::optional<int> value)
{
    return value ? QString::number(*value) : QString();
}

QString numberText(std::optional<double> value)
{
    if (!value)
        return {};
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return fixedDigits(*value, locale);
}

QString fixedNumberText(double value)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    QString digits = fixedDigits(std::fabs(value), c);
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

} // namespace form
