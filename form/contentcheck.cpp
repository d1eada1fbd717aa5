/*
 * Runs the build's content check in order, then checks that every drawing in the picture folder
 * appears on some made window. Windows are checked before any is made, and the picture and opening
 * checks run only after every window is made.
 */
#include "contentcheck.h"

#include <QDir>
#include <QSet>

namespace form {

namespace {

// A drawing carried that no window shows was listed for nothing.
void checkEachPictureShown(const FormSet &forms, const ProgramContent &content)
{
    // Paths of every background and picture control of the made windows; both sides use full
    // paths, so one file matches however often it is shown.
    QSet<QString> shown;
    for (const FormWindow *window : forms.made()) {
        const WindowDefinition &definition = window->definition();
        if (!definition.background.isEmpty())
            shown.insert(definition.picturePath(definition.background));
        for (const ControlDefinition &control : definition.controls) {
            if (control.kind == ControlKind::Picture)
                shown.insert(definition.picturePath(control.picture));
        }
    }
    const QDir pictures(content.pictureFolder());
    // Files are visited in name order, and the first one not shown ends the check, so only one
    // such fault is reported.
    for (const QString &file : pictures.entryList(QDir::Files, QDir::Name)) {
        if (!shown.contains(pictures.filePath(file)))
            throw ContentError(
                QStringLiteral("%1: carried, but no window shows it").arg(pictures.filePath(file)));
    }
}

} // namespace

void checkProgramContent(FormSet &forms, const ProgramContent &content, const QString &firstWindow,
                         const QString &firstSource, const QStringList &takenElsewhere)
{
    content.checkEachWindow();
    // makeEach runs the deferred load first, so checkOpenings below sees the deferred windows as
    // contained.
    forms.makeEach();
    forms.checkOpenings(firstWindow, firstSource);
    QList<const WindowDefinition *> made;
    for (const FormWindow *window : forms.made())
        made.append(&window->definition());
    content.checkEachWindowShown(made, takenElsewhere);
    content.checkEachFileRead();
    checkEachPictureShown(forms, content);
}

} // namespace form
