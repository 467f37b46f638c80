/*
 * Clicks through the print menu Form8 and checks where payroll rows end up: in the staging tables
 * vupayrollprn, vubankprn1 and vubankprn, in the archive vupayrollto, and on PDF pages or in
 * previews. The fixture puts four rows into vupayroll; a test clicks Option1 for the salary table,
 * Option2 for the bank list or Option4 for the pay slips, then compares tables and page texts as
 * joined strings, in which ∅ is a null. Dialogs and failures are announced with expectModal or
 * expectFailure before the click that brings them up.
 */
#include "payroll/printing/print_menu.h"
#include "platform/data/files.h"
#include "tests/support/payroll_fixture.h"
#include "tests/support/pdf_text.h"

#include <QDir>

using namespace firm;
using namespace firm::payroll;
using namespace firm::test;

namespace {

const Value null;

struct PrintMenu : PayrollFixture {
    PrintMenu() {
        // The rows are chosen for their edges: halves that round to the even neighbour (20.5 to
        // 20, 879.5 to 880), a total below zero, a department with a leading space that still
        // belongs to 生产部, and a row with neither month, department nor name.
        insertRows(payroll, "vupayroll", "yearmon unit num name seaple subple bhtot total",
                   {{"2003/05", "生产部", "0003", "王五", 900, 20.5, 879.5, 1234.5},
                    {"2003/05", "财务部", "0002", "李四", 2000, 0, 2000, 1235.5},
                    {"2003/05", " 生产部", "0001", "张三", 800, 0.4, 800, -12},
                    {null, null, "0004", null, 500, null, 500, 0.75}});
    }

    QStringList staged() { return tableText(payroll, "vupayrollprn", "id unit num name subple total"); }
    QStringList archived() { return tableText(payroll, "vupayrollto", "yearmon num subple bhtot total"); }
    QStringList pdfs() { return pdfTexts(settings.pdfFolder); }
    QProgressBar* bar() { return menu.control<QProgressBar>("ProgressBar1"); }

    // Names the checked options, or gives an empty text when none is checked. Option3 is left out
    // because it closes the menu.
    QString selected() {
        QStringList names;
        for (const QString name : {"Option1", "Option2", "Option4"})
            if (menu.control<QRadioButton>(name)->isChecked())
                names << name;
        return names.join(u' ');
    }

    // The handler is registered first, because the dialog opens while the click on Option4 is
    // still being handled.
    void paySlips(const std::function<void(OpenWindow)>& inDialog) {
        expectModal("Form12", inDialog);
        menu.click("Option4");
    }

    // Without a box nothing is typed, so the dialog is left with the chosen option and an empty
    // condition.
    void paySlipsOf(const QString& option, const QString& box = {}, const QString& text = {}) {
        paySlips([=](const OpenWindow& dialog) {
            dialog.click(option);
            if (!box.isEmpty())
                dialog.type(box, text);
            dialog.click("exi");
        });
    }

    // What each open preview prints; they are closed.
    QStringList previewed() {
        // Printing a preview adds to the same folder as the salary table, so the count taken
        // beforehand separates the new texts from the older ones. This relies on pdfTexts listing
        // new files last.
        const qsizetype before = pdfs().size();
        for (const OpenWindow& preview : openPreviews()) {
            preview.click("print");
            preview.click("close");
        }
        return pdfs().mid(before);
    }

    // A member initializer runs before the constructor's body, so the menu is already open when
    // the rows are inserted. The prints must therefore read vupayroll at the click and not when
    // the window opens.
    OpenWindow menu = open<Form8>();
};

// On failure the whole page text is shown. The macro evaluates its first argument twice, so pass
// it a stored text and not a call that prints.
#define VERIFY_HOLDS(text, part) QVERIFY2((text).contains(part), qPrintable(text))

} // namespace

class PrintMenuTest : public QObject {
    Q_OBJECT

private slots:
    void theSalaryTablePrintsAndArchivesEveryRowOnce() {
        PrintMenu f;
        QCOMPARE(f.selected(), "");
        f.menu.click("Option1");
        QCOMPARE(f.selected(), "Option1");
        QVERIFY(f.bar()->isHidden());
        // One step for each department: the one without a name, 生产部 and 财务部.
        QCOMPARE(std::pair(f.bar()->value(), f.bar()->maximum()), std::pair(3, 3));
        QVERIFY(openPreviews().empty());

        const QStringList jobs = f.pdfs();
        QCOMPARE(jobs.size(), 3);
        VERIFY_HOLDS(jobs[0], "单位： 年月：2003/05");
        VERIFY_HOLDS(jobs[0], "0004");
        VERIFY_HOLDS(jobs[1], "单位：生产部 年月：2003/05");
        // An amount that is not above zero leaves its place empty, so 0001 shows neither 0.4,
        // which rounds to 0, nor -12. The totals still count the negative amount: 1234.5 - 12 =
        // 1222.5, printed as 1222. The 20.00 is the sum of the rounded 0 and 20, not of 0.4 and
        // 20.5.
        VERIFY_HOLDS(jobs[1],
                     "0001 张三\n800 800.00\n0003 王五\n900 20 880.00\n1234\n合 计\n1700 20.00 1680.00\n1222\n");
        QVERIFY(!jobs[1].contains("李四"));
        // The staging table is refilled for each department, so what remains is the last one, 财务部,
        // with its total row.
        QCOMPARE(f.staged(), (QStringList{"1|财务部|0002|李四|∅|1236", "2|财务部||合  计|∅|1236"}));
        // The salary table archives subple and bhtot rounded, 20 for 20.5 and 880 for 879.5, but
        // total as it was stored, 1234.5. A null month becomes an empty text.
        const QStringList archive{"|0004|0|500|0.75", "2003/05|0001|0|800|-12", "2003/05|0003|20|880|1234.5",
                                  "2003/05|0002|0|2000|1235.5"};
        QCOMPARE(f.archived(), archive);
        QVERIFY(!tableText(f.payroll, "vupayrollto").join("").contains("∅"));

        // A second print puts out three more jobs, but replaces the archived rows instead of
        // adding to them.
        f.menu.click("Option1");
        QCOMPARE(f.pdfs().size(), 6);
        QCOMPARE(f.archived(), archive);
        f.menu.click("Option3");
        QVERIFY(!isOpen("Form8"));
    }

    void aKeyPressedDuringAPrintDoesNotStartItAgain() {
        PrintMenu f;
        bool pressed = false;
        // The hook runs before each statement, so the exchange lets only the first one post the
        // key. The event queue takes ownership of the event.
        f.client.database.beforeStatement.add([&] {
            if (!std::exchange(pressed, true))
                QCoreApplication::postEvent(f.menu.control<QWidget>("Option1"),
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        });
        f.menu.click("Option1");
        // Delivers the key if it is still queued after the print. Had it started another print,
        // there would be six jobs instead of three.
        QCoreApplication::processEvents();
        QCOMPARE(f.pdfs().size(), 3);
        QCOMPARE(f.menu.focus(), "Option1");
    }

    void anEmployeesRowsOfAMonthReplaceTheArchivedOnes() {
        PrintMenu f;
        // Spaces around month and number do not count when rows are matched: "0001 " and the row
        // of " 2003/05" both give way to the new row of 0001. The rows of 2003/04 and of 0009 have
        // no counterpart in the payroll and stay.
        insertRows(f.payroll, "vupayrollto", "yearmon num total",
                   {{"2003/04", "0001", 1},
                    {"2003/05", "0001 ", 2},
                    {"2003/05", "0009", 3},
                    {" 2003/05", "0001", 4},
                    {"2003/05", "0002", 5}});
        f.payroll.remove(Select("vupayroll"));
        // An employee may have several rows in a month, in one department (0002) or in two (0003).
        // They must not replace each other while they are being archived.
        insertRows(f.payroll, "vupayroll", "yearmon unit num total",
                   {{"2003/05", "A", "0001", 10},
                    {"2003/05", "A", "0002", 20},
                    {"2003/05", "A", "0002", 21},
                    {"2003/05", "B", "0003", 750},
                    {"2003/05", "A", "0003", 9700},
                    {" 2003/05", "B", " 004", 40}});
        const auto archived = [&] { return tableText(f.payroll, "vupayrollto", "yearmon unit num total"); };
        QStringList archive{"2003/04|∅|0001|1",    "2003/05|A|0001|10", "2003/05|∅|0009|3",
                            "2003/05|A|0002|20",   "2003/05|A|0002|21", "2003/05|B|0003|750",
                            "2003/05|A|0003|9700", " 2003/05|B| 004|40"};
        // The second round meets the rows that the first one archived and must end with the same
        // eight.
        for (int print = 0; print < 2; ++print) {
            f.menu.click("Option1");
            QCOMPARE(archived(), archive);
        }

        // The slip is that of the first row alone.
        f.payroll.execute("update vupayroll set total=total+1");
        f.paySlipsOf("Option1", "Text2", "0003");
        // Although one slip is printed, both rows of 0003 go into the archive, as 751 and 9701.
        // The other employees keep their old totals, 10 and not 11 for 0001.
        archive[5] = "2003/05|B|0003|751";
        archive[6] = "2003/05|A|0003|9701";
        QCOMPARE(archived(), archive);
    }

    // Here the department's pages have gone out when the commit fails.
    void aFailureStopsThePrintAndKeepsTheDepartmentsAlreadyDone() {
        PrintMenu f;
        f.client.database.beforeStatement.add([&] {
            // Two files exist once the second department has been printed, so the next statement
            // after that fails. The first department is archived by then, the second is not.
            if (QDir(f.settings.pdfFolder).entryList({"*.pdf"}).size() == 2)
                throw Failure("连接中断");
        });
        expectFailure(
            "连接中断\n存档已更新到第 1 个部门“无部门”为止（共 3 个部门）。\n部门“生产部”已经列印，但没有存档。");
        f.menu.click("Option1");
        QVERIFY(f.bar()->isHidden());
        QCOMPARE(f.archived(), QStringList{"|0004|0|500|0.75"});
        QCOMPARE(f.pdfs().size(), 2);
    }

    // A department is archived only once its pages have gone out, and the template and the output are tried
    // before anything is posted.
    void nothingIsArchivedThatWasNotPrinted() {
        PrintMenu f;
        refuseWrites(f.payroll, "vupayrollto");
        expectFailure("数据库操作失败");
        f.menu.click("Option1");
        QCOMPARE(f.staged() + f.pdfs(), QStringList());
        allowWrites(f.payroll, "vupayrollto");

        const QString folder = f.settings.payrollReportFolder;
        // Read before the template is removed, so that each damaged version below is made from the
        // intact text.
        const QByteArray salaryTable = readFile(folder + "/vu.rpt");
        const auto expectArchiveUnchanged = [&](const QString& cause) {
            expectFailure(cause);
            f.menu.click("Option1");
            QCOMPARE(f.archived() + f.pdfs(), QStringList());
        };
        QVERIFY(QDir(folder).remove("vu.rpt"));
        expectArchiveUnchanged("找不到报表模板 " + folder +
                               "/vu.rpt\n运行 dbadmin init 可以把缺少的模板放回。\n存档没有改变。");
        // The byte 0xff cannot occur in UTF-8, so the template is unreadable from its first
        // character.
        writeFile(folder + "/vu.rpt", "\xff" + salaryTable);
        expectArchiveUnchanged("UTF-8");
        writeFile(folder + "/vu.rpt", QByteArray(salaryTable).replace("column: num", "column: nummer"));
        expectArchiveUnchanged("nummer");
        writeFile(f.settings.pdfFolder, "a file where the folder should be");
        expectArchiveUnchanged("存档没有改变。");

        // The pay slips likewise.
        QVERIFY(QFile::remove(f.settings.pdfFolder));
        QVERIFY(QDir(folder).remove("vuse.rpt"));
        expectModal("Form12", [](const OpenWindow& dialog) {
            dialog.click("Option3");
            dialog.click("exi");
        });
        expectFailure("vuse.rpt\n运行 dbadmin init 可以把缺少的模板放回。\n存档没有改变。");
        f.menu.click("Option4");
        QVERIFY(openPreviews().empty());
        QCOMPARE(f.archived(), QStringList());
    }

    void paySlipsForEveryoneArchiveTheAmountsUnrounded() {
        PrintMenu f;
        // 320/21 has no end as a decimal: the staging table gets 15 digits of it, the slip prints
        // 15.24.
        f.payroll.execute("update vupayroll set submanag=? where num='0003'", {320.0 / 21});
        // The salary table goes first so that the archive holds rounded amounts, which the slips
        // then have to replace with 0.4, 20.5 and 879.5.
        f.menu.click("Option1");
        f.paySlipsOf("Option3");
        QCOMPARE(tableText(f.payroll, "vupayrollprn", "submanag")[2], "15.2380952380952");
        QCOMPARE(f.selected(), "");
        QVERIFY(f.bar()->isHidden());
        // Slips are staged without id and without total rows. The departments sort as they are
        // stored, so " 生产部" comes before "生产部".
        QCOMPARE(f.staged(), (QStringList{"∅||0004||∅|1", "∅| 生产部|0001|张三|.40|∅",
                                          "∅|生产部|0003|王五|20.50|1234", "∅|财务部|0002|李四|∅|1236"}));
        QCOMPARE(f.archived().mid(1, 2),
                 (QStringList{"2003/05|0001|0.4|800|-12", "2003/05|0003|20.5|879.5|1234.5"}));

        const QString slips = f.previewed().join("");
        QCOMPARE(slips.count("2003/05 薪资条"), 4); // the row without a month too
        QCOMPARE(slips.count("实发工资"), 4);
        VERIFY_HOLDS(slips, "单位：生产部 工号：0003 姓名：王五");
        VERIFY_HOLDS(slips, "\n900 20.50 15.24 879.50\n");
    }

    void paySlipsForOneEmployeeOrOneDepartment() {
        PrintMenu f;
        // Gives 0002 a second row, in a department with a space inside its name. Spaces at the
        // ends are ignored but this one is not, so asking for 生产部 below does not find it.
        insertRows(f.payroll, "vupayroll", "yearmon unit num", {{"2003/05", "生产 部", "0002"}});
        const auto numbers = [&] { return tableText(f.payroll, "vupayrollprn", "num").join(u' '); };
        f.paySlipsOf("Option1", "Text2", " 0002 ");
        QCOMPARE(f.staged(), QStringList{"∅|财务部|0002|李四|∅|1236"});
        // The slip is that of one row, but both rows of 0002 are archived.
        QCOMPARE(f.archived().size(), 2);
        f.paySlipsOf("Option2", "Text3", " 生产部 ");
        QCOMPARE(numbers(), "0001 0003");
        QCOMPARE(f.bar()->maximum(), 2);
        // An empty condition finds the row whose department is null.
        f.paySlipsOf("Option2");
        QCOMPARE(numbers(), "0004");
        // The typed text is compared as a number that nobody has; it does not become part of the
        // statement.
        f.paySlipsOf("Option1", "Text2", "' or 1=1 --");
        QCOMPARE(numbers(), "");
        f.paySlipsOf("Option2", "Text3", "总务部");
        // Two rows of 0002, then 0001 and 0003, then 0004. The last two requests match nobody and
        // add nothing.
        QCOMPARE(f.archived().size(), 5);

        // Each preview has kept its own rows.
        const QStringList previews = f.previewed();
        // A request that matches nobody opens a preview too, with its headings but without an
        // employee.
        QCOMPARE(previews.size(), 5);
        VERIFY_HOLDS(previews[0], "李四");
        QVERIFY(!previews[3].contains("工号：0"));
        VERIFY_HOLDS(previews[4].simplified(), "2003/05 薪资条 单位：总务部 ");
    }

    void theConditionsDialogHandsOnWhatItHeldAtEachClick() {
        PrintMenu f;
        const SharedVariables& shared = f.client.shared;
        f.paySlips([](const OpenWindow& dialog) { dialog.click("exi"); });
        QCOMPARE(f.selected(), "Option4");
        QVERIFY(openPreviews().empty());

        f.paySlips([&](const OpenWindow& dialog) {
            const auto shown = [&] {
                return std::pair(dialog.control<QWidget>("Text2")->isVisible(),
                                 dialog.control<QWidget>("Text3")->isVisible());
            };
            QCOMPARE(shown(), std::pair(false, false));
            dialog.click("Option1");
            dialog.keys("0003"); // into the box that the choice brings up
            // Typing alone hands nothing on; the text is taken over at a later click.
            QCOMPARE(shared.printNum, "");
            dialog.click("Option2");
            QCOMPARE(shown(), std::pair(false, true));
            dialog.keys("财务部");
            dialog.click("Option1");
            QCOMPARE(shown(), std::pair(true, false));
            QCOMPARE(dialog.texts("Text2 Text3") + dialog.focus(), "0003|财务部Text2");
            dialog.closeByFrame();
        });
        // A choice takes over its own box as it stands at that click. Option1 was clicked again
        // when Text2 held 0003, but Option2 only while Text3 was still empty, so 财务部 is not handed
        // on.
        QCOMPARE(shared.printNum + u'|' + shared.printUnit, "0003|");
        // Closed by its frame, it prints nothing, and archives nothing.
        QCOMPARE(f.staged() + f.archived(), QStringList());
        QVERIFY(openPreviews().empty());

        f.paySlips([](const OpenWindow& dialog) {
            dialog.click("Option3");
            dialog.closeByFrame();
        });
        QCOMPARE(f.staged() + f.archived(), QStringList());

        // Left by its key without a choice, it repeats the last one.
        f.paySlips([](const OpenWindow& dialog) { dialog.click("exi"); });
        // The four rows show that Option3, chosen before the dialog was closed by its frame, still
        // counts as the last choice.
        QCOMPARE(f.staged().size(), 4);
    }

    void theBankListShowsOneReportForEachCategory() {
        PrintMenu f;
        insertRows(f.payroll, "vupayroll", "yearmon num total",
                   {{"2003/05", "0005 ", 20.5}, {"2003/05", "0006", null}});
        // The first of two accounts counts, so 0003 is listed as 王伍 and 重复 is ignored. The account
        // of 22 digits begins with zeros and would not survive being read as a number.
        insertRows(f.payroll, "vubank", "num name brankseu brankacc regi",
                   {{"0003", "王伍", "003", "0012345678901234567890", "金穗卡"},
                    {"0003", "重复", "9", "9", "存折"},
                    {"0005", "赵六", "005", "055", "金穗卡"},
                    {"0001", "张三", "001", "011", "金穗卡"},
                    {"0002", "李四", null, "022", "存折"},
                    {"0006", "孙七", "006", "066", null}});
        f.menu.click("Option2");
        QCOMPARE(f.selected(), "Option2");
        QVERIFY(f.bar()->isHidden());
        // One row for each payroll row, with two decimals: 0004, who has no account, gets empty
        // fields, and the missing total of 0006 becomes .00. The number "0005 " finds its account
        // in spite of the space.
        QCOMPARE(tableText(f.payroll, "vubankprn1"),
                 (QStringList{"2003/05|金穗卡|0001|张三|001|011|-12.00", "2003/05|存折|0002|李四||022|1235.50",
                              "2003/05|金穗卡|0003|王伍|003|0012345678901234567890|1234.50", "||0004||||.75",
                              "2003/05|金穗卡|0005 |赵六|005|055|20.50", "2003/05||0006|孙七|006|066|.00"}));
        // As with the salary table, the last group remains staged: here the rows without a
        // category, whose 0.75 is printed as 1.
        QCOMPARE(tableText(f.payroll, "vubankprn"),
                 (QStringList{"|0004||||1", "2003/05|0006|孙七|006|066|0", "2003/05||合计|||1"}));
        QCOMPARE(f.archived(), QStringList());

        const QStringList lists = f.previewed();
        QCOMPARE(lists.size(), 3);
        VERIFY_HOLDS(lists[0], "类别：金穗卡 年月：2003/05");
        // The lines add up to 1242; the total is that of the unrounded amounts.
        VERIFY_HOLDS(lists[0], "0001 张三 001 011 -12\n0003 王伍 003 0012345678901234567890 1234\n"
                               "0005 赵六 005 055 20\n合计 1243\n");
        VERIFY_HOLDS(lists[1], "0002 李四 022 1236\n合计 1236\n");
        VERIFY_HOLDS(lists[2], "类别：未指定 年月：2003/05");
    }

    void anEmptyPayrollPrintsNothingAndLeavesTheStagedRows() {
        PrintMenu f;
        f.payroll.remove(Select("vupayroll"));
        for (const QString table : {"vupayrollprn", "vubankprn1", "vubankprn"})
            insertRows(f.payroll, table, "num", {{"0009"}});
        f.menu.click("Option1");
        f.menu.click("Option2");
        QVERIFY(f.pdfs().isEmpty() && openPreviews().empty());
        // The maximum stays at 1 when there is nothing to print; a QProgressBar from 0 to 0 would
        // show a busy indicator.
        QCOMPARE(f.bar()->maximum(), 1);
        QCOMPARE(f.staged().size(), 1);
        QCOMPARE(tableText(f.payroll, "vubankprn").size(), 1);
        // Unlike the other two staging tables, vubankprn1 is emptied even when there is nothing to
        // list.
        QCOMPARE(tableText(f.payroll, "vubankprn1").size(), 0);
    }
};

PELNOR_TEST_MAIN(PrintMenuTest)
#include "print_menu_test.moc"
