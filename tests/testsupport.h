#pragma once

#include "formset.h"
#include "formwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <functional>

// Russian number format and the program's fonts and style, as a student's desktop has them.
void setUpSuiteForTests();
// The same, and the program's content read as the program reads it: proven by the build, not proven again.
void setUpProgramForTests();

// Counts the program's endings instead of ending the test run.
class EndRecorder {
  public:
    EndRecorder();
    ~EndRecorder();
    int count() const { return m_count; }

  private:
    int m_count = 0;
};

// A control found by its name, as a student finds it by its place: null when there is none of that kind.
template <typename T> T *controlOf(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}
QLabel *label(form::FormWindow *window, const QString &name);
QPushButton *button(form::FormWindow *window, const QString &name);
QComboBox *answerList(form::FormWindow *window);
QString labelText(form::FormWindow *window, const QString &name);
QStringList entries(form::FormWindow *window);

// Chooses the entry with this text and presses the answer button, as a student would.
void chooseAndAnswer(form::FormWindow *window, const QString &text);
// Types a text key by key, Cyrillic letters included.
void typeText(QWidget *widget, const QString &text);
// Types a text into the list's field and presses the answer button.
void typeAndAnswer(form::FormWindow *window, const QString &text);
void click(form::FormWindow *window, const QString &buttonName);
// Lets queued window-system events (activations) run.
void settle();
