/*
 * Raises the fault for a control lookup that failed.
 */
#include "formcontrols.h"

#include "contenterror.h"

namespace form {

void FormControls::throwMissing(const QString &name, const QWidget *found, const char *kind) const
{
    // A control found of another kind reads "is no QPushButton"; one not found reads "is missing".
    const QString problem =
        found ? QStringLiteral("is no %1").arg(QLatin1String(kind)) : QStringLiteral("is missing");
    throw ContentError(QStringLiteral("%1: control %2 %3").arg(m_window, name, problem));
}

} // namespace form
