#pragma once

#include "runningtotals.h"

class QLabel;

namespace form {
class FormControls;
}

namespace ticket {

// The labels in which ticket windows and question cards show the running totals.
struct TotalsLabels {
    explicit TotalsLabels(const form::FormControls &controls);
    void show(const RunningTotals &totals) const;

    QLabel *totalPoints;   // Label7
    QLabel *totalAnswers;  // Label13
    QLabel *averagePoints; // Label15
};

} // namespace ticket
