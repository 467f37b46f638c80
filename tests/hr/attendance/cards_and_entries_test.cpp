/*
 * Works the windows Fmkhmg and Fmkqwrite through their controls, as a clerk would, and compares
 * what they show with what they store. Each test makes its own fixture, so no rows pass from one
 * to the next. Questions and notices are announced before the click that raises them, in the order
 * in which they come up. After a refusal the tests look at the focus and the boxes as well as the
 * table, since typed data must survive it.
 */
#include "hr/attendance/clock_cards_window.h"
#include "hr/attendance/manual_entries_window.h"
#include "tests/support/attendance_fixture.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

const QString buttons = "Cmdaction0 Cmdaction1 Cmdaction2 Cmdaction3 Cmdaction4";
// What is enabled while nothing is being typed in: the buttons above without Cmdaction3, which
// saves.
const QString browsing = "Cmdaction0 Cmdaction1 Cmdaction2 Cmdaction4";
const QString cardBoxes = "Text2 Text3 Text4";

// The answer is arranged first, because the question opens during the click and holds it up until
// it is answered.
void save(const OpenWindow& window) {
    expectSaveQuestion(Yes);
    window.click("Cmdaction3");
}

} // namespace

class CardsAndEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void cardsAreAddedChangedFoundAndDeleted() {
        AttendanceFixture f;
        // A card of the holder -1. It makes five stored rows, yet the count below reads 4.
        insertRows(f.hr, "kh", "zgid zgname lskh", {{"-1", "作废", "0000000099"}});
        const OpenWindow window = f.open<Fmkhmg>();
        QCOMPARE(window.texts(cardBoxes + " Textcount"), "0001|张三|0000000001|4");

        window.click("Cmdaction0");
        QCOMPARE(window.enabled(buttons), "Cmdaction3");
        // The second tab skips the name, which the window fills in from the number, as the stored
        // row shows.
        window.keys("0002\t\t12345678");
        save(window);
        QCOMPARE(window.enabled(buttons), browsing);
        QCOMPARE(tableText(f.hr, "kh").last(), "0002|李四|12345678|∅");

        window.clickCell("DG1", 1);
        window.type("Text3", "李小四");
        window.click("cmdexit1");
        save(window);
        window.clickCell("DG1", 0);
        // Ctrl+Y steps to the next row: from row 0 to the one just changed, which shows its new
        // name.
        window.press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window.texts(cardBoxes), "0002|李小四|0000000002");

        // Finds the card by its holder's number and narrows the list to it.
        window.type("Text1", "-1\n\n");
        QCOMPARE(window.rows("DG1"), QStringList{"-1|作废|0000000099|"});
        expectDeleteQuestion(Yes);
        window.click("Cmdaction1");
        QCOMPARE(window.texts(cardBoxes), "||");
        window.click("Cmdaction2");
        // Five cards are left but the count is still 4, because 0002 holds two of them.
        QCOMPARE(window.rows("DG1").size(), 5);
        QCOMPARE(window.text("Textcount"), "4");
    }

    void aCardIsHeldByOneEmployee() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkhmg>();
        window.clickCell("DG1", 1);
        // Gives the second employee the card of the first. The refusal names the present holder.
        window.type("Text4", "0000000001");
        window.click("cmdexit1");
        expectSaveQuestion(Yes);
        expectNotice("“0000000001”已是 0001 张三 的卡号，记录没有保存。");
        window.click("Cmdaction3");
        QCOMPARE(window.focus(), "Text4");
        expectSaveQuestion(No); // the refused card is given up for the next
        window.click("Cmdaction0");
        window.keys("0002\t\t0000000003");
        expectSaveQuestion(Yes);
        expectNotice("“0000000003”已是 0003 王五 的卡号，记录没有保存。");
        window.click("Cmdaction3");
        // Neither the changed card nor the new one was stored.
        QCOMPARE(tableText(f.hr, "kh", "zgid lskh"),
                 (QStringList{"0002|0000000002", "0001|0000000001", "0003|0000000003", "0004|0000000004"}));
    }

    // Else the clock's punches of the card would go to nobody.
    void aCardIsSomeonesAndAsTheClockWritesIt() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkhmg>();
        window.click("Cmdaction0");
        window.keys("0098\t\t0008800003");
        // No employee has the number 0098, so the name stays empty; the refusal comes only on
        // saving.
        QCOMPARE(window.text("Text3"), "");
        expectSaveQuestion(Yes);
        expectNotice("  无此员工编号  ");
        window.click("Cmdaction3");
        QCOMPARE(window.focus(), "Text2");

        const std::pair<QString, QString> typed[]{
            {"Text4", " 0008800003"}, {"Text4", "0008800003 "}, {"Text4", " 0008800003 "},
            {"Text2", "0002 "},       {"Text2", " -1"},
        };
        window.type("Text2", "0002");
        for (const auto& [box, text] : typed) {
            // Each round puts the old text back, so that a single box is wrong at a time and the
            // refusal can be pinned to it.
            const QString before = window.text(box);
            window.type(box, text);
            window.click("cmdexit1");
            expectSaveQuestion(Yes);
            expectNotice((box == "Text2" ? "工号：“" : "卡号：“") + text + "”前后有空格，记录没有保存。");
            window.click("Cmdaction3");
            QCOMPARE(window.focus(), box);
            window.type(box, before);
        }
        // Eleven characters, one more than a card number may have.
        window.type("Text4", "00088000031");
        window.click("cmdexit1");
        expectSaveQuestion(Yes);
        expectNotice("卡号：不能超过十个字符，记录没有保存。");
        window.click("Cmdaction3");
        window.type("Text4", "0008800003");
        // Still the four cards of the fixture: no refused attempt has left a row.
        QCOMPARE(tableText(f.hr, "kh").size(), 4);

        // The void holder is nobody, and holds the cards that are no one's.
        window.type("Text2", "-1");
        window.click("cmdexit1");
        save(window);
        window.clickCell("DG1", 0);
        // Here the button comes before the typing, above it came after; both ways lead to a saved
        // change.
        window.click("cmdexit1");
        window.type("Text2", "-1");
        save(window);
        // Both cards of -1 are stored without a name, including the one that had belonged to 0001.
        // Several cards may thus share this holder. The changed row keeps its place and the new
        // one comes last.
        QCOMPARE(tableText(f.hr, "kh", "zgid zgname lskh"),
                 (QStringList{"0002|李四|0000000002", "-1||0000000001", "0003|王五|0000000003",
                              "0004|赵六|0000000004", "-1||0008800003"}));
    }

    void anEntryGivesOneRowPerWeekday() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkqwrite>();
        // The lines are number, first day, last day, category, start hour and minute, end hour and
        // minute, and hours. 2003-6-6 is a Friday and 2003-6-9 a Monday, so the weekend between
        // them gives no rows.
        enterAttendance(window, "0001\n2003-6-6\n2003-6-9\n\n18\n30\n20\n\n1.5");
        // The times are stored as typed and as minutes of the day: 18 * 60 + 30 = 1110. The empty
        // category became A1 and the empty minute 0. The last column is the weekday, 5 and then 1.
        QCOMPARE(tableText(f.hr, "kqwrite"),
                 (QStringList{"0001|张三|01|2003-6-6|18|30|1110|20|0|1200|1.5|A1||5",
                              "0001|张三|01|2003-6-9|18|30|1110|20|0|1200|1.5|A1||1"}));
        // A saved entry empties the boxes for the next one.
        QCOMPARE(window.texts("Textzgid Textctime"), "|");

        // After each refusal 增加 asks, and No gives the refused entry up for the next.
        bool refused = false;
        // The first day is 2003-6-7, a Saturday. Ending on the 8th leaves no weekday, ending on
        // the 6th is backwards, and the last two have a start minute that is no whole number.
        for (const auto& [lastDay, startMinute, reason] : std::vector<std::tuple<QString, QString, QString>>{
                 {"2003-6-8", "", "星期六和星期日不能登记，没有保存任何记录。"},
                 {"2003-6-6", "", "结束日期早于开始日期，没有保存任何记录。"},
                 {"2003-6-9", "30.5", "开始时间 分：请输入 0 到 59 之间的整数"},
                 {"2003-6-9", "8:30", "开始时间 分：“8:30”不是数字"}}) {
            // True from the second round on, since the first has no refused entry to give up.
            if (std::exchange(refused, true))
                expectSaveQuestion(No);
            window.click("Cmdaction0");
            window.keys("0001\n2003-6-7\n" + lastDay + "\n\n8\n" + startMinute + "\n17\n\n8");
            expectSaveQuestion(Yes);
            expectNotice(reason);
            window.click("Cmdaction3");
            // The hours typed are still there, and the buttons are back to those for browsing.
            QCOMPARE(window.text("Textctime") + window.enabled(buttons), "8" + browsing);
        }

        expectSaveQuestion(No);
        window.click("Cmdaction0");
        // A new entry starts with a category and with both minutes at 0.
        QCOMPARE(window.texts("Textdatee textkqlname Text2 Text4"), "|平时加班|0|0");
        // With no last day the entry is for one day, here a Friday.
        window.keys("0002\n2003-5-30\n\n\n8\n\n12\n\n4");
        // Opens the list of categories, whose fifth row is then taken over in place of the
        // default.
        window.click("Command3");
        const OpenWindow categories("Dialogkqb");
        categories.clickCell("DataGrid1", 4);
        categories.click("OKButton");
        save(window);
        QCOMPARE(window.texts("Textzgid Textbmname textkqlname"), "0002|仓库|病假");
        // Skips the two rows of the first entry.
        QCOMPARE(tableText(f.hr, "kqwrite").mid(2),
                 QStringList{"0002|李四|02|2003-5-30|8|0|480|12|0|720|4|B2||5"});

        // The list starts with this month; a query reaches further back.
        window.click("Cmdaction2");
        // The entry of 2003-5-30 is stored but lies before this month.
        QCOMPARE(window.rows("DG1").size(), 2);
        window.type("Textdate1", "2003-5-1");
        expectNotice("日期输入不对");
        window.click("Command1");
        window.type("Textdate2", "2003-6-30");
        window.type("Textzgid", "0002"); // over 0001, which the first key looks up
        QCOMPARE(window.text("Textzgid") + window.focus(), "0002Textzgid");
        // Leaving the box looks up the number, just as Enter does.
        window.keys("\t");
        QCOMPARE(window.text("Textzgname") + window.focus(), "李四Textdates");
        window.click("Command1");
        // The list leaves out the minutes of the day, 480 and 720, that the table holds.
        QCOMPARE(window.rows("DG1"), QStringList{"0002|李四|02|2003-5-30|8|0|12|0|4|B2||5"});
    }

    void aChangedEntryKeepsItsOwnDepartmentAndCategory() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkqwrite>();
        enterAttendance(window, "0001\n2003-6-2\n\nB1\n8\n\n12\n\n4");
        // Saved last, so that a department or category left over from it would show up as 02 or C1
        // in the rows of 0001.
        enterAttendance(window, "0002\n2003-6-2\n\nC1\n8\n\n17\n\n8");
        window.clickCell("DG1", 0);
        window.click("Cmdaction5");
        // The entry now covers two days: its own row is changed and the added day gets a new one.
        window.type("Textdatee", "2003-6-3");
        window.type("Textctime", "2");
        // Yes saves the change before the window closes.
        expectClosingQuestion(Yes);
        window.click("Command2");
        QCOMPARE(tableText(f.hr, "kqwrite", "zgid bmid wdate kqlid ctime"),
                 (QStringList{"0001|01|2003-6-2|B1|2", "0002|02|2003-6-2|C1|8", "0001|01|2003-6-3|B1|2"}));
    }

    void aNumberIsStoredOnlyWithItsOwnEmployee() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkqwrite>();
        window.click("Cmdaction0");
        window.keys("0001\n");
        // Each key looks up the number before it; the last one, then, nobody.
        window.type("Textzgid", "0003");
        QCOMPARE(window.texts("Textzgid Textzgname Textbmname"), "0003||");
        window.type("Textdates", "2003-6-2\n\n\n8\n\n17\n\n8");
        // The first case leaves 0003 as typed, without Enter; the second looks up a number that no
        // employee has.
        const std::pair<QString, QString> cases[]{{"", "工号：请按回车键调出这名员工，记录没有保存。"},
                                                  {"9999\n", "  无此员工编号  "}};
        for (const auto& [number, refusal] : cases) {
            if (!number.isEmpty())
                window.type("Textzgid", number);
            QCOMPARE(window.texts("Textzgname Textbmname"), "|");
            window.click("Cmdaction5");
            expectSaveQuestion(Yes);
            expectNotice(refusal);
            window.click("Cmdaction3");
            // The focus is back on the number and the hours are kept, so that just the number
            // needs typing again.
            QCOMPARE(window.focus() + window.text("Textctime"), "Textzgid8");
        }
        // The lookup finds it, but the number is stored as the employee file has it.
        window.type("Textzgid", "0003 \n");
        window.click("Cmdaction5");
        expectSaveQuestion(Yes);
        expectNotice("工号：“0003 ”前后有空格，记录没有保存。");
        window.click("Cmdaction3");
        window.type("Textzgid", "0003\n");
        window.click("Cmdaction5");
        save(window);
        // One row, from the last attempt; the three refused ones stored nothing.
        QCOMPARE(tableText(f.hr, "kqwrite", "zgid zgname bmid wdate ctime"),
                 QStringList{"0003|王五|01|2003-6-2|8"});
    }

    void correctingOneDayTouchesNoOther() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkqwrite>();
        enterAttendance(window, "0001\n2003-6-2\n2003-6-4\nB1\n8\n\n17\n\n8");
        QCOMPARE(window.currentRow("DG1"), -1); // as the emptied boxes show
        // The three rows differ only in date and weekday, so a change matched by employee or times
        // would reach the other two as well.
        window.clickCell("DG1", 1);
        window.click("Cmdaction5");
        window.type("Textctime", "4");
        save(window);
        QCOMPARE(tableText(f.hr, "kqwrite", "wweek ctime"), (QStringList{"1|8", "2|4", "3|8"}));
    }

    void anEntryOutlastsAQueryThatFindsNothing() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkqwrite>();
        window.click("Cmdaction0");
        window.keys("0001\n");
        window.type("Textdate1", "2003-6-1");
        window.type("Textdate2", "2003-6-30");
        // Nothing is stored yet, so the list comes back empty while the new entry is half typed.
        // The employee looked up before must still be saved with it.
        window.click("Command1");
        window.type("Textdates", "2003-6-2\n\n\n18\n\n20\n\n2");
        save(window);
        QCOMPARE(tableText(f.hr, "kqwrite", "zgid bmid wdate kqlid ctime"), QStringList{"0001|01|2003-6-2|A1|2"});
    }

    // Over midnight where the end is earlier than the start.
    void anEntryHasNoMoreHoursThanItsTimesAllow() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkqwrite>();
        // 20:00 to 2:00 is 1440 - 1200 + 120 = 360 minutes, hence at most 6 hours. The three spans
        // share a day but do not overlap, or the later ones would be refused for that instead.
        for (const auto& [times, tooMany, enough, refusal] :
             std::vector<std::tuple<QString, QString, QString, QString>>{
                 {"17\n\n19\n", "3", "2", "共：17:00 到 19:00 只有 2 小时，记录没有保存。"},
                 {"20\n\n2\n", "7", "6", "共：20:00 到 2:00 只有 6 小时，记录没有保存。"},
                 {"8\n30\n9\n", "0.75", "0.5", "共：8:30 到 9:00 只有 0.5 小时，记录没有保存。"}}) {
            window.click("Cmdaction0");
            window.keys("0001\n2003-6-2\n\n\n" + times + "\n" + tooMany);
            expectSaveQuestion(Yes);
            expectNotice(refusal);
            window.click("Cmdaction3");
            QCOMPARE(window.focus(), "Textctime");
            // The refused entry is corrected in place, and exactly the hours that the times allow
            // are accepted.
            window.type("Textctime", enough);
            window.click("Cmdaction5");
            save(window);
        }
        QCOMPARE(tableText(f.hr, "kqwrite", "stime etime ctime"),
                 (QStringList{"1020|1140|2", "1200|120|6", "510|540|0.5"}));
    }

    // An entry over midnight ends on the next day.
    void anEntrySharesNoMinuteWithAnotherOfItsEmployee() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkqwrite>();
        enterAttendance(window, "0001\n2003-6-2\n2003-6-4\nB1\n8\n\n17\n\n8");
        enterAttendance(window, "0001\n2003-6-5\n\n\n20\n\n2\n\n6");
        // The same hours on the same day as 0001, but another employee, so they do not clash.
        enterAttendance(window, "0002\n2003-6-4\n\nB1\n8\n\n17\n\n8");
        const QStringList stored = tableText(f.hr, "kqwrite");
        const QString leave = "0001 张三 在 2003-6-4 已有 8:00 到 17:00 的 B1 登记，时间与之重叠，记录没有保存。";
        const QString night = "0001 张三 在 2003-6-5 已有 20:00 到 2:00 的 A1 登记，时间与之重叠，记录没有保存。";
        // The second case shares just 16:30 to 17:00. The third clashes on both its days and is
        // told of the earlier. The fourth is free on the 5th but meets the end of that night on
        // the 6th, and the message gives the day on which the stored entry began.
        for (const auto& [typed, refusal] : std::vector<std::pair<QString, QString>>{
                 {"0001\n2003-6-4\n\nB1\n8\n\n17\n\n8", leave},
                 {"0001\n2003-6-4\n\n\n16\n30\n18\n\n1.5", leave},
                 {"0001\n2003-6-3\n2003-6-4\n\n7\n\n9\n\n1",
                  "0001 张三 在 2003-6-3 已有 8:00 到 17:00 的 B1 登记，时间与之重叠，记录没有保存。"},
                 {"0001\n2003-6-5\n2003-6-6\n\n1\n\n3\n\n2", night},
                 {"0001\n2003-6-5\n\n\n23\n\n1\n\n2", night}}) {
            window.click("Cmdaction0");
            window.keys(typed);
            expectSaveQuestion(Yes);
            expectNotice(refusal);
            window.click("Cmdaction3");
            QCOMPARE(window.focus(), "Textdates");
            // Gives up the refused entry, so that the next round starts afresh.
            expectCancelQuestion(Yes);
            window.click("Cmdaction4");
        }
        QCOMPARE(tableText(f.hr, "kqwrite"), stored);

        // One that ends as the other begins shares no minute, and a corrected entry is not held against itself.
        enterAttendance(window, "0001\n2003-6-4\n\n\n17\n\n20\n\n3");
        enterAttendance(window, "0001\n2003-6-6\n\n\n2\n\n4\n\n2");
        window.clickCell("DG1", 0);
        window.click("Cmdaction5");
        window.type("Textctime", "4");
        save(window);
        QCOMPARE(tableText(f.hr, "kqwrite", "zgid wdate stime etime ctime"),
                 (QStringList{"0001|2003-6-2|480|1020|4", "0001|2003-6-3|480|1020|8", "0001|2003-6-4|480|1020|8",
                              "0001|2003-6-5|1200|120|6", "0002|2003-6-4|480|1020|8", "0001|2003-6-4|1020|1200|3",
                              "0001|2003-6-6|120|240|2"}));
    }

    void aRefusedEntryWritesNothingAndStaysOnShow() {
        AttendanceFixture f;
        const OpenWindow window = f.open<Fmkqwrite>();
        window.click("Cmdaction0");
        window.keys("0001\n2003-6-2");
        // No save question comes first here or for the next notice: the dates are checked before
        // it is asked.
        expectNotice("日期错误");
        window.click("Cmdaction3");
        // Typed without choosing a box, so the focus must be back on the first date, with its text
        // ready to be replaced.
        window.keys("2003-6-2\n2030-6-4");
        expectNotice("日期范围不能超过一年");
        window.click("Cmdaction3");
        // Leaves out the hours, which the check for empty boxes then finds after the save
        // question.
        window.keys("2003-6-2\n2003-6-4\n\n8\n\n17");

        expectSaveQuestion(Yes);
        expectNotice("有为空的项目", "请输入完整的数据");
        window.click("Cmdaction3");
        QCOMPARE(window.focus() + window.enabled(buttons), "Textzgid" + browsing);

        window.type("Textctime", "八");
        window.click("Cmdaction5");
        expectSaveQuestion(Yes);
        // Unlike the refusals around it, this one is shown as a failure.
        expectFailure("不是数字");
        window.click("Cmdaction3");
        // Goes to the hours without a click, because the failure has left the focus there.
        window.keys("8");
        window.type("textkqlname", "事假"); // a name, which stands for no code
        window.click("Cmdaction5");
        expectSaveQuestion(Yes);
        expectNotice("考勤类别：“事假”不是编号，请输入编号或从列表中选择");
        window.click("Cmdaction3");
        window.type("textkqlname", "B2");
        window.type("Text4", " "); // blanks are no minute, and no 0 either
        window.click("Cmdaction5");
        expectSaveQuestion(Yes);
        expectNotice("有为空的项目", "请输入完整的数据");
        window.click("Cmdaction3");
        window.type("Text4", "0");

        // The third row clashes, after two have been written.
        insertRows(f.hr, "kqwrite", "wdate", {{"2003-6-4"}});
        // Allows each date once, so the rows for the 2nd and 3rd go in and the one for the 4th
        // fails.
        f.hr.execute("create unique index one_a_day on kqwrite (wdate)");
        window.click("Cmdaction5");
        expectSaveQuestion(Yes);
        expectFailure("数据库操作失败");
        window.click("Cmdaction3");
        // Just the row put in by hand is there to remove, which shows that the two written before
        // the clash were taken back.
        QCOMPARE(f.hr.remove(Select("kqwrite")), 1);
        // The entry is still on show and saves without retyping. The index stays, but its three
        // days no longer clash.
        save(window);
        QCOMPARE(tableText(f.hr, "kqwrite", "wweek kqlid ctime"), (QStringList{"1|B2|8", "2|B2|8", "3|B2|8"}));
    }
};

PELNOR_TEST_MAIN(CardsAndEntriesTest)
#include "cards_and_entries_test.moc"
