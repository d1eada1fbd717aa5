// The drive design calculator: the ratio split search over the worked examples, its texts, and the windows as
// a student goes through them with the dialogs answered from a script.
#include "calculator.h"
#include "calculatortexts.h"
#include "graphcanvas.h"
#include "numberinput.h"
#include "picturebox.h"
#include "programcontrol.h"
#include "ratiograph.h"
#include "ratiosplitsearch.h"
#include "testsupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace drive_calculator;
using form::FormWindow;

namespace {

// Answers the input boxes from a list, cancelling once the list is used up, and keeps every dialog in order:
// "? " and the prompt for an input box, "! " and the text for a message box.
class ScriptedDialogs : public form::Dialogs {
  public:
    // Logs the prompt first, so a cancelled box still appears in the log. An empty list reads as
    // cancel. An entry that is itself std::nullopt also cancels, at that exact box.
    std::optional<QString> inputBox(const QString &prompt) override
    {
        log.append(QStringLiteral("? ") + prompt);
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
    // The text goes into both lists: log keeps it interleaved with prompts, and messages keeps it
    // alone. The size of messages after the append is this box's number counted from 1. With
    // closeMessage left at 0 that size never matches, so every box is confirmed.
    bool messageBox(const QString &text) override
    {
        log.append(QStringLiteral("! ") + text);
        messages.append(text);
        // The window system's box ends the program when it is closed; so does this one.
        if (messages.size() != closeMessage)
            return true;
        // Ends the program the way the window system's close box would; the false return lets the
        // calculator see that this box was not confirmed.
        form::endProgram();
        return false;
    }

    // Consumed from the front, one per input box; a std::nullopt entry cancels that box. pressNext
    // replaces the list but leaves closeMessage as it is.
    QList<std::optional<QString>> answers;
    int closeMessage = 0; // the message box, counted from 1, that the student closes by its close box
    // Every dialog in order, each prefixed "? " or "! ", so prompts and messages can be compared
    // as one sequence.
    QStringList log;
    // Message texts without the prefix. Its size is what closeMessage is compared against, and
    // tests divide it by 8 to count passes.
    QStringList messages;
};

// The three prompts as they appear in ScriptedDialogs::log, "? " prefix included, so they compare
// directly with log entries.
const QString Power = QStringLiteral("? ВВЕДИТЕ МОЩНОСТЬ Э.Д.");
const QString MotorSpeed = QStringLiteral("? АСИНХР.ЧАСТОТА ВРАЩ. Э.Д.");
const QString OutputSpeed = QStringLiteral("? ЧАСТОТА ВРАЩ.ВЫХОД.ВАЛА");
// Exact colours: blueOrRed and pixelsOf compare with ==, so a pixel that is only close to blue
// does not count.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// The eight messages of one pass in the order passMessages gives them: j, then U, a and d2 for
// (т), then the same three for (б), then the clearance. Index 3 is d2(т) and index 6 is d2(б). The
// numbers satisfy U(т)·U(б) = 1440/50 = 28.8 and U(б)/U(т) = j = 0.2, so U(т) = √(28.8/0.2) = 12.
const QStringList FirstPassOfFirstExample = {"j=0,2",
                                             "U(т)=12",
                                             "a(т)=270,075411396682",
                                             "d2(т)=498,600759501566",
                                             "U(б)=2,4",
                                             "a(б)=94,3855713473198",
                                             "d2(б)=133,250218372687",
                                             "ЗАЗОР=155,187105215919"};

// The callback records every pass and returns true for each one. The search's own result, which
// may be empty, is passed out through best only when the caller supplies a pointer.
QList<SplitPass> allPasses(const DriveInputs &inputs, std::optional<double> *best = nullptr)
{
    QList<SplitPass> passes;
    const std::optional<double> result = ratioSplitSearch(inputs, [&passes](const SplitPass &pass) {
        passes.append(pass);
        return true;
    });
    if (best)
        *best = result;
    return passes;
}

QString blueOrRed(const QColor &colour)
{
    // Any other colour comes back as its "#rrggbb" name, so a failing comparison shows the colour
    // that was actually found.
    return colour == Blue ? QStringLiteral("blue") : colour == Red ? QStringLiteral("red") : colour.name();
}

// Keeps what is drawn as text, in user coordinates, each line and point with the width it is drawn in.
class RecordedGraph : public GraphSurface {
  public:
    void setScale(QPointF topLeft, QPointF bottomRight) override
    {
        // Both corners are logged as given; graphFrame expects the top left (-10, 300) and the
        // bottom right (220, -10), so y grows upward.
        log.append(QStringLiteral("scale %1 %2").arg(xy(topLeft), xy(bottomRight)));
    }
    // Not logged on its own; the width is appended to each later line and point, which is how the
    // log shows which drawing steps changed it.
    void setLineWidth(int pixels) override { width = pixels; }
    void line(QPointF from, QPointF to) override
    {
        log.append(QStringLiteral("line %1 %2 %3px").arg(xy(from), xy(to)).arg(width));
    }
    // The uncoloured point is the one the frame's tick marks use.
    void point(QPointF at) override { log.append(QStringLiteral("point %1 %2px").arg(xy(at)).arg(width)); }
    // Passes are drawn with this overload; the colour is logged as "blue" or "red" through
    // blueOrRed.
    void point(QPointF at, const QColor &colour) override
    {
        log.append(QStringLiteral("point %1 %2px %3").arg(xy(at)).arg(width).arg(blueOrRed(colour)));
    }
    void write(QPointF at, const QString &text) override
    {
        log.append(QStringLiteral("write %1 %2").arg(xy(at), text));
    }

    int width = 0; // none until the drawing sets one
    QStringList log;

  private:
    // Uses 7 significant digits, so 133.250218372687 logs as 133.2502 (as plotPass is expected to
    // give) and whole numbers log without a decimal part, e.g. (14, ...).
    static QString xy(QPointF at)
    {
        return QStringLiteral("(%1, %2)")
            .arg(QString::number(at.x(), 'g', 7), QString::number(at.y(), 'g', 7));
    }
};

// The window system's modal dialog that is open now.
QDialog *openDialog()
{
    // qobject_cast yields null when no modal widget is open or the active one is not a QDialog;
    // callers here dereference it only from timers that fire inside a modal loop.
    return qobject_cast<QDialog *>(QApplication::activeModalWidget());
}

// The calculator started with scripted dialogs, its intro window's button pressed.
struct Run {
    // Starting from Form0 shows the backdrop and the intro, as
    // startsWithTheIntroInFrontOfTheBackdrop checks. Pressing the intro's Command1 creates Form58,
    // so every test built on Run begins on the graph window with no dialog yet asked.
    Run()
    {
        calculator.start(QStringLiteral("Form0"));
        settle();
        click(intro(), QStringLiteral("Command1"));
        settle();
    }
    // find returns nullptr for a form that has not been created; before the intro's button is
    // pressed that holds for Form58.
    FormWindow *window(const QString &name) const { return calculator.forms().find(name); }
    FormWindow *backdrop() const { return window(QStringLiteral("Form0")); }
    FormWindow *intro() const { return window(QStringLiteral("Form1")); }
    FormWindow *graph() const { return window(QStringLiteral("Form58")); }
    QPushButton *next() const { return button(graph(), QStringLiteral("Command1")); }
    QPushButton *end() const { return button(graph(), QStringLiteral("Command2")); }
    // Clearing log and messages means each test counts only the dialogs of this press, and message
    // indices start from 0. The click returns only after the whole run of dialogs, because
    // ScriptedDialogs answers at once.
    void pressNext(const QList<std::optional<QString>> &answers)
    {
        dialogs.answers = answers;
        dialogs.log.clear();
        dialogs.messages.clear();
        QTest::mouseClick(next(), Qt::LeftButton);
    }
    // grab renders the window as it stands, so images taken before and after a press can be
    // compared pixel for pixel.
    QImage screen() const { return graph()->grab().toImage(); }
    // Where the graph's user coordinates fall in the client area: x from -10 to 220, y from 300 down to -10.
    QPoint pixel(double x, double y) const
    {
        return {int(std::floor((x + 10) * graph()->width() / 230)),
                int(std::floor((300 - y) * graph()->height() / 310))};
    }
    // Counts exact matches over the whole grab. Each pass point covers 2 by 2 pixels, so tests
    // expect four times the number of points.
    int pixelsOf(const QColor &colour) const
    {
        const QImage image = screen();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour;
        }
        return count;
    }

    // Declared before calculator, so it is constructed first and destroyed last: the calculator
    // holds on to it for its whole life.
    ScriptedDialogs dialogs;
    // mutable lets the const accessors such as window() call calculator.forms().
    mutable Calculator calculator{dialogs};
};

} // namespace

class TestDriveCalculator : public QObject {
    Q_OBJECT
  private slots:
    // Runs once, before any test function.
    void initTestCase() { setUpProgramForTests(); }

    // Each row gives the inputs, the number of passes, full texts for the first and last pass, and
    // both wheels of the last two passes. In every row the expected result is 0.1 below the last
    // pass's j: 3,2 gives 3,1, 3 gives 2,9, and 1,4 gives 1,3.
    void search_data()
    {
        QTest::addColumn<double>("power");
        QTest::addColumn<double>("motorSpeed");
        QTest::addColumn<double>("outputSpeed");
        QTest::addColumn<int>("passes");
        QTest::addColumn<QStringList>("firstPass");
        QTest::addColumn<QStringList>("lastTwoWheels"); // d2(т) and d2(б) of the last two passes
        // 0.01·a(б) of the last pass lies past a half in the first two examples, where rounding m would make
        // the clearance one less than taking the whole number below.
        QTest::addColumn<QStringList>("lastPass");
        QTest::addColumn<QString>("result");
        // Sixteen passes, j going 0,2 to 3,2 by 0,2. The last two passes show d2(т) passing under
        // d2(б): 317,4956 over 317,2823, then 314,0988 under 324,1819. The same crossing appears
        // at the end of the other two rows.
        QTest::newRow("5,5 kW, 1440 to 50") << 5.5 << 1440.0 << 50.0 << 16 << FirstPassOfFirstExample
                                            << QStringList{"d2(т)=317,495619400867", "d2(б)=317,282300629832",
                                                           "d2(т)=314,098804846081", "d2(б)=324,181892834967"}
                                            << QStringList{"j=3,2",
                                                           "U(т)=3",
                                                           "a(т)=209,399203230721",
                                                           "d2(т)=314,098804846081",
                                                           "U(б)=9,6",
                                                           "a(б)=178,975420002638",
                                                           "d2(б)=324,181892834967",
                                                           "ЗАЗОР=9,66339624786112"}
                                            << "Jопт= 3,1";
        // Ratio 2920/100 = 29.2, so U(т) = √(29.2/0.2) = √146 ≈ 12,083; the crossing comes one
        // pass earlier, at j=3, giving 15 passes.
        QTest::newRow("30 kW, 2920 to 100") << 30.0 << 2920.0 << 100.0 << 15
                                            << QStringList{"j=0,2",
                                                           "U(т)=12,0830459735946",
                                                           "a(т)=391,515654480207",
                                                           "d2(т)=723,180467608881",
                                                           "U(б)=2,41660919471891",
                                                           "a(б)=136,873860812598",
                                                           "d2(б)=193,625089499658",
                                                           "ЗАЗОР=225,187870196342"}
                                            << QStringList{"d2(т)=449,751750706229", "d2(б)=448,697307072872",
                                                           "d2(т)=444,609760270756", "d2(б)=459,135849568677"}
                                            << QStringList{"j=3",
                                                           "U(т)=3,11982905514602",
                                                           "a(т)=293,56034836967",
                                                           "d2(т)=444,609760270756",
                                                           "U(б)=9,35948716543807",
                                                           "a(б)=254,095756355289",
                                                           "d2(б)=459,135849568677",
                                                           "ЗАЗОР=10,6193626206393"}
                                            << "Jопт= 2,9";
        // J - 0.1 is 1.2999999999999998 here.
        QTest::newRow("15 kW, 1450 to 725") << 15.0 << 1450.0 << 725.0 << 7
                                            << QStringList{"j=0,2",
                                                           "U(т)=3,16227766016838",
                                                           "a(т)=124,843594238858",
                                                           "d2(т)=189,699074069314",
                                                           "U(б)=0,632455532033676",
                                                           "a(б)=102,475569026079",
                                                           "d2(б)=79,4033763947031",
                                                           "ЗАЗОР=62,2942770497064"}
                                            << QStringList{"d2(т)=140,725676065286", "d2(б)=138,730475508039",
                                                           "d2(т)=137,156232192904", "d2(б)=146,045261631949"}
                                            << QStringList{"j=1,4",
                                                           "U(т)=1,19522860933439",
                                                           "a(т)=125,954684529366",
                                                           "d2(т)=137,156232192904",
                                                           "U(б)=1,67332005306815",
                                                           "a(б)=116,661999556033",
                                                           "d2(б)=146,045261631949",
                                                           "ЗАЗОР=29,8899839207526"}
                                            << "Jопт= 1,3";
    }
    // Checks the whole collected sequence of passes and, separately, the text made from the
    // search's returned value.
    void search()
    {
        QFETCH(double, power);
        QFETCH(double, motorSpeed);
        QFETCH(double, outputSpeed);
        QFETCH(int, passes);
        QFETCH(QStringList, firstPass);
        QFETCH(QStringList, lastTwoWheels);
        QFETCH(QStringList, lastPass);
        QFETCH(QString, result);
        std::optional<double> best;
        // Brace order follows the DriveInputs fields used here: power, then motor speed, then
        // output speed.
        const QList<SplitPass> made = allPasses({power, motorSpeed, outputSpeed}, &best);
        QCOMPARE(made.size(), passes);
        QCOMPARE(passMessages(made.first()), firstPass);
        QStringList wheels;
        // The last two passes, indices passes-2 and passes-1; [3] and [6] pick d2(т) and d2(б)
        // from their eight messages.
        for (const SplitPass &pass : {made[passes - 2], made[passes - 1]})
            wheels << passMessages(pass)[3] << passMessages(pass)[6];
        QCOMPARE(wheels, lastTwoWheels);
        QCOMPARE(passMessages(made.last()), lastPass);
        // The search must have produced a result before it is dereferenced for the text.
        QVERIFY(best);
        QCOMPARE(bestSplitRatioText(*best), result);
    }

    // The ratio is built by repeated addition of 0,2, so its binary value drifts from the exact
    // multiple, while the message still reads the rounded value. QVERIFY with == is used because
    // QCOMPARE on doubles compares fuzzily and would hide the drift.
    void splitRatioGrowsByAddition()
    {
        const QList<SplitPass> passes = allPasses({5.5, 1440, 50});
        QVERIFY(passes[2].splitRatio == 0.6000000000000001);
        QCOMPARE(passMessages(passes[2]).first(), QStringLiteral("j=0,6"));
        // passes[15] is the sixteenth and last pass of the first example.
        QVERIFY(passes[15].splitRatio == 3.2000000000000006); // 16 × 0.2 would be 3.2
        QCOMPARE(passMessages(passes[15]).first(), QStringLiteral("j=3,2"));
    }

    // For 30 kW, 2920 to 100, the low-speed stage drops from 1.2 to 1.08 after the third pass, and
    // the high-speed stage drops from 1.35 to 1.2 after the seventh, as their estimates cross the
    // band edges tested in speedCoefficient.
    void coefficientsChangeBandDuringTheSearch()
    {
        QList<double> low, high;
        for (const SplitPass &pass : allPasses({30, 2920, 100})) {
            low.append(pass.lowSpeed.speedCoefficient);
            high.append(pass.highSpeed.speedCoefficient);
        }
        QCOMPARE(low, QList<double>({1.2, 1.2, 1.2, 1.08, 1.08, 1.08, 1.08, 1.08, 1.08, 1.08, 1.08, 1.08,
                                     1.08, 1.08, 1.08}));
        QCOMPARE(high, QList<double>({1.35, 1.35, 1.35, 1.35, 1.35, 1.35, 1.35, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2,
                                      1.2, 1.2}));
    }

    // Bands as the rows fix them: estimates below 3 give 1.08, 3 up to just below 8 give 1.2, and
    // 8 and above give 1.35 with no upper limit. std::nextafter takes the neighbouring double, so
    // each edge is tried from both sides.
    void speedCoefficient_data()
    {
        QTest::addColumn<double>("estimate");
        QTest::addColumn<double>("coefficient");
        QTest::newRow("0") << 0.0 << 1.08;
        QTest::newRow("just below 3") << std::nextafter(3.0, 0.0) << 1.08;
        QTest::newRow("3") << 3.0 << 1.2;
        QTest::newRow("just below 8") << std::nextafter(8.0, 0.0) << 1.2;
        QTest::newRow("8") << 8.0 << 1.35;
        QTest::newRow("12.5") << 12.5 << 1.35;
        QTest::newRow("just above 12.5 takes the highest band") << std::nextafter(12.5, 13.0) << 1.35;
        QTest::newRow("far above 12.5") << 1000.0 << 1.35;
    }
    void speedCoefficient()
    {
        QFETCH(double, estimate);
        QFETCH(double, coefficient);
        QCOMPARE(drive_calculator::speedCoefficient(estimate), coefficient);
    }

    // Both stages start above 12.5; without a coefficient their wheels would come out 0 and the search
    // would end at once with 0,1.
    void fastStagesAreSizedWithTheHighestBand()
    {
        std::optional<double> best;
        const QList<SplitPass> passes = allPasses({45, 2900, 1450}, &best);
        const SplitPass &first = passes.first();
        QVERIFY(first.lowSpeed.speedEstimate > 12.5);
        QVERIFY(first.highSpeed.speedEstimate > 12.5);
        QCOMPARE(first.lowSpeed.speedCoefficient, 1.35);
        QCOMPARE(passMessages(first)[3], QStringLiteral("d2(т)=225,846383475217"));
        QCOMPARE(passMessages(first)[6], QStringLiteral("d2(б)=90,8941762319554"));
        QCOMPARE(passes.size(), 7);
        QCOMPARE(bestSplitRatioText(*best), QStringLiteral("Jопт= 1,3"));
    }

    // Only a decimal comma is accepted. Surrounding blanks and an exponent are allowed. A point,
    // trailing letters, an empty string, inf, nan and a value that overflows give no number. Sign
    // is not checked here; the refusal of zero and negatives is tested in badInput.
    void readNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<double>>("number");
        QTest::newRow("decimal comma") << "5,5" << std::optional<double>(5.5);
        QTest::newRow("blanks around") << " 1440 " << std::optional<double>(1440);
        QTest::newRow("negative") << "-3" << std::optional<double>(-3);
        QTest::newRow("exponent") << "1e-300" << std::optional<double>(1e-300);
        QTest::newRow("decimal point is not the user's") << "5.5" << std::optional<double>();
        QTest::newRow("letters") << "пять" << std::optional<double>();
        QTest::newRow("number and letters") << "50об/мин" << std::optional<double>();
        QTest::newRow("empty") << "" << std::optional<double>();
        QTest::newRow("infinity") << "inf" << std::optional<double>();
        QTest::newRow("not a number") << "nan" << std::optional<double>();
        QTest::newRow("beyond the range") << "1e400" << std::optional<double>();
    }
    void readNumber()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<double>, number);
        QCOMPARE(form::readNumber(typed), number);
    }

    // Builds its own calculator instead of Run so the intro's button stays unpressed and the state
    // right after start can be checked.
    void startsWithTheIntroInFrontOfTheBackdrop()
    {
        ScriptedDialogs dialogs;
        Calculator calculator(dialogs);
        calculator.start(QStringLiteral("Form0"));
        settle();
        FormWindow *backdrop = calculator.forms().find("Form0");
        FormWindow *intro = calculator.forms().find("Form1");
        QVERIFY(backdrop->isVisible() && backdrop->isMaximized());
        QVERIFY(intro->isVisible() && intro->isMaximized());
        QCOMPARE(intro->parentWidget(), backdrop);
        QCOMPARE(backdrop->windowTitle(), QStringLiteral("\"САПР\":2-ст.привод(2-ст.цил.ред-р);РазбивкаUобщ("
                                                         "Оптимизация по диаметрам) =ЗЕВТИ= каф.ТЕОРВАЛИКИ = "
                                                         "ТАЛЬВЕРОВ Н.Ф."));
        // The button text is padded with 10, 79 and 10 blanks around its two phrases.
        QCOMPARE(button(intro, "Command1")->text(), QString(10, ' ') + "ЕСЛИ ОПЫТ ЕСТЬ," + QString(79, ' ') +
                                                        "НАЖМИТЕ ЗДЕСЬ !" + QString(10, ' '));
        const auto *picture = intro->findChild<form::PictureBox *>();
        QVERIFY(picture && picture->hasPicture());
        QCOMPARE(picture->naturalSize(), QSize(569, 533));
        QCOMPARE(picture->pos(), QPoint(0, 0));
        // The graph window does not exist until the intro's button is pressed.
        QVERIFY(calculator.forms().find("Form58") == nullptr);
    }

    void introLeadsToTheGraphWindow()
    {
        // After the intro, only ДАЛЕЕ is offered; КОНЕЦ already exists but stays hidden until a
        // search completes.
        Run run;
        QVERIFY(run.intro()->isHidden());
        QVERIFY(run.graph()->isVisible() && run.graph()->isMaximized());
        QCOMPARE(run.graph()->windowTitle(), QStringLiteral("ГРАФИКИ"));
        QVERIFY(run.next()->isVisible());
        QCOMPARE(run.next()->text(), QStringLiteral("ДАЛЕЕ"));
        QVERIFY(run.end()->isHidden());
        QCOMPARE(run.end()->text(), QStringLiteral("КОНЕЦ"));
    }

    void searchShowsEveryPassAndDrawsTheGraph()
    {
        // Made before Run, so it outlives the calculator and sees the end caused by the КОНЕЦ
        // button.
        EndRecorder ends;
        Run run;
        run.pressNext({"5,5", "1440", "50"});
        // The three prompts come first and in this order, with no message between them for valid
        // answers.
        QCOMPARE(run.dialogs.log.mid(0, 3), QStringList({Power, MotorSpeed, OutputSpeed}));
        // Eight messages for each of the 16 passes and nothing else, so message 15·8 = 120 is the
        // j of the last pass.
        QCOMPARE(run.dialogs.messages.size(), 16 * 8);
        QCOMPARE(run.dialogs.messages.mid(0, 8), FirstPassOfFirstExample);
        QCOMPARE(run.dialogs.messages[15 * 8], QStringLiteral("j=3,2"));
        QVERIFY(run.next()->isHidden());
        QVERIFY(run.end()->isVisible());

        // Blue points of passes 1 to 12 show, 2 by 2 pixels each; every red one lies above the top edge.
        QCOMPARE(blueOrRed(run.screen().pixelColor(run.pixel(14, 133.250218372687))), QStringLiteral("blue"));
        // x = 70·j on the graph (j=0,2 at 14), so 168 is j=2,4, the twelfth pass. Its d2(б) of
        // 294,5 is the last below 300; later ones and every d2(т) fall outside.
        QCOMPARE(blueOrRed(run.screen().pixelColor(run.pixel(168, 294.538797067736))),
                 QStringLiteral("blue"));
        QCOMPARE(run.pixelsOf(Blue), 12 * 4);
        QCOMPARE(run.pixelsOf(Red), 0);

        // Only after the search has finished does КОНЕЦ end the program.
        QTest::mouseClick(run.end(), Qt::LeftButton);
        QCOMPARE(ends.count(), 1);
    }

    // Drawn one pixel wide; the points that follow two pixels wide.
    void graphFrame()
    {
        RecordedGraph graph;
        drawGraphFrame(graph);
        // The frame is set at the scale above: axes along y=0 and x=0, then the two curve labels
        // at x=80.
        QStringList frame = {"scale (-10, 300) (220, -10)", "line (0, 0) (220, 0) 1px",
                             "line (0, 0) (0, 300) 1px", "write (80, 250) d2(т)", "write (80, 50) d2(б)"};
        // Ticks every 14 units stand for steps of 0,2 in j; each label is written 3 units left of
        // its tick and 2 below the axis.
        const QList<std::pair<int, QString>> xTicks = {{0, "0"},     {14, "0,2"},  {28, "0,4"},  {42, "0,6"},
                                                       {56, "0,8"},  {70, "1"},    {84, "1,2"},  {98, "1,4"},
                                                       {112, "1,6"}, {126, "1,8"}, {140, "2"},   {154, "2,2"},
                                                       {168, "2,4"}, {182, "2,6"}, {196, "2,8"}, {210, "3"}};
        for (const auto &[x, number] : xTicks) {
            frame << QStringLiteral("point (%1, -1) 1px").arg(x)
                  << QStringLiteral("write (%1, -2) %2").arg(x - 3).arg(number);
        }
        frame << "write (217, -2) J";
        // Each y tick sits half a unit left of the axis, with its number written 2 units above it
        // at x=-8.
        for (const int y : {0, 50, 100, 150, 200, 250}) {
            frame << QStringLiteral("point (-0.5, %1) 1px").arg(y)
                  << QStringLiteral("write (-8, %1) %2").arg(y + 2).arg(y) << "point (-0.5, 300) 1px";
        }
        frame << "write (-5, 300) d";
        QCOMPARE(graph.log, frame);

        graph.log.clear();
        // The first pass of the first example sits at x=14 (j=0,2): blue at its d2(б), red at its
        // d2(т), both at the 2px width plotPass draws with.
        plotPass(graph, splitPass({5.5, 1440, 50}, FirstSplitRatio));
        QCOMPARE(graph.log, QStringList({"point (14, 133.2502) 2px blue", "point (14, 498.6008) 2px red"}));
    }

    // The result is written with its top left corner at (197, 250), over the graph as it stands.
    void resultIsWrittenOnTheWindow()
    {
        // In this example every point lies at x up to 98 and below y 190, so the patch at (197,
        // 250) holds only the result text.
        Run run;
        run.pressNext({"15", "1450", "725"});
        const QImage screen = run.screen();
        // The same size, font, text colour and scale as the window, so user point (197, 250) lands
        // on the same pixel as run.pixel(197, 250).
        GraphCanvas expected(screen.size(), run.graph()->font(),
                             run.graph()->palette().color(QPalette::WindowText));
        expected.setScale({-10, 300}, {220, -10});
        expected.write({197, 250}, QStringLiteral("Jопт= 1,3"));
        // The canvas image is laid over a plain window-colour fill to match the window's own
        // background under the text.
        QImage background(screen.size(), screen.format());
        background.fill(run.graph()->palette().color(QPalette::Window));
        QPainter(&background).drawImage(0, 0, expected.image());
        const QRect text(run.pixel(197, 250), QSize(60, 20));
        QCOMPARE(screen.copy(text), background.copy(text));
        // The patch 40 pixels lower must differ, so the match above rests on what is actually
        // drawn at the text's place.
        QVERIFY(screen.copy(text) != screen.copy(text.translated(0, 40)));
    }

    // Five kinds of bad answer for each of the three boxes gives 15 rows. Each message quotes what
    // was typed, except the empty answer, and all end with the same request.
    void badInput_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString askAgain = QStringLiteral("Введите число больше нуля, например 5,5.");
        const QList<std::pair<QString, QString>> kinds = {{"абв", "«абв» — не число. " + askAgain},
                                                          {"5.5", "«5.5» — не число. " + askAgain},
                                                          {"", "Ничего не введено. " + askAgain},
                                                          {"0", "«0» — не больше нуля. " + askAgain},
                                                          {"-50", "«-50» — не больше нуля. " + askAgain}};
        for (int box = 0; box < 3; ++box) {
            for (const auto &[typed, message] : kinds)
                QTest::addRow("box %d: \"%s\"", box + 1, qPrintable(typed)) << box << typed << message;
        }
    }
    // The message explains, the same box is asked again, and what was given before is kept.
    void badInput()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Run run;
        QList<std::optional<QString>> answers = {"5,5", "1440", "50"};
        answers.insert(box, typed);
        run.pressNext(answers);
        QStringList asked = {Power, MotorSpeed, OutputSpeed};
        asked.insert(box + 1, "! " + message);
        asked.insert(box + 2, asked[box]);
        QCOMPARE(run.dialogs.log.mid(0, 5), asked);
        // One extra message at the front, so message [1] is the first pass's j, and the full
        // search still follows.
        QCOMPARE(run.dialogs.messages.size(), 1 + 16 * 8);
        QCOMPARE(run.dialogs.messages[1], QStringLiteral("j=0,2"));
        QVERIFY(run.end()->isVisible());
    }

    void cancel_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("power") << 0;
        QTest::newRow("motor speed") << 1;
        QTest::newRow("output speed") << 2;
    }
    // Nothing is drawn and the student may start over.
    void cancel()
    {
        QFETCH(int, box);
        Run run;
        const QImage before = run.screen();
        run.pressNext(QList<std::optional<QString>>({"5,5", "1440", "50"}).mid(0, box));
        QCOMPARE(run.dialogs.log.size(), box + 1);
        QVERIFY(run.dialogs.messages.isEmpty());
        QVERIFY(run.next()->isVisible());
        QVERIFY(run.end()->isHidden());
        QCOMPARE(run.screen(), before);

        // The second press asks all three boxes again and runs the full search, so nothing from
        // the cancelled press is left behind.
        run.pressNext({"5,5", "1440", "50"});
        QCOMPARE(run.dialogs.messages.size(), 16 * 8);
        QVERIFY(run.end()->isVisible());
    }

    // Each value reads as a number, but 1e300 to 1e-300 cannot be calculated together. After the
    // message all three boxes are asked again from power, unlike a single bad answer, which
    // repeats only its own box.
    void inputsBeyondTheRangeOfNumbersAreAskedAgain()
    {
        Run run;
        run.pressNext({"5,5", "1e300", "1e-300", "5,5", "1440", "50"});
        QCOMPARE(run.dialogs.log.mid(0, 7),
                 QStringList({Power, MotorSpeed, OutputSpeed, "! " + uncalculableInputsMessage(), Power,
                              MotorSpeed, OutputSpeed}));
        QCOMPARE(run.dialogs.messages.size(), 1 + 16 * 8);
        QVERIFY(run.end()->isVisible());
    }

    // Here the first 76 passes can be calculated, the 77th not: the search stops before showing it.
    void searchLeavingTheRangeOfNumbersStops()
    {
        EndRecorder ends;
        Run run;
        run.pressNext({"1", "1e-300", "1e-304"});
        // Eight messages for each of the 76 passes, then the broken-off message as the last one.
        QCOMPARE(run.dialogs.messages.size(), 76 * 8 + 1);
        QCOMPARE(run.dialogs.messages.last(), searchBrokenOffMessage());
        QVERIFY(run.end()->isVisible());
        QTest::mouseClick(run.end(), Qt::LeftButton);
        QCOMPARE(ends.count(), 1);
    }

    // A long run of message boxes has a way out: closing any of them ends the program, and nothing more is
    // asked, shown or drawn.
    void closedMessageBoxEndsTheProgram_data()
    {
        QTest::addColumn<QList<std::optional<QString>>>("answers");
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("pointsDrawn"); // blue ones within the window, 2 by 2 pixels each
        const QList<std::optional<QString>> first = {"5,5", "1440", "50"};
        QTest::newRow("first box of the first pass") << first << 1 << 4 << 0;
        QTest::newRow("last box of the second pass") << first << 2 * 8 << 3 + 2 * 8 << 1;
        QTest::newRow("last box of the search") << first << 16 * 8 << 3 + 16 * 8 << 12;
        QTest::newRow("message on bad input") << QList<std::optional<QString>>{"x", "5,5"} << 1 << 2 << 0;
        QTest::newRow("message on inputs beyond the range of numbers")
            << QList<std::optional<QString>>{"1", "1e300", "1e-300", "5,5"} << 1 << 4 << 0;
    }
    // closeMessage must be set before the press, since the boxes are shown while the click is
    // being handled.
    void closedMessageBoxEndsTheProgram()
    {
        QFETCH(QList<std::optional<QString>>, answers);
        QFETCH(int, closed);
        QFETCH(int, dialogs);
        QFETCH(int, pointsDrawn);
        EndRecorder ends;
        Run run;
        run.dialogs.closeMessage = closed;
        run.pressNext(answers);
        QCOMPARE(ends.count(), 1);
        QCOMPARE(run.dialogs.log.size(), dialogs);
        // КОНЕЦ stays hidden, so the graph window is left as it was when the program ended.
        QVERIFY(run.end()->isHidden());
        QCOMPARE(run.pixelsOf(Blue), pointsDrawn * 4);
    }

    // The zero-delay timers fire once the real box's modal loop is running. Only the close box
    // returns false and ends the program; Escape and Return both return true, and the end count
    // stays at 1.
    void windowSystemMessageBoxClosedByItsCloseBox()
    {
        EndRecorder ends;
        form::QtDialogs dialogs;
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!dialogs.messageBox(QStringLiteral("j=0,2")));
        QCOMPARE(ends.count(), 1);
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        QVERIFY(dialogs.messageBox(QStringLiteral("j=0,4")));
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
        QVERIFY(dialogs.messageBox(QStringLiteral("j=0,6")));
        QCOMPARE(ends.count(), 1);
    }

    // Confirming by the ОК button or Enter gives the typed text; Отмена, Esc and the close box
    // give nothing.
    void windowSystemInputBox_data()
    {
        QTest::addColumn<QString>("leaveBy"); // a button's text or a key
        QTest::addColumn<bool>("answered");
        QTest::newRow("ОК") << "ОК" << true;
        QTest::newRow("Enter") << "Enter" << true;
        QTest::newRow("Отмена") << "Отмена" << false;
        QTest::newRow("Esc") << "Esc" << false;
        QTest::newRow("close box") << "close box" << false;
    }
    // What was typed comes back only when the student confirms it.
    void windowSystemInputBox()
    {
        QFETCH(QString, leaveBy);
        QFETCH(bool, answered);
        const QString typed = QStringLiteral("5,5");
        bool buttonMissing = false;
        // Runs inside the input box's modal loop. When the named button is not found, done(-1)
        // still leaves the loop so the test cannot hang, and buttonMissing fails it afterwards.
        QTimer::singleShot(0, [&] {
            QDialog *box = openDialog();
            auto *field = box->findChild<QLineEdit *>();
            typeText(field, typed);
            if (leaveBy == "Enter") {
                QTest::keyClick(field, Qt::Key_Return);
            } else if (leaveBy == "Esc") {
                QTest::keyClick(field, Qt::Key_Escape);
            } else if (leaveBy == "close box") {
                box->close();
            } else {
                for (QPushButton *button : box->findChildren<QPushButton *>()) {
                    if (button->text() == leaveBy) {
                        QTest::mouseClick(button, Qt::LeftButton);
                        // Returns right after the click, so buttonMissing stays false.
                        return;
                    }
                }
                buttonMissing = true;
                box->done(-1);
            }
        });
        const std::optional<QString> answer = form::QtDialogs().inputBox(MotorPowerPrompt);
        QVERIFY(!buttonMissing);
        QCOMPARE(answer.has_value(), answered);
        if (answered)
            QCOMPARE(*answer, typed);
    }

    // Neither box has a title of its own: both carry the program's name.
    void windowSystemDialogsShowTheSameTitle()
    {
        // reject leaves the input box with no answer, and Return confirms the message box, so
        // neither step ends the program.
        form::QtDialogs dialogs;
        QString inputTitle;
        QString messageTitle;
        QTimer::singleShot(0, [&inputTitle] {
            inputTitle = openDialog()->windowTitle();
            openDialog()->reject();
        });
        dialogs.inputBox(MotorPowerPrompt);
        QTimer::singleShot(0, [&messageTitle] {
            messageTitle = openDialog()->windowTitle();
            QTest::keyClick(openDialog(), Qt::Key_Return);
        });
        QVERIFY(dialogs.messageBox(QStringLiteral("j=0,2")));
        QCOMPARE(messageTitle, inputTitle);
        QCOMPARE(inputTitle, QGuiApplication::applicationDisplayName());
    }

    void closeBoxEndsTheProgram_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("backdrop") << "Form0";
        QTest::newRow("graph window") << "Form58";
    }
    // Closing either the backdrop or the graph window ends the program exactly once.
    void closeBoxEndsTheProgram()
    {
        QFETCH(QString, window);
        EndRecorder ends;
        Run run;
        run.window(window)->close();
        QCOMPARE(ends.count(), 1);
    }
};

// Creates the application object the windows and dialogs need, then runs every private slot in
// order.
QTEST_MAIN(TestDriveCalculator)
#include "tst_drivecalculator.moc"
