// Every ticket, window and picture that the programs carry, checked over the real content, and what wrong
// content gives.
#include "contenterror.h"
#include "controltest.h"
#include "examination.h"
#include "picturebox.h"
#include "programcontent.h"
#include "rasterpicture.h"
#include "testsupport.h"
#include "ticketprogram.h"
#include "ticketwindow.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using ticket::ControlKind;
using ticket::FormWindow;
using ticket::Ticket;

namespace {

const QStringList TicketControls = {"Frame1",  "Frame2",  "Frame3",  "Frame4",   "Frame5",   "Frame6",
                                    "Frame7",  "Label1",  "Label2",  "Label3",   "Label6",   "Label7",
                                    "Label8",  "Label9",  "Label10", "Label11",  "Label12",  "Label13",
                                    "Label14", "Label15", "Combo1",  "Command1", "Command2", "Command3"};

// Every picture a window shows: its box has the drawing's natural size, which is the definition's size.
void checkPictures(FormWindow *window)
{
    for (const auto &control : window->definition().controls) {
        if (control.kind != ControlKind::Picture)
            continue;
        auto *box = controlOf<ticket::PictureBox>(window, control.name);
        QVERIFY2(box && box->hasPicture(), qPrintable(window->objectName() + ": " + control.picture));
        QCOMPARE(box->size(), box->naturalSize());
        QCOMPARE(box->naturalSize() * 15, QSize(control.geometry.width, control.geometry.height));
    }
}

// A frame's, label's or button's caption as the window shows it.
QString captionOf(FormWindow *window, const QString &name)
{
    if (auto *frame = controlOf<QGroupBox>(window, name))
        return frame->title();
    if (auto *text = controlOf<QLabel>(window, name))
        return text->text();
    if (auto *push = controlOf<QAbstractButton>(window, name))
        return push->text();
    return QStringLiteral("<no %1>").arg(name);
}

QString frameTitle(FormWindow *window, const QString &name)
{
    auto *frame = controlOf<QGroupBox>(window, name);
    return frame ? frame->title() : QStringLiteral("<no %1>").arg(name);
}

// A program's content folder made of the given files, on disk, with one rendered drawing.
class ContentFixture {
  public:
    explicit ContentFixture(const QMap<QString, QByteArray> &files)
    {
        QDir(m_dir.path()).mkpath("pictures");
        QImage drawing(4, 2, QImage::Format_RGB32);
        drawing.fill(Qt::white);
        ticket::writeRasterPicture(drawing, m_dir.filePath("pictures/drawing.raster"));
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile file(m_dir.filePath(it.key()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(it.value());
        }
    }
    QString folder() const { return m_dir.path(); }
    ticket::ProgramContent content() const { return ticket::ProgramContent(folder()); }

  private:
    QTemporaryDir m_dir;
};

const QByteArray Reference =
    R"({"ticket": {"name": "Form0", "caption": "", "client": [600, 300], "controls": [
    {"name": "Frame3", "kind": "frame", "text": "", "geometry": [0, 0, 300, 300]},
    {"name": "Label3", "kind": "label", "parent": "Frame3", "text": "", "geometry": [15, 15, 90, 30]},
    {"name": "Frame2", "kind": "frame", "text": "", "geometry": [300, 0, 300, 300]}]}})";

QByteArray ticketJson(const QByteArray &extra)
{
    return R"({"tickets": [{"number": 7, "caption": "Билет 7", "client": [600, 300], "task": "t", "list": "l",
        "offered": ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "Не знаю"],
        "accepted": ["a", "b", "c", "d", "e"])" +
           extra + "}]}";
}

// A program of the fixture's tickets in a chain.
class ChainProgram : public ticket::TicketProgram {
  public:
    explicit ChainProgram(const QString &folder) : TicketProgram(folder)
    {
        addTicketsWhenNeeded([this] { return m_content.tickets({"tickets.json"}); }, "ticket",
                             [](const Ticket &) { return ticket::TicketRules(); });
    }
};

} // namespace

class TestContent : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        setUpSuiteForTests();
        m_control = std::make_unique<controltest::ControlTest>();
        m_exam = std::make_unique<examination::Examination>();
    }
    void cleanupTestCase()
    {
        m_control.reset();
        m_exam.reset();
    }

    // Each window shows its own ticket: its texts and list are compared with its content, which guards the
    // wiring from content to window, not what the content says. The control test's accepted answers are
    // checked against the course's in that program's tests, and the fixed captions in fixedCaptions.
    void everyTicket_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("index");
        for (int i = 0; i < m_control->tickets().size(); ++i)
            QTest::addRow("control test ticket %d", m_control->tickets()[i].number) << "control" << i;
        for (int i = 0; i < m_exam->tickets().size(); ++i)
            QTest::addRow("examination ticket %d", m_exam->tickets()[i].number) << "exam" << i;
    }
    void everyTicket()
    {
        QFETCH(QString, program);
        QFETCH(int, index);
        const bool control = program == "control";
        const Ticket &content = control ? m_control->tickets()[index] : m_exam->tickets()[index];
        QCOMPARE(content.number, index + 1);
        QVERIFY(content.caption.startsWith(QStringLiteral("Билет %1 ").arg(content.number)));

        ticket::FormSet &forms = control ? m_control->forms() : m_exam->forms();
        auto *window = qobject_cast<ticket::TicketWindow *>(forms.show(content.windowName()));
        QVERIFY(window);
        QCOMPARE(window->objectName(), content.windowName());
        QCOMPARE(window->windowTitle(), content.caption);
        for (const QString &name : TicketControls) {
            const bool renamed = name == "Frame2" && controlOf<QWidget>(window, "Frame2(0)");
            QVERIFY2(renamed || controlOf<QWidget>(window, name), qPrintable(name));
        }
        QCOMPARE(entries(window), content.offeredAnswers);
        QCOMPARE(labelText(window, "Label3"), content.task);
        const QString listFrame = controlOf<QWidget>(window, "Frame2(0)") ? "Frame2(0)" : "Frame2";
        QCOMPARE(frameTitle(window, listFrame), content.listCaption);
        QCOMPARE(frameTitle(window, "Frame5"), QStringLiteral(" Б и л е т   № %1").arg(content.number));
        checkPictures(window);
        window->hide();
    }

    // The captions that no ticket changes, as the course's reference window gives them, on the window of
    // every ticket; only the average's heading takes five blanks on some tickets.
    void fixedCaptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("tickets");
        const QList<int> fiveBlanks = {1, 6, 7, 8, 9, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
        QList<int> every;
        QList<int> threeBlanks;
        for (int n = 1; n <= 53; ++n) {
            every.append(n);
            if (!fiveBlanks.contains(n))
                threeBlanks.append(n);
        }
        const auto fixed = [&every](const char *control, const char *caption) {
            QTest::newRow(control) << QString(control) << QString(caption) << every;
        };
        fixed("Frame1", "Проверка знаний по деталям машин");
        fixed("Frame3", "З А Д А Н И Е");
        fixed("Frame7", "О Т В Е Т");
        fixed("Label1", "№");
        fixed("Label2", "О Ц Е Н К А (0-1)");
        fixed("Label10", "СУММА баллов");
        fixed("Frame6", "О Б Щ И Й         И Т О Г       П Р О В Е Р К И");
        fixed("Label6", "Сумма баллов");
        fixed("Label12", "Кол-во ответов");
        QTest::newRow("Label14, three blanks")
            << QStringLiteral("Label14") << QStringLiteral("Средний   балл (0-1)") << threeBlanks;
        QTest::newRow("Label14, five blanks")
            << QStringLiteral("Label14") << QStringLiteral("Средний     балл (0-1)") << fiveBlanks;
        fixed("Frame4", "Кнопка ответа (выбора)");
        fixed("Command1", "О  Т  В  Е  Т");
        fixed("Command2", "СЛЕДУЮЩИЙ БИЛЕТ");
        fixed("Command3", "В  Ы  Х  О Д");
    }
    void fixedCaptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QList<int>, tickets);
        m_control->forms().makeEach();
        QStringList differing;
        for (int number : std::as_const(tickets)) {
            const QString shown = captionOf(m_control->forms().find(ticket::formName(number)), control);
            if (shown != caption)
                differing.append(QStringLiteral("ticket %1: \"%2\"").arg(number).arg(shown));
        }
        QVERIFY2(differing.isEmpty(), qUtf8Printable(differing.join("; ")));
    }

    void controlTestChain()
    {
        const QList<Ticket> &tickets = m_control->tickets();
        QCOMPARE(tickets.size(), 53);
        for (const Ticket &content : tickets) {
            if (content.number < 53)
                QCOMPARE(content.next, content.number + 1);
            else
                QVERIFY(!content.next);
            QCOMPARE(content.resetsTotals, content.number == 1);
            QCOMPARE(content.centres, content.number != 30);
        }
    }

    void examinationTickets()
    {
        const QList<Ticket> &tickets = m_exam->tickets();
        QCOMPARE(tickets.size(), 53);
        for (const Ticket &content : tickets)
            QVERIFY2(!content.next, qPrintable(content.windowName()));
    }

    void titleAndMenuPictures_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::newRow("control test title") << "control"
                                            << "Form54";
        QTest::newRow("examination menu") << "exam"
                                          << "Form0";
    }
    void titleAndMenuPictures()
    {
        QFETCH(QString, program);
        QFETCH(QString, window);
        ticket::FormSet &forms = program == "control" ? m_control->forms() : m_exam->forms();
        forms.makeEach();
        checkPictures(forms.find(window));
    }

    // A program's drawings lie under its own folder: another program's drawing is not carried.
    void picturesAreTheProgramsOwn()
    {
        ticket::ProgramContent exam(QStringLiteral(":/examination"));
        ticket::ProgramContent control(QStringLiteral(":/control_test"));
        const QString examOnly = QStringLiteral("exam-menu-background-group-photo.raster");
        QVERIFY(QFile::exists(exam.pictureFolder() + "/" + examOnly));
        QVERIFY(!QFile::exists(control.pictureFolder() + "/" + examOnly));
    }

    void malformedContent_data()
    {
        QTest::addColumn<QByteArray>("windows");
        QTest::addColumn<QByteArray>("tickets");
        QTest::addColumn<QString>("error");
        const auto window = [](const QByteArray &control, const QByteArray &window = {}) {
            return R"({"ticket": {"name": "Form0", "caption": "", "client": [600, 300])" + window +
                   R"(, "controls": [{"name": "Frame3", "kind": "frame", "geometry": [0, 0, 300, 300]}, )" +
                   control + "]}}";
        };
        const QByteArray good = ticketJson({});
        QTest::newRow("unknown control key")
            << window(R"({"name": "Label3", "kind": "label", "geometry": [0, 0, 9, 9], "colour": 1})") << good
            << R"(window Form0: control Label3: key "colour" is unknown)";
        QTest::newRow("geometry of three numbers")
            << window(R"({"name": "Label3", "kind": "label", "geometry": [0, 0, 9]})") << good
            << R"(control Label3: key "geometry" must be 4 whole numbers)";
        QTest::newRow("geometry with a text")
            << window(R"({"name": "Label3", "kind": "label", "geometry": [0, "0", 9, 9]})") << good
            << R"(control Label3: key "geometry" must be 4 whole numbers)";
        QTest::newRow("unknown kind")
            << window(R"({"name": "Label3", "kind": "slider", "geometry": [0, 0, 9, 9]})") << good
            << R"(control Label3: key "kind": unknown kind "slider")";
        QTest::newRow("unknown border") << window({}, R"(, "border": "thick")").replace("}, ]", "}]") << good
                                        << R"(window Form0: key "border": unknown border "thick")";
        QTest::newRow("parent that does not exist")
            << window(R"({"name": "Label3", "kind": "label", "parent": "Frame9", "geometry": [0, 0, 9, 9]})")
            << good << R"(control Label3: key "parent": no frame Frame9 before it)";
        QTest::newRow("picture that is not there")
            << window(
                   R"({"name": "Image1", "kind": "picture", "picture": "none.svg", "geometry": [0, 0, 9, 9]})")
            << good << R"(control Image1: key "picture": picture "none.svg" is not carried by the program)";
        QTest::newRow("malformed windows file") << QByteArray(R"({"ticket": {)") << good << "malformed JSON";
        QTest::newRow("unknown ticket key")
            << Reference << ticketJson(R"(, "answers": [])") << R"(ticket 7: key "answers" is unknown)";
        QTest::newRow("change of a control that does not exist")
            << Reference << ticketJson(R"(, "controls": {"Label99": {"text": "x"}})")
            << R"(ticket 7: control Label99: no such control in Form7)";
        QTest::newRow("change with an unknown key")
            << Reference << ticketJson(R"(, "controls": {"Label3": {"txt": "x"}})")
            << R"(ticket 7: control Label3: key "txt" is unknown)";
        QTest::newRow("accepted answer not offered")
            << Reference << QByteArray(ticketJson({})).replace(R"("e"])", R"("z"])")
            << R"(ticket 7: key "accepted": "z" is not offered)";
        QTest::newRow("fourteen offered answers")
            << Reference << QByteArray(ticketJson({})).replace(R"("n", )", "")
            << R"(ticket 7: key "offered" must hold 15 answers, the last "Не знаю")";
        QTest::newRow("added drawing that is not there")
            << Reference
            << ticketJson(R"(, "added": [{"name": "Image1", "kind": "picture", "parent": "Frame3",
                 "geometry": [0, 0, 9, 9], "picture": "missing.svg"}])")
            << R"(ticket 7: window Form7: control Image1: key "picture": picture "missing.svg")";
    }
    void malformedContent()
    {
        QFETCH(QByteArray, windows);
        QFETCH(QByteArray, tickets);
        QFETCH(QString, error);
        ContentFixture fixture({{"windows.json", windows}, {"tickets.json", tickets}});
        const ticket::ProgramContent content = fixture.content();
        try {
            const ticket::WindowDefinition reference = content.window("ticket");
            for (const Ticket &ticket : content.tickets({"tickets.json"}))
                ticket::ticketWindowDefinition(reference, ticket);
            QFAIL("no error");
        } catch (const ticket::ContentError &caught) {
            QVERIFY2(caught.message().contains(error), qPrintable(caught.message()));
        }
    }

    void wellFormedFixtureGivesNoError()
    {
        ContentFixture fixture(
            {{"windows.json", Reference},
             {"tickets.json", ticketJson(R"(, "added": [{"name": "Image1", "kind": "picture", "parent":
                                     "Frame3", "geometry": [0, 0, 60, 30], "picture": "drawing.svg"}])")}});
        const ticket::WindowDefinition window = ticket::ticketWindowDefinition(
            fixture.content().window("ticket"), fixture.content().tickets({"tickets.json"}).first());
        // The drawing lies behind the task, first in its frame.
        QCOMPARE(window.indexOf("Image1"), window.indexOf("Frame3") + 1);
    }

    void takenTickets_data()
    {
        QTest::addColumn<QByteArray>("changes");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("error");
        const QStringList base = {"a", "b", "c", "d", "e", "f", "g",      "h",
                                  "i", "j", "k", "l", "m", "n", "Не знаю"};
        QTest::newRow("taken unchanged") << QByteArray(R"({"number": 7})") << base << QString();
        QStringList moved = base;
        moved.move(13, 0);
        QTest::newRow("other order")
            << QByteArray(
                   R"({"number": 7, "offeredOrder": [14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15]})")
            << moved << QString();
        QStringList renamed = moved;
        renamed[0] = "N";
        QTest::newRow("reworded after the order, whatever the keys' order")
            << QByteArray(R"({"number": 7, "offeredRenamed": {"n": "N"},
                  "offeredOrder": [14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15]})")
            << renamed << QString();
        QTest::newRow("position named twice")
            << QByteArray(
                   R"({"number": 7, "offeredOrder": [1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15]})")
            << QStringList() << R"(ticket 7: key "offeredOrder" must name each base position once)";
        QTest::newRow("rewording of a text not offered")
            << QByteArray(R"({"number": 7, "offeredRenamed": {"x": "y"}})") << QStringList()
            << R"(ticket 7: key "offeredRenamed": "x" is not offered)";
        QTest::newRow("ticket the base lacks") << QByteArray(R"({"number": 8})") << QStringList()
                                               << R"(ticket 8: key "number": no such ticket to take)";
    }
    void takenTickets()
    {
        QFETCH(QByteArray, changes);
        QFETCH(QStringList, offered);
        QFETCH(QString, error);
        ContentFixture fixture(
            {{"base.json", ticketJson(R"(, "next": 8, "controls": {"Label3": {"text": "x"}})")},
             {"taken.json", R"({"tickets": [)" + changes + "]}"}});
        try {
            const QList<Ticket> taken = fixture.content().takenTickets({"base.json"}, "taken.json");
            QVERIFY2(error.isEmpty(), "no error");
            QCOMPARE(taken.size(), 1);
            QCOMPARE(taken[0].offeredAnswers, offered);
            QCOMPARE(taken[0].acceptedAnswers, QStringList({"a", "b", "c", "d", "e"}));
            QCOMPARE(taken[0].next, 8);
        } catch (const ticket::ContentError &caught) {
            QVERIFY2(!error.isEmpty() && caught.message().contains(error), qPrintable(caught.message()));
        }
    }

    void takenChangesMergeControlByControl()
    {
        ContentFixture fixture(
            {{"base.json",
              ticketJson(R"(, "next": 8, "controls": {"Label3": {"text": "x", "visible": false}})")},
             {"taken.json",
              R"({"tickets": [{"number": 7, "next": null, "controls": {"Label3": {"text": "y"}}}]})"}});
        const Ticket taken = fixture.content().takenTickets({"base.json"}, "taken.json").first();
        QVERIFY(!taken.next);
        const QJsonObject label = taken.controlChanges["Label3"].toObject();
        QCOMPARE(label["text"].toString(), QStringLiteral("y"));
        QCOMPARE(label["visible"].toBool(true), false);
    }

    // A chain that leads to a ticket the program does not carry fails the build's check, not the student.
    void chainToATicketNotCarried()
    {
        ContentFixture fixture({{"windows.json", Reference}, {"tickets.json", ticketJson(R"(, "next": 8)")}});
        ChainProgram program(fixture.folder());
        try {
            program.forms().makeEach();
            QFAIL("no error");
        } catch (const ticket::ContentError &caught) {
            QCOMPARE(caught.message(), QStringLiteral("ticket 7: key \"next\": no ticket 8 in this program"));
        }
    }

    void missingControlThatHandlersNeed()
    {
        ContentFixture fixture({{"windows.json", Reference}, {"tickets.json", ticketJson({})}});
        const Ticket content = fixture.content().tickets({"tickets.json"}).first();
        ticket::RunningTotals totals;
        try {
            ticket::TicketWindow window(
                ticket::ticketWindowDefinition(fixture.content().window("ticket"), content), content, totals,
                {});
            QFAIL("no error");
        } catch (const ticket::ContentError &caught) {
            QCOMPARE(caught.message(), QStringLiteral("window Form7: control Combo1 is missing"));
        }
    }

  private:
    std::unique_ptr<controltest::ControlTest> m_control;
    std::unique_ptr<examination::Examination> m_exam;
};

QTEST_MAIN(TestContent)
#include "tst_content.moc"
