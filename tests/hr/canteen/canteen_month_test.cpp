/*
 * Takes canteen punches from the clock files to the monthly reports. The reader stores them in
 * ftkq, the analysis marks each with its meal and whether it is free or charged, the summary adds
 * them up per month in ftcount, and three report windows build their own tables from that for grid
 * and paper. The steps must run in this order, though some tests fill ftcount or ftkq directly to
 * reach a later one. The expected amounts come from a price of 3 for a meal.
 */
#include "hr/canteen/canteen_reader_window.h"
#include "hr/canteen/meal_analysis_window.h"
#include "hr/canteen/meal_report_windows.h"
#include "hr/canteen/meal_settings_windows.h"
#include "hr/canteen/meal_summary_window.h"
#include "platform/data/bulk_writer.h"
#include "platform/data/files.h"
#include "tests/support/hr_fixture.h"
#include "tests/support/pdf_text.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

// The card of employee 000N is 900000000N.
QByteArray punch(char clock, char employee, const char* dateAndTime) {
    // The third character is the clock's number, by which the reader decides whether a line
    // belongs to the canteen being read.
    return QByteArray("01") + clock + "     900000000" + employee + "   " + dateAndTime + "\r\n";
}

struct Canteen : HrFixture {
    Canteen() {
        // Early January makes the month boxes cross the year: 12 typed here means 2003-12, while 1
        // and 2 mean months of 2004.
        today = {2004, 1, 3};
        insertRows(hr, "tbm", "bmid bmname", {{"02", "财务部"}, {"01", "生产部"}});
        insertRows(hr, "tzg", "zgid zgname bmid",
                   {{"0001", "张三", "01"}, {"0002", "李四", "01"}, {"0003", "王五", "02"}});
        insertRows(hr, "kh", "zgid lskh",
                   {{"0001", "9000000001"}, {"0002", "9000000002"}, {"0003", "9000000003"}});
    }

    void writeClock(size_t canteen, const QByteArray& lines) const {
        writeFile(settings.canteenClocks[canteen].folder + "/timer.dat", lines);
    }

    // Whether the last PDF holds these lines, one right below the other.
    bool printed(const QStringList& lines) const {
        // The latest PDF is the one examined, so the check has to follow the printing directly.
        // The line break added at the end keeps a longer last line from matching by its beginning,
        // and the text is logged because a failed QVERIFY would not show it.
        const QString text = pdfTexts(settings.pdfFolder).last();
        const bool found = text.contains(lines.join(u'\n') + u'\n');
        if (!found)
            qWarning().noquote() << text;
        return found;
    }
};

// The notice must be expected before the click, with the exact number of unreadable lines.
void readClock(const OpenWindow& reader, const QString& button, int unreadable = 0) {
    expectNotice(
        unreadable == 0
            ? "数据读取完毕"
            : QString("数据读取完毕\n其中 %1 行不是刷卡记录，没有读入。请检查卡钟文件。").arg(unreadable));
    reader.click(button);
}

} // namespace

class CanteenMonthTest : public QObject {
    Q_OBJECT

private slots:
    void decemberGoesFromTheClocksToPaperInJanuary() {
        Canteen f;
        insertRows(f.hr, "fttime", "fttid fttname stimeh stimem etimeh etimem settime",
                   {{"4", "宵夜", 0, 0, 1, 0, 1380},
                    {"3", "夜餐", 22, 0, 23, 30, 1320},
                    {"2", "晚餐", 17, 0, 19, 0, 1080},
                    {"1", "中餐", 11, 0, 13, 0, 600}});
        // A meal is free when its settime lies within the day's work. On the 1st, 0001 works from
        // 475 to 1170, which covers 600 for lunch and 1080 for dinner; on the 31st work ends at
        // 1020, so dinner is charged. 0002 starts at 780, too late for a free lunch, but stays
        // past 1320 and 1380. 0003 has no row and pays for everything.
        insertRows(f.hr, "worktime", "zgid workdate starttime endtime",
                   {{"0001", "2003-12-1", 475, 1170},
                    {"0001", "2003-12-31", 478, 1020},
                    {"0002", "2003-12-1", 780, 1390}});
        f.writeClock(0, punch('1', '1', "2003-11-30 12:00") +     // November
                            punch('1', '1', "2003-12-01 12:00") + // free lunch
                            punch('1', '2', "2003-12-01 12:01") + // charged lunch
                            punch('1', '1', "2003-12-01 15:00") + // no meal
                            punch('1', '1', "2003-12-31 11:30") + // free lunch
                            punch('1', '3', "2003-12-31 11:31") + // charged lunch
                            punch('1', '1', "2003-12-31 17:30")); // charged dinner
        f.writeClock(1, punch('2', '1', "2003-12-01 12:00") +     // the same minute as in the first canteen
                            punch('2', '1', "2003-12-01 17:30") + // free dinner
                            punch('2', '2', "2003-12-01 22:30") + // free night meal
                            punch('2', '9', "2003-12-01 22:30")); // nobody's card
        // The byte order mark must not spoil the first line, the free late-night meal of 0002.
        f.writeClock(2, "\xEF\xBB\xBF" + punch('3', '2', "2003-12-01 00:20") + // free late-night meal
                            punch('3', '3', "2003-12-02 00:30") +              // charged late-night meal
                            punch('3', '3', "2003-12-02 23:30"));              // charged night meal

        const OpenWindow clocks = f.open<Formkzset>();
        // This ties the canteen names to the clock numbers; the department reports are later asked
        // for a canteen by name.
        for (const char* canteen : {"一厅\n1", "二厅\n2", "三厅\n3"}) {
            clocks.click("Cmdaction0");
            clocks.keys(canteen);
            expectSaveQuestion(Yes);
            clocks.click("Cmdaction3");
        }

        const OpenWindow reader = f.open<Formftkq>();
        // The files hold 7 + 4 + 3 = 14 lines. One punch of 0001 has the same minute in two
        // canteens and is stored once, which makes 13, and reading the first canteen again adds
        // none. November, the punch outside meals and the unknown card are all stored; sorting
        // them out is left to later steps.
        for (const char* button : {"Command1", "Command2", "Command3", "Command1"})
            readClock(reader, button);
        QCOMPARE(f.hr.count(Select("ftkq")), 13);

        const OpenWindow analysis = f.open<Formftfx>();
        analysis.type("Textdate1", "2003-11-30\t2003/12/31");
        analysis.click("Command1");
        QCOMPARE(analysis.captions("DataGrid1"),
                 "工号|时|分|星期|卡钟号|日期|刷卡分钟|月日|读取日期|餐别|免费|扣款");
        QCOMPARE(analysis.rows("DataGrid1"), (QStringList{"0001|11|30|3|1|2003-12-31|690|12-31|2004-1-3|1|1|0",
                                                          "0003|11|31|3|1|2003-12-31|691|12-31|2004-1-3|1|0|1"}));
        // From 30 November to 31 December are 32 days, both ends included.
        QCOMPARE(analysis.control<QProgressBar>("PBar1")->value(), 32);
        QCOMPARE(analysis.control<QProgressBar>("PBar2")->value(), 4);

        const OpenWindow summary = f.open<Formftcount>();
        summary.type("Textmonth", "12");
        summary.click("Command1");
        QCOMPARE(summary.rows("DG1"), QStringList{"0003|王五|02|0|3|0|0|0|0|0|3|2003-12|3"});
        summary.click("刷新");
        QCOMPARE(summary.rows("DG1").size(), 9);

        const OpenWindow employees = f.open<Formftrp>();
        employees.type("Textmonth", "12");
        employees.click("Command1");
        // After the department come four pairs of free and charged amounts. The late-night meal
        // fills the first pair, then lunch, dinner and night meal. 0001 has two free lunches, 6,
        // and one dinner of either kind, 3 and 3.
        QCOMPARE(employees.rows("DG1"),
                 (QStringList{"0001|张三|生产部|||6||3|3|||2003-12", "0002|李四|生产部|3|||3|||3||2003-12",
                              "0003|王五|财务部||3||3||||3|2003-12"}));
        employees.click("Command6");
        // Empty cells leave no gap in the PDF's text, so the amounts close up and no longer show
        // their column.
        QVERIFY(f.printed({"月份：2003-12 单位：元",
                           "工号 姓名 部门名 早餐免 早餐扣 中餐免 中餐扣 晚餐免 晚餐扣 夜餐免 夜餐扣",
                           "0001 张三 生产部 6 3 3", "0002 李四 生产部 3 3 3", "0003 王五 财务部 3 3 3"}));

        const OpenWindow meals = f.open<Formbmftc>();
        meals.type("Textmonth", "12");
        meals.click("Command1");
        // No canteen was chosen for the first search, which reported the first one. The second
        // search adds its rows below, so one printout holds both canteens.
        meals.type("DCb1", "三厅");
        meals.click("Command1");
        // Here a meal has a number and an amount, and free meals count as well: production has two
        // free lunches and one charged, 3 for 9, and a dinner for 3, together 12.
        QCOMPARE(meals.rows("DataGrid1").mid(0, 3),
                 (QStringList{"02|财务部|||1|3|||||3|一厅", "01|生产部|||3|9|1|3|||12|一厅",
                              "本月|合计|0|0|4|12|1|3|0|0|15|一厅"}));
        meals.click("Command6");
        QVERIFY(f.printed({"02 财务部 1 3 3", "01 生产部 3 9 1 3 12", "本月 合计 0 0 4 12 1 3 0 0 15"}));
        QVERIFY(f.printed({"饭厅名称：三厅 月份：12 单位：元"}));
        QVERIFY(f.printed({"02 财务部 1 3 1 3 6", "01 生产部 1 3 3", "本月 合计 2 6 0 0 0 0 1 3 9"}));

        const OpenWindow deductions = f.open<Formbmftk>();
        deductions.type("Textmonth", "12");
        deductions.click("Command1");
        // Charged meals alone, over all canteens, in the order late-night, lunch, dinner, night.
        // Finance has 0003's three meals; production has 0002's lunch and 0001's dinner.
        QCOMPARE(deductions.rows("DataGrid1"),
                 (QStringList{"01|生产部||3|3||12", "02|财务部|3|3||3|12", "本月|合计|3|6|3|3|12"}));
        deductions.click("Command2");
        deductions.click("Command4");
        QCOMPARE(deductions.rows("DataGrid1"), QStringList());
        // The grid was emptied before printing, yet the preview opened earlier still has the rows.
        openPreviews().at(0).click("print");
        QVERIFY(f.printed({"01 生产部 3 3", "02 财务部 3 3 3", "本月 合计 3 6 3 3"}));
    }

    void onlyTheFirstCanteenTakesClockZero() {
        Canteen f;
        const OpenWindow reader = f.open<Formftkq>();
        expectFailure("timer.dat");
        reader.click("Command2");

        // Two lines can be stored, those of clock 0 and clock x, and x is stored as 0 too. The
        // blank line counts neither as unreadable nor for the bar, which leaves five lines, three
        // of them unreadable.
        const QByteArray lines = punch('0', '1', "2003-12-07 12:00") + punch('x', '9', "2003-12-07 12:05") +
                                 punch('2', '2', "2003-02-30 12:00") + "\r\n012\r\n" +
                                 punch('2', '3', "2003-12-07 12:0x");
        for (size_t canteen = 0; canteen < 3; ++canteen)
            f.writeClock(canteen, lines);
        // Not the lines of clock 0, but the one of 30 February, the short one and the one of no minute.
        // Whatever a read leaves out, its bar ends full.
        const auto* bar = reader.control<QProgressBar>("Progress1");
        readClock(reader, "Command2", 3);
        QCOMPARE((QList{bar->minimum(), bar->value(), bar->maximum()}), (QList{1, 5, 5}));
        // For the second and third canteen the lines of clock 0 are simply not theirs, so nothing
        // is stored, but the file is still backed up.
        readClock(reader, "Command3", 3);
        QCOMPARE(tableText(f.hr, "ftkq"), QStringList());
        QCOMPARE(readFile(f.settings.canteenClocks[2].backup + "2004-1-3timer.dat"), lines);
        readClock(reader, "Command1", 3);
        QCOMPARE(tableText(f.hr, "ftkq"), (QStringList{"0001|12|0|7|0|2003-12-7|720|12-07|2004-1-3|∅|∅|∅",
                                                       "9000000009|12|5|7|0|2003-12-7|725|12-07|2004-1-3|∅|∅|∅"}));
    }

    void theAnalysisFetchesPunchesAsNeededAndChecksItsDates() {
        Canteen f;
        insertRows(f.hr, "fttime", "fttid etimeh", {{"1", 24}});
        f.hr.transaction([&] {
            BulkWriter writer(f.hr, "ftkq", {"zgid", "kqdate", "kqtime"});
            for (int minute = 0; minute < 1440; ++minute)
                writer.add({"0001", QDate(2003, 12, 1), minute});
            writer.finish();
        });
        const OpenWindow window = f.open<Formftfx>();
        // Fewer rows than punches shows that the grid does not load the whole table on opening.
        QVERIFY(window.rows("DataGrid1").size() < 1440);

        window.type("Textdate1", "2003-12-1");
        expectNotice("请输入日期", "没有输入日期");
        window.click("Command1");
        QCOMPARE(window.focus(), "Textdate1");
        window.type("Textdate2", "2003-12-32");
        expectFailure("结束日期");
        window.click("Command1");
        QCOMPARE(window.focus(), "Textdate2");
        // The failure left the focus in the second box, so the new date goes there. It lies before
        // the first, so no day is analysed and cbid stays null throughout.
        window.keys("2003-11-30");
        window.click("Command1");
        QCOMPARE(f.hr.count(Select("ftkq").where("cbid is not null")), 0);
    }

    void theEmployeeReportLoadsTheDepartmentOnShow() {
        Canteen f;
        insertRows(f.hr, "ftcount", "zgid zzf kmonth", {{"0001", 3, "2004-1"}, {"0003", 6, "2004-1"}});
        const OpenWindow window = f.open<Formftrp>();
        expectNotice("没有输入部门");
        window.click("Command2");
        QCOMPARE(window.focus(), "Textbmname");

        window.click("Command5");
        const OpenWindow picker("Dialogbm3");
        picker.clickCell("DG1", 1);
        picker.click("OKButton");
        QCOMPARE(window.texts("Textbmname Textbmid"), "生产部|01");
        // A department's number typed into the name box is taken as well and replaces the one
        // picked before: the rows and the heading below are those of 财务部.
        window.type("Textbmname", "02");
        for (const char* button : {"Command1", "Command2"}) {
            expectNotice("没有输入月份");
            window.click(button);
            QCOMPARE(window.focus(), "Textmonth");
        }
        window.keys("13");
        expectNotice("错误的日期");
        window.click("Command1");
        // The refused month is replaced without choosing the box again, because the focus is still
        // on it.
        window.keys("1");
        window.click("Command2");
        QCOMPARE(window.rows("DG1"), QStringList{"0003||财务部||||6|||||2004-1"});

        window.click("Command4");
        window.type("Textmonth", "2");
        window.click("Command2");
        window.click("Command6");
        // February has no rows, and the page is still printed, with its heading. After the next
        // Command4 the heading is blank as well.
        QVERIFY(f.printed({"部门：财务部 月份：2004-2"}));
        window.click("Command4");
        window.click("Command6");
        QVERIFY(f.printed({"部门： 月份："}));
    }

    void thoseOfNoKnownDepartmentComeOnceAfterTheDepartments() {
        Canteen f;
        insertRows(f.hr, "tbm", "bmid bmname", {{"", "无号"}});
        insertRows(f.hr, "ftset", "ftname arrid", {{"一厅", "1"}});
        // 0006 has no department, 0005 an empty one and 0004 one that is not in tbm. The nameless
        // entry in tbm must not lend its name to any of them.
        insertRows(f.hr, "tzg", "zgid bmid", {{"0006", {}}, {"0005", ""}, {"0004", "77"}});
        insertRows(f.hr, "ftcount", "zgid bmid zzf kmonth arrid",
                   {{"0001", "01 ", 24, "2004-1", "1"},
                    {"0004", "77", 30, "2004-1", "1"},
                    {"0005", "", 45, "2004-1", "1"},
                    {"0006", {}, 75, "2004-1", "2"},
                    {"0006", {}, 9, "2003-12", "1"}});
        const OpenWindow employees = f.open<Formftrp>();
        const OpenWindow meals = f.open<Formbmftc>();
        const OpenWindow deductions = f.open<Formbmftk>();
        for (const OpenWindow& window : {employees, meals, deductions}) {
            window.type("Textmonth", "1");
            window.click("Command1");
            // The second click shows what a repeated search adds: no employee or department twice,
            // but another total row in the two department reports.
            window.click("Command1");
        }
        QCOMPARE(tableText(f.hr, "ftcrp", "zgid bmname zzf").join(u' '),
                 "0001|生产部|24 0004||30 0005||45 0006||75");
        // This report covers the first canteen, so 其他 is 30 + 45 = 75 and the total 99. The
        // deductions below take all canteens and add 0006's 75: 150 and 174. The 9 of December
        // appears in neither.
        QCOMPARE(tableText(f.hr, "bmftc", "bmid bmname cm").join(u' '),
                 "02|财务部|∅ 01|生产部|24 其他||75 本月|合计|99 本月|合计|99");
        QCOMPARE(tableText(f.hr, "bmftk", "bmid bmname czm").join(u' '),
                 "01|生产部|24 02|财务部|∅ 其他||150 本月|合计|174 本月|合计|174");
        deductions.click("Command4");
        QCOMPARE(tableText(f.hr, "bmftk"), QStringList());
    }

    void theDepartmentReportsRefuseWhatTheyCannotRead() {
        Canteen f;
        insertRows(f.hr, "ftset", "ftname arrid", {{"一厅", "1"}, {"新厅", ""}});
        const OpenWindow meals = f.open<Formbmftc>();
        for (const OpenWindow& window : {meals, f.open<Formbmftk>()}) {
            expectNotice("请输入月份");
            window.click("Command1");
            window.type("Textmonth", "13");
            expectNotice("错误的日期");
            window.click("Command1");
        }
        meals.type("Textmonth", "1");
        // The first name is not in ftset, and the second is there without a clock number. Both
        // must fail by name instead of giving an empty report.
        for (const char* canteen : {"别处", "新厅"}) {
            meals.type("DCb1", canteen);
            expectFailure(canteen);
            meals.click("Command1");
        }
        QCOMPARE(tableText(f.hr, "bmftc") + tableText(f.hr, "bmftk"), QStringList());
    }
};

PELNOR_TEST_MAIN(CanteenMonthTest)
#include "canteen_month_test.moc"
