/*
 * Opens the code table windows on a fixture database, drives them by clicks and keys, and compares
 * what they show with what the tables hold. An expected dialog and its answer are set before the
 * click that raises it, so the order of those two lines matters. Cmdaction0 begins a row,
 * Cmdaction1 deletes one, Cmdaction2 reads the table again, Cmdaction3 saves and Cmdaction4
 * cancels. A changed row is also written when a click leaves it for another row. Checks that
 * several windows share are lambdas taking the window, its table and its grid.
 */
#include "hr/frame/code_table_windows.h"
#include "tests/support/hr_fixture.h"

#include <QRegularExpression>

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

// Passed to window.enabled(), which gives back those of the names that are enabled, so the two
// strings below are possible answers to this one.
const QString buttons = "Cmdaction0 Cmdaction1 Cmdaction2 Cmdaction3 Cmdaction4";
const QString browsing = "Cmdaction0 Cmdaction1 Cmdaction2 Cmdaction4";
const QString adding = "Cmdaction3 Cmdaction4";

// The tests count on the order j1, j2, j3: grid row 1 is 组长, and a row being added is row 3.
struct Positions : HrFixture {
    Positions() { insertRows(hr, "tjob", "jobid jobname", {{"j1", "普工"}, {"j2", "组长"}, {"j3", "课长"}}); }
    QString stored() { return tableText(hr, "tjob").join(u' '); }
};

} // namespace

// Each slot builds its own fixture, so no slot depends on rows that another one left. Slots with a
// check lambda open several windows on one fixture, which works because each window has a table of
// its own.
class CodeTablesTest : public QObject {
    Q_OBJECT

private slots:
    void everyMemberKeepsItsTable() {
        HrFixture f;
        // A failed QCOMPARE returns from the lambda alone, so the remaining windows are still
        // tried. The looks are the title, the grid's captions joined by bars, and the caption of
        // the save button, with slashes between them.
        const auto check = [&](const OpenWindow& window, const QString& table, const QString& grid,
                               const QString& looks) {
            QCOMPARE(window.title() + u'/' + window.captions(grid) + u'/' + window.text("Cmdaction3"), looks);
            QCOMPARE(window.enabled(buttons), browsing);
            window.click("Cmdaction0");
            QCOMPARE(window.enabled(buttons), adding);
            // The line break moves on to the second cell. Both kinds of quote are typed because
            // they must reach the table as plain text.
            window.keys("-1\n其他'\"");
            expectSaveQuestion(Yes);
            window.click("Cmdaction3");
            QCOMPARE(window.enabled(buttons), browsing);
            // Only the start is compared, since some of the tables have more columns than the two
            // that were typed.
            QVERIFY(tableText(f.hr, table).last().startsWith("-1|其他'\""));
            window.clickCell(grid, 0);
            // A click in the grid enables the save in the windows of tbm and tstudy, and in the
            // other four it does not. For tbm the right side is false, so the list of enabled
            // names must not be empty.
            QCOMPARE(window.enabled("Cmdaction3").isEmpty(), table != "tbm" && table != "tstudy");
        };
        check(f.open<Fmbm>(), "tbm", "DataGrid1", "部门档案/bmid|bmname|bmmc_e/更新");
        check(f.open<Fmjob>(), "tjob", "DataGrid1", "职务分类/jobid|jobname/更新");
        check(f.open<Fmstudy>(), "tstudy", "DataGrid1", "学历设定/studyid|studyname/更新");
        check(f.open<Fmbanl>(), "tbanl", "DG1", "班别分类/分类编号|名称|备注/保存");
        check(f.open<Fmkbset>(), "kbset", "DataGrid1", "考勤类别/kqlid|kqlname|dj/更新");
        check(f.open<Formjcset>(), "jcset", "DG1", "奖惩分类设定/编号|名称/保存");
    }

    void aCodeThatAnotherRowHasIsRefused() {
        HrFixture f;
        const QString taken = "“15”已是“甲”的编号，记录没有保存。";
        const auto check = [&](const OpenWindow& window, const QString& table, const QString& columns,
                               const QString& grid) {
            // The rows go in behind the open window, so Cmdaction2 has to be clicked before the
            // grid shows them.
            insertRows(f.hr, table, columns, {{"15", "甲"}, {"16", "乙"}});
            const auto stored = [&] {
                // The pattern lets blanks stand around the code, so a wrongly stored “ 15 ” would
                // turn up in the result and fail the comparison. Rows with other codes are left
                // out.
                return tableText(f.hr, table, columns).filter(QRegularExpression("^ *1[5-7] *\\|")).join(u' ');
            };
            window.click("Cmdaction2");
            // With blanks around it, the code would be stored beside 15 and found by no lookup of 15.
            for (const auto& [code, refusal] : std::vector<std::pair<QString, QString>>{
                     {"15", taken}, {" 15 ", "“ 15 ”前后有空格，记录没有保存。"}}) {
                window.click("Cmdaction0");
                window.keys(code + "\n丙");
                expectSaveQuestion(Yes);
                expectNotice(refusal);
                // The refused row stays in the grid as a row being added, which is why it has to
                // be cancelled before the next round can begin one.
                window.click("Cmdaction3");
                expectCancelQuestion(Yes);
                window.click("Cmdaction4");
            }

            // Typed over another row's code, and left by a click on another row.
            const int sixteen = int(window.rows(grid).indexOf(QRegularExpression("^16\\|.*")));
            // From here an existing row is changed, and no save question is expected: leaving the
            // row is what writes it.
            window.clickCell(grid, sixteen, 0);
            window.keys("15");
            expectNotice(taken);
            window.clickCell(grid, 0);
            // The refusal holds the grid on the row, so the code can be corrected where it was
            // typed.
            QCOMPARE(window.currentRow(grid), sixteen);
            window.keys("17");
            window.clickCell(grid, 0);
            // A blank behind it leaves the code the same to the databases, but not to a run that hashes codes.
            window.clickCell(grid, sixteen, 0);
            window.keys("17 ");
            expectNotice("“17 ”前后有空格，记录没有保存。");
            window.clickCell(grid, 0);
            // Typing the stored code again leaves nothing to refuse, and the click can leave the
            // row.
            window.keys("17");
            window.clickCell(grid, 0);
            QCOMPARE(stored(), "15|甲 17|乙");
        };
        check(f.open<Fmbm>(), "tbm", "bmid bmname", "DataGrid1");
        check(f.open<Fmjob>(), "tjob", "jobid jobname", "DataGrid1");
        check(f.open<Fmstudy>(), "tstudy", "studyid studyname", "DataGrid1");
        check(f.open<Fmbanl>(), "tbanl", "banlid banlname", "DG1");
        check(f.open<Fmkbset>(), "kbset", "kqlid kqlname", "DataGrid1");
        check(f.open<Formjcset>(), "jcset", "jcid jcname", "DG1");
    }

    // Else the employees would be left with a code that names nothing.
    void aCodeThatEmployeesHaveStaysTheirs() {
        HrFixture f;
        // One column name serves both tables, because tzg names the code by the same column as the
        // code table does.
        const auto check = [&](const OpenWindow& window, const QString& table, const QString& column,
                               const QString& grid) {
            insertRows(f.hr, table, column, {{"15"}, {"16"}});
            insertRows(f.hr, "tzg", "zgid " + column, {{"0001", "15"}});
            window.click("Cmdaction2");
            const int fifteen = int(window.rows(grid).indexOf(QRegularExpression("^15\\|.*")));
            // Any row but that of 15 will do, as it is only clicked to leave the row.
            const int other = fifteen == 0 ? 1 : 0;
            window.clickCell(grid, fifteen, 0);
            window.keys("17");
            expectNotice("“15”在员工管理中还有记录，不能修改，记录没有保存。");
            window.clickCell(grid, other);
            QCOMPARE(window.currentRow(grid), fifteen);
            // With its old code back the row can be left. The delete that follows is refused by a
            // notice, and no delete question comes first.
            window.keys("15");
            window.clickCell(grid, other);
            window.clickCell(grid, fifteen);
            expectNotice("“15”在员工管理中还有记录，不能删除。");
            window.click("Cmdaction1");
            QVERIFY(window.rows(grid).contains(QRegularExpression("^15\\|.*")));

            // Once no employee has the code, the same delete asks its question and goes through.
            f.hr.execute("delete from tzg");
            window.clickCell(grid, fifteen);
            expectDeleteQuestion(Yes);
            window.click("Cmdaction1");
            // Neither 15 nor 17 may be left: 15 was deleted, and the refused change to 17 was not
            // stored.
            QCOMPARE(tableText(f.hr, table, column).filter(QRegularExpression("^1[5-7]$")), QStringList{"16"});
        };
        check(f.open<Fmbm>(), "tbm", "bmid", "DataGrid1");
        check(f.open<Fmjob>(), "tjob", "jobid", "DataGrid1");
        check(f.open<Fmstudy>(), "tstudy", "studyid", "DataGrid1");
        check(f.open<Fmbanl>(), "tbanl", "banlid", "DG1");
    }

    // In 部门档案 and 学历设定 a click in the grid offers the save; a delete that was confirmed leaves nothing to
    // save.
    void nothingIsAskedOnClosingAfterADelete() {
        HrFixture f;
        const auto check = [&](const OpenWindow& window, const QString& name, const QString& table,
                               const QString& columns) {
            insertRows(f.hr, table, columns, {{"01", "甲"}, {"02", "乙"}});
            window.click("Cmdaction2");
            window.clickCell("DataGrid1", 0);
            expectDeleteQuestion(No);
            window.click("Cmdaction1");
            // The delete was declined, so the save that the click offered is still there.
            QCOMPARE(window.enabled("Cmdaction3"), "Cmdaction3");
            expectDeleteQuestion(Yes);
            window.click("Cmdaction1");
            QCOMPARE(window.enabled("Cmdaction3"), "");
            // No closing question is expected before this click.
            window.click("Command1");
            QVERIFY(!isOpen(name));
            QCOMPARE(tableText(f.hr, table, columns), QStringList{"02|乙"});
        };
        check(f.open<Fmbm>(), "Fmbm", "tbm", "bmid bmname");
        check(f.open<Fmstudy>(), "Fmstudy", "tstudy", "studyid studyname");
    }

    void rowsStoredTwiceCanBeCorrectedAndDeleted() {
        Positions f;
        // Makes j2 stand in the table twice, as grid rows 1 and 3, so the code alone does not tell
        // which row is meant.
        insertRows(f.hr, "tjob", "jobid jobname", {{"j2", "副组长"}});
        const OpenWindow window = f.open<Fmjob>();
        window.clickCell("DataGrid1", 3, 1);
        window.keys("班长");
        // Leaving row 3 writes it. The save below then has row 1 to write, and each name must land
        // in its own row.
        window.clickCell("DataGrid1", 1, 1);
        window.keys("组长甲");
        expectSaveQuestion(Yes);
        window.click("Cmdaction3");
        QCOMPARE(f.stored(), "j1|普工 j2|组长甲 j3|课长 j2|班长");
        window.clickCell("DataGrid1", 3);
        expectDeleteQuestion(Yes);
        window.click("Cmdaction1");
        // Only the row that was current is gone, and the other j2 remains.
        QCOMPARE(f.stored(), "j1|普工 j2|组长甲 j3|课长");
    }

    // By 返回 or by the frame.
    void aCellStillBeingTypedInIsSavedOnClosing() {
        for (const bool byFrame : {false, true}) {
            // A fresh fixture for each round, since the first one stores 班长.
            Positions f;
            const OpenWindow window = f.open<Fmjob>();
            window.clickCell("DataGrid1", 1, 1);
            window.keys("错的");
            // Escape gives the cell its stored text back. The next keys open it again, and it is
            // still open when the window is closed.
            window.press(Qt::Key_Escape);
            QCOMPARE(window.rows("DataGrid1")[1], "j2|组长");
            window.keys("班长");
            expectClosingQuestion(Yes);
            if (byFrame)
                window.closeByFrame();
            else
                window.click("Command1");
            QVERIFY(!isOpen("Fmjob"));
            QCOMPARE(f.stored(), "j1|普工 j2|班长 j3|课长");
        }
    }

    void noAndCancelWriteNothing() {
        Positions f;
        const OpenWindow window = f.open<Fmjob>();
        window.clickCell("DataGrid1", 1);
        window.click("Cmdaction0");
        window.keys("j4");
        expectCancelQuestion(Yes);
        window.click("Cmdaction4");
        // Cancelling returns to the row that was current before the new one was begun.
        QCOMPARE(window.currentRow("DataGrid1"), 1);
        QCOMPARE(window.enabled(buttons), browsing);

        window.click("Cmdaction0");
        window.keys("j5");
        expectSaveQuestion(No);
        window.click("Cmdaction3");
        QCOMPARE(window.enabled(buttons), browsing);
        window.clickCell("DataGrid1", 0);
        // Answered with No, the row j5 is dropped from the grid too, which is back to three rows.
        QCOMPARE(window.rows("DataGrid1").size(), 3);

        window.clickCell("DataGrid1", 1, 1);
        window.keys("错的");
        // Reading the table again drops the typing in the open cell without a question.
        window.click("Cmdaction2");
        QCOMPARE(window.rows("DataGrid1")[1], "j2|组长");

        window.click("Cmdaction0");
        // Yes means save here, but nothing was typed in the new row, so no blank row may be
        // stored.
        expectClosingQuestion(Yes);
        window.click("Command1");
        QCOMPARE(f.stored(), "j1|普工 j2|组长 j3|课长");
    }

    // A click on the cell that is current already, and the typing that follows it at once.
    void aClickOnTheCurrentCellLosesNoTyping() {
        Positions f;
        const OpenWindow window = f.open<Fmjob>();
        window.click("Cmdaction0");
        window.clickCell("DataGrid1", 3, 0);
        // The tab moves to the second cell. If the click had put the editor out of step, the first
        // keys would be missing from j4.
        window.keys("j4\t技工");
        QCOMPARE(window.rows("DataGrid1")[3], "j4|技工");
    }

    void deletesDownToAnEmptyTable() {
        Positions f;
        const OpenWindow window = f.open<Fmjob>();
        window.clickCell("DataGrid1", 1);
        // Each entry holds the answer, the rows left and the current row. Deleting row 1 of three
        // makes 课长 the new row 1. Deleting that one, now the last, moves back to row 0, and an
        // emptied grid has no current row, -1. A delete on the empty table still asks and changes
        // nothing.
        for (const auto& [answer, left, current] :
             std::vector<std::tuple<QMessageBox::StandardButton, QString, int>>{{No, "j1|普工 j2|组长 j3|课长", 1},
                                                                                {Yes, "j1|普工 j3|课长", 1},
                                                                                {Yes, "j1|普工", 0},
                                                                                {Yes, "", -1},
                                                                                {Yes, "", -1}}) {
            expectDeleteQuestion(answer);
            window.click("Cmdaction1");
            QCOMPARE(f.stored(), left);
            QCOMPARE(window.currentRow("DataGrid1"), current);
        }
        // On the empty table, cancelling and reading again have nothing to work on and must simply
        // get through.
        expectCancelQuestion(Yes);
        window.click("Cmdaction4");
        window.click("Cmdaction2");
    }

    void aFailedWriteKeepsWhatWasTyped() {
        Positions f;
        const OpenWindow window = f.open<Fmjob>();
        refuseWrites(f.hr, "tjob");
        window.clickCell("DataGrid1", 0, 1);
        window.keys("技工");
        expectFailure("refused");
        // The click tries to write row 0, fails, and may not move on, or the typed name would be
        // lost.
        window.clickCell("DataGrid1", 2);
        QCOMPARE(window.currentRow("DataGrid1"), 0);
        expectClosingQuestion(Yes);
        expectFailure("refused");
        // The write fails again, so the window has to stay open. The lines below go on using it.
        window.click("Command1");
        allowWrites(f.hr, "tjob");
        expectSaveQuestion(Yes);
        window.click("Cmdaction3");
        QCOMPARE(f.stored(), "j1|技工 j2|组长 j3|课长");
        // Row 2 is the one that was clicked while writes were refused.
        QCOMPARE(window.currentRow("DataGrid1"), 2);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the output of moc is included at the end,
// after the class it refers to.
PELNOR_TEST_MAIN(CodeTablesTest)
#include "code_tables_test.moc"
