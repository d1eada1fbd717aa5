// What every window of the suite does whatever its content: keys on its buttons, its frame and its place.
#include "centreonscreen.h"
#include "contenterror.h"
#include "formset.h"
#include "formwindow.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>

using form::BorderKind;
using form::ControlDefinition;
using form::ControlKind;
using form::FormWindow;
using form::WindowDefinition;

namespace {

// Places buttons side by side by tab index, 150 units apart; the text is the name, so each press
// can be told apart.
ControlDefinition buttonDefinition(const QString &name, int tab, bool isDefault, bool isCancel)
{
    ControlDefinition button;
    button.name = name;
    button.kind = ControlKind::Button;
    button.text = name;
    button.geometry = {150 * tab, 0, 1200, 450};
    button.tabIndex = tab;
    button.isDefault = isDefault;
    button.isCancel = isCancel;
    return button;
}

// A window with a list and three buttons: Command1 default, Command2 cancel, Command3 neither.
WindowDefinition keysWindow()
{
    WindowDefinition window;
    window.name = "Form9";
    // Definition units, 15 to a pixel by maximizedWindowKeepsItsDesignedNormalSize: 6000 by 3000
    // gives the 400 by 200 client size.
    window.clientWidth = 6000;
    window.clientHeight = 3000;
    ControlDefinition list;
    list.name = "Combo1";
    list.kind = ControlKind::Combo;
    list.geometry = {0, 1500, 3000, 315};
    list.tabIndex = 0;
    // Later tests rely on this order: controls[0] is the list and controls[1] is Command1.
    window.controls = {list, buttonDefinition("Command1", 1, true, false),
                       buttonDefinition("Command2", 2, false, true),
                       buttonDefinition("Command3", 3, false, false)};
    return window;
}

// A factory of a window of that name, whose caption is its name unless one is given.
form::FormSet::Factory windowNamed(const QString &name, const QString &caption = {})
{
    // Each call of the factory builds a fresh window from keysWindow under the new name; an empty
    // caption falls back to the name, so windowTitle shows which factory made the window.
    return [name, caption] {
        WindowDefinition definition = keysWindow();
        definition.name = name;
        definition.caption = caption.isEmpty() ? name : caption;
        return std::make_unique<FormWindow>(definition);
    };
}

struct Presses {
    // Clicks per button name; a button never clicked has no entry, so an empty map means nothing
    // was pressed.
    QMap<QString, int> counts;
    explicit Presses(FormWindow &window)
    {
        // Listens on clicked itself, so a press by mouse, by key, as default or as cancel is
        // counted alike.
        for (const QString name : {"Command1", "Command2", "Command3"})
            QObject::connect(controlOf<QPushButton>(&window, name), &QPushButton::clicked,
                             [this, name] { ++counts[name]; });
    }
};

} // namespace

class TestFormWindow : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpSuiteForTests(); }

    void keys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<QString>("pressed");
        // Each row gives the focused control, the key, a button disabled beforehand, and the one
        // button expected to be clicked once, or none.
        QTest::newRow("Enter in the list presses the default button") << "Combo1" << int(Qt::Key_Return) << ""
                                                                      << "Command1";
        QTest::newRow("keypad Enter too") << "Combo1" << int(Qt::Key_Enter) << ""
                                          << "Command1";
        QTest::newRow("Esc in the list presses the cancel button") << "Combo1" << int(Qt::Key_Escape) << ""
                                                                   << "Command2";
        QTest::newRow("Enter on a focused button presses it, not the default")
            << "Command3" << int(Qt::Key_Return) << ""
            << "Command3";
        QTest::newRow("Space presses the focused button") << "Command3" << int(Qt::Key_Space) << ""
                                                          << "Command3";
        QTest::newRow("Esc on a focused button presses the cancel button")
            << "Command3" << int(Qt::Key_Escape) << ""
            << "Command2";
        QTest::newRow("a disabled default button is not pressed")
            << "Combo1" << int(Qt::Key_Return) << "Command1"
            << "";
        QTest::newRow("a disabled cancel button is not pressed")
            << "Combo1" << int(Qt::Key_Escape) << "Command2"
            << "";
    }
    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, disabled);
        QFETCH(QString, pressed);
        FormWindow window(keysWindow());
        window.showForm();
        Presses presses(window);
        if (!disabled.isEmpty())
            controlOf<QPushButton>(&window, disabled)->setEnabled(false);
        QWidget *target = controlOf<QWidget>(&window, focus);
        target->setFocus();
        // A focused editable combo box hands its focus to its line edit, so keys go there and must
        // still reach the window's buttons.
        if (auto *list = qobject_cast<QComboBox *>(target))
            target = list->lineEdit();
        if (key == Qt::Key_Space) {
            QTest::keyPress(target, Qt::Key_Space);
            QTest::keyRelease(target, Qt::Key_Space);
        } else
            QTest::keyClick(target, Qt::Key(key));
        QMap<QString, int> expected;
        if (!pressed.isEmpty())
            expected[pressed] = 1;
        // Comparing whole maps also proves no other button was clicked and none twice.
        QCOMPARE(presses.counts, expected);
    }

    void noDefaultOrCancelButtonMeansNoPress()
    {
        WindowDefinition definition = keysWindow();
        // With neither a default nor a cancel button, Escape and Return in the list press nothing.
        for (ControlDefinition &control : definition.controls)
            control.isDefault = control.isCancel = false;
        FormWindow window(definition);
        window.showForm();
        Presses presses(window);
        controlOf<QWidget>(&window, "Combo1")->setFocus();
        QTest::keyClick(controlOf<QComboBox>(&window, "Combo1")->lineEdit(), Qt::Key_Escape);
        QTest::keyClick(controlOf<QComboBox>(&window, "Combo1")->lineEdit(), Qt::Key_Return);
        QVERIFY(presses.counts.isEmpty());
    }

    // Frames hold tab positions between the buttons' own, as the definitions give them; Tab still goes from
    // button to button in the order of their positions.
    void tabGoesFromButtonToButton()
    {
        // The gear test's tickets: the exit button first, then a frame holding the next button, a frame with
        // the answer button, and the list.
        const auto frame = [](const QString &name, const QString &parent, int tab) {
            ControlDefinition control;
            control.name = name;
            control.kind = ControlKind::Frame;
            control.parent = parent;
            control.geometry = {0, 600, 3000, 2000};
            control.tabIndex = tab;
            return control;
        };
        // In the order of the definition: the list frame with the list, the answer frame with its button,
        // the next button, and the exit button last.
        WindowDefinition definition = keysWindow();
        // Reuses Combo1 from keysWindow, moved into Frame2 and given the highest tab index, 5.
        ControlDefinition list = definition.controls[0];
        list.parent = "Frame2";
        list.tabIndex = 5;
        ControlDefinition answer = buttonDefinition("Command1", 4, false, false);
        answer.parent = "Frame4";
        ControlDefinition next = buttonDefinition("Command2", 2, false, false);
        next.parent = "Frame2";
        // Tab indexes: Command3 0, Frame2 1, Command2 2, Frame4 3, Command1 4, Combo1 5; the
        // frames take no focus, so Tab runs Command3, Command2, Command1, Combo1 and back to
        // Command3.
        const QList<ControlDefinition> controls = {frame("Frame2", {}, 1),
                                                   list,
                                                   frame("Frame4", "Frame2", 3),
                                                   answer,
                                                   next,
                                                   buttonDefinition("Command3", 0, false, false)};
        definition.controls = controls;
        FormWindow window(definition);
        window.showForm();
        QApplication::setActiveWindow(&window);
        // The control with tab index 0 has the focus once the window is active.
        QCOMPARE(window.focusWidget(), controlOf<QWidget>(&window, "Command3"));
        for (const char *next : {"Command2", "Command1", "Combo1", "Command3"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), controlOf<QWidget>(&window, next));
        }
    }

    void frame_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("minMaxButtons");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("minMaxHints");
        // Only Sizable may be resized; minMaxButtons alone decides the minimize and maximize
        // boxes, whatever the border.
        QTest::newRow("sizable with its boxes") << int(BorderKind::Sizable) << true << true << true;
        QTest::newRow("sizable without minimize and maximize")
            << int(BorderKind::Sizable) << false << true << false;
        QTest::newRow("fixed single with its boxes") << int(BorderKind::Fixed) << true << false << true;
        QTest::newRow("fixed single without them") << int(BorderKind::Fixed) << false << false << false;
    }
    void frame()
    {
        QFETCH(int, border);
        QFETCH(bool, minMaxButtons);
        QFETCH(bool, resizable);
        QFETCH(bool, minMaxHints);
        WindowDefinition definition = keysWindow();
        definition.border = BorderKind(border);
        definition.minMaxButtons = minMaxButtons;
        FormWindow window(definition);
        // Resizable means the minimum and maximum sizes differ; a fixed window has them equal.
        QCOMPARE(window.minimumSize() != window.maximumSize(), resizable);
        const Qt::WindowFlags flags = window.windowFlags();
        // Without CustomizeWindowHint the platform's default title bar boxes are shown, which
        // counts as having them.
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint) || !flags.testFlag(Qt::CustomizeWindowHint),
                 minMaxHints);
        // A window with customised boxes still keeps its close box.
        QVERIFY(!flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint));
    }

    void maximizedWindowKeepsItsDesignedNormalSize()
    {
        WindowDefinition definition = keysWindow();
        definition.maximized = true;
        FormWindow window(definition);
        window.showForm();
        // QTRY_COMPARE processes events and retries until the maximised geometry arrives, which
        // may be after showForm returns.
        QTRY_COMPARE(window.geometry(), window.screen()->availableGeometry());
        // The normal geometry keeps the designed client size: 6000 by 3000 units at 15 a pixel,
        // 400 by 200.
        QCOMPARE(window.normalGeometry().size(), QSize(400, 200));
    }

    // Only the system font is served narrower; a serif or typewriter face keeps the metrics it was laid out
    // for.
    void fontStretch_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("stretch");
        // Each row gives a family to set on Command1, or none to keep the window's font, and the
        // stretch percentage expected.
        QTest::newRow("window's default font") << QString() << 90;
        QTest::newRow("MS Sans Serif named") << "MS Sans Serif" << 90;
        QTest::newRow("Times New Roman") << "Times New Roman" << 100;
        QTest::newRow("Courier New") << "Courier New" << 100;
    }
    void fontStretch()
    {
        QFETCH(QString, family);
        QFETCH(int, stretch);
        WindowDefinition definition = keysWindow();
        if (!family.isEmpty())
            definition.controls[1].font = form::FontDefinition{family, 12, true, true, true};
        FormWindow window(definition);
        QCOMPARE(controlOf<QWidget>(&window, "Command1")->font().stretch(), stretch);
    }

    void autoSizedLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("designedSize");
        QTest::newRow("without a text: as designed") << QString() << true;
        QTest::newRow("with a text: the text's size") << "    " << false;
    }
    void autoSizedLabel()
    {
        QFETCH(QString, text);
        QFETCH(bool, designedSize);
        WindowDefinition definition = keysWindow();
        ControlDefinition label;
        label.name = "Label17";
        label.text = text;
        // 405 by 315 units is 27 by 21 pixels at 15 units a pixel, the designed size compared
        // below.
        label.geometry = {360, 1080, 405, 315};
        label.autoSize = true;
        definition.controls.append(label);
        FormWindow window(definition);
        QCOMPARE(controlOf<QWidget>(&window, "Label17")->size() == QSize(27, 21), designedSize);
    }

    // The windows that the first one does not need are loaded once, when another is first asked for; asking
    // whether the set holds one loads nothing.
    void deferredWindowsLoadWhenFirstNeeded_data()
    {
        QTest::addColumn<QString>("ask");
        QTest::addColumn<int>("loads");
        QTest::newRow("showing one of them") << "show" << 1;
        QTest::newRow("making each window, as the build's check does") << "makeEach" << 1;
        QTest::newRow("asking whether the set holds one") << "contains" << 0;
    }
    void deferredWindowsLoadWhenFirstNeeded()
    {
        QFETCH(QString, ask);
        QFETCH(int, loads);
        form::FormSet forms;
        int loaded = 0;
        forms.add("Form1", "first", windowNamed("Form1"));
        // The deferred loader adds Form2, and loaded counts how often it runs.
        forms.deferLoading([&] {
            ++loaded;
            forms.add("Form2", "deferred", windowNamed("Form2"));
        });
        // Showing Form1, added directly, does not run the loader.
        forms.show("Form1");
        QCOMPARE(loaded, 0);
        if (ask == "show")
            QVERIFY(forms.show("Form2"));
        else if (ask == "contains")
            QVERIFY(!forms.contains("Form2"));
        else
            forms.makeEach();
        QCOMPARE(loaded, loads);
        // Whether Form2 was loaded above or is loaded only now after contains, the loader runs
        // once in all.
        forms.show("Form2");
        QVERIFY(forms.contains("Form2"));
        QCOMPARE(loaded, 1);
    }

    // A name is one window's: a second window of that name, or a second deferred load, replaces nothing.
    void nothingAddedTwice()
    {
        form::FormSet forms;
        forms.add("Form54", "windows.json: window \"title\"", windowNamed("Form54", "title"));
        try {
            // A second add under Form54 must throw ContentError, naming the new source first and
            // the earlier one last.
            forms.add("Form54", "tickets.json: ticket 54", windowNamed("Form54", "ticket 54"));
            QFAIL("no error");
        } catch (const form::ContentError &error) {
            QCOMPARE(
                error.message(),
                QString(
                    R"(tickets.json: ticket 54: its window Form54 has the name of windows.json: window "title")"));
        }
        // The first window stays: its title is the caption from the first factory.
        QCOMPARE(forms.show("Form54")->windowTitle(), QString("title"));
        forms.deferLoading([] {});
        // A second deferred load is refused with std::logic_error instead of replacing the first.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, forms.deferLoading([] {}));
    }

    // Every window a handler opens is carried, the first too, and every window that needs an opener has one;
    // each fault a line. The windows: Form0 opens Form1, which needs an opener; Form2 needs one too.
    void openings_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("form1Opens2");
        QTest::addColumn<QString>("opensMissing");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("every window opened") << "Form0" << true << QString() << QStringList();
        QTest::newRow("the first window needs no opener") << "Form2" << false << QString() << QStringList();
        // With Form0 first, Form1 is opened by Form0, so only Form2 can lack an opener; with Form2
        // first it needs none.
        QTest::newRow("a window nothing opens")
            << "Form0" << false << QString() << QStringList{"item 2: nothing opens its window Form2"};
        QTest::newRow("a window opened that is not carried")
            << "Form0" << true << "Form9" << QStringList{"items.json: no window Form9, which Form1 opens"};
        QTest::newRow("a first window that is not carried")
            << "Form7" << true << QString()
            << QStringList{"programs.tsv: the first window Form7 is none of the program's windows"};
        // All faults come in one message, one a line, in this order: an opened window not carried,
        // a first window not carried, a window nothing opens.
        QTest::newRow("every fault a line")
            << "Form7" << false << "Form9"
            << QStringList{"items.json: no window Form9, which Form1 opens",
                           "programs.tsv: the first window Form7 is none of the program's windows",
                           "item 2: nothing opens its window Form2"};
    }
    void openings()
    {
        QFETCH(QString, first);
        QFETCH(bool, form1Opens2);
        QFETCH(QString, opensMissing);
        QFETCH(QStringList, faults);
        form::FormSet forms;
        for (const QString name : {"Form0", "Form1", "Form2"})
            forms.add(name, "item " + name.right(1), windowNamed(name));
        forms.requireOpener("Form1");
        forms.requireOpener("Form2");
        // Each opening gives the window opened and its source, which faults about that opening
        // quote.
        forms.opens("Form0", {"Form1", "items.json"});
        if (form1Opens2)
            forms.opens("Form1", {"Form2", "items.json"});
        if (!opensMissing.isEmpty())
            forms.opens("Form1", {opensMissing, "items.json"});
        try {
            forms.checkOpenings(first, "programs.tsv");
            // Reaching here without a throw passes only when no fault is expected.
            QVERIFY2(faults.isEmpty(), "no error");
        } catch (const form::ContentError &error) {
            // Splitting by line checks both the faults and their order.
            QCOMPARE(error.message().split('\n'), faults);
        }
    }

    // A window with an owner is made after it and belongs to it alone; the set destroys the others.
    void ownedWindowBelongsToItsOwner()
    {
        auto forms = std::make_unique<form::FormSet>();
        QStringList made;
        // Wraps windowNamed to record the order in which windows are actually built.
        const auto factory = [&made](const QString &name) {
            return [&made, name] {
                made.append(name);
                return windowNamed(name)();
            };
        };
        forms->add("Form0", "0", factory("Form0"));
        // The fourth argument names the owner: Form2 belongs to Form1, Form1 to Form0.
        forms->add("Form1", "1", factory("Form1"), "Form0");
        forms->add("Form2", "2", factory("Form2"), "Form1");
        // Showing Form2 builds its owners first, outermost first.
        const QPointer<FormWindow> owned = forms->show("Form2");
        QCOMPARE(made, QStringList({"Form0", "Form1", "Form2"}));
        const QPointer<FormWindow> owner = forms->find("Form1");
        const QPointer<FormWindow> first = forms->find("Form0");
        QCOMPARE(owned->parentWidget(), owner.data());
        QCOMPARE(owner->parentWidget(), first.data());
        QVERIFY(!first->parentWidget());
        // An owned window has its owner as parent widget but is still a top-level window.
        QVERIFY(owned->isWindow());
        // Destroying the set destroys Form0, and with it the widgets parented to it, so every
        // QPointer becomes null.
        forms.reset();
        QVERIFY(!owned && !owner && !first);
    }

    // On a screen wider than high a centred window has equal margins both ways.
    void centredWindowHasEqualMargins_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Client sizes in units of 15 a pixel: 7515 by 4785 is 501 by 319, 6015 by 3015 is 401 by
        // 201, 9195 by 4875 is 613 by 325.
        QTest::newRow("ticket size") << 7515 << 4785;
        QTest::newRow("odd pixel sizes") << 6015 << 3015;
        QTest::newRow("wider than high, as the screen") << 9195 << 4875;
    }
    void centredWindowHasEqualMargins()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        WindowDefinition definition = keysWindow();
        definition.clientWidth = width;
        definition.clientHeight = height;
        FormWindow window(definition);
        window.showForm();
        const QRect screen = window.screen()->geometry();
        // Holds the premise that the offscreen screen set up in main is not square.
        QVERIFY(screen.width() != screen.height());
        // The outer frame, decorations included, is what must be centred.
        const QRect outer = window.frameGeometry();
        // Left and right margins may differ by one pixel, as may top and bottom, for a leftover
        // that cannot be split evenly.
        QVERIFY(qAbs((outer.left() - screen.left()) - (screen.right() - outer.right())) <= 1);
        QVERIFY(qAbs((outer.top() - screen.top()) - (screen.bottom() - outer.bottom())) <= 1);
    }
};

// A screen wider than high, as a student's is.
int main(int argc, char *argv[])
{
    // Set before QApplication exists so the offscreen platform starts with the configured screen;
    // WIDE_SCREEN_CONFIG must be a string literal to join the literal before it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" WIDE_SCREEN_CONFIG);
    QApplication application(argc, argv);
    TestFormWindow test;
    // A main of its own rather than QTEST_MAIN, so the environment is in place before the
    // application is built.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_formwindow.moc"
