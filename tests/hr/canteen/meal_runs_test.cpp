/*
 * Runs the meal analysis, the monthly summary and the report fills directly on a test database,
 * without a window, and compares the rows they write. The analysis marks the punches in ftkq with
 * a window code and the gf and zf flags, the summary turns marked punches into figures in ftcount,
 * and the fills read ftcount to write ftcrp, bmftc and bmftk. The tests enter this chain at
 * different stages by inserting the input of that stage.
 */
#include "hr/canteen/meal_analysis_run.h"
#include "hr/canteen/meal_reports_run.h"
#include "hr/canteen/meal_summary_run.h"
#include "tests/support/hr_fixture.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

constexpr Month may{2003, 5};
const QString windowColumns = "fttid stimeh stimem etimeh etimem settime";
const QString summaryColumns = "zgid zgname bmid xgf xzf zgf zzf wgf wzf ygf yzf kmonth arrid";

} // namespace

class MealRunsTest : public QObject {
    Q_OBJECT

private slots:
    void analysisClassifiesByWindowAndAttendance() {
        Installation f;
        // The null minute of window 1 counts as 0, so it runs from 660 to 810. The last window
        // spans the day but has an empty code; it is passed over, as the punches left at 9|0|1
        // show.
        insertRows(f.hr, "fttime", windowColumns,
                   {{"1", 11, {}, 13, 30, 600},
                    {"2", 17, 0, 19, 0, 1080},
                    {"5", 19, 0, 19, 30, {}},
                    {"3", 23, 0, 1, 0, 0},
                    {"", 0, 0, 23, 59, 0}});
        struct Case {
            int minute;
            Value start;
            Value end;
            QString expected;
        };
        // Window 1 holds its threshold against the start of attendance: 600 earns gf, 601 does
        // not, and a single punch does. Window 2 holds it against the end: 1080 earns gf, 1079 and
        // 300 do not.
        const std::vector<Case> cases{
            {660, 600, 1020, "1|1|0"},  // the window's first minute, came at the threshold
            {810, 601, 1020, "1|0|1"},  // its last minute, came too late
            {659, 480, 1020, "9|0|1"},  // outside every window: left as it was
            {811, 480, 1020, "9|0|1"},  //
            {720, 780, 780, "1|1|0"},   // a single attendance punch
            {720, {}, {}, "1|0|1"},     // no attendance that day
            {1050, 480, 1080, "2|1|0"}, // left at the threshold
            {1050, 480, 1079, "2|0|1"}, //
            {1050, 1020, 300, "2|0|1"}, // a night shift
            {1050, {}, {}, "2|0|1"},    //
            {1140, {}, {}, "5|1|0"},    // in two windows, the later one without a threshold
            {1400, 480, 1439, "9|0|1"}, // a window across midnight catches nothing
        };
        QStringList expected;
        for (const Case& meal : cases) {
            const QString number = QString::number(1000 + expected.size());
            // The space after the number must not part the punch from its attendance row. The
            // marks 9, 0 and 1 are there to show whether the run touched it.
            insertRows(f.hr, "ftkq", "zgid kqdate kqtime cbid gf zf",
                       {{number + u' ', "2003-5-6", meal.minute, "9", 0, 1}});
            // Were this full day taken for 6 May, the cases without attendance would come out as
            // 1|1|0 and 2|1|0.
            insertRows(f.hr, "worktime", "zgid workdate starttime endtime", {{number, "2003-5-5", 0, 1439}});
            if (!meal.start.isNull())
                insertRows(f.hr, "worktime", "zgid workdate starttime endtime",
                           {{number, "2003-5-6", meal.start, meal.end}});
            expected << meal.expected;
        }
        insertRows(f.hr, "ftkq", "zgid kqdate kqtime", {{"1000", "2003-5-5", 720}, {"1000", "2003-5-7", 720}});

        analyseMeals(f.hr, {{2003, 5, 6}, {2003, 5, 6}});
        QCOMPARE(tableText(f.hr, "ftkq", "cbid gf zf"), expected + QStringList(2, "∅|∅|∅"));

        f.hr.execute("update fttime set settime=720 where fttid='1'");
        // A second run replaces the earlier marks. At a threshold of 720 the start of 601
        // qualifies, and so do the punches in window 1 without attendance, including the one on 7
        // May. 5 May lies before the range and stays null.
        analyseMeals(f.hr, {{2003, 5, 6}, {9003, 5, 6}});
        expected[1] = expected[5] = "1|1|0";
        QCOMPARE(tableText(f.hr, "ftkq", "cbid gf zf"), expected << "∅|∅|∅"
                                                                 << "1|1|0");
    }

    void summaryAddsOnlyMissingRows() {
        Installation f;
        insertRows(f.hr, "tzg", "zgid zgname bmid",
                   {{"0001", "张三", "01"}, {"", "无号", "01"}, {"0001", "重号", "02"}});
        // Clocks 01 and 1 count as one, and the blank and null ones as none, so 0001 gets a single
        // row, written with 01.
        insertRows(f.hr, "ftset", "arrid", {{"01"}, {""}, {"1"}, {{}}});
        insertRows(f.hr, "ftkq", "zgid kqdate kqtime arrid cbid gf zf",
                   {{"0001", "2004-1-31", 1, 1, "1", 1, 0},
                    {"0001", "2004-2-1", 1, 1, "1", 1, 0},
                    {"0001", "2004-2-29", 1, 1, "01", 1, 0},
                    {"0001", "2004-3-1", 1, 1, "1", 1, 0},
                    {"0001", "2004-2-2", 1, 1, "2", 0, 1},
                    {"0001", "2004-2-2", 2, 1, "2", 1, {}},
                    {"0001", "2004-2-2", 3, 1, "5", 0, 1},
                    {"0001", "2004-2-2", 4, 2, "4", 0, 1},
                    {"0002", "2004-2-2", 4, 2, "3", 1, 0}});
        insertRows(f.hr, "ftcount", "zgid kmonth arrid", {{"0001", "2004-1", "1"}});
        summariseMeals(f.hr, {2004, 2});
        const Select february = Select("ftcount").whereEquals("kmonth", "2004-2");
        // Each counted punch adds 3: code 1 on 1 and 29 February gives zgf 6, and one zf of code 2
        // gives wzf 3. The punch with a null zf, code 5 and the unlisted clock 2 add nothing.
        const QString first = "0001|张三|01|0|0|6|0|0|3|0|0|2004-2|01";
        QCOMPARE(tableText(f.hr, february), QStringList{first});

        // The flags change beneath the stored row, which keeps its 6 and 3. Rows are added for the
        // pairs of employee and clock that had none, even when all their figures are 0.
        f.hr.execute("update ftkq set gf=0, zf=1 where arrid=1");
        insertRows(f.hr, "tzg", "zgid", {{"0002"}});
        insertRows(f.hr, "ftset", "arrid", {{"2"}});
        summariseMeals(f.hr, {2004, 2});
        QCOMPARE(tableText(f.hr, february),
                 (QStringList{first, "0001|张三|01|0|3|0|0|0|0|0|0|2004-2|2", "0002|∅|∅|0|0|0|0|0|0|0|0|2004-2|01",
                              "0002|∅|∅|0|0|0|0|0|0|3|0|2004-2|2"}));
    }

    void fillsKeepWhatIsStaged() {
        Installation f;
        insertRows(f.hr, "tbm", "bmid bmname",
                   {{"02", "财务"}, {"01", "生产"}, {"01", "重号"}, {"-1", "待定"}, {"", "无号"}});
        insertRows(f.hr, "ftset", "ftname arrid", {{"东", "1"}, {"西", "2"}});
        // 0001 has moved since the summary, 0003 has no summary, and 0004 has left.
        insertRows(f.hr, "tzg", "zgid bmid", {{"0001", "02"}, {"0002", "-1"}, {"0003", "01"}});
        insertRows(f.hr, "ftcount", summaryColumns,
                   {{"0001", "张三", "01", 0, 0, 6, 3, 0, 0, 0, 0, "2003-5", "1"},
                    {"0001", "手填", "01", {}, 1.5, {}, 3, {}, {}, {}, {}, "2003-5", {}},
                    {"0002", "李四", "-1", 0, 0, 0, 0, 0, 0, 0, 0, "2003-5", "1"},
                    {"0004", "赵六", "01", 0, 0, 3, 0, 0, 3, 1, 0, "2003-5", "1"},
                    {"0001", "张三", "01", 0, 0, 0, 0, 0, 0, 0, 9, "2003-4", "1"}});
        const auto fillAll = [&](Month month, const QString& canteen) {
            stageEmployeeMeals(f.hr, month);
            stageDepartmentMeals(f.hr, month, canteen);
            stageDepartmentDeductions(f.hr, month);
        };
        fillAll(may, "东");
        // The two May rows of 0001 add up to xzf 1.5, zgf 6 and zzf 3 + 3 = 6, and sums of 0
        // become null. The department here comes from tzg, while the department tables go by the
        // code in ftcount.
        QStringList employees{"0002|李四|待定|∅|∅|∅|∅|∅|∅|∅|∅|2003-5", "0001|张三|财务|∅|1.5|6|6|∅|∅|∅|∅|2003-5"};
        // For 生产 at clock 1, z is 6 + 3 + 3 = 12, and 12 / 3 = 4; y is 1 and 0.33, w is 3 and 1,
        // together 16. The typed row has no clock, so it enters the deductions but not this table.
        QStringList meals{"∅|∅|∅|∅|∅|∅|∅|∅|∅|5|02|财务|东", "∅|∅|4|12|0.33|1|1|3|16|5|01|生产|东",
                          "∅|∅|∅|∅|∅|∅|∅|∅|∅|5|-1|待定|东", "0|0|4|12|0.33|1|1|3|16|5|本月|合计|东"};
        QStringList deductions{"-1|待定|∅|∅|∅|∅|5", "01|生产|1.5|6|3|∅|5", "02|财务|∅|∅|∅|∅|5",
                               "本月|合计|1.5|6|3|∅|5"};
        QCOMPARE(tableText(f.hr, "ftcrp"), employees);
        QCOMPARE(tableText(f.hr, "bmftc"), meals);
        QCOMPARE(tableText(f.hr, "bmftk"), deductions);

        stageEmployeeMeals(f.hr, may);
        fillAll({2003, 4}, "东");
        // Filling May again added nothing. April adds an employee line and the 本月 totals, while
        // the department lines stay as staged. Another canteen gets four lines of its own, 5 + 4 =
        // 9.
        QCOMPARE(tableText(f.hr, "ftcrp"), employees << "0001|张三|财务|∅|∅|∅|∅|∅|∅|∅|9|2003-4");
        QCOMPARE(tableText(f.hr, "bmftc"), meals << "0|0|0|0|3|9|0|0|9|4|本月|合计|东");
        QCOMPARE(tableText(f.hr, "bmftk"), deductions << "本月|合计|∅|∅|∅|9|4");

        stageDepartmentMeals(f.hr, may, "西");
        QCOMPARE(tableText(f.hr, "bmftc").size(), 9);
        QCOMPARE(tableText(f.hr, "bmftc").last(), "0|0|0|0|0|0|0|0|0|5|本月|合计|西");
    }

    void aRunThatFailsAtAnyStatementWritesNothing() {
        Installation f;
        insertRows(f.hr, "fttime", windowColumns, {{"1", 11, 0, 13, 0, 600}});
        insertRows(f.hr, "ftset", "arrid", {{"1"}});
        for (int number = 1000; number < 1060; ++number) {
            insertRows(f.hr, "tzg", "zgid", {{number}});
            insertRows(f.hr, "ftkq", "zgid kqdate kqtime arrid", {{number, "2003-5-6", 720, 1}});
        }
        Database failing(f.settings, hrCatalog);
        int statementsLeft = 0;
        // With n statements allowed, the next one throws. The counter is below zero afterwards, so
        // later statements get through.
        failing.beforeStatement.add([&] {
            if (statementsLeft-- == 0)
                throw Failure("断线");
        });
        // Raises the allowance by one until the run completes. After each failure f.hr, a
        // connection apart from the failing one, must find none of the rows, and after the success
        // all 60.
        const auto check = [&](const Select& written, const Handler& run) {
            for (int allowed = 0;; ++allowed) {
                statementsLeft = allowed;
                try {
                    run();
                    break;
                } catch (const Failure& failure) {
                    QCOMPARE(failure.message(), "断线");
                    QCOMPARE(f.hr.count(written), 0);
                }
            }
            QCOMPARE(f.hr.count(written), 60);
        };
        // The order matters: the summary reaches zzf 3 through the code and zf that the analysis
        // has just set.
        check(Select("ftkq").where("zf=1"), [&] { analyseMeals(failing, may.days()); });
        check(Select("ftcount").where("zzf=3"), [&] { summariseMeals(failing, may); });
    }
};

PELNOR_TEST_MAIN(MealRunsTest)
#include "meal_runs_test.moc"
