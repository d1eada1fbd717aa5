#pragma once

#include "windowdefinition.h"

#include <QHash>
#include <QList>

class QPushButton;
class QWidget;

namespace ticket {

// What the builder made of a definition. Handlers never look a control up by its name: a window binds those
// it uses from here, once, when it is made.
struct BuiltForm {
    QHash<QString, QWidget *> controls;
    QList<QWidget *> tabOrder; // the controls that take the focus
    QPushButton *defaultButton = nullptr;
    QPushButton *cancelButton = nullptr;
};

// Builds a window's controls from its definition into the given top-level widget: every widget bears its
// definition's name as object name; twips become pixels here and nowhere else.
BuiltForm buildForm(QWidget &window, const WindowDefinition &definition);

} // namespace ticket
