#pragma once

#include <QString>

#include <optional>

class QLabel;

namespace form {
class FormControls;
}

namespace ticket {

// The count and the grade that a menu shows, each label sized to its text.
struct ProgressLabels {
    ProgressLabels(const form::FormControls &menu, const QString &countLabel);
    void show(std::optional<int> count, std::optional<double> grade) const;

    QLabel *count;
    QLabel *grade; // Label20
};

} // namespace ticket
