#pragma once

#include "gearstage.h"

#include <functional>
#include <optional>

namespace drive_calculator {

struct DriveInputs {
    double motorPower = 0;
    double motorSpeed = 0;
    double outputSpeed = 0;
};

// One step of the search: both stages sized for one split ratio J, the high-speed stage's ratio over the
// low-speed stage's.
struct SplitPass {
    double splitRatio = 0;
    GearStage highSpeed; // "б"
    GearStage lowSpeed;  // "т"
    double clearance = 0;

    bool lowSpeedWheelLarger() const { return lowSpeed.wheelDiameter - highSpeed.wheelDiameter > 0; }
    bool isFinite() const;
};

inline constexpr double FirstSplitRatio = 0.2;

SplitPass splitPass(const DriveInputs &inputs, double splitRatio);
// J grows by repeated addition, so that it carries the rounding of each step as the method's did.
double nextSplitRatio(double splitRatio);
// Inputs so extreme that the first pass leaves the range of numbers cannot be calculated with.
bool isCalculable(const DriveInputs &inputs);

// Steps J from 0.2 upward, handing each pass to onPass as it is made, until the low-speed stage's wheel is no
// longer the larger; the best split ratio lies half a step below that J. Nothing when a pass left the range
// of numbers (the search stops before handing it on) or when onPass answers false (the student left).
std::optional<double> ratioSplitSearch(const DriveInputs &inputs,
                                       const std::function<bool(const SplitPass &)> &onPass);

} // namespace drive_calculator
