/*
 * Checks how amounts are rounded, formatted and totalled for the three kinds of print, without a
 * window or a database. A test gives a few amounts, rowsOf spreads each over the 31 amount columns
 * of one employee and passes the rows through asRead and printRows, and amountsOf condenses a
 * printed row to its distinct texts. One comparison thus covers the 31 columns, and a column that
 * changes its form moves to another group.
 */
#include "payroll/computation/payroll_columns.h"
#include "payroll/printing/bank_list_rules.h"
#include "payroll/printing/print_row_rules.h"
#include "platform/text/numbers.h"
#include "tests/support/failures.h"
#include "tests/support/test_main.h"

using namespace firm;
using namespace firm::payroll;
using firm::test::failureOf;

namespace {

// The rows of a department whose employees each have one value in all 31 amounts.
std::vector<PayrollPrintRow> rowsOf(Print print, const Values& amounts) {
    Department department;
    for (const Value& amount : amounts) {
        // Month, department, number and a null name fill the first four fields; resize adds the 31
        // amounts that make up 35.
        PayrollValues stored{"2003/05", "生产部", "0001", Value()};
        stored.resize(35, amount);
        // asRead comes before printRows because some amounts of the salary table are rounded on
        // reading, and the totals then add the rounded ones.
        department.push_back(asRead(print, stored));
    }
    return printRows(print, department);
}

// The amounts of a row: each text with the columns that hold it, or their number where they are many.
QString amountsOf(const PayrollPrintRow& row) {
    // The map sorts by text, which fixes the order of the groups in the expected strings: the
    // empty text first, ".50" before "0.5", "null" after the digits.
    std::map<QString, QStringList> columns;
    // A printed row has one more field in front than the stored columns, hence the + 1.
    for (size_t column = FirstAmount; column < 35; ++column)
        columns[row[column + 1].isNull() ? "null" : row[column + 1].text()] << payrollColumnNames()[int(column)];
    QStringList parts;
    for (const auto& [text, names] : columns)
        parts << text + u'=' + (names.size() > 7 ? QString::number(names.size()) : names.join(u' '));
    return parts.join("; ");
}

} // namespace

class PrintRowsUnitTest : public QObject {
    Q_OBJECT

private slots:
    void eachPrintWritesAnEmployeesAmountsInItsOwnForms() {
        // 250.5 and 251.5 both lie halfway and go to the even neighbour, 250 and 252. The groups
        // account for each column once: 6 + 2 + 21 + 2 = 31.
        QCOMPARE(amountsOf(rowsOf(Print::SalaryTable, {250.5})[0]),
                 "250=chadd subple sub2 submanag bhhot total; 250.00=subhou bhtot; 250.5=21; 250.50=bh2 bhsutot");
        QCOMPARE(amountsOf(rowsOf(Print::PaySlips, {251.5})[0]),
                 "251.5=22; 251.50=subple sub2 subhou bhtot bh2 bhsutot; 252=chadd bhhot total");
        QCOMPARE(amountsOf(rowsOf(Print::Preview, {0.5})[0]),
                 ".50=subple sub2 subhou bhtot bh2 bhsutot total; 0.5=24");
    }

    void onlyAmountsAboveZeroAreWritten() {
        // Five amounts are rounded before the test, three after it.
        QCOMPARE(amountsOf(rowsOf(Print::SalaryTable, {0.4})[0]),
                 ".40=bh2 bhsutot; 0=chadd bhhot total; 0.4=21; null=subple sub2 submanag subhou bhtot");
        for (const Print print : {Print::SalaryTable, Print::PaySlips, Print::Preview})
            for (const Value& amount : Values{0, -3, Value()})
                QCOMPARE(amountsOf(rowsOf(print, {amount})[0]), "null=31");
    }

    void totalsAddTheAmountsAsReadAndNegativeOnesToo() {
        // The sum is 300.5, the null adding nothing. Columns rounded on reading add 100 + 200 + 0
        // = 300, while chadd, bhhot and total round the finished 300.5 to 300. The columns yespay,
        // nopay, delay and decs have no total and stay empty.
        const Values amounts{100.5, 200.5, -0.5, Value()};
        QCOMPARE(amountsOf(rowsOf(Print::SalaryTable, amounts).back()),
                 "=yespay nopay delay decs; 300=chadd submanag bhhot total; 300.00=subple sub2 subhou bhtot; "
                 "300.5=17; 300.50=bh2 bhsutot");
        QCOMPARE(amountsOf(rowsOf(Print::Preview, {1, -3.5}).back()),
                 "=yespay nopay delay decs; -2.5=20; -2.50=subple sub2 subhou bhtot bh2 bhsutot total");
    }

    void totalsShowNoBinaryNoise() {
        // In binary 0.1 + 0.2 - 0.3 leaves a remainder of about 5.6e-17, which is above zero. It
        // has to count as zero, which the salary table leaves null and the preview writes as 0 or
        // .00.
        QCOMPARE(amountsOf(rowsOf(Print::SalaryTable, {0.1, 0.2, -0.3}).back()),
                 "=yespay nopay delay decs; null=27");
        QCOMPARE(amountsOf(rowsOf(Print::Preview, {0.1, 0.2, -0.3}).back()),
                 "=yespay nopay delay decs; .00=subple sub2 subhou bhtot bh2 bhsutot total; 0=20");
        QVERIFY(amountsOf(rowsOf(Print::Preview, {100.1, -100}).back()).endsWith("; 0.1=20"));
        // Small errors pile up over 5000 additions, yet the result must be exactly 5000 * 1234.1 =
        // 6170500.
        QVERIFY(amountsOf(rowsOf(Print::Preview, Values(5000, 1234.1)).back()).contains("; 6170500=20"));
        QVERIFY(amountsOf(rowsOf(Print::Preview, Values(5000, 0.9)).back()).contains("; 4500=20"));
    }

    // Each amount can be stored, but their sum cannot, and would print as "inf".
    void aTotalTooLargeForANumberStopsThePrintByItsDepartmentOrCategory() {
        // A double ends near 1.8e308, so the sum of 2e308 is infinite. The message has to name the
        // department and the column.
        for (const Print print : {Print::SalaryTable, Print::Preview}) {
            const QString message = failureOf([&] { rowsOf(print, {1e308, 1e308}); });
            QVERIFY2(message.contains("生产部") && message.contains("标准工资 本薪"), qPrintable(message));
        }
        const Transfer huge{.regi = "存折", .mon = twoDecimalText(1e308)};
        const QString message = failureOf([&] { listedWithTotal({huge, huge}); });
        QVERIFY2(message.contains("存折") && message.contains("合计"), qPrintable(message));
    }
};

PELNOR_TEST_MAIN(PrintRowsUnitTest)
#include "print_rows_unit_test.moc"
