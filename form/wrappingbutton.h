#pragma once

#include <QPushButton>

namespace form {

// A push button whose caption wraps at word boundaries when it is wider than the button, centred on as many
// lines as it needs.
class WrappingButton : public QPushButton {
    Q_OBJECT
  public:
    WrappingButton(const QString &text, QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace form
