/*
 * Asks the student for the drive's three inputs through input boxes. A single question is repeated
 * until its answer is a number above zero, and all three are asked again when the first pass of
 * the search cannot use them. A cancelled box ends the asking with nothing.
 */
#include "inputquestions.h"

#include "calculatortexts.h"
#include "numberinput.h"

namespace drive_calculator {

namespace {

std::optional<double> askPositiveNumber(form::Dialogs &dialogs, const QString &prompt)
{
    for (;;) {
        const std::optional<QString> typed = dialogs.inputBox(prompt);
        if (!typed)
            return std::nullopt;
        const std::optional<double> value = form::readNumber(*typed);
        // Zero or a negative number is explained and asked again, just like text that is no
        // number.
        if (value && *value > 0)
            return value;
        // Closing the explanation box gives up, as cancelling does.
        if (!dialogs.messageBox(badInputMessage(*typed)))
            return std::nullopt;
    }
}

} // namespace

std::optional<DriveInputs> askDriveInputs(form::Dialogs &dialogs)
{
    for (;;) {
        // The inputs start fresh on each round, so a rejected set leaves nothing behind.
        DriveInputs inputs;
        for (const auto &[prompt, value] : {std::pair{&MotorPowerPrompt, &inputs.motorPower},
                                            std::pair{&MotorSpeedPrompt, &inputs.motorSpeed},
                                            std::pair{&OutputSpeedPrompt, &inputs.outputSpeed}}) {
            const std::optional<double> answer = askPositiveNumber(dialogs, *prompt);
            if (!answer)
                return std::nullopt;
            *value = *answer;
        }
        if (isCalculable(inputs))
            return inputs;
        if (!dialogs.messageBox(uncalculableInputsMessage()))
            return std::nullopt;
    }
}

} // namespace drive_calculator
