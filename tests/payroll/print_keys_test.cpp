/*
 * Checks what the pay sheet Form2 does with its print and archive keys. Rows are put into
 * vupayroll, the sheet is opened from the main menu, and the steps run while it is up; afterwards
 * the staged rows, the printed pages and the stored pay are compared.
 */
#include "payroll/program.h"
#include "tests/support/payroll_fixture.h"
#include "tests/support/pdf_text.h"

using namespace firm;
using namespace firm::payroll;
using namespace firm::test;

namespace {

// The program is built from the client of the base fixture, so the menu that work() clicks is open
// as long as the fixture lives.
struct Sheet : PayrollFixture {
    void add(const std::vector<Values>& rows) {
        insertRows(payroll, "vupayroll", "yearmon unit num name subple total", rows);
    }

    // The steps are announced before the click that opens the sheet, because they run inside it.
    void work(const std::function<void(OpenWindow)>& steps) {
        expectModal("Form2", steps);
        OpenWindow("Form1").click("Option1");
    }

    QStringList staged() { return tableText(payroll, "vupayrollprn", "id unit num name subple total"); }

    Program program{client};
};

} // namespace

class PrintKeysTest : public QObject {
    Q_OBJECT

private slots:
    // Five rows make three groups. A missing and an empty department count as one, 7 − 9 = −2. A
    // blank behind the name is ignored, 100.5 + 200 = 300.50, but one in front makes a group of
    // its own.
    void thePreviewShowsEveryRowOnceAndLeavesTheSheetOnTheLastDepartment() {
        Sheet f;
        f.add({{"2003/05", "财务部", "0005", "钱七", 0.5, 100.5},
               {"2003/05", Value(), "0003", "王五", 0, 7},
               {"2003/05", "财务部 ", "0002", "李四", -1, 200},
               {"2003/05", "", "0004", "赵六", 0, -9},
               {"2003/05", " 财务部", "0001", "张三", 0, 1}});
        f.work([&](const OpenWindow& sheet) {
            sheet.click("suprn");
            QCOMPARE(sheet.rows("DataGrid1").size(), 2);
            QCOMPARE(sheet.currentRow("DataGrid1"), -1);
            QCOMPARE(sheet.text("Text30"), "200");
            QCOMPARE(openPreviews().size(), 1);
            openPreviews().front().click("print");

            // The boxes show the row passed last, but it is not current: a correction there is refused, not lost.
            sheet.type("Text30", "250");
            expectNoCurrentRow();
            sheet.click("add");
            QCOMPARE(sheet.text("Text30"), "250");
        });
        QCOMPARE(tableText(f.payroll, "vupayroll", "total").join(u' '), "100.5 7 200 -9 1");
        // A zero is staged as a missing value in an employee's row but as .00 in a total row.
        QCOMPARE(f.staged(), (QStringList{"∅||0003|王五|∅|7.00", "∅||0004|赵六|∅|∅", "∅|||合  计|.00|-2.00",
                                          "∅| 财务部|0001|张三|∅|1.00", "∅| 财务部||合  计|.00|1.00",
                                          "∅|财务部|0005|钱七|.50|100.50", "∅|财务部 |0002|李四|∅|200.00",
                                          "∅|财务部 ||合  计|-.50|300.50"}));
        QCOMPARE(f.payroll.count(Select("vupayrollto")), 0);
        const QStringList pages = pdfTexts(f.settings.pdfFolder).join("").split('\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages[1].contains("单位：财务部 年月：2003/05") && pages[1].contains(" 300.50\n"),
                 qPrintable(pages[1]));
    }

    void thePreviewOfRowsWithoutADepartmentOrOfNoRows() {
        Sheet f;
        f.add({{"2003/05", Value(), "0001", "张三", 0, 1}, {"2003/05", "", "0002", "李四", 0, 2}});
        f.work([&](const OpenWindow& sheet) {
            sheet.click("suprn");
            QCOMPARE(sheet.rows("DataGrid1").size(), 2);
            f.payroll.remove(Select("vupayroll"));
            // The second preview opens although no rows are left, and it clears what the first had
            // staged.
            sheet.click("suprn");
            QCOMPARE(openPreviews().size(), 2);
        });
        QCOMPARE(f.staged(), QStringList());
    }

    void aPrintedMonthComesBackFromTheArchive() {
        Sheet f;
        f.work([&](const OpenWindow& sheet) {
            // Each month replaces the one before in vupayroll, so after the second print 2003/04
            // can come only from the archive.
            for (const QString month : {"2003/04", "2003/05"}) {
                f.payroll.remove(Select("vupayroll"));
                f.add({{month, "生产部", "0002", "李四", 20.5, -3},
                       {month, "生产部", "0001", "张三", Value(), 99.5}});
                expectModal("Form8", [](const OpenWindow& menu) {
                    menu.click("Option1");
                    menu.click("Option3");
                });
                sheet.click("prn");
            }
            expectCondition("年月", "=", "2003/04");
            expectQuestion("目前的 2 笔薪资资料将被 2 笔旧资料取代。是否继续？", "寻找旧资料", Yes, No);
            sheet.click("seold");
            QCOMPARE(sheet.rows("DataGrid1").size(), 2);
        });
        // The old rows return ordered by number; the missing amount reads 0 and 20.5 reads 20.
        QCOMPARE(tableText(f.payroll, "vupayroll", "yearmon unit num name subple total"),
                 (QStringList{"2003/04|生产部|0001|张三|0|99.5", "2003/04|生产部|0002|李四|20|-3"}));
    }
};

PELNOR_TEST_MAIN(PrintKeysTest)
#include "print_keys_test.moc"
