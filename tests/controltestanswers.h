#pragma once

#include <QStringList>

inline constexpr int ControlTestTickets = 53;

// The five accepted answers of a control-test ticket as the course gives them; a text that the course
// accepts twice stands twice. Empty for a ticket the control test lacks.
QStringList courseAcceptedAnswers(int ticket);
