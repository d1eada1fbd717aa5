#pragma once

#include <QString>

#include <functional>

class QApplication;

namespace form {

// The window definitions' default font. Its substitute, Liberation Sans, is set a little narrower so that the
// texts fit the fixed label sizes that the definitions were laid out for.
inline constexpr const char *SystemFontFamily = "MS Sans Serif";
inline constexpr int SystemFontStretch = 90;

// Fonts of the window definitions served by the Liberation fonts, the Windows style, and no quitting on a
// hidden last window: the programs end only by endProgram().
void setUpApplication(QApplication &application);

// Ends the program at once, with no question and nothing saved.
void endProgram();
// Tests replace the ending to observe it; an empty function restores the real one.
void setEndProgramHandler(std::function<void()> handler);

} // namespace form
