#pragma once

#include "windowdefinition.h"

#include <QList>

class QWidget;

namespace ticket {

// Builds a window's controls from its definition into the given top-level widget: every widget bears its
// definition's name as object name; twips become pixels here and nowhere else. Returns the controls that
// take the focus, in tab order.
QList<QWidget *> buildForm(QWidget &window, const WindowDefinition &definition);

} // namespace ticket
