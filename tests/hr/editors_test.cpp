// What every HR window that edits through boxes must keep to.

#include "hr/attendance/clock_cards_window.h"
#include "hr/attendance/manual_entries_window.h"
#include "hr/canteen/meal_summary_window.h"
#include "hr/frame/employee_window.h"
#include "hr/frame/working_times_window.h"
#include "hr/personnel/assessments_window.h"
#include "hr/personnel/dormitory_window.h"
#include "hr/personnel/rewards_window.h"
#include "hr/personnel/salary_changes_window.h"
#include "tests/hr/personnel/personnel_fixture.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

// Holds one window and the names needed to drive it. The defaults fit the windows whose buttons go
// by their captions; table is also the key into otherWays.
struct Editor {
    OpenWindow (HrFixture::*open)();
    QString table;
    QString grid;
    QString keyBox;
    QString columns = "zgid";
    Values row{"0001"};
    QString add = "新建";
    QString save = "保存";
    QString modify = "修改";
    QString exit = "退出";
};

// Values follow the order of the members, so an entry can stop where the defaults fit. Button
// names mislead in the last two: cmdexit1 is the modify button of Fmkhmg and Command1 its exit,
// while Fmkqwrite exits by Command2 and searches by Command1.
const std::vector<Editor> editors{
    {&HrFixture::open<fmzg>, "tzg", "DataGrid1", "txtzgid"},
    {&HrFixture::open<Formbanset>, "banstype", "DG1", "Text5", "bid"},
    {&HrFixture::open<Formftcount>, "ftcount", "DG1", "Textzgid"},
    {&HrFixture::open<Formkh>, "khrecord", "DataGrid1", "Textzgid"},
    {&HrFixture::open<Formjc>, "jc", "DataGrid1", "Textzgid"},
    {&HrFixture::open<Formzs>, "zsred", "DataGrid1", "Textzgid"},
    {&HrFixture::open<Formxz>, "xzhd", "DataGrid1", "Textzgid"},
    {&HrFixture::open<Fmkhmg>,
     "kh",
     "DG1",
     "Text2",
     "zgid",
     {"0001"},
     "Cmdaction0",
     "Cmdaction3",
     "cmdexit1",
     "Command1"},
    {&HrFixture::open<Fmkqwrite>,
     "kqwrite",
     "DG1",
     "Textzgid",
     "zgid wdate",
     {"0001", "2003-6-2"},
     "Cmdaction0",
     "Cmdaction3",
     "Cmdaction5",
     "Command2"},
};

// Besides a click on it, what makes the stored row 0001 current in an editor.
using Way = std::function<void(const OpenWindow&)>;

Way move(const QString& button) {
    return [button](const OpenWindow& window) { window.click(button); };
}

// OKButton searches but leaves the dialog open, so CancelButton is clicked before the test goes
// back to the window.
Way findDialog(const QString& name) {
    return [name](const OpenWindow& window) {
        window.click("查询");
        const OpenWindow dialog(name);
        dialog.type("Textzgid", "0001");
        dialog.click("OKButton");
        dialog.click("CancelButton");
    };
}

// The map is read with at(), which throws for an absent key, so an editor without another way
// still needs its empty list.
const std::map<QString, std::vector<Way>> otherWays{
    {"tzg", {move("first"), move("previous"), findDialog("Dialogzgfind")}},
    {"banstype", {}}, // only its grid moves
    {"ftcount",
     {move("first"),
      [](const OpenWindow& window) {
          window.type("Textmonth", "6");
          window.type("Textzgid", "0001");
          window.click("查询");
      },
      move("Command1")}},
    {"khrecord", {move("first"), findDialog("Dialogkhfind")}},
    {"jc", {findDialog("Dialogjcfind")}},
    {"zsred", {findDialog("Dialogzs")}},
    {"xzhd", {findDialog("Dialogxzfind")}},
    {"kh", {[](const OpenWindow& window) {
         window.type("Text1", "0001");
         window.click("Command2");
     }}},
    {"kqwrite", {[](const OpenWindow& window) {
         // The number and both dates limit the search; the stored row of 2003-6-2 lies between
         // them.
         window.type("Textzgid", "0001");
         window.type("Textdate1", "2003-6-1");
         window.type("Textdate2", "2003-6-30");
         window.click("Command1");
     }}},
};

} // namespace

class EditorsTest : public QObject {
    Q_OBJECT

private slots:
    void aNewEntryEndsWhenAStoredRowBecomesCurrent() {
        HrFixture f;
        for (const Editor& editor : editors) {
            // This is the one stored row of the editor's table, so the new entry is row 1 of the
            // grid.
            insertRows(f.hr, editor.table, editor.columns, {editor.row});
            const OpenWindow window = (f.*editor.open)();
            const QString buttons = editor.add + u' ' + editor.save;
            window.click(editor.add);
            window.type(editor.keyBox, "0009");
            window.clickCell(editor.grid, 1);
            window.keys("0"); // the first row's number starts so
            // Clicking the new row and typing in the grid is no move to a stored row: the box
            // keeps 0009, and of the two buttons save is the one enabled. At row 0 below it is the
            // other way round.
            QCOMPARE(window.text(editor.keyBox) + window.enabled(buttons), "0009" + editor.save);
            window.clickCell(editor.grid, 0);
            QCOMPARE(window.text(editor.keyBox) + window.enabled(buttons), "0001" + editor.add);
        }
    }

    void aNewEntryEndsWhenAMoveOrAFindMakesAStoredRowCurrent() {
        HrFixture f;
        insertRows(f.hr, "ftset", "arrid", {{"1"}}); // so that 月汇总 lists the row of 0001 at clock 1
        for (const Editor& editor : editors) {
            insertRows(f.hr, editor.table, editor.columns, {editor.row});
            // The first ftcount row has no month, and the search by month 6 needs one that has.
            if (editor.table == "ftcount")
                insertRows(f.hr, "ftcount", "zgid kmonth", {{"0001", "2003-6"}});
            const OpenWindow window = (f.*editor.open)();
            for (const Way& way : otherWays.at(editor.table)) {
                // Each way needs an entry of its own, because the way before has ended the last
                // one.
                window.click(editor.add);
                window.type(editor.keyBox, "0009");
                way(window);
                QCOMPARE(window.text(editor.keyBox) + window.enabled(editor.add + u' ' + editor.save),
                         "0001" + editor.add);
            }
        }
    }

    void aNewEntryOutlastsAFindThatFailsOrFindsNothing() {
        Personnel f;
        insertRows(f.hr, "kh", "zgid lskh", {{"0001", "1"}});
        const OpenWindow window = f.open<Fmkhmg>();
        window.click("Cmdaction0");
        // 0002 goes into the number box, the two tabs skip one box, and 2 ends up in lskh.
        window.keys("0002\t\t2");
        // Without its table the search fails. The name is put back before the save, which needs
        // the table.
        f.hr.execute("alter table kh rename to away");
        expectFailure("kh");
        window.click("Command2");
        f.hr.execute("alter table away rename to kh");
        expectSaveQuestion(No);
        window.click("Cmdaction3");
        // This search has no number to look for and finds nothing, so the entry is still there to
        // be saved once cmdexit1 has reopened it.
        window.click("Command2");
        window.click("cmdexit1");
        expectSaveQuestion(Yes);
        window.click("Cmdaction3");
        QCOMPARE(f.stored("kh", "zgid zgname lskh"), "0001|∅|1 0002|李四|2");
    }

    void aSaveWithoutARowSaysSo() {
        HrFixture f;
        for (const Editor& editor : editors) {
            const OpenWindow window = (f.*editor.open)();
            // No rows were inserted, so what is typed stands in the boxes with no row behind it.
            window.type(editor.keyBox, "0009");
            if (editor.table == "kqwrite")
                window.type("Textdates", "2003-6-2\n");
            // The frame is the exit button, whose refused save keeps the window open.
            const QString frame = "frame";
            for (const QString& button : {editor.save, editor.exit, frame}) {
                // Begins the edit anew in each round, since the refused save before may have ended
                // it.
                window.click(editor.modify);
                if (button == editor.exit || button == frame)
                    expectClosingQuestion(Yes);
                else if (editor.table == "tzg")
                    expectQuestion("你确信要保存", "保存数据", Yes);
                else
                    expectSaveQuestion(Yes);
                expectNoCurrentRow();
                if (button == frame)
                    window.closeByFrame();
                else
                    window.click(button);
                QCOMPARE(window.text(editor.keyBox), "0009");
            }
            // The name is read while the widget is sure to exist. Answering No gives the text up,
            // which is the way out when Yes is refused.
            const QString name = window.widget()->objectName();
            expectClosingQuestion(No);
            window.closeByFrame();
            QVERIFY(!isOpen(name));
        }
    }

    void aLookupThatFailsLeavesNoHalfOfAnotherRow() {
        Personnel f;
        const OpenWindow window = f.open<fmzg>();
        f.hr.execute("drop table tbm");
        f.hr.execute("drop table tjob");
        // Two lookups lose their table, but one failure is announced. The boxes still move to 0002
        // as a whole: department and job show the codes 02 and j2 instead of names left from the
        // row before.
        expectFailure("tbm");
        window.clickCell("DataGrid1", 1);
        QCOMPARE(window.texts("txtzgid txtbmname txtzgname txtjobid txtjobcid Txtsexname"),
                 "0002|02|李四|j2|5|女");
    }

    void aNameBoxStoresOnlyTheCodeThatItShows() {
        Personnel f;
        insertRows(f.hr, "jcset", "jcid jcname", {{"a", "嘉奖"}, {"b", "记过"}, {"b2", "大过"}});
        insertRows(f.hr, "jc", "zgid su jcid sdate", {{"0001", "迟到", "b", "2003-5-2"}});
        const OpenWindow window = f.open<Formjc>();
        const struct {
            // The rounds build on each other, with b stored at first. Each key is looked up, so in
            // b2 the b turns into 记过 and the 2 is added to it, giving 记过2, which is no code. 嘉奖 is
            // refused while b is stored but accepted once a is, whose name it is. An empty box
            // clears the code.
            QString typed, refused, stored;
        } cases[]{{"嘉奖", "嘉奖", "b"}, {"b2", "记过2", "b"}, {"a", "", "a"}, {"嘉奖", "", "a"}, {"", "", ""}};
        for (const auto& [typed, refused, stored] : cases) {
            window.click("修改");
            window.type("Textjcname", typed);
            save(window, refused.isEmpty() ? "" : "核定奖惩：“" + refused + "”不是编号，请输入编号或从列表中选择");
            QCOMPARE(f.stored("jc", "jcid"), stored);
        }
    }

    void anEntryTakesNoDepartmentFromTheEmployeeBefore() {
        Personnel f;
        const OpenWindow window = f.open<Fmkqwrite>();
        window.click("Cmdaction0");
        window.keys("0001\n");
        // 王五 brings no department that could overwrite the one of 0001, so the lookup has to empty
        // both boxes itself.
        window.type("Textzgid", "0003\n");
        QCOMPARE(window.texts("Textzgname Textbmname Textbmid"), "王五||");
    }
};

PELNOR_TEST_MAIN(EditorsTest)
#include "editors_test.moc"
