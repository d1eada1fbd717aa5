/*
 * Sets up fonts, style and quitting once at start, and sends program ending through a handler that
 * can be replaced.
 */
#include "programcontrol.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace form {

namespace {

std::function<void()> &endHandler()
{
    // A function-local static is built on first use, so setting the handler never meets an object
    // that is not yet built.
    static std::function<void()> handler;
    return handler;
}

} // namespace

void setUpApplication(QApplication &application)
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // QFont::substitute maps the definitions' family to the substitute set above, which is
    // Liberation Sans, at 8 points.
    QFont standard(QFont::substitute(QString::fromLatin1(SystemFontFamily)), 8);
    standard.setStretch(SystemFontStretch);
    QApplication::setFont(standard);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    application.setQuitOnLastWindowClosed(false);
}

void endProgram()
{
    // When no handler is set, the event loop exits with code 0.
    if (endHandler())
        endHandler()();
    else
        QCoreApplication::exit(0);
}

void setEndProgramHandler(std::function<void()> handler)
{
    endHandler() = std::move(handler);
}

} // namespace form
