/*
 * Builds the Russian texts the calculator shows: the eight named values of a search pass, the best
 * split ratio, and why a typed text cannot be used. Every number goes through numberText, so all
 * of them share one format.
 */
#include "calculatortexts.h"

#include "numberinput.h"
#include "numbertext.h"

namespace drive_calculator {

using form::numberText;

namespace {

QString askAgain()
{
    // The example 5.5 also goes through numberText, so it looks like the numbers the program
    // prints.
    return QStringLiteral("Введите число больше нуля, например %1.").arg(numberText(5.5));
}

} // namespace

QStringList passMessages(const SplitPass &pass)
{
    return {QStringLiteral("j=") + numberText(pass.splitRatio),
            QStringLiteral("U(т)=") + numberText(pass.lowSpeed.ratio),
            QStringLiteral("a(т)=") + numberText(pass.lowSpeed.centreDistance),
            QStringLiteral("d2(т)=") + numberText(pass.lowSpeed.wheelDiameter),
            QStringLiteral("U(б)=") + numberText(pass.highSpeed.ratio),
            QStringLiteral("a(б)=") + numberText(pass.highSpeed.centreDistance),
            QStringLiteral("d2(б)=") + numberText(pass.highSpeed.wheelDiameter),
            QStringLiteral("ЗАЗОР=") + numberText(pass.clearance)};
}

QString bestSplitRatioText(double bestSplitRatio)
{
    return QStringLiteral("Jопт= ") + numberText(bestSplitRatio);
}

QString badInputMessage(const QString &typed)
{
    // Surrounding spaces are dropped first, so a text of only spaces counts as nothing typed, and
    // the quoted text is the one that was read.
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QStringLiteral("Ничего не введено. ") + askAgain();
    // The caller passes only rejected texts, so one that still reads as a number was refused for
    // not being above zero, such as "0" or "-3". The order of these tests picks one of the three
    // explanations.
    if (form::readNumber(text))
        return QStringLiteral("«%1» — не больше нуля. ").arg(text) + askAgain();
    return QStringLiteral("«%1» — не число. ").arg(text) + askAgain();
}

QString uncalculableInputsMessage()
{
    return QStringLiteral("С такими данными расчёт невозможен: числа выходят за допустимые пределы. "
                          "Введите данные заново.");
}

QString searchBrokenOffMessage()
{
    return QStringLiteral("Расчёт прерван: числа вышли за допустимые пределы.");
}

} // namespace drive_calculator
