/*
 * Sizes both stages of the reducer for one split ratio and steps that ratio through the search.
 * Each pass sizes the low-speed stage first, because the high-speed stage's ratio and driven speed
 * come from it. The search stops at the first pass whose low-speed wheel is no longer the larger.
 */
#include "ratiosplitsearch.h"

#include <cmath>

namespace drive_calculator {

namespace {

// Efficiencies of the drive's elements, multiplied up to the stage's shaft.
constexpr double GearEfficiency = 0.98;
constexpr double BearingEfficiency = 0.99;

double clearanceOf(const SplitPass &pass)
{
    // One hundredth of the high-speed centre distance, rounded down but at least 1: 150 gives 1,
    // and 320 gives 3.
    double margin = std::floor(0.01 * pass.highSpeed.centreDistance);
    if (margin < 1)
        margin = 1;
    const double lowDistance = pass.lowSpeed.centreDistance;
    // The low-speed centre distance, less half the high-speed wheel, less the margin, less 0.175
    // of the low-speed centre distance.
    return ((lowDistance - pass.highSpeed.wheelDiameter / 2) - margin) - (0.35 * lowDistance) / 2;
}

} // namespace

bool SplitPass::isFinite() const
{
    return std::isfinite(splitRatio) && highSpeed.isFinite() && lowSpeed.isFinite() &&
           std::isfinite(clearance);
}

SplitPass splitPass(const DriveInputs &inputs, double splitRatio)
{
    SplitPass pass;
    pass.splitRatio = splitRatio;
    // Example: a motor speed of 1500 and an output speed of 60 give 25 overall. With J = 1, each
    // stage's ratio is 5, since the low-speed ratio is sqrt(25/1).
    const double overallRatio = inputs.motorSpeed / inputs.outputSpeed;

    GearStage &low = pass.lowSpeed;
    low.ratio = std::sqrt(overallRatio / splitRatio);
    // This is also the high-speed stage's driven speed.
    low.drivingSpeed = inputs.outputSpeed * low.ratio;
    low.drivenSpeed = inputs.outputSpeed;
    // The low-speed stage's power takes three gear efficiencies and two bearing efficiencies; the
    // high-speed stage's takes two and one.
    low.power = inputs.motorPower * GearEfficiency * BearingEfficiency * GearEfficiency * BearingEfficiency *
                GearEfficiency;
    sizeStage(low);

    GearStage &high = pass.highSpeed;
    high.ratio = low.ratio * splitRatio;
    high.drivingSpeed = inputs.motorSpeed;
    high.drivenSpeed = low.drivingSpeed;
    high.power = inputs.motorPower * GearEfficiency * BearingEfficiency * GearEfficiency;
    sizeStage(high);

    pass.clearance = clearanceOf(pass);
    return pass;
}

double nextSplitRatio(double splitRatio)
{
    return splitRatio + 0.2;
}

bool isCalculable(const DriveInputs &inputs)
{
    // Only the first pass is checked here; the search checks every later pass itself.
    return splitPass(inputs, FirstSplitRatio).isFinite();
}

std::optional<double> ratioSplitSearch(const DriveInputs &inputs,
                                       const std::function<bool(const SplitPass &)> &onPass)
{
    for (double j = FirstSplitRatio;; j = nextSplitRatio(j)) {
        const SplitPass pass = splitPass(inputs, j);
        // The check comes before onPass, so a pass with infinite or NaN values is never shown.
        if (!pass.isFinite())
            return std::nullopt;
        if (!onPass(pass))
            return std::nullopt;
        if (!pass.lowSpeedWheelLarger())
            return j - 0.1;
    }
}

} // namespace drive_calculator
