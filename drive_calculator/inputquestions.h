#pragma once

#include "dialogs.h"
#include "ratiosplitsearch.h"

#include <optional>

namespace drive_calculator {

// Asks for the motor power, the motor speed and the output shaft's speed. A text that is no number above 0
// is explained and the same box asked again; inputs the calculation cannot use are explained and all three
// asked again. Nothing when the student cancels a box.
std::optional<DriveInputs> askDriveInputs(form::Dialogs &dialogs);

} // namespace drive_calculator
