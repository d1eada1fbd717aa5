// Every ticket, window and picture that the programs carry, checked over the real content.
#include "controltest.h"
#include "examination.h"
#include "picturebox.h"
#include "testsupport.h"
#include "ticketwindow.h"

#include <QImage>
#include <QTest>

using ticket::ControlKind;
using ticket::FormWindow;
using ticket::Ticket;

namespace {

const QStringList TicketControls = {"Frame1",  "Frame2",  "Frame3",  "Frame4",   "Frame5",   "Frame6",
                                    "Frame7",  "Label1",  "Label2",  "Label3",   "Label6",   "Label7",
                                    "Label8",  "Label9",  "Label10", "Label11",  "Label12",  "Label13",
                                    "Label14", "Label15", "Combo1",  "Command1", "Command2", "Command3"};

// Every picture a window definition names: the resource exists and its natural size is the box's size.
void checkPicture(const QString &file, const ticket::TwipRect &box, const QString &where)
{
    const QImage picture(ticket::picturePath(file));
    QVERIFY2(!picture.isNull(), qPrintable(where + ": " + file + " is missing"));
    QCOMPARE(picture.size() * 15, QSize(box.width, box.height));
}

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
        QCOMPARE(content.offeredAnswers.size(), 15);
        QCOMPARE(content.offeredAnswers.last(), QStringLiteral("Не знаю"));
        QCOMPARE(content.acceptedAnswers.size(), 5);
        for (const QString &accepted : content.acceptedAnswers)
            QVERIFY2(content.offeredAnswers.contains(accepted), qPrintable(accepted));
        QVERIFY(content.caption.startsWith(QStringLiteral("Билет %1 ").arg(content.number)));

        ticket::FormSet &forms = control ? m_control->forms() : m_exam->forms();
        auto *window = qobject_cast<ticket::TicketWindow *>(forms.show(content.windowName()));
        QVERIFY(window);
        QCOMPARE(window->objectName(), content.windowName());
        QCOMPARE(window->windowTitle(), content.caption);
        for (const QString &name : TicketControls) {
            const bool renamed = name == "Frame2" && window->control<QWidget>("Frame2(0)");
            QVERIFY2(renamed || window->control<QWidget>(name), qPrintable(name));
        }
        QCOMPARE(answerList(window)->count(), 15);
        QCOMPARE(labelText(window, "Label3"), content.task);
        for (const auto &control : window->definition().controls) {
            if (control.kind == ControlKind::Picture)
                checkPicture(control.picture, control.geometry, window->objectName());
        }
        window->hide();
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

    void titleAndMenuPictures()
    {
        for (const char *file : {":/control_test/windows.json", ":/examination/windows.json"}) {
            const QJsonObject windows = ticket::readJsonFile(file);
            for (const QString &key : windows.keys()) {
                const ticket::WindowDefinition window = ticket::windowFromJson(windows[key].toObject());
                for (const auto &control : window.controls) {
                    if (control.kind == ControlKind::Picture)
                        checkPicture(control.picture, control.geometry, window.name);
                }
                if (!window.background.isEmpty())
                    QVERIFY(!QImage(ticket::picturePath(window.background)).isNull());
            }
        }
    }

  private:
    std::unique_ptr<controltest::ControlTest> m_control;
    std::unique_ptr<examination::Examination> m_exam;
};

QTEST_MAIN(TestContent)
#include "tst_content.moc"
