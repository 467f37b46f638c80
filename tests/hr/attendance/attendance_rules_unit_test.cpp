/*
 * Checks the attendance rules that need no window or database: reading the lines of a clock's
 * file, splitting the file into lines, finding the shift of a day, crediting overtime and
 * comparing entries. Most tests run a table of cases through one function. Times are minutes of
 * the day, so 720 is noon, and a span whose end is smaller than its start runs past midnight.
 */
#include "hr/attendance/clock_line_rules.h"
#include "hr/attendance/daily_rules.h"
#include "tests/support/test_main.h"

#include <array>
#include <random>

using namespace firm::hr;

namespace {

// Joins the fields of a line with bars, so that one string comparison covers them all and shows
// padding that was kept.
QString parsed(std::string_view text) {
    const std::optional<ClockPunchLine> line = ClockPunchLine::parse(text);
    if (!line)
        return "skipped";
    return QString("%1|%2|%3|%4|%5")
        .arg(line->clock)
        .arg(std::string(line->card).c_str(), line->date.toString(Qt::ISODate),
             std::string(line->monthDay).c_str())
        .arg(line->minuteOfDay());
}

} // namespace

class AttendanceRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Counting from 1, the clock is in columns 1 to 3, the card in 9 to 18, the date in 22 to 31,
    // the hour in 33 and 34 and the minute in 36 and 37. What follows is ignored, such as the
    // seconds in the first case, where 08:03:59 gives 8 * 60 + 3 = 483.
    void clockLines() {
        const std::vector<std::pair<std::string_view, QString>> cases{
            {"002     0000012345   2002-12-25 08:03:59", "2|0000012345|2002-12-25|12-25|483"},
            {"00x                  2002/12/25 00:00", "0|          |2002-12-25|12/25|0"},
            {"001\xb9\xa4   12345        2003-5-7    8:5 ", "1|12345     |2003-05-07|5-7  |485"},
            {"001     0000012345   2002-12-25 8 : 3xyz", "1|0000012345|2002-12-25|12-25|483"},
            {"001     0000012345   2002-12-25 23:59", "1|0000012345|2002-12-25|12-25|1439"},
            {"001     0000012345   2002-12-25 24:00", "skipped"},
            {"001     0000012345   2002-12-25 08:60", "skipped"},
            {"001     0000012345   2002-12-25 -1:00", "skipped"},
            {"001     0000012345   2002-12-25 08:", "skipped"},
            // An hour or a minute field that holds anything but digits and blanks, or that the line ends in
            {"001     0000012345   2002-12-25 8:45", "skipped"},
            {"001     0000012345   2002-12-25 17:3", "skipped"},
            {"001     0000012345   2002-12-25 08:0x", "skipped"},
            {"001     0000012345   2002-12-25 0x:03", "skipped"},
            {"001     0000012345   2002-12-25 +8:03", "skipped"},
            {"001     0000012345   2002-12-25 08:\t3", "skipped"},
            {"001     0000012345   2002-12-25   :03", "skipped"},
            {"001     0000012345   2003-02-29 08:03", "skipped"},
            {"", "skipped"},
        };
        for (const auto& [line, expected] : cases)
            QCOMPARE(parsed(line), expected);
    }

    void damagedLinesGiveATimeOfDayOrNothing() {
        // The fixed seed makes a failing round come up again on the next run.
        std::mt19937 random(1);
        for (int round = 0; round < 50'000; ++round) {
            std::string text = "001     0000012345   2002-12-25 08:03";
            for (int damage = 0; damage < 3; ++damage)
                text[random() % text.size()] = char(random());
            // The intact line has 37 characters. Lengths from 0 to 59 thus cut it short or pad it
            // with null characters.
            text.resize(random() % 60);
            const auto line = ClockPunchLine::parse(text);
            if (!line)
                continue;
            QVERIFY(line->date.isValid() && line->minuteOfDay() >= 0 && line->minuteOfDay() < 24 * 60);
            // Columns count from 1. The length is tested first, so that a short line fails the
            // check instead of being read past its end.
            for (const size_t column : std::array<size_t, 4>{33, 34, 36, 37})
                QVERIFY(text.size() >= column && QByteArrayView(" 0123456789").contains(text[column - 1]));
        }
    }

    void linesAreTheSameWhereverABlockEnds() {
        // Holds a byte order mark, a doubled carriage return, a line of 90 characters and an end
        // without a line break.
        const std::string file = "\xEF\xBB\xBFone\r\ntwo\r\r\n" + std::string(90, 'x') + "\nlast\nhalf";
        // Both ends are included, so an empty block is fed first or last too, and each break and
        // the mark itself get split.
        for (size_t cut = 0; cut <= file.size(); ++cut) {
            std::vector<std::string> lines;
            ClockLineSplitter splitter([&](std::string_view line) { lines.emplace_back(line); });
            splitter.feed(file.substr(0, cut));
            splitter.feed(file.substr(cut));
            splitter.finish();
            // The mark and the carriage returns are gone, the long line is cut to the 37 columns
            // that matter, and the unfinished "half" is not reported even after finish().
            QVERIFY((lines == std::vector<std::string>{"one", "two", std::string(37, 'x'), "last"}));
        }
    }

    void shifts() {
        // Equal start and end in punches stand for a day with a single punch. nextDay is a time on
        // the following day, if there is one.
        struct Case {
            QString shiftClass;
            TimeSpan punches;
            std::optional<int> nextDay;
            QString expected;
        };
        // Cases sit on both sides of each bound. In class 02 a single punch at 720 takes 359 of
        // the next day as its end, while 360 comes too late. Class 03 draws that line between 479
        // and 480, class 04 between 539 and 540. Two different punches keep their own end.
        const std::vector<Case> cases{
            {"01", {1380, 1380}, 300, "A01 1380 1380"}, {"02", {719, 719}, 300, "B01 719 719"},
            {"02", {720, 720}, 359, "B02 720 359"},     {"02", {1200, 1200}, 360, "B02 1200 1200"},
            {"02", {1200, 1300}, 300, "B01 1200 1300"}, {"03", {719, 1000}, {}, "C01 719 1000"},
            {"03", {720, 1430}, 10, "C02 720 1430"},    {"03", {1319, 1319}, 400, "C01 1319 1319"},
            {"03", {1320, 1320}, 479, "C03 1320 479"},  {"03", {1320, 1320}, 480, "C03 1320 1320"},
            {"04", {719, 719}, 10, "D01 719 719"},      {"04", {720, 720}, 539, "D02 720 539"},
            {"04", {780, 780}, 540, "D02 780 780"},     {"04", {780, 780}, {}, "D02 780 780"},
            {"1", {480, 1020}, {}, "none 0 0"},
        };
        for (const Case& each : cases) {
            const auto [code, punched] = shiftOfDay(each.shiftClass, each.punches, each.nextDay);
            QCOMPARE(QString("%1 %2 %3").arg(code.value_or("none")).arg(punched.start).arg(punched.end),
                     each.expected);
        }
    }

    void overtime() {
        // Each case gives the punches, the entered span, the entered hours and the credit. In the
        // third, 1060 to 1230 is covered: 170 minutes, or 2.83 hours, which is less than the 3
        // entered.
        const std::vector<std::tuple<TimeSpan, TimeSpan, double, double>> cases{
            {{1050, 1230}, {1050, 1230}, 4, 4}, // covered exactly: the hours as entered
            {{480, 1170}, {1050, 1230}, 3, 2},  // left an hour early
            {{1060, 1300}, {1050, 1230}, 3, 2.83},
            {{480, 1220}, {1050, 1230}, 2.5, 2.5}, // never more than entered
            {{480, 1000}, {1050, 1230}, 3, 0},
            {{480, 1020}, {1320, 120}, 4, 0}, // past midnight, but gone in the afternoon
            {{480, 1380}, {1320, 120}, 4, 1},
            {{1200, 300}, {1320, 120}, 5, 5},
            {{1200, 60}, {1320, 120}, 4, 3},
            {{1200, 300}, {1260, 1380}, 3, 2}, // a night row is compared as stored, then by its overlap
            {{1200, 480}, {300, 480}, 3, 3},   // wholly after midnight
            {{1200, 420}, {300, 480}, 3, 2},
            {{1200, 480}, {420, 1320}, 15, 2}, // an hour in the morning or two in the evening, not both
        };
        for (const auto& [punched, entered, hours, credit] : cases)
            QCOMPARE(overtimeCredit(punched, entered, hours), credit);
        // Without an entered span there is no credit, however long the punches.
        QCOMPARE(overtimeCredit(TimeSpan{0, 1400}, std::nullopt, 3), 0);
    }

    // Two manual entries of one employee, the second so many days after the first.
    void entriesThatShareAMinute() {
        // In the third case the first entry runs from 1200 to 1560, counted from its own midnight,
        // and the second from 1500 to 1620, so they share 1500 to 1560. The fourth swaps the two,
        // and the day count turns negative.
        const std::vector<std::tuple<TimeSpan, TimeSpan, int, bool>> cases{
            {{480, 1020}, {1020, 1140}, 0, false}, // one ends as the other begins
            {{480, 1020}, {990, 1080}, 0, true},
            {{1200, 120}, {60, 180}, 1, true}, // over midnight into the next day's morning
            {{60, 180}, {1200, 120}, -1, true},
            {{1200, 120}, {120, 240}, 1, false},
            {{1200, 120}, {60, 180}, 0, false}, // the morning of the same day
            {{1380, 60}, {1200, 120}, 0, true},
            {{1200, 120}, {1200, 120}, 1, false},
            {{480, 480}, {420, 540}, 0, false}, // a span from a minute to itself holds none
        };
        for (const auto& [first, second, daysLater, shared] : cases)
            QCOMPARE(overlap(first, second, daysLater), shared);
        // Past midnight: 1440 - 1200 + 120 = 360.
        QCOMPARE(TimeSpan(1200, 120).minutes(), 360);
        QCOMPARE(TimeSpan(510, 540).minutes(), 30);
        // Equal ends mean no time at all, not a full day.
        QCOMPARE(TimeSpan(480, 480).minutes(), 0);
    }
};

PELNOR_TEST_MAIN(AttendanceRulesTest)
#include "attendance_rules_unit_test.moc"
