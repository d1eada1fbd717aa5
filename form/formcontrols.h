#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

namespace form {

class FormWindow;

// The controls that the builder made of a window's definition, by name: a window's constructor binds those
// its handlers use from here, once. Only a window can make one, as the default of its constructor's last
// parameter, so that it lives no longer than the constructor and no window can look a control up afterwards.
class FormControls {
  public:
    FormControls(const FormControls &) = delete;
    FormControls &operator=(const FormControls &) = delete;

    // One that is missing, or of another kind, is a ContentError naming where the window is written, the
    // window and the control.
    template <typename T> T *required(const QString &name) const
    {
        QWidget *found = m_controls.value(name);
        if (T *control = qobject_cast<T *>(found))
            return control;
        throwMissing(name, found, T::staticMetaObject.className());
    }

  private:
    friend class FormWindow;
    FormControls() = default;
    [[noreturn]] void throwMissing(const QString &name, const QWidget *found, const char *kind) const;

    QHash<QString, QWidget *> m_controls;
    QString m_window; // where the window is written and its name
};

} // namespace form
