// Every ticket, window and picture that the programs carry, checked over the real content, and what wrong
// content gives.
#include "assemblycard.h"
#include "contenterror.h"
#include "controltest.h"
#include "examination.h"
#include "exammenu.h"
#include "geartestmenu.h"
#include "graphwindow.h"
#include "picturebox.h"
#include "picturecard.h"
#include "programcontent.h"
#include "questioncard.h"
#include "rasterpicture.h"
#include "testsupport.h"
#include "ticketprogram.h"
#include "ticketwindow.h"
#include "titlewindow.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using form::ControlKind;
using form::FormWindow;
using ticket::Ticket;
using ticket::TicketOrder;

namespace {

// Controls that every ticket window must have. everyTicket checks each one by name, and Frame2
// also passes under the name "Frame2(0)".
const QStringList TicketControls = {"Frame1",  "Frame2",  "Frame3",  "Frame4",   "Frame5",   "Frame6",
                                    "Frame7",  "Label1",  "Label2",  "Label3",   "Label6",   "Label7",
                                    "Label8",  "Label9",  "Label10", "Label11",  "Label12",  "Label13",
                                    "Label14", "Label15", "Combo1",  "Command1", "Command2", "Command3"};

// Every picture a window shows: its box has the drawing's natural size, which is the definition's size.
void checkPictures(FormWindow *window)
{
    // Only Picture-kind controls are checked; frames, labels and the rest of the definition are
    // skipped.
    for (const auto &control : window->definition().controls) {
        if (control.kind != ControlKind::Picture)
            continue;
        // A missing box, or one with no drawing loaded, fails with the window's name and the
        // picture file named in the definition.
        auto *box = controlOf<form::PictureBox>(window, control.name);
        QVERIFY2(box && box->hasPicture(), qPrintable(window->objectName() + ": " + control.picture));
        // The box is shown at its drawing's own pixel size, never stretched or cut to fit.
        QCOMPARE(box->size(), box->naturalSize());
        // The definition's width and height must be 15 times the drawing's pixel size. The
        // fixture's 4x2 drawing therefore needs geometry 60x30, which is what
        // wellFormedFixtureGivesNoError writes.
        QCOMPARE(box->naturalSize() * 15, QSize(control.geometry.width, control.geometry.height));
    }
}

// A frame's, label's or button's caption as the window shows it.
QString captionOf(FormWindow *window, const QString &name)
{
    // Tried in order as a group box, then a label, then a button; the first type that matches
    // gives the caption.
    if (auto *frame = controlOf<QGroupBox>(window, name))
        return frame->title();
    if (auto *text = controlOf<QLabel>(window, name))
        return text->text();
    if (auto *push = controlOf<QAbstractButton>(window, name))
        return push->text();
    // A name that none of the three types finds gives "<no Name>". The comparison then fails and
    // shows which control is absent.
    return QStringLiteral("<no %1>").arg(name);
}

// Like captionOf, but only for frames; used for the list's frame and the number's frame.
QString frameTitle(FormWindow *window, const QString &name)
{
    auto *frame = controlOf<QGroupBox>(window, name);
    return frame ? frame->title() : QStringLiteral("<no %1>").arg(name);
}

// A program's content folder made of the given files, on disk, with one rendered drawing.
class ContentFixture {
  public:
    // Writes a throwaway content folder: a pictures subfolder holding one 4x2 white drawing, then
    // every given file.
    explicit ContentFixture(const QMap<QString, QByteArray> &files)
    {
        // The pictures folder is made before anything is written into it, so the drawing's write
        // has a folder to land in.
        QDir(m_dir.path()).mkpath("pictures");
        QImage drawing(4, 2, QImage::Format_RGB32);
        drawing.fill(Qt::white);
        form::writeRasterPicture(drawing, m_dir.filePath("pictures/drawing.raster"));
        // Keys are paths relative to the folder and values are written byte for byte. Malformed
        // JSON therefore reaches the content parser exactly as the test row wrote it.
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile file(m_dir.filePath(it.key()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(it.value());
        }
    }
    // Expected error texts put this path where they have %1.
    QString folder() const { return m_dir.path(); }
    // A new ProgramContent over the folder is made on each call, so it reads whatever files are on
    // disk at that moment.
    form::ProgramContent content() const { return form::ProgramContent(folder()); }
    // Every ticket of the fixture's tickets.json.
    QList<Ticket> tickets() const
    {
        // Reads only tickets.json, in chain order, the same way the chain tests' program does.
        return ticket::ticketsFromFiles(content(), {"tickets.json"}, TicketOrder::Chain);
    }

  private:
    // The temporary folder and its files last as long as the fixture.
    QTemporaryDir m_dir;
};

// The smallest ticket window that loading accepts. Frame2 and Frame5 are present because a
// ticket's list and number need them, and Label3 sits inside Frame3. The rows "reference without
// the list's frame" and "... number's frame" each rename one of these frames away.
const QByteArray Reference =
    R"({"ticket": {"name": "Form0", "caption": "", "client": [600, 300], "controls": [
    {"name": "Frame3", "kind": "frame", "text": "", "geometry": [0, 0, 300, 300]},
    {"name": "Label3", "kind": "label", "parent": "Frame3", "text": "", "geometry": [15, 15, 90, 30]},
    {"name": "Frame2", "kind": "frame", "text": "", "geometry": [300, 0, 300, 150]},
    {"name": "Frame5", "kind": "frame", "text": "", "geometry": [300, 150, 300, 150]}]}})";

// A well-formed ticket with the given number. It offers 15 answers, the last "Не знаю", and
// accepts 5 of them. extra is pasted just before the closing brace, so it must begin with a comma.
QByteArray ticketObject(int number, const QByteArray &extra)
{
    // The error rows break this ticket in one way each. For example, removing `"n", ` leaves 14
    // offered answers, and replacing `"e"]` changes only the accepted list's last entry.
    return R"({"number": )" + QByteArray::number(number) + R"(, "caption": "Билет", "client": [600, 300],
        "task": "t", "list": "l",
        "offered": ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "Не знаю"],
        "accepted": ["a", "b", "c", "d", "e"])" +
           extra + "}";
}

// Always ticket 7. The expected errors' "ticket 7" and window "Form7" rest on this number.
QByteArray ticketJson(const QByteArray &extra)
{
    return R"({"tickets": [)" + ticketObject(7, extra) + "]}";
}

// Makes a window of the given definition as its program would; a card gives the rest of its content.
void makeWindow(const QString &folder, const QString &window, const form::WindowDefinition &definition,
                std::optional<assemblytest::AssemblyCard> card)
{
    // The window is made and then dropped at the end of its branch. Only its constructor runs,
    // which is where controls are bound, so empty totals, forms and a next that does nothing are
    // enough.
    ticket::RunningTotals totals;
    form::FormSet forms;
    const auto next = [] {};
    if (card) {
        // The card's own window is replaced by the altered definition before the card's window is
        // made from it.
        card->window = definition;
        // The card's kind alone decides the window type: Question makes a QuestionCard, and any
        // other kind makes a PictureCard.
        if (card->kind == assemblytest::CardKind::Question)
            const assemblytest::QuestionCard made(*card, totals, next);
        else
            const assemblytest::PictureCard made(*card, totals, next);
    } else if (window == "ticket") {
        // The ticket window is made from an empty Ticket; the check is on the definition's
        // controls, not on any ticket's content.
        const ticket::TicketWindow made(definition, Ticket(), totals, {});
    } else if (window == "title") {
        const form::TitleWindow made(definition, form::TitleWindow::Kind::Instructions, next);
    } else if (folder == ":/examination") {
        examination::ExamState state;
        examination::EngineRandomSource random;
        const examination::ExamMenu made(definition, forms, totals, state, random);
    } else if (folder == ":/gear_test") {
        geartest::GearTestState state;
        const geartest::GearTestMenu made(definition, forms, state);
    } else {
        form::QtDialogs dialogs;
        const drive_calculator::GraphWindow made(definition, dialogs);
    }
}

// A program of the fixture's tickets in a chain.
class ChainProgram : public ticket::TicketProgram {
  public:
    // Reads tickets.json from the given folder in chain order.
    explicit ChainProgram(const QString &folder) : TicketProgram(folder, TicketOrder::Chain, "tickets.json")
    {
        // Registers readTickets as the source for the "ticket" window, with default rules, so that
        // loadTickets in chains() runs the chain checks.
        addTicketsWhenNeeded([this] { return readTickets(); }, "ticket",
                             [](const Ticket &) { return ticket::TicketRules(); });
    }
};

} // namespace

// Checks the real programs' content and the errors raised by broken content. The control test and
// the examination are loaded once and shared by every test and its data function.
class TestContent : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        // The suite's setup runs before either program is made.
        setUpSuiteForTests();
        m_control = std::make_unique<controltest::ControlTest>();
        m_exam = std::make_unique<examination::Examination>();
    }
    // Both programs are destroyed here, so their windows go before the test case ends.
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
        // One row per ticket, labelled with the ticket's number but carrying its index.
        // everyTicket looks the ticket up again by index.
        for (int i = 0; i < m_control->loadTickets().size(); ++i)
            QTest::addRow("control test ticket %d", m_control->loadTickets()[i].number) << "control" << i;
        for (int i = 0; i < m_exam->loadTickets().size(); ++i)
            QTest::addRow("examination ticket %d", m_exam->loadTickets()[i].number) << "exam" << i;
    }
    void everyTicket()
    {
        QFETCH(QString, program);
        QFETCH(int, index);
        const bool control = program == "control";
        const Ticket &content = control ? m_control->loadTickets()[index] : m_exam->loadTickets()[index];
        // Numbers run 1, 2, 3… in file order, so index 0 must be ticket 1.
        QCOMPARE(content.number, index + 1);
        // The trailing blank keeps a number from matching a longer one: "Билет 1 " does not prefix
        // "Билет 12 …".
        QVERIFY(content.caption.startsWith(QStringLiteral("Билет %1 ").arg(content.number)));

        form::FormSet &forms = control ? m_control->forms() : m_exam->forms();
        // qobject_cast gives null if the shown window is not a TicketWindow, and the next check
        // then fails.
        auto *window = qobject_cast<ticket::TicketWindow *>(forms.show(content.windowName()));
        QVERIFY(window);
        QCOMPARE(window->objectName(), content.windowName());
        QCOMPARE(window->windowTitle(), content.caption);
        for (const QString &name : TicketControls) {
            // Some windows carry Frame2 as "Frame2(0)". Either name satisfies the check, and only
            // for Frame2.
            const bool renamed = name == "Frame2" && controlOf<QWidget>(window, "Frame2(0)");
            QVERIFY2(renamed || controlOf<QWidget>(window, name), qPrintable(name));
        }
        // The drop-down's entries must equal the offered answers, in the same order.
        QCOMPARE(entries(window), content.offeredAnswers);
        QCOMPARE(labelText(window, "Label3"), content.task);
        // The list's caption sits on whichever of the two Frame2 names the window has.
        const QString listFrame = controlOf<QWidget>(window, "Frame2(0)") ? "Frame2(0)" : "Frame2";
        QCOMPARE(frameTitle(window, listFrame), content.listCaption);
        // The number frame's title is spaced out letter by letter; ticket 7 shows " Б и л е т   №
        // 7".
        QCOMPARE(frameTitle(window, "Frame5"), QStringLiteral(" Б и л е т   № %1").arg(content.number));
        checkPictures(window);
        // Hidden so that the window shown for one row does not stay up through the next rows.
        window->hide();
    }

    // The captions that no ticket changes, as the course's reference window gives them, on the window of
    // every ticket; only the average's heading takes five blanks on some tickets.
    void fixedCaptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("tickets");
        // The tickets whose Label14 caption has five blanks. threeBlanks collects every other
        // number from 1 to 53, so the two Label14 rows together cover each ticket exactly once.
        const QList<int> fiveBlanks = {1, 6, 7, 8, 9, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
        QList<int> every;
        QList<int> threeBlanks;
        for (int n = 1; n <= 53; ++n) {
            every.append(n);
            if (!fiveBlanks.contains(n))
                threeBlanks.append(n);
        }
        // A caption that every one of the 53 tickets must show.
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
        // Every window is made without being shown, so find can return each ticket's window.
        m_control->forms().makeEach();
        QStringList differing;
        // All mismatches are collected before checking, so one failure lists every ticket that
        // differs along with its shown text.
        for (int number : std::as_const(tickets)) {
            const QString shown = captionOf(m_control->forms().find(form::formName(number)), control);
            if (shown != caption)
                differing.append(QStringLiteral("ticket %1: \"%2\"").arg(number).arg(shown));
        }
        QVERIFY2(differing.isEmpty(), qUtf8Printable(differing.join("; ")));
    }

    void controlTestChain()
    {
        const QList<Ticket> &tickets = m_control->loadTickets();
        // The control test has exactly 53 tickets.
        QCOMPARE(tickets.size(), 53);
        for (const Ticket &content : tickets) {
            // The chain runs 1 → 2 → … → 53, and ticket 53 has no next.
            if (content.number < 53)
                QCOMPARE(content.next, content.number + 1);
            else
                QVERIFY(!content.next);
            // Only ticket 1 resets the running totals, and ticket 30 is the only one not centred.
            QCOMPARE(content.resetsTotals, content.number == 1);
            QCOMPARE(content.centres, content.number != 30);
        }
    }

    // No chain; every ticket of the first question, and only those, starts the running totals afresh.
    void examinationTickets()
    {
        // The examination also has 53 tickets.
        const QList<Ticket> &tickets = m_exam->loadTickets();
        QCOMPARE(tickets.size(), 53);
        for (const Ticket &content : tickets) {
            QVERIFY2(!content.next, qPrintable(content.windowName()));
            // Tickets 1 to 17 reset the totals; tickets 18 to 53 do not.
            QCOMPARE(content.resetsTotals, content.number <= 17);
        }
    }

    void titleAndMenuPictures_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        // Form54 is the control test's title window and Form0 the examination's menu. Each must be
        // made before find is used.
        QTest::newRow("control test title") << "control"
                                            << "Form54";
        QTest::newRow("examination menu") << "exam"
                                          << "Form0";
    }
    void titleAndMenuPictures()
    {
        QFETCH(QString, program);
        QFETCH(QString, window);
        form::FormSet &forms = program == "control" ? m_control->forms() : m_exam->forms();
        // Every window is made so that find returns the one named by the row.
        forms.makeEach();
        checkPictures(forms.find(window));
    }

    // A drawing is written whole or not at all, and only a whole one is read back.
    void rasterPictures_data()
    {
        // cutBytes is how much is cut from the end of the written file before it is read back; 0
        // leaves the file whole.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cutBytes");
        QTest::addColumn<bool>("readBack");
        QTest::newRow("whole picture") << QSize(5, 3) << 0 << true;
        // Cutting even a single byte must make the read fail.
        QTest::newRow("picture with its last byte missing") << QSize(5, 3) << 1 << false;
        // Cuts 5 * 3 * 4 = 60 bytes, 4 for each of the 15 pixels, leaving only what comes before
        // the pixels.
        QTest::newRow("header alone") << QSize(5, 3) << 5 * 3 * 4 << false;
        // A default QSize makes a null image, which is refused.
        QTest::newRow("no picture to write") << QSize() << 0 << false;
        // One pixel wider than MaxRasterSide is refused.
        QTest::newRow("wider than any drawing") << QSize(form::MaxRasterSide + 1, 1) << 0 << false;
    }
    void rasterPictures()
    {
        QFETCH(QSize, size);
        QFETCH(int, cutBytes);
        QFETCH(bool, readBack);
        QTemporaryDir dir;
        const QString path = dir.filePath("drawing.raster");
        QImage drawing(size, QImage::Format_RGB32);
        drawing.fill(Qt::red);
        const bool written = form::writeRasterPicture(drawing, path);
        // A write is expected to succeed only for a non-null image whose width is within
        // MaxRasterSide.
        QCOMPARE(written, !drawing.isNull() && size.width() <= form::MaxRasterSide);
        // A refused write leaves no file behind, and a successful one leaves a file at the path.
        QCOMPARE(QFile::exists(path), written);
        if (cutBytes > 0)
            QVERIFY(QFile::resize(path, QFileInfo(path).size() - cutBytes));
        const QImage read = form::readRasterPicture(path);
        // Any read failure gives a null image rather than a partial one.
        QCOMPARE(!read.isNull(), readBack);
        if (readBack)
            QCOMPARE(read, drawing);
    }

    // A program's drawings lie under its own folder: another program's drawing is not carried.
    void picturesAreTheProgramsOwn()
    {
        // Both content folders are Qt resource paths compiled into the test.
        form::ProgramContent exam(QStringLiteral(":/examination"));
        form::ProgramContent control(QStringLiteral(":/control_test"));
        const QString examOnly = QStringLiteral("exam-menu-background-group-photo.raster");
        // This drawing must exist in the examination's picture folder and be absent from the
        // control test's.
        QVERIFY(QFile::exists(exam.pictureFolder() + "/" + examOnly));
        QVERIFY(!QFile::exists(control.pictureFolder() + "/" + examOnly));
    }

    // Each error names the file, then the window or ticket, the control and the key; %1 stands for the
    // folder.
    void malformedContent_data()
    {
        QTest::addColumn<QByteArray>("windows");
        QTest::addColumn<QByteArray>("tickets");
        QTest::addColumn<QString>("error");
        // Builds a windows.json whose "ticket" window holds Frame3 followed by the given control.
        // window adds extra keys to the window, after its client size.
        const auto window = [](const QByteArray &control, const QByteArray &window = {}) {
            return R"({"ticket": {"name": "Form0", "caption": "", "client": [600, 300])" + window +
                   R"(, "controls": [{"name": "Frame3", "kind": "frame", "geometry": [0, 0, 300, 300]}, )" +
                   control + "]}}";
        };
        const QByteArray good = ticketJson({});
        // The prefix of errors found inside the ticket window's definition; %1 becomes the
        // fixture's folder.
        const QString inWindow = R"(%1/windows.json: window "ticket": window Form0: )";
        QTest::newRow("unknown control key")
            << window(R"({"name": "Label3", "kind": "label", "geometry": [0, 0, 9, 9], "colour": 1})") << good
            << inWindow + R"(control Label3: key "colour" is unknown)";
        QTest::newRow("geometry of three numbers")
            << window(R"({"name": "Label3", "kind": "label", "geometry": [0, 0, 9]})") << good
            << inWindow + R"(control Label3: key "geometry" must be 4 whole numbers)";
        QTest::newRow("geometry with a text")
            << window(R"({"name": "Label3", "kind": "label", "geometry": [0, "0", 9, 9]})") << good
            << inWindow + R"(control Label3: key "geometry" must be 4 whole numbers)";
        QTest::newRow("geometry with a fraction")
            << window(R"({"name": "Label3", "kind": "label", "geometry": [0, 0.5, 9, 9]})") << good
            << inWindow + R"(control Label3: key "geometry" must be 4 whole numbers)";
        QTest::newRow("unknown kind")
            << window(R"({"name": "Label3", "kind": "slider", "geometry": [0, 0, 9, 9]})") << good
            << inWindow + R"(control Label3: key "kind": unknown kind "slider")";
        // Removes the comma an empty control leaves, so the JSON is valid and only the border is
        // wrong.
        QTest::newRow("unknown border") << window({}, R"(, "border": "thick")").replace("}, ]", "}]") << good
                                        << inWindow + R"(key "border": unknown border "thick")";
        // A number where a control object should be fails on the controls list as a whole, before
        // any control is read.
        QTest::newRow("controls not a list of objects")
            << window("7") << good
            << R"(%1/windows.json: window "ticket": window Form0: key "controls" must be a list of objects)";
        QTest::newRow("parent that does not exist")
            << window(R"({"name": "Label3", "kind": "label", "parent": "Frame9", "geometry": [0, 0, 9, 9]})")
            << good << inWindow + R"(control Label3: key "parent": no frame Frame9 before it)";
        QTest::newRow("picture that is not there")
            << window(
                   R"({"name": "Image1", "kind": "picture", "picture": "none.svg", "geometry": [0, 0, 9, 9]})")
            << good
            << inWindow +
                   R"(control Image1: key "picture": picture "none.svg" is not carried by the program)";
        // The JSON escape puts a real NUL into the name. The error quotes it back escaped, and
        // malformedContent fails if it reaches the file system and draws a warning.
        QTest::newRow("picture named with a NUL")
            << window(
                   R"({"name": "Image1", "kind": "picture", "picture": "a\u0000.svg", "geometry": [0, 0, 9, 9]})")
            << good
            << inWindow +
                   R"(control Image1: key "picture": picture "a\u0000.svg" is not carried by the program)";
        // A window taken from another file whose name holds a NUL is refused as a file the program
        // does not carry.
        QTest::newRow("window taken from a file named with a NUL")
            << QByteArray(R"({"ticket": {"takes": {"file": "tickets.json\u0000", "window": "ticket"}}})")
            << good
            << R"(%1/windows.json: window "ticket": key "takes": the program carries no content file "tickets.json\u0000")";
        QTest::newRow("key that does not apply to the control's kind")
            << window(
                   R"({"name": "Label3", "kind": "label", "geometry": [0, 0, 9, 9], "picture": "drawing.svg"})")
            << good << inWindow + R"(control Label3: key "picture" does not apply to a label)";
        QTest::newRow("size of nothing")
            << window(R"({"name": "Label3", "kind": "label", "geometry": [0, 0, 0, 9]})") << good
            << inWindow + R"(control Label3: key "geometry" must be from 1 to 100000, not 0)";
        QTest::newRow("font of no points")
            << window(R"({"name": "Label3", "kind": "label", "geometry": [0, 0, 9, 9],
                          "font": {"family": "Arial", "points": 0}})")
            << good
            << inWindow + R"(control Label3: key "font": key "points" must be above 0 and at most 100)";
        // Duplicate keys are caught while parsing, so the error gives a line and column instead of
        // a window or control.
        QTest::newRow("key written twice in a control")
            << window(
                   R"({"name": "Label3", "kind": "label", "geometry": [0, 0, 9, 9], "text": "a", "text": "b"})")
            << good << R"(%1/windows.json: line 1, column 222: key "text" is written twice)";
        // A truncated file stops the parser; its own message follows the position.
        QTest::newRow("malformed windows file") << QByteArray(R"({"ticket": {)") << good
                                                << "%1/windows.json: line 1, column 13: syntax error while "
                                                   "parsing object key - unexpected end of "
                                                   "input; expected string literal";
        // Outside a raw string, \q is not a JSON escape, and the parser refuses it.
        QTest::newRow("a backslash before a letter that is no escape")
            << Reference << QByteArray(ticketJson({})).replace(R"("list": "l")", R"("list": "Список\q тем")")
            << "%1/tickets.json: line 2, column 38: syntax error while parsing value - invalid string: "
               "forbidden "
               "character after backslash";
        // This C++ string holds a real line feed inside the JSON text, which JSON does not allow
        // unescaped.
        QTest::newRow("a raw line break inside a text")
            << Reference << QByteArray(ticketJson({})).replace(R"("task": "t")", "\"task\": \"две\nстроки\"")
            << "%1/tickets.json: line 2, column 21: syntax error while parsing value - invalid string: "
               "control "
               "character U+000A (LF) must be escaped to \\u000A or \\n";
        // Inside the raw string, \n is a JSON escape, so the file parses. The value "label\n" is
        // then an unknown kind, quoted back escaped.
        QTest::newRow("a value that holds a line break, quoted on one line")
            << window(R"({"name": "Label3", "kind": "label\n", "geometry": [0, 0, 9, 9]})") << good
            << inWindow + R"(control Label3: key "kind": unknown kind "label\n")";
        QTest::newRow("a window taken from no file")
            << QByteArray(R"({"ticket": {"takes": {"window": "ticket"}}})") << good
            << R"(%1/windows.json: window "ticket": key "takes": key "file" is missing)";
        // A folder or a drawing inside the content folder is not a content file that a window can
        // be taken from.
        QTest::newRow("a window taken from a folder")
            << QByteArray(R"({"ticket": {"takes": {"file": "pictures", "window": "ticket"}}})") << good
            << R"(%1/windows.json: window "ticket": key "takes": the program carries no content file "pictures")";
        QTest::newRow("a window taken from a drawing")
            << QByteArray(R"({"ticket": {"takes": {"file": "pictures/drawing.raster", "window": "ticket"}}})")
            << good
            << R"(%1/windows.json: window "ticket": key "takes": the program carries no content file "pictures/drawing.raster")";
        // "tickets" appears only as the top-level key in ticketJson, so the replace renames only
        // that key.
        QTest::newRow("tickets file under another key")
            << Reference << QByteArray(ticketJson({})).replace("tickets", "tickts")
            << R"(%1/tickets.json: key "tickts" is unknown)";
        QTest::newRow("key written twice in a ticket")
            << Reference << ticketJson(R"(, "task": "again")")
            << R"(%1/tickets.json: line 4, column 48: key "task" is written twice)";
        // Ticket numbers must lie from 1 to 999.
        QTest::newRow("ticket number 0")
            << Reference << R"({"tickets": [)" + ticketObject(0, {}) + "]}"
            << R"(%1/tickets.json: ticket 0: key "number" must be from 1 to 999, not 0)";
        QTest::newRow("unknown ticket key") << Reference << ticketJson(R"(, "answers": [])")
                                            << R"(%1/tickets.json: ticket 7: key "answers" is unknown)";
        QTest::newRow("ticket that is no object")
            << Reference << QByteArray(R"({"tickets": [7]})")
            << R"(%1/tickets.json: key "tickets" must be a list of objects)";
        // Errors that need both files name the ticket file first, then where its window is
        // written. A change whose fault is visible in the ticket alone, as in the next rows, names
        // only the ticket.
        QTest::newRow("change of a control that does not exist")
            << Reference << ticketJson(R"(, "controls": {"Label99": {"text": "x"}})")
            << R"(%1/tickets.json: ticket 7 (its window from %1/windows.json: window "ticket"): control Label99: no such control in Form7)";
        QTest::newRow("change to an empty name")
            << Reference << ticketJson(R"(, "controls": {"Label3": {"name": ""}})")
            << R"(%1/tickets.json: ticket 7: control Label3: key "name" must not be empty)";
        QTest::newRow("change with an unknown key")
            << Reference << ticketJson(R"(, "controls": {"Label3": {"txt": "x"}})")
            << R"(%1/tickets.json: ticket 7: control Label3: key "txt" is unknown)";
        QTest::newRow("change to a geometry of three numbers")
            << Reference << ticketJson(R"(, "controls": {"Label3": {"geometry": [480, 360, 2775]}})")
            << R"(%1/tickets.json: ticket 7: control Label3: key "geometry" must be 4 whole numbers)";
        QTest::newRow("change of a key that does not apply to the control's kind")
            << Reference << ticketJson(R"(, "controls": {"Label3": {"default": true}})")
            << R"(%1/tickets.json: ticket 7 (its window from %1/windows.json: window "ticket"): control Label3: key "default" does not apply to a label)";
        // Reference names Frame2 once, so this replace removes the list's frame and nothing else.
        QTest::newRow("reference without the list's frame")
            << QByteArray(Reference).replace(R"("Frame2")", R"("Frame8")") << good
            << R"(%1/tickets.json: ticket 7 (its window from %1/windows.json: window "ticket"): key "list": the window has no control Frame2 for it)";
        QTest::newRow("reference without the number's frame")
            << QByteArray(Reference).replace(R"("Frame5")", R"("Frame8")") << good
            << R"(%1/tickets.json: ticket 7 (its window from %1/windows.json: window "ticket"): key "number": the window has no control Frame5 for it)";
        QTest::newRow("change written as a list")
            << Reference << ticketJson(R"(, "controls": {"Label3": [480, 360, 2775, 495]})")
            << R"(%1/tickets.json: ticket 7: control Label3: key "controls": the changes must be an object)";
        QTest::newRow("changes written as a list")
            << Reference << ticketJson(R"(, "controls": [{"Label3": {"text": "x"}}])")
            << R"(%1/tickets.json: ticket 7: key "controls" must be an object)";
        QTest::newRow("accepted answer not offered")
            << Reference << QByteArray(ticketJson({})).replace(R"("e"])", R"("z"])")
            << R"(%1/tickets.json: ticket 7: key "accepted": "z" is not offered)";
        // Without "n" the list holds 14 answers; the accepted answers a to e are all still
        // offered.
        QTest::newRow("fourteen offered answers")
            << Reference << QByteArray(ticketJson({})).replace(R"("n", )", "")
            << R"(%1/tickets.json: ticket 7: key "offered" must hold 15 answers, the last "Не знаю")";
        // An added control is checked as part of Form7, the ticket's own window.
        QTest::newRow("added drawing that is not there")
            << Reference
            << ticketJson(R"(, "added": [{"name": "Image1", "kind": "picture", "parent": "Frame3",
                 "geometry": [0, 0, 9, 9], "picture": "missing.svg"}])")
            << R"(%1/tickets.json: ticket 7 (its window from %1/windows.json: window "ticket"): window Form7: control Image1: key "picture": picture "missing.svg" is not carried by the program)";
    }
    void malformedContent()
    {
        QFETCH(QByteArray, windows);
        QFETCH(QByteArray, tickets);
        QFETCH(QString, error);
        // A name that no file can have is wrong content, not a question for the file system.
        QTest::failOnWarning(QRegularExpression("Broken filename"));
        // Three steps can throw: reading the "ticket" window, reading the tickets, and building
        // each ticket's window. Each row expects one of them to throw.
        ContentFixture fixture({{"windows.json", windows}, {"tickets.json", tickets}});
        const form::ProgramContent content = fixture.content();
        try {
            const form::WindowDefinition reference = content.window("ticket");
            for (const Ticket &ticket : fixture.tickets())
                ticket::ticketWindowDefinition(reference, ticket);
            // Reached only if nothing threw, which fails the row, since every row expects an
            // error.
            QFAIL("no error");
        } catch (const form::ContentError &caught) {
            // The message must match in full once %1 is replaced by the fixture's folder.
            QCOMPARE(caught.message(), error.arg(fixture.folder()));
        }
    }

    void wellFormedFixtureGivesNoError()
    {
        // The drawing is 4x2, so the added picture's 60x30 geometry matches it at 15 per pixel.
        ContentFixture fixture(
            {{"windows.json", Reference},
             {"tickets.json", ticketJson(R"(, "added": [{"name": "Image1", "kind": "picture", "parent":
                                     "Frame3", "geometry": [0, 0, 60, 30], "picture": "drawing.svg"}])")}});
        // Throws if anything in the fixture is wrong; a clean return is the test's first check.
        const form::WindowDefinition window =
            ticket::ticketWindowDefinition(fixture.content().window("ticket"), fixture.tickets().first());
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
        // A taken ticket with only its number is the base ticket 7, unchanged.
        QTest::newRow("taken unchanged") << QByteArray(R"({"number": 7})") << base << QString();
        QStringList moved = base;
        // offeredOrder is 1-based, and position 14 of the base is "n". Moving index 13 to the
        // front gives the expected list.
        moved.move(13, 0);
        QTest::newRow("other order")
            << QByteArray(
                   R"({"number": 7, "offeredOrder": [14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15]})")
            << moved << QString();
        QStringList renamed = moved;
        // The rewording applies after the reordering, so "n", now first, becomes "N", even though
        // offeredRenamed is written before offeredOrder.
        renamed[0] = "N";
        QTest::newRow("reworded after the order, whatever the keys' order")
            << QByteArray(R"({"number": 7, "offeredRenamed": {"n": "N"},
                  "offeredOrder": [14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15]})")
            << renamed << QString();
        QTest::newRow("position named twice")
            << QByteArray(
                   R"({"number": 7, "offeredOrder": [1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15]})")
            << QStringList()
            << R"(%1/taken.json: ticket 7 (taken from %1/base.json): key "offeredOrder" must name each base position once)";
        // The lowest int is refused by the range check and reported exactly as written.
        QTest::newRow("position below the first, beyond any int")
            << QByteArray(
                   R"({"number": 7, "offeredOrder": [-2147483648, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                  13, 15]})")
            << QStringList()
            << R"(%1/taken.json: ticket 7 (taken from %1/base.json): key "offeredOrder" must be from 1 to 15, not -2147483648)";
        QTest::newRow("position after the last")
            << QByteArray(
                   R"({"number": 7, "offeredOrder": [16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15]})")
            << QStringList()
            << R"(%1/taken.json: ticket 7 (taken from %1/base.json): key "offeredOrder" must be from 1 to 15, not 16)";
        QTest::newRow("rewording of a text not offered")
            << QByteArray(R"({"number": 7, "offeredRenamed": {"x": "y"}})") << QStringList()
            << R"(%1/taken.json: ticket 7 (taken from %1/base.json): key "offeredRenamed": "x" is not offered)";
        QTest::newRow("rewording that is no text")
            << QByteArray(R"({"number": 7, "offeredRenamed": {"n": 5}})") << QStringList()
            << R"(%1/taken.json: ticket 7 (taken from %1/base.json): key "offeredRenamed": the new wording of "n" must be a text)";
        QTest::newRow("change written as a list")
            << QByteArray(R"({"number": 7, "controls": {"Label3": [480, 360, 2775, 495]}})") << QStringList()
            << R"(%1/taken.json: ticket 7 (taken from %1/base.json): control Label3: key "controls": the changes must be an object)";
        // base.json holds only ticket 7, so ticket 8 cannot be taken.
        QTest::newRow("ticket the base lacks")
            << QByteArray(R"({"number": 8})") << QStringList()
            << R"(%1/taken.json: ticket 8: key "number": no such ticket to take)";
    }
    void takenTickets()
    {
        QFETCH(QByteArray, changes);
        QFETCH(QStringList, offered);
        QFETCH(QString, error);
        // The base ticket carries next 8 and a Label3 change; a taken ticket without its own next
        // keeps the base's next 8.
        ContentFixture fixture(
            {{"base.json", ticketJson(R"(, "next": 8, "controls": {"Label3": {"text": "x"}})")},
             {"taken.json", R"({"tickets": [)" + changes + "]}"}});
        try {
            const QList<Ticket> taken =
                ticket::takenTickets(fixture.content(), {"base.json"}, "taken.json", TicketOrder::Chain);
            // A row that expects an error fails here if taking succeeded.
            QVERIFY2(error.isEmpty(), "no error");
            QCOMPARE(taken.size(), 1);
            QCOMPARE(taken[0].offeredAnswers, offered);
            QCOMPARE(taken[0].acceptedAnswers, QStringList({"a", "b", "c", "d", "e"}));
            QCOMPARE(taken[0].next, 8);
        } catch (const form::ContentError &caught) {
            // A row that expects no error but throws compares the message with an empty text and
            // fails.
            QCOMPARE(caught.message(), error.arg(fixture.folder()));
        }
    }

    // A fault of the ticket taken is its own file's, whatever the program that takes it.
    void takenTicketWithAFaultOfItsOwn()
    {
        // The base ticket holds the unknown key. The error names base.json and then which file
        // took the ticket.
        ContentFixture fixture({{"base.json", ticketJson(R"(, "answers": [])")},
                                {"taken.json", R"({"tickets": [{"number": 7}]})"}});
        try {
            ticket::takenTickets(fixture.content(), {"base.json"}, "taken.json", TicketOrder::Chain);
            QFAIL("no error");
        } catch (const form::ContentError &caught) {
            QCOMPARE(caught.message(), fixture.folder() + R"(/base.json: ticket 7 (taken by )" +
                                           fixture.folder() + R"(/taken.json): key "answers" is unknown)");
        }
    }

    void takenChangesMergeControlByControl()
    {
        ContentFixture fixture(
            {{"base.json",
              ticketJson(R"(, "next": 8, "controls": {"Label3": {"text": "x", "visible": false}})")},
             {"taken.json",
              R"({"tickets": [{"number": 7, "next": null, "controls": {"Label3": {"text": "y"}}}]})"}});
        const Ticket taken =
            ticket::takenTickets(fixture.content(), {"base.json"}, "taken.json", TicketOrder::Chain).first();
        // An explicit null in the taken ticket removes the base's next; leaving the key out would
        // keep 8.
        QVERIFY(!taken.next);
        // Changes merge control by control and key by key: the taken text replaces the base's, and
        // the base's visible stays.
        const QJsonObject label = taken.controlChanges["Label3"].toObject();
        QCOMPARE(label["text"].toString(), QStringLiteral("y"));
        // A default of true makes a missing visible key fail the check, so the false really comes
        // from the base.
        QCOMPARE(label["visible"].toBool(true), false);
    }

    // A chain that breaks fails the build's check, not the student: only the last ticket of a chain may lead
    // nowhere. Each ticket is given as its number and its next one, if any (0: none).
    void chains_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("next");
        QTest::addColumn<QString>("error");
        // A next of 0 means the ticket is written with no next key at all.
        QTest::newRow("a whole chain") << QList<int>{1, 2, 3} << QList<int>{2, 3, 0} << QString();
        // File order does not matter; the chain follows next from ticket 1.
        QTest::newRow("in another order") << QList<int>{1, 3, 2} << QList<int>{3, 2, 0} << QString();
        QTest::newRow("no chain at all, as the examination")
            << QList<int>{1, 2, 3} << QList<int>{0, 0, 0} << QString();
        // Ticket 2 is not last but leads nowhere, which leaves ticket 3 unreached.
        QTest::newRow("a ticket within the chain leads nowhere")
            << QList<int>{1, 2, 3} << QList<int>{2, 0, 0}
            << R"(%1/tickets.json: ticket 2: key "next" is missing: only the last ticket of the chain may lack it, and ticket 3 is never reached)";
        QTest::newRow("a ticket the program does not carry")
            << QList<int>{1, 2, 3} << QList<int>{2, 8, 0}
            << R"(%1/tickets.json: ticket 2: key "next": no ticket 8 in this program)";
        QTest::newRow("the chain leads back")
            << QList<int>{1, 2, 3} << QList<int>{2, 1, 0}
            << R"(%1/tickets.json: ticket 2: key "next": ticket 1 is in the chain already)";
        // Tickets 1 and 2 both lead to 3. The error falls on ticket 3, the end of the chain, and
        // names 2 as unreached.
        QTest::newRow("a ticket that nothing leads to")
            << QList<int>{1, 2, 3} << QList<int>{3, 3, 0}
            << R"(%1/tickets.json: ticket 3: key "next" is missing: only the last ticket of the chain may lack it, and ticket 2 is never reached)";
        QTest::newRow("a number written twice")
            << QList<int>{1, 2, 2} << QList<int>{2, 0, 0}
            << R"(%1/tickets.json: ticket 2: key "number": ticket 2 is written twice)";
    }
    void chains()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, next);
        QFETCH(QString, error);
        QByteArrayList tickets;
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            // Zero writes no next key, rather than next 0.
            const QByteArray nextKey = next[i] ? ", \"next\": " + QByteArray::number(next[i]) : QByteArray();
            tickets.append(ticketObject(numbers[i], nextKey));
        }
        ContentFixture fixture(
            {{"windows.json", Reference}, {"tickets.json", R"({"tickets": [)" + tickets.join(", ") + "]}"}});
        // Only making the program touches the content; the chain checks run in loadTickets, inside
        // the try.
        ChainProgram program(fixture.folder());
        try {
            // Success means every ticket was loaded, and only rows with no expected error may get
            // here.
            QCOMPARE(program.loadTickets().size(), numbers.size());
            QVERIFY2(error.isEmpty(), "no error");
        } catch (const form::ContentError &caught) {
            QCOMPARE(caught.message(), error.arg(fixture.folder()));
        }
    }

    // The assembly test's cards keep the same rule.
    void cardChainThatBreaks()
    {
        // Card 1 leads to card 3, which the file does not hold.
        ContentFixture fixture(
            {{"windows.json", R"({"picture": {"name": "Form0", "caption": "", "client": [600, 300],
             "controls": [{"name": "Label3", "kind": "label", "geometry": [0, 0, 90, 30]},
                          {"name": "Command3", "kind": "button", "geometry": [0, 30, 90, 30]},
                          {"name": "Command4", "kind": "button", "geometry": [0, 60, 90, 30]}]}})"},
             {"cards.json", R"({"cards": [
             {"number": 1, "kind": "picture", "window": "picture", "caption": "1", "task": "t", "next": 3},
             {"number": 2, "kind": "picture", "window": "picture", "caption": "2", "task": "t"}]})"}});
        try {
            // Reading the cards is enough to run the chain check; no window is made.
            assemblytest::cardsFromFile(fixture.content(), "cards.json");
            QFAIL("no error");
        } catch (const form::ContentError &caught) {
            QCOMPARE(caught.message(),
                     fixture.folder() + R"(/cards.json: card 1: key "next": no card 3 in this program)");
        }
    }

    // Every control that a load or a handler uses is bound when its window is made, which the build's content
    // check does for every window: one renamed away, or of another kind, fails the build there, naming where
    // the window is written, the window and the control. Each row takes one from a real window.
    void controlsThatHandlersUse_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("madeALabel");
        QTest::addColumn<QString>("error");
        // madeALabel false removes the control from the definition, and true keeps it but turns it
        // into a label. Either way the window's constructor must throw the row's error.
        QTest::newRow("ticket window without its average")
            << ":/control_test"
            << "ticket"
            << "Label15" << false
            << R"(:/control_test/windows.json: window "ticket": window Form2: control Label15 is missing)";
        QTest::newRow("ticket window whose list is a label")
            << ":/control_test"
            << "ticket"
            << "Combo1" << true
            << R"(:/control_test/windows.json: window "ticket": window Form2: control Combo1 is no form::DropDownList)";
        QTest::newRow("title window without its start button")
            << ":/control_test"
            << "title"
            << "Command1" << false
            << R"(:/control_test/windows.json: window "title": window Form54: control Command1 is missing)";
        QTest::newRow("examination menu without its grade")
            << ":/examination"
            << "menu"
            << "Label20" << false
            << R"(:/examination/windows.json: window "menu": window Form0: control Label20 is missing)";
        QTest::newRow("examination menu without its third question")
            << ":/examination"
            << "menu"
            << "Command3" << false
            << R"(:/examination/windows.json: window "menu": window Form0: control Command3 is missing)";
        QTest::newRow("gear test menu without its count")
            << ":/gear_test"
            << "menu"
            << "Label17" << false
            << R"(:/gear_test/windows.json: window "menu": window Form0: control Label17 is missing)";
        QTest::newRow("graph window without its end button")
            << ":/drive_calculator"
            << "graph"
            << "Command2" << false
            << R"(:/drive_calculator/windows.json: window "graph": window Form58: control Command2 is missing)";
        QTest::newRow("question card without its totals")
            << ":/assembly_test"
            << "card 2"
            << "Label13" << false
            << R"(:/assembly_test/cards.json: card 2 (its window from :/assembly_test/windows.json: window "questionCard"): window Form2: control Label13 is missing)";
        QTest::newRow("picture card without its count of answers")
            << ":/assembly_test"
            << "card 3"
            << "Label17" << false
            << R"(:/assembly_test/cards.json: card 3 (its window from :/assembly_test/windows.json: window "pictureCard"): window Form3: control Label17 is missing)";
        QTest::newRow("picture card that leads on without its button")
            << ":/assembly_test"
            << "card 9"
            << "Command4" << false
            << R"(:/assembly_test/cards.json: card 9 (its window from :/assembly_test/windows.json: window "pictureCard"): window Form9: control Command4 is missing)";
    }
    void controlsThatHandlersUse()
    {
        QFETCH(QString, folder);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, madeALabel);
        QFETCH(QString, error);
        // Real content from the program's resource folder; expected errors name these resource
        // paths directly, with no %1.
        const form::ProgramContent content(folder);
        std::optional<assemblytest::AssemblyCard> card;
        if (window.startsWith("card "))
            card = assemblytest::cardsFromFile(content, "cards.json").at(window.mid(5).toInt() - 1);
        // A card brings its own window definition; any other row reads the named window from
        // windows.json.
        form::WindowDefinition definition = card ? card->window : content.window(window);
        if (madeALabel)
            definition.control(control)->kind = ControlKind::Label;
        else
            definition.controls.removeAt(definition.indexOf(control));
        try {
            // Only the constructor is run; every row expects it to throw.
            makeWindow(folder, window, definition, card);
            QFAIL("no error");
        } catch (const form::ContentError &caught) {
            // The message is compared exactly, including the resource folder and the card's own
            // window.
            QCOMPARE(caught.message(), error);
        }
    }

  private:
    // Made once in initTestCase and shared by all tests, so windows made or shown by one test stay
    // made for later ones.
    std::unique_ptr<controltest::ControlTest> m_control;
    std::unique_ptr<examination::Examination> m_exam;
};

// Supplies main, which runs every private slot of TestContent in order.
QTEST_MAIN(TestContent)
#include "tst_content.moc"
