#pragma once

#include "ratiosplitsearch.h"

#include <QString>
#include <QStringList>

namespace drive_calculator {

inline const QString MotorPowerPrompt = QStringLiteral("ВВЕДИТЕ МОЩНОСТЬ Э.Д.");
inline const QString MotorSpeedPrompt = QStringLiteral("АСИНХР.ЧАСТОТА ВРАЩ. Э.Д.");
inline const QString OutputSpeedPrompt = QStringLiteral("ЧАСТОТА ВРАЩ.ВЫХОД.ВАЛА");

// The eight values a pass shows, low-speed stage first, each after its name.
QStringList passMessages(const SplitPass &pass);
// What the graph window writes as its result.
QString bestSplitRatioText(double bestSplitRatio);

// Why a typed text is no input the calculation can use.
QString badInputMessage(const QString &typed);
QString uncalculableInputsMessage();
QString searchBrokenOffMessage();

} // namespace drive_calculator
