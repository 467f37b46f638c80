/*
 * Prints and previews reports from a small pay table and reads the resulting PDFs back as text. A
 * test stages rows through the fixture, writes a template to pay.rpt, and has a Report built from
 * the two. Printing goes to the PDF folder of the fixture's settings, where the pages are split at
 * form feeds and compared. Failures are checked by the text of their message, which has to name
 * the template, row, column or folder at fault.
 */
#include "platform/data/files.h"
#include "platform/data/schema.h"
#include "platform/report/preview_window.h"
#include "platform/report/printing.h"
#include "platform/ui/window.h"
#include "tests/support/failures.h"
#include "tests/support/installation.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_main.h"

#include <QPrinterInfo>

using namespace firm;
using namespace firm::test;

namespace {

const QString list = "table: pay\ntitle: {month} 薪资表\nheading: 部门：{unit} | 类别：{kind}\n"
                     "total: name | 合计\nbreak: unit\n"
                     "column: name | 姓名 | 10 | left\ncolumn: base | 本薪 | 10 | right | 标准工资\n"
                     "column: net | 实发 | 10 | right\ncolumn: | 签名 | 70 | left\n";

const QString strips = "table: pay\ntitle: {month} 薪资条\nstyle: strips\npaper: A5 landscape\n"
                       "column: name | 姓名 | 10 | left\n"
                       "line:\ncolumn: base | 本薪 | 30 | right\nline:\ncolumn: net | 实发 | 30 | right\n";

// A fresh installation with one staging table. Its net column is text, so a value such as 0012 can
// keep its zeros, while base is a number.
struct Fixture : Installation {
    Fixture() {
        createMissingTables(hr, "create table pay (month text, unit text, name text, base double, net text);");
    }

    void add(const std::vector<Values>& rows) { insertRows(hr, "pay", "month unit name base net", rows); }

    // The base pay, 1001 for the first employee and 1120 for the 120th, tells the rows apart on a
    // page. The net pay is the same in all of them, so counting it counts rows.
    void addEmployees(int count) {
        std::vector<Values> rows;
        for (int number = 1; number <= count; ++number)
            rows.push_back({"2003/05", "生产部", QString("员工%1").arg(number), 1000 + number, "9.50"});
        add(rows);
    }

    // Overwrites the same pay.rpt on each call. The value for {kind} comes from here, not from a
    // column of the table.
    Report report(const QString& text) {
        writeFile(path("pay.rpt"), text.toUtf8());
        return {hr, path("pay.rpt"), {{"kind", "存折"}}};
    }

    // Takes the last text in the folder as the job just printed, so earlier jobs of the same test
    // may stay there.
    QStringList printedPages(const QString& text) {
        printReport(report(text), settings);
        return pdfTexts(settings.pdfFolder).last().split('\f', Qt::SkipEmptyParts);
    }
};

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    // The break on unit gives the second department a page and heading of its own. A name that
    // reads {unit} is data and must be printed as it stands, not filled in. The third row counts
    // as a total although its label has spaces inside.
    void printsRowsInStagingOrderUnderTheirOwnHeading() {
        Fixture f;
        f.add({{"2003/05", "生产部", "王五", 800.5, "0012"},
               {"2003/05", "生产部", "{unit}", {}, "7"},
               {"2003/05", "生产部", "合  计", 800.5, "19"},
               {"2003/05", "财务部", "张三", 900, {}}});
        const QStringList pages = f.printedPages(list);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages[0].startsWith("2003/05 薪资表\n部门：生产部 类别：存折\n"), qPrintable(pages[0]));
        QVERIFY2(pages[0].contains("\n王五 800.5 0012\n{unit} 7\n合 计 800.5 19\n第 1 页 共 2 页"),
                 qPrintable(pages[0]));
        QVERIFY(pages[1].contains("部门：财务部") && pages[1].contains("标准工资") &&
                pages[1].contains("张三 900"));
        QVERIFY(f.report(list).isTotal(2) && !f.report(list).isTotal(1));
    }

    void moneyHasAtMostTwoDecimals() {
        Fixture f;
        // Longer fractions are rounded half away from zero by their decimal digits: -1.005 becomes
        // -1.01, though the nearest double lies just above -1.005 and would give -1.00. A result
        // of zero loses its minus sign. Text with two decimals or fewer, or with words in it,
        // stays as staged.
        const std::vector<std::pair<QString, QString>> cases{{"15.2380952380952", "15.24"},
                                                             {"0.0999999999999996", "0.1"},
                                                             {"-1.005", "-1.01"},
                                                             {"-0.004", "0"},
                                                             {"99.999", "100"},
                                                             {"800.00", "800.00"},
                                                             {".50", ".50"},
                                                             {"1.5 元整", "1.5 元整"}};
        for (const auto& [staged, shown] : cases) {
            // Without this, row 0 would still be that of the previous case.
            f.hr.remove(Select("pay"));
            f.add({{{}, {}, staged, {}, staged}});
            const Report report = f.report(list + "column: net | 实发 | 10 | money");
            QCOMPARE(report.cell(0, "net"), shown);
            // The same text in a column that is not money stays unrounded.
            QCOMPARE(report.cell(0, "name"), staged);
        }
    }

    void everyRowIsWholeOnExactlyOnePage() {
        Fixture f;
        f.addEmployees(120);
        for (const QString& form : {list, strips}) {
            const QStringList pages = f.printedPages(form);
            QVERIFY(pages.size() > 2);
            // Runs on across the pages: each page must hold the next rows in order, and ending at
            // 121 shows that none of the 120 was lost or repeated.
            int next = 1;
            for (const QString& page : pages) {
                const qsizetype rows = page.count("员工");
                QCOMPARE(page.count("9.50"), rows);
                // A list has its column headings once a page, strips repeat them for each row.
                QCOMPARE(page.count("实发"), form == strips ? rows : 1);
                for (const qsizetype end = next + rows; next < end; ++next)
                    QVERIFY(page.contains(QString::number(1000 + next)));
            }
            QCOMPARE(next, 121);
        }
    }

    void aTotalNeverStandsAloneOnItsPage() {
        Fixture f;
        f.addEmployees(120);
        // The capacity of a page is measured, not assumed. If 40 rows fit, those with a base above
        // 1040 are deleted, which leaves one page exactly full.
        const int fullPage = int(f.printedPages(list).first().count("员工"));
        f.hr.remove(Select("pay").where("base>?", {1000 + fullPage}));
        f.add({{"2003/05", "生产部", "合计", 1, {}}});
        const QStringList pages = f.printedPages(list);
        QCOMPARE(pages.size(), 2);
        // The total would now be alone on page 2, so the last employee has to move over with it.
        QCOMPARE(pages[0].count("员工"), fullPage - 1);
        QCOMPARE(pages[1].count("员工"), 1);
    }

    void nothingIsClipped() {
        Fixture f;
        const QString name = "欧阳买买提艾力阿不都热合曼江吐尔逊娜依古丽巴哈尔";
        f.add({{"2003/05", "生产部", name, 123456789012.25, "0012345678901234567890"}});
        QString page = f.printedPages(list).first();
        QVERIFY2(page.contains("123456789012.25") && page.contains("0012345678901234567890"), qPrintable(page));
        // The name is wider than its column and is broken over lines, so it is found whole after
        // the line breaks are taken out. That changes the page text, which is why it comes last.
        QVERIFY(!page.contains(name));
        QVERIFY(page.remove('\n').contains(name));
    }

    // Set small enough to fit any cell, a long text would be as good as lost.
    void aLongTextGoesOnToMoreLinesOrIsRefusedByItsRowAndColumn() {
        Fixture f;
        const QString address = QString("岚禾镇工业园区东路").repeated(60);
        f.add({{"2003/05", "生产部", address, 1, "0051"}});
        QString page = f.printedPages(list).first();
        // 540 characters in a cell of about 50 points: at 4 points or more, some 45 lines.
        QVERIFY2(page.count('\n') > 40 && page.remove('\n').contains(address), qPrintable(page));

        f.hr.remove(Select("pay"));
        f.add({{"2003/05", "生产部", "员工1", 1, "0050"}, {"2003/05", "生产部", address.repeated(6), 1, "0051"}});
        const QString narrow = "table: pay\ntitle: 员工\ncolumn: net | 工号 | 30 | center\n"
                               "column: name | 家庭地址 | 1 | left\n";
        // The message names the row by its first column, as in 工号 0051. In the list form the first
        // column is the long text itself, so the row is named by its number instead.
        for (const QString& form : {narrow, list, narrow + "style: strips\n"}) {
            const QString message = failureOf([&] { f.printedPages(form); });
            QVERIFY2(message.contains("pay") && message.contains(form == list ? "第 2 行" : "工号 0051") &&
                         message.contains(form == list ? "姓名" : "家庭地址"),
                     qPrintable(message));
        }
        // The one file is from the first print; the three refused jobs left none behind.
        QCOMPARE(pdfTexts(f.settings.pdfFolder).size(), 1);
    }

    void aHeadingTooLongToReadIsRefused() {
        Fixture f;
        const QString unit = QString("岚禾镇工业园区东路").repeated(40);
        f.add({{"2003/05", "生产部", "员工1", 1, "0050"}, {"2003/05", unit, "员工2", 1, "0051"}});
        // The first unit has a short heading and would print well, yet the whole job is refused
        // and no file is left. Cut to 30 characters, the same unit prints in full.
        for (const QString& form : {list, strips + "heading: {unit}\n"}) {
            const QString message = failureOf([&] { f.printedPages(form); });
            QVERIFY2(message.contains("pay") && message.contains("岚禾镇工业园区东路"), qPrintable(message));
        }
        QVERIFY(pdfTexts(f.settings.pdfFolder).isEmpty());
        f.hr.execute("update pay set unit=? where unit<>'生产部'", {unit.left(30)});
        QVERIFY(f.printedPages(list).last().contains("部门：" + unit.left(30)));
    }

    void anEmptyTablePrintsOnePageAndEachJobItsOwnFile() {
        Fixture f;
        // The first and third jobs share a title and must still not overwrite each other. With no
        // row to fill {month}, the title starts with its fixed words.
        for (const QString& form : {strips, list, strips})
            printReport(f.report(form), f.settings);
        const QStringList texts = pdfTexts(f.settings.pdfFolder);
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts[0].startsWith("薪资条") && texts[1].startsWith("薪资表") && texts[2].contains("共 1 页"));
    }

    void aBrokenTemplateIsNamedWithItsFault() {
        Fixture f;
        const std::vector<std::pair<QString, QString>> cases{
            {"", "table"},
            {"table: pay]; drop table pay", "table"},
            {"table: pay", "title"},
            {list + "line:", "column"},
            {list + "colour: red", "第 10 行"},
            {list + "column: net | 实发 | 0 | right", "第 10 行"},
            {list + "column: net | 实发", "第 10 行"},
            {list + "paper: A4", "第 10 行"},
            {list + "column: gross | 应发 | 5 | right", "gross"},
            {list + "footing: {clerk}", "clerk"},
            {list + "empty: {clerk}", "clerk"},
            {list + "order: age", "age"},
            {QString(list).replace("table: pay", "table: nowhere"), "nowhere"},
            // An empty name went into the query, an empty label took every row without a name for a total, and
            // a second title or table stood in for the first.
            {list + "order: unit |", "第 10 行"},
            {list + "order:", "第 10 行"},
            {list + "total: name |", "第 10 行"},
            {list + "total: | 合计", "第 10 行"},
            {list + "title: second", "第 10 行"},
            {list + "table: other", "第 10 行"},
            {list + "style: strips\nstyle: list", "第 11 行"},
        };
        for (const auto& [text, fault] : cases) {
            const QString message = failureOf([&] { f.report(text); });
            QVERIFY2(message.contains("pay.rpt") && message.contains(fault), qPrintable(message));
        }
        // Read whole, one of 440 MB held the client for 9 seconds and took 4 GB.
        writeFile(f.path("pay.rpt"), list.toUtf8() + QByteArray("# a remark\n").repeated(100'000));
        // The template has 259 bytes and the 100,000 remarks have 11 each, which makes the 1100259
        // bytes of the message.
        QCOMPARE(failureOf([&] {
                     Report(f.hr, f.path("pay.rpt"), {{"kind", ""}});
                 }),
                 "无法使用报表模板 " + f.path("pay.rpt") + "：文件太大（1100259 字节），不是报表模板");
        // The bytes after the title are not valid UTF-8.
        writeFile(f.path("gbk.rpt"), list.toUtf8() + "title: \xd0\xbd\xd7\xca");
        QVERIFY(failureOf([&] { Report(f.hr, f.path("gbk.rpt"), {{"kind", ""}}); }).contains("UTF-8"));
        QVERIFY(failureOf([&] { Report(f.hr, f.path("lost.rpt")); }).contains("lost.rpt"));
        // A byte order mark and Windows line ends are accepted, and neither may end up in the
        // table name.
        QCOMPARE(f.report(QChar(QChar::ByteOrderMark) + QString(list).replace("\n", "\r\n")).form().table, "pay");
    }

    void aJobThatCannotGoOutFails() {
        Fixture f;
        const Report report = f.report(list);
        // Since pay.rpt is a file, written by the report above, no folder can be made beneath it.
        f.settings.pdfFolder = f.path("pay.rpt/pdf");
        QVERIFY(failureOf([&] { printReport(report, f.settings); }).contains(f.settings.pdfFolder));
        // With no PDF folder the job goes to a printer. The check is skipped where a default
        // printer exists, as the job could then really be printed.
        f.settings.pdfFolder.clear();
        if (QPrinterInfo::defaultPrinter().isNull())
            QVERIFY(failureOf([&] { printReport(report, f.settings); }).contains("打印机"));
    }

    void previewsKeepTheirRowsAndWorkOverAModalWindow() {
        Fixture f;
        f.addEmployees(120);
        Window menu("menu", "menu");
        // Set up before the menu runs, because the steps inside take place while runModal below is
        // still waiting.
        expectModal("menu", [&](const OpenWindow& opener) {
            previewReport(f.report(list), f.settings, opener.widget());
            // The first preview must keep the rows it was opened with. The second one opens on the
            // emptied table and has a single page, so none of its four page buttons is enabled.
            f.hr.remove(Select("pay"));
            previewReport(f.report(list), f.settings, opener.widget());
            QCOMPARE(openPreviews().size(), 2);
            QCOMPARE(openPreviews()[1].enabled("first previous next last"), "");
            openPreviews()[1].click("close");

            const OpenWindow preview = openPreviews().at(0);
            // A click on the opener, such as the second half of a double click, must not raise it over the
            // preview. The window manager keeps a window above the one that it is transient for, and X11 hears of
            // that link only for a window of the dialog type.
            const QWindow* shown = preview.widget()->windowHandle();
            QCOMPARE(std::pair(shown->type(), shown->transientParent()),
                     std::pair(Qt::Dialog, opener.widget()->windowHandle()));
            preview.click("last");
            QCOMPARE(preview.enabled("first previous next last"), "first previous");
            preview.press(Qt::Key_PageUp);
            preview.click("zoomIn");
            QCOMPARE(preview.texts("page zoom"), "第 2 页  共 3 页|缩放 125%");
            // Prints from page 2 of 3 with the table long empty, yet the PDF must hold all 120
            // employees.
            preview.click("print");
        });
        act([&] { menu.runModal(nullptr); });
        QCOMPARE(pdfTexts(f.settings.pdfFolder).join("").count("员工"), 120);
    }
};

PELNOR_TEST_MAIN(ReportTest)
#include "report_test.moc"
