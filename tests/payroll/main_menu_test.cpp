/*
 * Works the main menu as a user would: arrow keys and options open the windows, and one option
 * closes the menu. It also checks that the menu outlives a window that fails to load, and that the
 * program's own access to hr refuses writing.
 */
#include "payroll/program.h"
#include "tests/support/payroll_fixture.h"

using namespace firm;
using namespace firm::payroll;
using namespace firm::test;

class MainMenuTest : public QObject {
    Q_OBJECT

private slots:
    void arrowsMoveAndEnterOrSpaceOpens() {
        SmallFirm f;
        Program program(f.client);
        const OpenWindow menu("Form1");
        QCOMPARE(menu.title(), "岚禾制造中国有限公司----薪资系统");
        // The names follow the order of the menu, since each Down moves on by one option.
        for (const char* name : {"Form4", "Form5", "Form9", "Form11", "Form3"}) {
            menu.press(Qt::Key_Down);
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
                expectModal(name, [](const OpenWindow& window) {
                    QVERIFY(window.widget()->isMaximized());
                    window.click("exi");
                });
                menu.press(key);
                // The option is unchecked again once its window has closed, which lets Space open
                // it after Return.
                QVERIFY(!menu.control<QRadioButton>(menu.focus())->isChecked());
            }
        }
        menu.click("Option3");
        QVERIFY(!isOpen("Form1"));
    }

    void aWindowThatCannotLoadLeavesTheMenuUsable() {
        PayrollFixture f;
        f.payroll.execute("drop table vupost");
        Program program(f.client);
        const OpenWindow menu("Form1");
        expectFailure("vupost");
        menu.click("Option7");
        QVERIFY(!menu.control<QRadioButton>("Option7")->isChecked());
    }

    void theHrCatalogCannotBeWritten() {
        SmallFirm f;
        QVERIFY_THROWS_EXCEPTION(Failure, f.client.hr.remove(Select("tzg")));
    }
};

PELNOR_TEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
