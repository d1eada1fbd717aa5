#pragma once

namespace drive_calculator {

// One stage of the two-stage cylindrical reducer; the high-speed stage is stage 1, the low-speed stage 2.
struct GearStage {
    double ratio = 0;
    double drivingSpeed = 0;
    double drivenSpeed = 0;
    double power = 0;
    double torque = 0;
    double speedEstimate = 0;
    double speedCoefficient = 0;
    double centreDistance = 0;
    double pinionDiameter = 0;
    double wheelDiameter = 0;

    bool isFinite() const;
};

// The exponent of the cube roots: the single-precision number nearest to 1/3, as the method was computed.
inline constexpr double CubeRootExponent = static_cast<double>(1.0f / 3.0f);

// 1.08 below 3, 1.2 below 8, else 1.35: an estimate above the method's 12.5 takes the highest band's
// coefficient too, since no coefficient at all would size the stage to nothing.
double speedCoefficient(double speedEstimate);

// Sizes the stage from its ratio, speeds and power: torque, speed estimate and coefficient, centre distance
// and both diameters.
void sizeStage(GearStage &stage);

} // namespace drive_calculator
