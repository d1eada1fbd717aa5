#pragma once

#include "contenterror.h"
#include "formset.h"
#include "programcontent.h"

#include <QString>

namespace form {

// The build's check of a program's content, once its windows are added: every window of its windows file
// reads and checks, every window is made once (binding the controls its handlers use), every window a handler
// opens is carried and so is the first, every window that needs an opener has one, every window of its
// windows file shows, in this program or, as takenElsewhere lists them, in another, and each name belongs to
// one window, every file carried is read and every drawing carried is shown. A fault is a ContentError;
// firstSource names where the first window is given.
void checkProgramContent(FormSet &forms, const ProgramContent &content, const QString &firstWindow,
                         const QString &firstSource, const QStringList &takenElsewhere);

// The same check of a program made over the content folder given, the whole of the build's check: nothing
// when the content is sound, else the fault's message, a line each.
template <typename Program>
QString contentFault(const QString &contentFolder, const QString &firstWindow, const QString &firstSource,
                     const QStringList &takenElsewhere)
{
    try {
        Program program(contentFolder);
        checkProgramContent(program.forms(), program.content(), firstWindow, firstSource, takenElsewhere);
    } catch (const ContentError &error) {
        return error.message();
    }
    return {};
}

} // namespace form
