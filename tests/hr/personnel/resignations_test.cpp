/*
 * Tests the resignation window, which moves an employee from tzg to tzglz and deletes their cards
 * from kh, and adds one check of the contract window. A resignation needs a looked-up employee, a
 * valid date and a confirmed question; the helper resign() supplies the confirmation and, where
 * wanted, the failure expected after it. Leavers::state() puts the three tables into one line, so
 * a single comparison shows whether they changed together or not at all.
 */
#include "hr/personnel/contract_window.h"
#include "hr/personnel/resignations_window.h"
#include "tests/hr/personnel/personnel_fixture.h"

using namespace firm;
using namespace firm::hr;
using namespace firm::test;

namespace {

struct Leavers : Personnel {
    // 0001 holds two cards and 0002 one, which shows that a resignation takes every card of its
    // employee and no one else's.
    Leavers() { insertRows(hr, "kh", "zgid lskh", {{"0002", "c0"}, {"0001", "c1"}, {"0001", "c2"}}); }
    QString state() {
        return stored("tzg", "zgid") + " / " + stored("kh", "lskh") + " / " + stored("tzglz", "zgid");
    }
};

// What state() gives before a resignation; nothing follows the last slash because tzglz is empty.
const QString untouched = "0001 0002 0003 / c0 c1 c2 / ";
const QString nobodyFound = "没有查到该员工";

void resign(const OpenWindow& window, const QString& failure = {}) {
    // Both expectations are set before the click, in the order the messages appear: the question
    // is confirmed first, and the failure can only come after it.
    expectQuestion("你确信该员工离职", "员工离职", Yes);
    if (!failure.isEmpty())
        expectFailure(failure);
    window.click("Command1");
}

} // namespace

class ResignationsTest : public QObject {
    Q_OBJECT

private slots:
    void movesTheEmployeeAndTakesTheirCards() {
        Leavers f;
        const OpenWindow window = f.open<Formlz>();
        window.type("Textzgid", "0001\n");
        QCOMPARE(window.texts("Textzgname Textbmname Textbmid"), "张三|生产部|01");
        QCOMPARE(window.focus(), "Textzgid");
        for (const char* wrong : {"2003-2-30", "", "明天"}) {
            window.type("Text1", wrong);
            expectNotice("日期录入有误"); // and no question before it
            window.click("Command1");
        }
        // Slashes are read as well as hyphens; the date is stored as 2003-6-9.
        window.type("Text1", "2003/6/9");
        expectQuestion("你确信该员工离职", "员工离职", No);
        window.click("Command1");
        QCOMPARE(f.state(), untouched);

        resign(window);
        const QString row = "0001|张三|1|2001-3-1|01|2003-6-9|2001-6-1|j1|3|2|1980-1-2|东街1号|1|张父|555|"
                            "320583198001020011|s1|01|2";
        QCOMPARE(f.stored("tzglz"), row);
        QCOMPARE(window.rows("DataGrid1"), QStringList{row});
        QCOMPARE(f.state(), "0002 0003 / c0 / 0001");

        window.type("Textzgid", "0003\n");
        // The date is still in its box from the first resignation. 0003 has no card, which does
        // not stop the move.
        resign(window);
        // The second row is that of 0003: an absent jobcid arrives as empty text, an absent
        // birthday as null.
        QCOMPARE(f.stored("tzglz", "jobcid borth"), "3|1980-1-2 |∅");
        QCOMPARE(f.state(), "0002 / c0 / 0001 0003");
    }

    void actsOnlyOnTheEmployeeWhoWasLookedUp() {
        Leavers f;
        insertRows(f.hr, "tzg", "zgid zgname", {{"0001", "重号"}});
        const OpenWindow window = f.open<Formlz>();
        window.type("Text1", "2003-6-9");
        resign(window, nobodyFound);
        // A lookup lags one key behind the box, so 李四 is shown beside the number 00021. Resigning
        // must compare the two, or 0002 would be dismissed by a mistyped number.
        window.type("Textzgid", "00021"); // the last key looked up 0002
        QCOMPARE(window.text("Textzgname"), "李四");
        resign(window, nobodyFound);
        QCOMPARE(f.stored("tzglz"), "");

        window.type("Textzgid", "0001\n");
        resign(window);
        // The lookup is used up by the first resignation. Without a new one the second press must
        // not fall on 重号, who has the same number.
        resign(window, nobodyFound);
        QCOMPARE(f.stored("tzg", "zgname"), "李四 王五 重号");
        window.keys("\n");
        QCOMPARE(window.text("Textzgname"), "重号");
    }

    void aFailedWriteLeavesTheEmployeeAsBefore() {
        Leavers f;
        const OpenWindow window = f.open<Formlz>();
        window.type("Textzgid", "0001\n");
        window.type("Text1", "2003-6-9");
        // One table after the other refuses, so the move fails at each of its three writes, and
        // what was written before the refusal has to be undone.
        for (const QString table : {"tzglz", "tzg", "kh"}) {
            refuseWrites(f.hr, table);
            resign(window, "数据库");
            allowWrites(f.hr, table);
            QCOMPARE(f.state(), untouched);
            QCOMPARE(listedNumbers(window), "");
        }
        // The failures did not use up the lookup: the same employee can be resigned without
        // entering the number again.
        resign(window);
        QCOMPARE(listedNumbers(window), "0001");
    }

    void searchesAndDeletes() {
        Leavers f;
        insertRows(f.hr, "tzglz", "zgid zgname lzd",
                   {{"0103", "甲", "2003-1-1"}, {"0102", "乙", "2003-1-31"}, {"0101", "丙", "2003-2-1"}});
        const OpenWindow window = f.open<Formlz>();
        // An end date without a start date is refused, and the focus goes to the box that lacks
        // one.
        window.type("Textdate2", "2003-1-31");
        expectNotice("输入条件错误");
        window.click("Command2");
        QCOMPARE(window.focus(), "textdate1");
        window.type("Textzgname", "丙");
        window.click("Command2");
        QCOMPARE(listedNumbers(window), "0101");
        window.type("textdate1", "2003-1-2");
        window.click("Command2");
        // Name and dates add up: 0102 left on the last day of the range, which counts, and 0101 is
        // found by the name 丙 although it left a day later.
        QCOMPARE(listedNumbers(window), "0102 0101");

        // A new resignation shows even though the search would not find it.
        window.type("Textzgid", "0002\n");
        window.type("Text1", "2003-6-9");
        resign(window);
        QCOMPARE(listedNumbers(window), "0102 0101 0002");
        // The list returns to what was searched for; 0002 leaves the display but stays in tzglz.
        window.click("Command4");
        QCOMPARE(listedNumbers(window), "0102 0101");
        expectQuestion("你确信吗？", "删除记录", Yes);
        window.click("Command6");
        // The deletion took 0102, the first row of the list, and nothing else.
        QCOMPARE(f.stored("tzglz", "zgid"), "0103 0101 0002");
    }

    void theContractWindowShowsCodes() {
        Personnel f;
        const OpenWindow window = f.open<Formht>();
        window.type("Textzgid", "0002\n");
        // This window shows the codes of department and position, where the resignation window
        // shows the department's name beside its code.
        QCOMPARE(window.texts("Textzgname Textbmid Textjobid"), "李四|02|j2");
    }
};

PELNOR_TEST_MAIN(ResignationsTest)
#include "resignations_test.moc"
