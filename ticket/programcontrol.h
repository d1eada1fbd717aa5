#pragma once

#include <functional>

class QApplication;

namespace ticket {

// Fonts of the window definitions served by the Liberation fonts, the Windows style, and no quitting on a
// hidden last window: the programs end only by endProgram().
void setUpApplication(QApplication &application);

// Ends the program at once, with no question and nothing saved.
void endProgram();
// Tests replace the ending to observe it; an empty function restores the real one.
void setEndProgramHandler(std::function<void()> handler);

} // namespace ticket
