#pragma once

#include "windowdefinition.h"

#include <QHash>
#include <QList>

class QPushButton;
class QWidget;

namespace form {

// What the builder made of a definition.
struct BuiltForm {
    QHash<QString, QWidget *> controls; // by name
    QList<QWidget *> tabOrder;          // the controls that take the focus
    QPushButton *defaultButton = nullptr;
    QPushButton *cancelButton = nullptr;
};

// Builds a window's controls from its definition into the given top-level widget: every widget bears its
// definition's name as object name; twips become pixels here and nowhere else.
BuiltForm buildForm(QWidget &window, const WindowDefinition &definition);

} // namespace form
