/*
 * Checks number reading, rounding, number writing and date handling against tables of inputs and
 * expected results. The slots share no state. Where a loop uses QVERIFY2, the input is its
 * message, so that a failure names the row; the rows after it are not run.
 */
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "tests/support/test_main.h"

using namespace firm;

class TextTest : public QObject {
    Q_OBJECT

private slots:
    // Each text is read twice: leniently, up to where it stops being a number, and strictly, where
    // the whole text must be a finite one. "1.2.3" gives 1.2 and then nothing; "1 000" gives 1000
    // leniently, as the inner space is skipped.
    void readsNumbers() {
        struct Case {
            QString text;
            double leading;
            std::optional<double> strict;
        };
        const std::vector<Case> cases{
            {"12.5", 12.5, 12.5}, {" -3 ", -3, -3}, {".75", 0.75, 0.75},   {"+5.", 5, 5},  {"1e3", 1000, 1000},
            {"1 000", 1000, {}},  {"1,000", 1, {}}, {"8点", 8, {}},        {"2e", 2, {}},  {"1.2.3", 1.2, {}},
            {"", 0, {}},          {"abc", 0, {}},   {"-", 0, {}},          {"nan", 0, {}}, {"inf", 0, {}},
            {"0x10", 0, {}},      {"１２", 0, {}},  {"1e999", qInf(), {}},
        };
        for (const auto& [text, leading, strict] : cases) {
            QVERIFY2(leadingNumber(text) == leading, qPrintable(text));
            QVERIFY2(parseNumber(text) == strict, qPrintable(text));
        }
        // Halves go to the even neighbour, so 4.5 gives 4.
        QCOMPARE(parseWholeNumber(u"5.7"), 6);
        QCOMPARE(parseWholeNumber(u"4.5"), 4);
        QVERIFY(!parseWholeNumber(u"1e10"));
    }

    // Ties are judged on the decimal digits, not on the binary value. 0.1 + 0.35 comes out just
    // under 0.45 but still counts as a tie, giving 0.4 to even and 0.5 away from zero.
    void roundsTheDecimalText() {
        struct Case {
            double number;
            int decimals;
            double even;
            double away;
        };
        const std::vector<Case> cases{
            {2.5, 0, 2, 3},      {3.5, 0, 4, 4},
            {-2.5, 0, -2, -3},   {0.5, 0, 0, 1},
            {2.25, 1, 2.2, 2.3}, {2.35, 1, 2.4, 2.4},
            {1.005, 2, 1, 1.01}, {2.5001, 0, 3, 3},
            {0.04, 1, 0, 0},     {0.004, 1, 0, 0},
            {99.5, 0, 100, 100}, {1e20, 2, 1e20, 1e20},
            {0.06, 1, 0.1, 0.1}, {0.1 + 0.35, 1, 0.4, 0.5},
        };
        for (const auto& [number, decimals, even, away] : cases) {
            QVERIFY2(roundHalfEven(number, decimals) == even, qPrintable(plainText(number)));
            QVERIFY2(roundHalfAway(number, decimals) == away, qPrintable(plainText(number)));
        }
    }

    // Two-decimal text has no zero before the point and no sign on a result of zero: -0.001 gives
    // ".00". Ties go away from zero, as -12.345 shows.
    void writesNumbers() {
        const std::vector<std::tuple<double, QString, QString>> cases{
            {800, "800", "800.00"},
            {1234.567, "1234.567", "1234.57"},
            {0.5, "0.5", ".50"},
            {0, "0", ".00"},
            {0.1 + 0.2, "0.3", ".30"},
            {-0.001, "-0.001", ".00"},
            {-12.345, "-12.345", "-12.35"},
            {1e18, "1000000000000000000", "1000000000000000000.00"},
        };
        for (const auto& [number, plain, twoDecimals] : cases) {
            QCOMPARE(plainText(number), plain);
            QCOMPARE(twoDecimalText(number), twoDecimals);
        }
    }

    void readsAndWritesDates() {
        for (const QString text : {"2003-5-7", "2003/05/07", "2003.5.07", " 2003-05-07 "})
            QCOMPARE(dateText(parseDate(text).value()), "2003-5-7");
        for (const QString text :
             {"", "03-5-7", "2003-2-30", "2003-13-1", "2003-5", "2003-5-7x", "0000-1-1", "20030507"})
            QVERIFY2(!parseDate(text), qPrintable(text));
    }

    // December named in January 2004 means 2003-12, but November named on the same day, or
    // December named in February, stays in 2004.
    void decemberIsClosedInJanuary() {
        QCOMPARE(Month::meant(12, {2004, 1, 5}).summaryKey(), "2003-12");
        QCOMPARE(Month::meant(11, {2004, 1, 5}).summaryKey(), "2004-11");
        QCOMPARE(Month::meant(12, {2004, 2, 1}).summaryKey(), "2004-12");
        const Month leapFebruary{2004, 2};
        QCOMPARE(leapFebruary.payKey(), "2004/02");
        QCOMPARE(leapFebruary.days().days(), 29);
    }
};

PELNOR_TEST_MAIN(TextTest)
#include "text_unit_test.moc"
