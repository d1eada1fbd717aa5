/*
 * Test helpers. Set-up filters log messages, sets a Russian default locale and runs the
 * application set-up. EndRecorder counts end-program requests while it lives. The other helpers
 * find controls by name and answer through Combo1 and Command1.
 */
#include "testsupport.h"

#include "jsonreading.h"
#include "programcontrol.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

// The handler that was in place before, which the filter passes every other message on to.
QtMessageHandler testLogger = nullptr;

// The offscreen platform cannot raise windows and says so on every showing.
void dropRaiseNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support raise()")))
        testLogger(type, context, message);
}

} // namespace

void setUpSuiteForTests()
{
    testLogger = qInstallMessageHandler(dropRaiseNotices);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    form::setUpApplication(*qApp);
}

void setUpProgramForTests()
{
    setUpSuiteForTests();
    form::takeContentAsProven();
}

EndRecorder::EndRecorder()
{
    // The handler captures this, so the destructor must reset it before the recorder is gone.
    form::setEndProgramHandler([this] { ++m_count; });
}

EndRecorder::~EndRecorder()
{
    form::setEndProgramHandler({});
}

QLabel *label(form::FormWindow *window, const QString &name)
{
    return controlOf<QLabel>(window, name);
}

QPushButton *button(form::FormWindow *window, const QString &name)
{
    return controlOf<QPushButton>(window, name);
}

QComboBox *answerList(form::FormWindow *window)
{
    return controlOf<QComboBox>(window, QStringLiteral("Combo1"));
}

QString labelText(form::FormWindow *window, const QString &name)
{
    QLabel *found = label(window, name);
    // A missing label gives a text naming it, so a comparison fails readably instead of crashing.
    return found ? found->text() : QStringLiteral("<no %1>").arg(name);
}

QStringList entries(form::FormWindow *window)
{
    QStringList texts;
    QComboBox *list = answerList(window);
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

void click(form::FormWindow *window, const QString &buttonName)
{
    QTest::mouseClick(button(window, buttonName), Qt::LeftButton);
}

void chooseAndAnswer(form::FormWindow *window, const QString &text)
{
    QComboBox *list = answerList(window);
    // QVERIFY2 fails the test and returns here if no exact, case-sensitive match exists, so
    // Command1 is never pressed.
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
    click(window, QStringLiteral("Command1"));
}

void typeAndAnswer(form::FormWindow *window, const QString &text)
{
    QLineEdit *field = answerList(window)->lineEdit();
    // Selecting all before Delete clears the old text, so the typed text replaces it.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
    click(window, QStringLiteral("Command1"));
}

void typeText(QWidget *widget, const QString &text)
{
    // QTest::keyClicks maps characters to keys and knows only ASCII.
    for (const QChar character : text) {
        // The character travels as the event's text with no key code, so Cyrillic reaches the
        // widget too.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void settle()
{
    // Several rounds let events posted while earlier ones were handled run as well.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
