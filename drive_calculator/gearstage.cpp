#include "gearstage.h"

#include <cmath>
#include <initializer_list>

namespace drive_calculator {

namespace {

// Constants of the design method, the same for both stages.
constexpr double LoadFactor = 1;
constexpr double AllowableStress = 545.45;
constexpr double SpeedScale = 1500;
constexpr double WidthRatio = 0.2;
constexpr double StressScale = 0.8;

double cubeRoot(double value)
{
    return std::pow(value, CubeRootExponent);
}

} // namespace

bool GearStage::isFinite() const
{
    for (const double value : {ratio, drivingSpeed, drivenSpeed, power, torque, speedEstimate,
                               speedCoefficient, centreDistance, pinionDiameter, wheelDiameter}) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

double speedCoefficient(double speedEstimate)
{
    if (speedEstimate < 3)
        return 1.08;
    if (speedEstimate < 8)
        return 1.2;
    return 1.35;
}

// The order of the operations is the method's own: the last digits of the results depend on it.
void sizeStage(GearStage &stage)
{
    const double u = stage.ratio;
    stage.torque = (9550 * stage.power) / stage.drivenSpeed;
    stage.speedEstimate = (stage.drivingSpeed / SpeedScale) * cubeRoot((stage.torque / (u * u)) / WidthRatio);
    stage.speedCoefficient = speedCoefficient(stage.speedEstimate);
    const double stress = ((10710 * StressScale) / AllowableStress) / u;
    stage.centreDistance =
        (u + 1) *
        cubeRoot((stress * stress * LoadFactor * stage.speedCoefficient * stage.torque) / WidthRatio);
    stage.pinionDiameter = (2 * stage.centreDistance) / (u + 1);
    stage.wheelDiameter = stage.pinionDiameter * u;
}

} // namespace drive_calculator
