/*
 * Runs the HR and payroll clients as real processes over one small month and checks what they
 * leave in the databases and in the printed PDF. The installation's settings, databases and clock
 * files link the steps: dbadmin prepares the tables and the login, the test adds master data and
 * punches, and a plug-in loaded into each client does the clerk's work. The HR visit has to come
 * before the payroll visit, because pay is worked out from the month that HR has closed.
 */
#include "platform/data/files.h"
#include "tests/support/installation.h"
#include "tests/support/pdf_text.h"
#include "tests/support/programs.h"
#include "tests/support/test_main.h"
#include "tests/system/small_month.h"

using namespace firm;
using namespace firm::test;

namespace {

QByteArray punch(QDate day, const char* time) {
    return "001     0000004711   " + isoDateText(day).toLatin1() + ' ' + time + "\r\n";
}

// One day-rated worker who works three days, comes late once and stays three hours longer once. An hour of
// rest-day overtime and two of holiday overtime have been entered already.
void setUpFirm(Installation& f, QDate monday, const QString& payMonth) {
    insertRows(f.hr, "tbm", "bmid bmname", {{"01", "生产部"}});
    insertRows(f.hr, "tzg", "zgid zgname bmid jobid jobcid banlid", {{"0001", "张三", "01", "w1", 3, "01"}});
    insertRows(f.hr, "kh", "zgid lskh", {{"0001", "0000004711"}});
    // Times of day are minutes since midnight: 480 to 1050 is 08:00 to 17:30. That makes the punch
    // at 08:10 the late one, and 17:30 the minute at which the overtime entries begin.
    insertRows(f.hr, "banstype", "bid bstime bendtime", {{"A01", 480, 1050}});
    insertRows(f.hr, "kqwrite", "zgid wdate kqlid stime etime ctime",
               {{"0001", monday, "A2", 1050, 1110, 1}, {"0001", monday.addDays(1), "A3", 1050, 1170, 2}});
    insertRows(f.hr, "fttime", "fttid stimeh stimem etimeh etimem settime",
               {{1, 11, 0, 13, 0, 600}, {2, 17, 0, 19, 0, 1140}});
    insertRows(f.hr, "ftset", "ftname arrid", {{"一餐厅", "1"}});
    writeFile(f.settings.attendanceClock.folder + "/timer.dat",
              punch(monday, "07:55") + punch(monday, "18:30") + punch(monday.addDays(1), "08:10") +
                  punch(monday.addDays(1), "19:30") + punch(monday.addDays(2), "07:50") +
                  punch(monday.addDays(2), "20:35"));
    writeFile(f.settings.canteenClocks[0].folder + "/timer.dat", punch(monday, "12:00") + punch(monday, "17:45"));

    insertRows(f.payroll, "vu2", "na1 t1 mey house addhr addda addta", {{3, 400, 100, 5, 6, 10, 25}});
    insertRows(f.payroll, "vu3", "num g r", {{"0001", 3, 1}});
    insertRows(f.payroll, "vucn", "moneystr moneyend men tea", {{1000, 1500, 5, 0}});
    insertRows(f.payroll, "vu5", "yearmon num prem", {{payMonth, "0001", 83}});
}

// Qt loads the plug-in from the folder in the environment, which the started program inherits. An
// exit code of 0 alone would not show that the clerk got to the end, so the closing words are
// required too. Otherwise the whole output is returned, and the failed comparison shows the
// reason.
QString visit(const QString& program, const QString& errand) {
    qputenv("QT_PLUGIN_PATH", (QCoreApplication::applicationDirPath() + "/plugins").toUtf8());
    const Outcome outcome = runProgram(program, {"-plugin", "clerk:" + errand});
    return outcome.exitCode == 0 && outcome.output.contains("all done") ? "all done" : outcome.output;
}

} // namespace

class RealProgramsTest : public QObject {
    Q_OBJECT

private slots:
    void aMonthGoesFromTheClocksToPaperAndBackFromTheArchive() {
        Installation f;
        const SmallMonth month;
        QCOMPARE(dbadmin({"init"}).exitCode, 0);
        QCOMPARE(dbadmin({"user", "clerk"}, "secret\n").exitCode, 0);
        setUpFirm(f, month.monday, month.month.payKey());

        QCOMPARE(visit("pelnor", "hr"), "all done");
        // The 3 in pjb are the hours the clerk enters for the third day; xjb 1 and jjb 2 are the
        // hours setUpFirm entered. These are the 3, 1 and 2 that the overtime pay below
        // multiplies.
        QCOMPARE(tableText(f.hr, "kqcount", "zgid kqmonth pkq pjb xjb jjb realkq klast kuag"),
                 QStringList{"0001|" + month.month.summaryKey() + "|3|3|1|2|3.4|1|0"});
        QCOMPARE(tableText(f.hr, "ftcount", "zgid zgf zzf wgf wzf"), QStringList{"0001|3|0|0|3"});

        // 3 × 400 + 100 post + 3 × 5 housing + (3 × 6 + 10 + 2 × 25) overtime + 50 bonus = 1443; tax 5% of
        // (1443 − 83 − 1000) = 18.
        QCOMPARE(visit("vu", "payroll"), "all done");
        // The deductions are 83 + 18 = 101, which leaves 1443 − 101 = 1342.
        const QStringList paid{month.month.payKey() + "|生产部|张三|1200|78|1443|18|101|1342"};
        for (const char* table : {"vupayrollto", "vupayroll"})
            QCOMPARE(tableText(f.payroll, table, "yearmon unit name seaple chadd bhtot bh2 bhsutot total"), paid);
        const QStringList printed = pdfTexts(f.settings.pdfFolder);
        QCOMPARE(printed.size(), 1);
        for (const char* text : {"生产部", "张三", "1443.00", "1342"})
            QVERIFY2(printed[0].contains(text), text);
    }
};

PELNOR_TEST_MAIN(RealProgramsTest)
#include "real_programs_test.moc"
