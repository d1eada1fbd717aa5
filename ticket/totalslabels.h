#pragma once

#include "runningtotals.h"

class QLabel;

namespace ticket {

class FormWindow;

// The labels in which ticket windows and question cards show the running totals.
struct TotalsLabels {
    explicit TotalsLabels(const FormWindow &window);
    void show(const RunningTotals &totals) const;

    QLabel *totalPoints;   // Label7
    QLabel *totalAnswers;  // Label13
    QLabel *averagePoints; // Label15
};

} // namespace ticket
