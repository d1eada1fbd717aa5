#pragma once

#include <QString>

#include <optional>

namespace ticket {

// The two modal dialogs a program asks and tells the student through; tests answer them from a script.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The text the student typed, or nothing when the student cancelled.
    virtual std::optional<QString> inputBox(const QString &prompt) = 0;
    // Returns when the student has confirmed the text.
    virtual void messageBox(const QString &text) = 0;
};

// The window system's own input box and message box: the prompt or text alone, no title, no icon.
class QtDialogs : public Dialogs {
  public:
    std::optional<QString> inputBox(const QString &prompt) override;
    void messageBox(const QString &text) override;
};

} // namespace ticket
