#pragma once

#include <QString>

#include <optional>

namespace form {

// The two modal dialogs a program asks and tells the student through; tests answer them from a script.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The text the student typed, or nothing when the student cancelled.
    virtual std::optional<QString> inputBox(const QString &prompt) = 0;
    // Returns when the student has confirmed the text: true; false when the student closed the box by its
    // close box instead, which ends the program as every close box does, so that nothing more is asked.
    virtual bool messageBox(const QString &text) = 0;
};

// The window system's own input box and message box: the prompt or text alone under the program's name, no
// icon.
class QtDialogs : public Dialogs {
  public:
    std::optional<QString> inputBox(const QString &prompt) override;
    bool messageBox(const QString &text) override;
};

} // namespace form
