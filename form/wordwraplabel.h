#pragma once

#include <QLabel>

namespace form {

// A label that wraps its text at its blanks only: a word wider than the label runs on past its right
// edge and is cut there, so a long number keeps its leading digits on one line instead of breaking after
// its decimal separator.
class WordWrapLabel : public QLabel {
    Q_OBJECT
  public:
    explicit WordWrapLabel(QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace form
