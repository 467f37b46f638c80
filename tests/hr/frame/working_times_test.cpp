/*
 * Drives the shift window Formbanset by keys and clicks, then compares what its boxes show with
 * the rows stored in banstype. Each test builds its own HrFixture and puts in the rows it needs.
 * Expected questions and notices are queued before the click that raises them, in the order in
 * which they appear, so a queue line moved below its click would come too late.
 */
#include "hr/frame/working_times_window.h"
#include "tests/support/hr_fixture.h"

using namespace firm::hr;
using namespace firm::test;

class WorkingTimesTest : public QObject {
    Q_OBJECT

private slots:
    void shiftsAreKeyedInAndChanged() {
        HrFixture f;
        const OpenWindow window = f.open<Formbanset>();
        const QString buttons = "新建 删除 刷新 保存 取消 退出 修改";
        QCOMPARE(window.captions("DG1"), "编号|班别名|上班时|上班分|下班时|下班分|班别类型");
        window.click("新建");
        QCOMPARE(window.enabled(buttons), "保存 退出 修改");
        // Typing starts in Text1, where 新建 leaves the cursor, and each tab moves one stop on. The
        // code 02 alone is enough to bring up the class name 两班制.
        window.keys("8\t30\t17\t30\tA01\t白班\t\t02");
        QCOMPARE(window.texts("Txtbanlname Textbanlid"), "两班制|02");
        expectSaveQuestion(Yes);
        window.click("保存");
        QCOMPARE(window.enabled(buttons), "新建 删除 刷新 取消 退出 修改");

        window.click("新建");
        // A new row keeps the class code of the row before but not its name, so B02 is stored
        // under 02 without anyone typing it.
        QCOMPARE(window.texts("Text1 Txtbanlname Textbanlid"), "||02");
        window.keys("22\t\t6\t\tB02");
        expectSaveQuestion(Yes);
        window.click("保存");
        // Each time is also stored as minutes since midnight: 8:30 is 8*60+30 = 510. Minutes left
        // blank become 0, so 22 gives 1320, and a night shift ends at 360, below its start.
        QCOMPARE(tableText(f.hr, "banstype"),
                 QStringList({"A01|白班|8|30|510|17|30|1050|02", "B02||22|0|1320|6|0|360|02"}));

        // Yes returns to the row that 新建 remembered, and then 保存 stays on.
        window.click("修改");
        window.type("Text6", "夜班");
        expectCancelQuestion(No);
        window.click("取消");
        QCOMPARE(window.texts("Text5 Text6"), "B02|夜班");
        expectCancelQuestion(Yes);
        window.click("取消");
        QCOMPARE(window.text("Text5"), "A01");
        // 保存 is still on after the cancel, so the class picked here belongs to an open edit of
        // A01, and Yes on leaving writes it as 01.
        window.click("Command1");
        OpenWindow("Dialogbanl1").click("OKButton");
        expectClosingQuestion(Yes);
        window.click("退出");
        QCOMPARE(tableText(f.hr, "banstype", "bid banlid"), QStringList({"A01|01", "B02|02"}));
    }

    void aShiftWithoutAClassTakesNoneFromTheRowBefore() {
        HrFixture f;
        insertRows(f.hr, "banstype", "bid banlid", {{"A01", "01"}, {"X", {}}});
        const OpenWindow window = f.open<Formbanset>();
        // The first row shows class 01; this one has a null class, which must clear both boxes.
        window.clickCell("DG1", 1);
        QCOMPARE(window.texts("Txtbanlname Textbanlid"), "|");
    }

    void aTimeIsWholeHoursAndMinutes() {
        HrFixture f;
        const OpenWindow window = f.open<Formbanset>();
        window.click("新建");
        window.keys("8\t30\t17\t30\tA01");
        for (const auto& [box, typed, refusal] : std::vector<std::tuple<QString, QString, QString>>{
                 {"Text1", "8:30", "开始时间 点：“8:30”不是数字"},
                 {"Text1", "24", "开始时间 点：请输入 0 到 23 之间的整数"},
                 {"Text2", "-1", "开始时间 分：请输入 0 到 59 之间的整数"},
                 {"Text3", "17.5", "结束时间 点：请输入 0 到 23 之间的整数"},
                 {"Text4", "60", "结束时间 分：请输入 0 到 59 之间的整数"},
                 {"Text4", "30分", "结束时间 分：“30分”不是数字"}}) {
            // The valid value goes back at the end of each pass, so that only the box under test
            // can cause the refusal. 17.5 is a number but not a whole one, hence the range
            // message; 8:30 is no number at all.
            const QString kept = window.text(box);
            window.type(box, typed);
            window.click("修改");
            expectSaveQuestion(Yes);
            expectNotice(refusal);
            window.click("保存");
            QCOMPARE(window.focus(), box);
            window.type(box, kept);
        }
        // Surrounding spaces are dropped and an empty box counts as 0, giving 23*60+0 = 1380.
        window.type("Text1", " 23 ");
        window.type("Text2", "");
        window.click("修改");
        expectSaveQuestion(Yes);
        window.click("保存");
        QCOMPARE(tableText(f.hr, "banstype", "bid bstarth bstartm bstime bendh bendm bendtime"),
                 QStringList{"A01|23|0|1380|17|30|1050"});
    }

    void aShiftCodeIsOneShifts() {
        HrFixture f;
        insertRows(f.hr, "banstype", "bid bname", {{"A01", "白班"}, {"B01", "中班"}});
        const OpenWindow window = f.open<Formbanset>();
        window.click("新建");
        window.keys("8\t\t17\t\tA01\t早班");
        expectSaveQuestion(Yes);
        expectNotice("“A01”已是“白班”的编号，记录没有保存。");
        window.click("保存");
        QCOMPARE(window.focus(), "Text5");
        // The same refusal must meet an existing row that takes over another's code.
        window.clickCell("DG1", 1);
        window.click("修改");
        window.type("Text5", "A01");
        expectSaveQuestion(Yes);
        expectNotice("“A01”已是“白班”的编号，记录没有保存。");
        window.click("保存");
        QCOMPARE(tableText(f.hr, "banstype", "bid bname"), (QStringList{"A01|白班", "B01|中班"}));
    }

    void aRowWithNothingTypedIsNeverWritten() {
        HrFixture f;
        const OpenWindow window = f.open<Formbanset>();
        window.click("新建");
        expectSaveQuestion(Yes);
        expectNotice("没有输入任何内容，这条记录没有保存。");
        window.click("保存");
        window.click("新建");
        // On leaving, the blank row is dropped without a notice, even though the answer is Yes.
        expectClosingQuestion(Yes);
        window.click("退出");
        QVERIFY(tableText(f.hr, "banstype").isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after it.
PELNOR_TEST_MAIN(WorkingTimesTest)
#include "working_times_test.moc"
