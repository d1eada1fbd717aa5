// Counting and arithmetic outside the windows: number texts, the grade rounding, the centring and the draw.
#include "centreonscreen.h"
#include "numbertext.h"
#include "questionrange.h"
#include "roundgrade.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>
#include <set>

using namespace form;
using namespace ticket;

// Every slot runs under the Russian default locale set at the start, apart from the one that sets
// English for a moment, so numberText writes a comma as the decimal separator.
class TestNumbers : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void averageText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("3 of 5") << 3.0 / 5 << "0,6";
        // numberText keeps fifteen significant digits and drops trailing zeros: 2/3 shows fifteen
        // digits with the last rounded up to 7, 5/3 shows 1 and fourteen decimals, and 1/11 counts
        // its fifteen from the first 9 after the leading zeros.
        QTest::newRow("2 of 3: fifteen significant digits") << 2.0 / 3 << "0,666666666666667";
        QTest::newRow("5 of 5 is whole") << 1.0 << "1";
        QTest::newRow("0 of 5") << 0.0 << "0";
        QTest::newRow("5/3") << 5.0 / 3 << "1,66666666666667";
        QTest::newRow("1 of 11 stays fixed") << 1.0 / 11 << "0,0909090909090909";
        QTest::newRow("1 of 265 stays fixed") << 1.0 / 265 << "0,00377358490566038";
        QTest::newRow("20 of 6") << 20.0 / 6 << "3,33333333333333";
        // 1.87 + 0.01 is not exactly 1.88 as a double, but fifteen significant digits round the
        // error away.
        QTest::newRow("grade 1.87 + 0.01") << 1.87 + 0.01 << "1,88";
        QTest::newRow("whole grade") << 5.0 << "5";
    }
    void averageText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
    }

    void unsetValuesShowEmpty()
    {
        // An unset value shows as an empty text, while 0 shows as "0".
        QCOMPARE(numberText(std::nullopt), QString());
        QCOMPARE(wholeNumberText(std::nullopt), QString());
        QCOMPARE(wholeNumberText(0), QStringLiteral("0"));
        QCOMPARE(wholeNumberText(265), QStringLiteral("265"));
    }

    void separatorFollowsTheLocale()
    {
        // The default is put back before the comparison, so a failed comparison does not leave
        // later slots under the English locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString text = numberText(3.0 / 5);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(text, QStringLiteral("0.6"));
    }

    void fixedText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << " 0";
        // fixedNumberText writes a leading blank, a point whatever the locale, no 0 before the
        // point and fifteen significant digits: 5/7 gives " .714285714285714".
        QTest::newRow("0.5 has no leading 0") << 0.5 << " .5";
        QTest::newRow("2.5") << 2.5 << " 2.5";
        QTest::newRow("5/7") << 5.0 / 7 << " .714285714285714";
        QTest::newRow("5/3") << 5.0 / 3 << " 1.66666666666667";
    }
    void fixedText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(fixedNumberText(value), text);
    }

    void roundGrade_data()
    {
        QTest::addColumn<double>("average");
        QTest::addColumn<double>("grade");
        QTest::newRow("0") << 0.0 << 0.0;
        // Below 1 the average keeps three decimals, so 5/7 = 0.7142... gives 0.714; from 1 it
        // keeps two, raising 1.875 (15/8) to 1.88 and 1.666... (5/3) to 1.67, while 3.2142...
        // (45/14) goes down to 3.21.
        QTest::newRow("5/7 keeps three decimals") << 5.0 / 7 << 0.714;
        QTest::newRow("5/6 keeps three decimals") << 5.0 / 6 << 0.833;
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("5/3 raised") << 5.0 / 3 << 1.67;
        QTest::newRow("15/8 raised at 0.005") << 15.0 / 8 << 1.88;
        QTest::newRow("2.5 unchanged") << 2.5 << 2.5;
        QTest::newRow("45/14 below threshold") << 45.0 / 14 << 3.21;
        QTest::newRow("10/3") << 10.0 / 3 << 3.33;
        QTest::newRow("40/9 just below threshold") << 40.0 / 9 << 4.44;
        QTest::newRow("14/3 raised") << 14.0 / 3 << 4.67;
        QTest::newRow("55/15") << 55.0 / 15 << 3.67;
        QTest::newRow("1.5") << 1.5 << 1.5;
        QTest::newRow("5") << 5.0 << 5.0;
    }
    void roundGrade()
    {
        QFETCH(double, average);
        QFETCH(double, grade);
        // QCOMPARE compares doubles fuzzily, so 0.714 need not match the result bit for bit.
        QCOMPARE(ticket::roundGrade(average), grade);
    }

    void centredEdge_data()
    {
        QTest::addColumn<float>("screen");
        QTest::addColumn<float>("window");
        QTest::addColumn<int>("edge");
        // The difference between screen and window is rounded half to even, then halved toward
        // zero: 7 halves to 3.5 and truncates to 3, 100.5 rounds to 100 and gives 50, 101.5 rounds
        // to 102 and gives 51, -5 gives -2, and -100.5 gives -50.
        QTest::newRow("even difference") << 19200.0f << 7680.0f << 5760;
        QTest::newRow("odd 7 truncates") << 107.0f << 100.0f << 3;
        QTest::newRow("window wider by 5") << 100.0f << 105.0f << -2;
        QTest::newRow("100.5 rounds to even 100") << 200.5f << 100.0f << 50;
        QTest::newRow("101.5 rounds to even 102") << 201.5f << 100.0f << 51;
        QTest::newRow("-100.5 rounds to -100") << 100.0f << 200.5f << -50;
    }
    void centredEdge()
    {
        QFETCH(float, screen);
        QFETCH(float, window);
        QFETCH(int, edge);
        QCOMPARE(form::centredEdge(screen, window), edge);
    }

    void drawBounds_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("ticket");
        // The largest float below 1 must draw each range's last ticket, 17, 32 and 53, and 0 its
        // first, 1, 18 and 33.
        const float largest = std::nextafter(1.0f, 0.0f);
        const int firsts[] = {1, 18, 33};
        const int lasts[] = {17, 32, 53};
        for (int q = 0; q < 3; ++q) {
            QTest::addRow("question %d, r = 0", q + 1) << q << 0.0f << firsts[q];
            QTest::addRow("question %d, largest r below 1", q + 1) << q << largest << lasts[q];
        }
    }
    void drawBounds()
    {
        QFETCH(int, question);
        QFETCH(float, r);
        QFETCH(int, ticket);
        QCOMPARE(examination::drawnTicketNumber(r, examination::QuestionRanges[question]), ticket);
    }

    void everyTicketCanBeDrawn()
    {
        for (const auto &range : examination::QuestionRanges) {
            std::set<int> drawn;
            for (int i = 0; i < range.count; ++i) {
                // The midpoint of each of count equal slices of [0, 1) is drawn once.
                const float r = (float(i) + 0.5f) / float(range.count);
                drawn.insert(examination::drawnTicketNumber(r, range));
            }
            // count distinct tickets, the least being first and the greatest last(), mean each
            // slice gives a different ticket and none falls outside the range.
            QCOMPARE(int(drawn.size()), range.count);
            QCOMPARE(*drawn.begin(), range.first);
            QCOMPARE(*drawn.rbegin(), range.last());
        }
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
