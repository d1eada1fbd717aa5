// The build's own content check, run on a copy of a program's real content with one fault written into it:
// each fault ends in a message naming the file where it is written and what is wrong, never in a crash or in
// a program that builds and then fails the student.
#include "assemblytest.h"
#include "calculator.h"
#include "contentcheck.h"
#include "controltest.h"
#include "demotest.h"
#include "examination.h"
#include "geartest.h"
#include "testsupport.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Check = std::function<QString(const QString &folder, const QString &firstWindow,
                                    const QStringList &takenElsewhere)>;

// Adapts form::contentFault to the Check signature, so programs of different classes can sit in
// one map and be called alike. The class comes only from the template argument, and "programs.tsv"
// is passed in every case; the expected messages about the first window begin with that name.
template <typename Program>
QString check(const QString &folder, const QString &firstWindow, const QStringList &takenElsewhere)
{
    return form::contentFault<Program>(folder, firstWindow, QStringLiteral("programs.tsv"), takenElsewhere);
}

// What the test needs of one program: where its content is carried and how to check a folder
// holding a copy of it.
struct Deliverable {
    // Resource path of the program's content, beginning with ":/"; the test strips those two
    // characters to get the form in which other programs name the windows file.
    QString folder; // of its resources
    // Holds one instance of check below, so each program's class is fixed when the map is built.
    Check check;
};

// Keyed by the program name used in the test rows. brennoma and quistelar share both folder and
// class, so the rows tell them apart only by the first window they pass.
const QMap<QString, Deliverable> Deliverables = {
    {"kalmerot", {":/control_test", check<controltest::ControlTest>}},
    {"trivask", {":/examination", check<examination::Examination>}},
    {"zelvorn", {":/assembly_test", check<assemblytest::AssemblyTest>}},
    {"mirantol", {":/drive_calculator", check<drive_calculator::Calculator>}},
    {"dorvelik", {":/gear_test", check<geartest::GearTest>}},
    {"brennoma", {":/demo_test", check<demotest::DemoTest>}},
    {"quistelar", {":/demo_test", check<demotest::DemoTest>}},
};

// Any read failure stops the whole test run through qFatal rather than failing one row. Text that
// is not a JSON object gives an empty object, because QJsonDocument::object() is empty for a null
// or array document.
QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Truncate matters when a file is rewritten shorter than before. A failure to open is fatal to the
// whole run, as in readObject.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text);
}

// QJsonDocument::toJson writes indented text by default, so a file rewritten here changes layout
// throughout; only replace records a line and column, and those stay 0 after these edits.
void writeObject(const QString &path, const QJsonObject &json)
{
    writeFile(path, QJsonDocument(json).toJson());
}

// A program's content as its resources carry it, copied into a folder of its own, where a fault is written
// into it by one of these edits, each a list: what it does, the file, then its arguments.
//   replace <file> <text> <new text>         the text's first occurrence
//   dropTicket <file> <number>
//   appendTicket <file> <number> <new number> a copy of the ticket, which the ticket then leads to
//   dropControl <file> <window> <control>
//   write <file> <text>                      a file the program does not carry
//   taker <file> <text>                      another program's windows file, outside the copy
class ContentCopy {
  public:
    // Copies every file under the resource folder, subfolders included, keeping its path relative
    // to that folder. For ":/gear_test/tickets.json" with resources ":/gear_test" (11 characters),
    // mid(12) gives "tickets.json". Owner write permission is set because a file copied out of Qt
    // resources keeps their read-only permission, and the edits must reopen it for writing.
    explicit ContentCopy(const QString &resources)
    {
        QDirIterator carried(resources, QDir::Files, QDirIterator::Subdirectories);
        while (carried.hasNext()) {
            const QString from = carried.next();
            const QString to = path(from.mid(resources.size() + 1));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    QString folder() const { return m_dir.path(); }
    // Files written by "taker" edits, in the order given; they are handed to
    // form::windowsTakenFrom.
    QStringList takers() const { return m_takers; }
    // Joins a name relative to the copy onto the temporary folder; it does not check that the file
    // exists.
    QString path(const QString &file) const { return m_dir.filePath(file); }
    // The line of the last replacement, and the column of its last character.
    int editedLine() const { return m_line; }
    // Counted in UTF-16 units from 1, from editedFirstColumn over the new text's length.
    int editedColumn() const { return m_column; }
    int editedFirstColumn() const { return m_firstColumn; }

    // edit[0] picks the action and edit[1] names the file relative to the copy. Any action not
    // matched here, "dropTicket" and "appendTicket" alike, reaches changeTickets. edit.value(3)
    // gives an empty string, hence 0, for the three-item "dropTicket".
    void edit(const QStringList &edit)
    {
        const QString what = edit[0];
        const QString file = path(edit[1]);
        if (what == "replace")
            replace(file, edit[2], edit[3]);
        else if (what == "write")
            writeFile(file, edit[2].toUtf8());
        else if (what == "taker") {
            // The taker file goes into a second temporary folder so that the copy being checked
            // does not carry it; slashes become '-' to keep it flat, so
            // "demo_test/content/windows.json" is written as "demo_test-content-windows.json".
            m_takers.append(m_otherPrograms.filePath(QString(edit[1]).replace('/', '-')));
            writeFile(m_takers.last(), edit[2].toUtf8());
        } else if (what == "dropControl")
            dropControl(file, edit[2], edit[3]);
        else
            changeTickets(file, what, edit[2].toInt(), edit.value(3).toInt());
    }

  private:
    // Reads the whole file as UTF-8, records where the first occurrence of text lies, then writes
    // the file back with that occurrence alone replaced. QVERIFY2 puts the missing text in the
    // failure message.
    void replace(const QString &file, const QString &text, const QString &newText)
    {
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QString content = QString::fromUtf8(read.readAll());
        read.close();
        const qsizetype at = content.indexOf(text);
        QVERIFY2(at >= 0, qPrintable(text));
        // The line is one more than the newlines before the match. For content "{\n  \"a\"" and
        // text "\"a\"", at is 4 and left(4) holds one newline, so the line is 2.
        m_line = int(content.left(at).count(QLatin1Char('\n'))) + 1;
        // Distance from the last newline before the match, which is the 1-based column; with no
        // newline lastIndexOf gives -1, so a match at 0 is column 1. In the example above, 4 - 1
        // gives column 3.
        m_firstColumn = int(at - content.lastIndexOf(QLatin1Char('\n'), at));
        // Column of the new text's last character: a five-character new text starting at column 3
        // ends at column 7.
        m_column = m_firstColumn + int(newText.size()) - 1;
        writeFile(file, content.replace(at, text.size(), newText).toUtf8());
    }

    // Acts on the first ticket whose "number" equals number, then stops. "dropTicket" removes it.
    // Otherwise the ticket is copied under newNumber, the original gets "next" set to newNumber,
    // and the copy is appended at the end of the array, keeping any "next" the original had. With
    // no match the array is unchanged, but the file is still rewritten in writeObject's layout.
    void changeTickets(const QString &file, const QString &what, int number, int newNumber)
    {
        QJsonObject json = readObject(file);
        QJsonArray tickets = json["tickets"].toArray();
        for (qsizetype i = 0; i < tickets.size(); ++i) {
            QJsonObject ticket = tickets[i].toObject();
            if (ticket["number"].toInt() != number)
                continue;
            if (what == "dropTicket") {
                tickets.removeAt(i);
                break;
            }
            QJsonObject copy = ticket;
            copy["number"] = newNumber;
            ticket["next"] = newNumber;
            tickets[i] = ticket;
            tickets.append(copy);
            break;
        }
        json["tickets"] = tickets;
        writeObject(file, json);
    }

    // Removes every control of that name in the window, not only the first. If the window is
    // missing, an object holding only an empty "controls" list is written under its name.
    void dropControl(const QString &file, const QString &window, const QString &control)
    {
        QJsonObject json = readObject(file);
        QJsonObject definition = json[window].toObject();
        QJsonArray controls = definition["controls"].toArray();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            if (controls[i].toObject()["name"].toString() == control)
                controls.removeAt(i--);
        }
        definition["controls"] = controls;
        json[window] = definition;
        writeObject(file, json);
    }

    // Removed with its files when the copy is destroyed, at the end of each test row.
    QTemporaryDir m_dir;
    QTemporaryDir m_otherPrograms;
    QStringList m_takers;
    // Stay 0 until a replace edit runs.
    int m_line = 0;
    int m_column = 0;
    int m_firstColumn = 0;
};

} // namespace

class TestContentCheck : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpSuiteForTests(); }

    // %1 stands for the copy's folder, %2 for the line of the last replacement, %3 for the column of its last
    // character and %4 for that of its first.
    void faultsStopTheBuild_data()
    {
        // edits lists the actions run on the copy in order; fault lists the expected message lines
        // in the order the check reports them.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("firstWindow");
        QTest::addColumn<QList<QStringList>>("edits");
        QTest::addColumn<QStringList>("fault");
        // One row per program with no edits, expecting no message at all, so unchanged content
        // must pass; QMap iteration gives these rows in alphabetical order of the program names.
        const QMap<QString, QString> firstWindows = {
            {"kalmerot", "Form54"}, {"trivask", "Form57"},  {"zelvorn", "Form1"},  {"mirantol", "Form0"},
            {"dorvelik", "Form1"},  {"brennoma", "Form55"}, {"quistelar", "Form1"}};
        for (auto it = firstWindows.begin(); it != firstWindows.end(); ++it)
            QTest::addRow("%s as it is", qPrintable(it.key()))
                << it.key() << it.value() << QList<QStringList>() << QStringList();

        QTest::newRow("gear test without ticket 21")
            << "dorvelik"
            << "Form1" << QList<QStringList>{{"dropTicket", "tickets.json", "21"}}
            << QStringList{"%1/tickets.json: no window Form21, which Form0 opens"};
        // Renumbering breaks the ticket both ways, so two lines are expected; "tickets-*.json" is
        // literal expected text, since only the placeholders are substituted.
        QTest::newRow("examination ticket 40 renumbered 99")
            << "trivask"
            << "Form57"
            << QList<QStringList>{{"replace", "tickets-39-53.json", R"("number": 40,)", R"("number": 99,)"}}
            << QStringList{"%1/tickets-*.json: no window Form40, which Form0 opens",
                           "%1/tickets-39-53.json: ticket 99: nothing opens its window Form99"};
        // With ticket 1 gone, the window Form1 that Form55 opens, the first window, and the ticket
        // that led on from it all fail, giving three lines in this order.
        QTest::newRow("demonstration without ticket 1, opening with it")
            << "quistelar"
            << "Form1" << QList<QStringList>{{"dropTicket", "tickets.json", "1"}}
            << QStringList{
                   "%1/tickets.json: no window Form1, which Form55 opens",
                   "programs.tsv: the first window Form1 is none of the program's windows",
                   "%1/tickets.json: ticket 2 (taken from %1/control_test/content/tickets-01-17.json): "
                   "nothing opens its window Form2"};
        QTest::newRow("a first window that no content holds")
            << "quistelar"
            << "Form99" << QList<QStringList>()
            << QStringList{"programs.tsv: the first window Form99 is none of the program's windows"};
        // appendTicket copies ticket 53 as 54 and makes 53 lead to it, so the new ticket's window
        // name Form54 clashes with the title window's.
        QTest::newRow("control-test ticket 54 after ticket 53")
            << "kalmerot"
            << "Form54" << QList<QStringList>{{"appendTicket", "tickets-33-53.json", "53", "54"}}
            << QStringList{
                   R"(%1/tickets-33-53.json: ticket 54: its window Form54 has the name of %1/windows.json: window "title")"};
        QTest::newRow("a file's top key misspelt")
            << "trivask"
            << "Form57"
            << QList<QStringList>{{"replace", "tickets-16-17.json", R"("tickets")", R"("tickts")"}}
            << QStringList{R"(%1/tickets-16-17.json: key "tickts" is unknown)"};
        // Replacing the first "{" inserts a malformed window at the start of the file's top object
        // without disturbing the rest.
        QTest::newRow("a malformed window that no program opens")
            << "kalmerot"
            << "Form54"
            << QList<QStringList>{{"replace", "windows.json", "{", R"({"junk": {"nme": 5, "controls": 7},)"}}
            << QStringList{R"(%1/windows.json: window "junk": window ?: key "nme" is unknown)"};
        // The key's position is reported at the first column of the inserted text, hence %4.
        QTest::newRow("a key written twice in a ticket")
            << "kalmerot"
            << "Form54"
            << QList<QStringList>{{"replace", "tickets-01-17.json", R"("list": )", R"("task": "", "list": )"}}
            << QStringList{R"(%1/tickets-01-17.json: line %2, column %4: key "task" is written twice)"};
        // "Список\q" is eight characters, so %3 is %4 plus 7, the column of the q.
        QTest::newRow("a backslash before a letter that is no escape, in a file another program takes")
            << "quistelar"
            << "Form1"
            << QList<QStringList>{{"replace", "control_test/content/tickets-01-17.json", "Список тем",
                                   "Список\\q"}}
            << QStringList{
                   "%1/control_test/content/tickets-01-17.json: line %2, column %3: syntax error while "
                   "parsing value - invalid string: forbidden character after backslash"};
        QTest::newRow("a container that is no frame, in a window another program takes")
            << "quistelar"
            << "Form1"
            << QList<QStringList>{{"replace", "control_test/content/windows.json",
                                   R"({"name": "Combo1", "kind": "combo", "parent": "Frame2")",
                                   R"({"name": "Combo1", "kind": "combo", "parent": "Label3")"}}
            << QStringList{
                   R"(%1/control_test/content/windows.json: window "ticket" (taken by %1/windows.json: window "ticket"): window Form2: control Combo1: key "parent": no frame Label3 before it)"};
        QTest::newRow("a wrong key in a window taken from another program")
            << "brennoma"
            << "Form55"
            << QList<
                   QStringList>{{"replace", "control_test/content/windows.json",
                                 R"({"name": "Command1", "kind": "button", "parent": "Frame3")",
                                 R"({"name": "Command1", "colour": 1, "kind": "button", "parent": "Frame3")"}}
            << QStringList{
                   R"(%1/control_test/content/windows.json: window "title" (taken by %1/windows.json: window "title"): window Form54: control Command1: key "colour" is unknown)"};
        QTest::newRow("a reference window without the task's label")
            << "kalmerot"
            << "Form54" << QList<QStringList>{{"dropControl", "windows.json", "ticket", "Label3"}}
            << QStringList{
                   R"(%1/tickets-01-17.json: ticket 1 (its window from %1/windows.json: window "ticket"): key "task": the window has no control Label3 for it)"};

        QTest::newRow("a comment at the top of a file")
            << "dorvelik"
            << "Form1"
            << QList<QStringList>{{"replace", "windows.json", "{", "// the menu and the backdrop\n{"}}
            << QStringList{
                   "%1/windows.json: line 1, column 1: syntax error while parsing value - invalid literal"};
        QTest::newRow("an accepted answer written twice, so that the ticket's points cannot all be reached")
            << "kalmerot"
            << "Form54"
            << QList<QStringList>{{"replace", "tickets-33-53.json",
                                   "\"Резьбовое соединение\",\n      \"Штифтовое",
                                   "\"Шпоночное соединение\",\n      \"Штифтовое"}}
            << QStringList{
                   R"(%1/tickets-33-53.json: ticket 47: key "accepted": "Шпоночное соединение" is accepted twice but offered once)"};
        QTest::newRow("an accepted answer offered twice, so that it would score twice")
            << "kalmerot"
            << "Form54"
            << QList<QStringList>{{"replace", "tickets-33-53.json",
                                   "\"Шпоночное соединение\",\n      \"Шкив\"",
                                   "\"Шпоночное соединение\",\n      \"Шпоночное соединение\""}}
            << QStringList{
                   R"(%1/tickets-33-53.json: ticket 47: key "accepted": "Шпоночное соединение" is accepted once but offered twice)"};
        QTest::newRow("an answer that is not accepted, offered twice")
            << "kalmerot"
            << "Form54"
            << QList<QStringList>{{"replace", "tickets-33-53.json", "\"Подшипник качения\",\n      \"Вал\"",
                                   "\"Вал\",\n      \"Вал\""}}
            << QStringList{R"(%1/tickets-33-53.json: ticket 47: key "offered": "Вал" is written twice)"};
        QTest::newRow("a control named twice in a tab order")
            << "trivask"
            << "Form57"
            << QList<QStringList>{{"replace", "tickets-01-15.json", R"(["Combo1", "Command1", "Command2")",
                                   R"(["Combo1", "Command1", "Combo1")"}}
            << QStringList{R"(%1/tickets-01-15.json: ticket 1: key "tabOrder": "Combo1" is written twice)"};
        QTest::newRow("a next ticket in the examination, whose menu hands its tickets over")
            << "trivask"
            << "Form57"
            << QList<QStringList>{{"replace", "tickets-24-38.json", R"("number": 29,)",
                                   R"("number": 29, "next": 30,)"}}
            << QStringList{
                   R"(%1/tickets-24-38.json: ticket 29: key "next" does not apply: the program's menu hands its tickets over)"};
        QTest::newRow("a next ticket in the gear test, whose menu hands its tickets over")
            << "dorvelik"
            << "Form1"
            << QList<QStringList>{{"replace", "tickets.json", R"("number": 20,)",
                                   R"("number": 20, "next": null,)"}}
            << QStringList{
                   R"(%1/tickets.json: ticket 20 (taken from %1/examination/content/tickets-18-23.json): key "next" does not apply: the program's menu hands its tickets over)"};
        QTest::newRow("a part offered twice on a card")
            << "zelvorn"
            << "Form1"
            << QList<QStringList>{{"replace", "cards.json", "\"Коническое колесо\",\n      \"Шкив\"",
                                   "\"Шкив\",\n      \"Шкив\""}}
            << QStringList{R"(%1/cards.json: card 2: key "offered": "Шкив" is written twice)"};
        QTest::newRow("a control a card removes, named twice")
            << "zelvorn"
            << "Form1"
            << QList<QStringList>{{"replace", "cards.json", R"("remove": ["Command4"])",
                                   R"("remove": ["Command4", "Command4"])"}}
            << QStringList{
                   R"(%1/cards.json: card 11 (its window from %1/windows.json: window "pictureCard"): key "remove": "Command4" is written twice)"};
        // Prepended inside the top object of windows.json by replacing its first "{", like the
        // malformed window above.
        const QString extra =
            R"({"extra": {"name": "Form98", "caption": "x", "client": [1000, 1000], "border": "fixed", "controls": []},)";
        QTest::newRow("a window that no program shows")
            << "kalmerot"
            << "Form54" << QList<QStringList>{{"replace", "windows.json", "{", extra}}
            << QStringList{
                   R"(%1/windows.json: window "extra": the program makes no window of it, and no other program takes it)"};
        // The same window, now taken by a file written outside the copy, gives no message.
        QTest::newRow("a window that only another program shows")
            << "kalmerot"
            << "Form54"
            << QList<
                   QStringList>{{"replace", "windows.json", "{", extra},
                                {"taker", "demo_test/content/windows.json",
                                 R"({"ticket": {"takes": {"file": "control_test/content/windows.json", "window": "extra"}}})"}}
            << QStringList();
        QTest::newRow("a window that takes another of its own file")
            << "brennoma"
            << "Form55"
            << QList<QStringList>{{"replace", "windows.json",
                                   R"("file": "control_test/content/windows.json", "window": "title")",
                                   R"("file": "windows.json", "window": "ticket")"}}
            << QStringList{
                   R"(%1/windows.json: window "title": key "takes": a window is taken from another program's windows, not from windows.json)"};
        QTest::newRow("a window named as another of its file")
            << "trivask"
            << "Form57"
            << QList<QStringList>{{"replace", "windows.json", R"("name": "Form19")", R"("name": "Form57")"}}
            << QStringList{
                   R"(%1/windows.json: window "ticket19": its name Form57 is that of window "backdrop")"};
        QTest::newRow("a reference window named as a ticket made from another")
            << "trivask"
            << "Form57"
            << QList<QStringList>{{"replace", "windows.json", R"("name": "Form19")", R"("name": "Form5")"}}
            << QStringList{
                   R"(%1/windows.json: window "ticket19": its name Form5 is that of %1/tickets-01-15.json: ticket 5 (its window from %1/windows.json: window "ticket5"))"};

        QTest::newRow("a drawing carried that no window shows")
            << "zelvorn"
            << "Form1" << QList<QStringList>{{"write", "pictures/unused.raster", "x"}}
            << QStringList{"%1/pictures/unused.raster: carried, but no window shows it"};
        QTest::newRow("a file carried that nothing reads")
            << "mirantol"
            << "Form0" << QList<QStringList>{{"write", "notes.json", "{}"}}
            << QStringList{"%1/notes.json: carried, but the program reads nothing of it"};
        // A file whose name fits the ticket pattern is read without any other change, so its empty
        // list is reported.
        QTest::newRow("a new ticket file is read, and an empty one is wrong")
            << "kalmerot"
            << "Form54" << QList<QStringList>{{"write", "tickets-54-60.json", R"({"tickets": []})"}}
            << QStringList{R"(%1/tickets-54-60.json: key "tickets" must list tickets)"};
    }
    // Copies the program's content, applies the edits in order, fills the placeholders of each
    // expected line, then checks the copy and compares its messages line by line.
    void faultsStopTheBuild()
    {
        QFETCH(QString, program);
        QFETCH(QString, firstWindow);
        QFETCH(QList<QStringList>, edits);
        QFETCH(QStringList, fault);
        const Deliverable deliverable = Deliverables.value(program);
        ContentCopy copy(deliverable.folder);
        for (const QStringList &edit : edits)
            copy.edit(edit);
        // "%1" is replaced first; the remaining placeholders take numbers recorded by the last
        // replace edit, or 0 if there was none.
        QStringList expected;
        for (const QString &line : fault)
            expected.append(QString(line)
                                .replace("%1", copy.folder())
                                .replace("%2", QString::number(copy.editedLine()))
                                .replace("%3", QString::number(copy.editedColumn()))
                                .replace("%4", QString::number(copy.editedFirstColumn())));
        // The program's windows file as another program's names it.
        const QString windows = deliverable.folder.mid(2) + "/content/windows.json";
        // mid(2) drops ":/", so ":/control_test" gives "control_test/content/windows.json", the
        // same form a taker's "takes" entry uses.
        const QString found =
            deliverable.check(copy.folder(), firstWindow, form::windowsTakenFrom(windows, copy.takers()));
        // SkipEmptyParts turns an empty result into an empty list, matching the rows with no
        // fault, and drops a trailing newline; the order of the lines must match as well.
        QCOMPARE(found.split('\n', Qt::SkipEmptyParts), expected);
    }
};

QTEST_MAIN(TestContentCheck)
#include "tst_contentcheck.moc"
