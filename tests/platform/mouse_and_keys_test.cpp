// What the grid, the boxes and the windows make of an unsteady hand.

#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "tests/support/clerk.h"
#include "tests/support/installation.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QStyledItemDelegate>

using namespace firm;
using namespace firm::test;

namespace {

struct Desk : Installation, Window {
    Desk() : Window("Desk", "Desk") {
        for (int number = 0; number < 40; ++number)
            hr.insert("tjob", {{"jobid", number}});
        rows.open(Select("tjob"));
        chainByEnter({amount, month});
        setContent({amount, month, button("press", "按", [this] { ++presses; }),
                    button("job", "印",
                           [this] {
                               const BusyCursor busy;
                               ++jobs;
                           }),
                    list});
        show();
    }

    DataControl rows{hr};
    TextBox* amount = numberBox("amount", 6);
    MonthBox* month = new MonthBox(this, "month");
    Grid* list = grid("list", rows, captionedByName({"jobid", "jobname"}));
    int presses = 0;
    int jobs = 0;
};

struct Shifts : Window {
    Shifts(Database& hr, bool editing) : Window("Shifts", "Shifts"), rows(hr) {
        rows.open(Select("banstype"));
        if (editing)
            list->allowEditing();
        setContent({list});
        show();
    }

    DataControl rows;
    Grid* list = grid("list", rows, captionedByName({"bid", "bname", "bstarth"}));
};

void sendMouse(QWidget* target, QEvent::Type type, QPoint at) {
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), changed, held, {});
    QApplication::sendEvent(target, &event);
}

} // namespace

class MouseAndKeysTest : public QObject {
    Q_OBJECT

private slots:
    void theClickedRowIsMarkedAndCurrent() {
        Desk desk;
        const OpenWindow window(&desk);
        QWidget* cells = desk.list->viewport();
        const int rowHeight = desk.list->rowHeight(0);
        desk.list->setFixedHeight(desk.list->height() - cells->height() + 5 * rowHeight + rowHeight / 2);
        const QPoint onTheHalfRow(5, 5 * rowHeight + 2);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease})
            sendMouse(cells, type, onTheHalfRow);
        QCOMPARE(std::pair(window.currentRow("list"), desk.rows.position()), std::pair(5, 5));

        QTest::mouseClick(cells, Qt::LeftButton, Qt::ControlModifier, onTheHalfRow);
        QCOMPARE(window.currentRow("list"), 5);

        // A click on the current row shows it again, over whatever the boxes hold by now.
        int shown = 0;
        desk.rows.moved.add([&] { ++shown; });
        window.clickCell("list", 5, 1);
        QCOMPARE(std::pair(window.currentRow("list"), shown), std::pair(5, 1));
    }

    void theGridPaintsItsCellsAsTheStyleWould() {
        // The grid keeps the layout of each text it paints; the cells must look as the style itself paints them:
        // a text to the left and a number to the right, on the marked row and off it, a text too wide for its
        // column cut short, in a list and in cells open to typing, with the focus framed as after a Tab or not.
        Installation installation;
        const QString tooWide = QString("早班").repeated(30);
        insertRows(installation.hr, "banstype", "bid bname bstarth",
                   {{"A", "早班", 7.5}, {"B", tooWide, 1234567.25}, {"C", "", -2}, {"D", "夜班", {}}});
        for (const bool editing : {false, true})
            for (const bool framed : {false, true}) {
                Shifts shifts(installation.hr, editing);
                OpenWindow(&shifts).clickCell("list", 0, 1);
                shifts.setAttribute(Qt::WA_KeyboardFocusChange, framed);
                QWidget* cells = shifts.list->viewport();
                const QImage painted = cells->grab().toImage();
                QStyledItemDelegate style;
                shifts.list->setItemDelegate(&style);
                QCOMPARE(painted, cells->grab().toImage());
            }
    }

    void aPhraseFromAnInputMethodOpensTheCellAndStaysInIt() {
        // An input method composes in a window of its own and commits at once, or composes in the cell first.
        for (const QStringList& composed : {QStringList{}, QStringList{"z", "zuzh"}}) {
            Desk desk;
            desk.list->allowEditing();
            OpenWindow(&desk).clickCell("list", 1, 1);
            const auto send = [](const QString& preedit, const QString& commit) {
                QInputMethodEvent event(preedit, {});
                event.setCommitString(commit);
                QApplication::sendEvent(QApplication::focusObject(), &event);
            };
            for (const QString& preedit : composed)
                send(preedit, {});
            send({}, "组长");
            QCOMPARE(desk.rows["jobname"].text(), "组长");
        }
    }

    void aBoxShowsAndTakesTheLeadingDigits() {
        Desk desk;
        const OpenWindow window(&desk);
        const auto showsItsStart = [&] {
            desk.amount->grab(); // a line edit scrolls when it is painted
            return desk.amount->cursorPositionAt({3, 5}) == 0;
        };
        window.type("amount", "14.7619047619048\n");
        QVERIFY(showsItsStart());
        window.press(Qt::Key_Backtab);
        QVERIFY(window.focus() == "amount" && showsItsStart());

        QTest::mouseClick(desk.month, Qt::LeftButton, {}, {desk.month->width() - 4, 5});
        window.keys("200305");
        QCOMPARE(window.text("month"), "2003/05");
        QTest::mouseDClick(desk.month, Qt::LeftButton, {}, {desk.month->width() - 4, 5});
        window.keys("200411");
        QCOMPARE(window.text("month"), "2004/11");
    }

    void onePressStaysInItsWindow() {
        Desk desk;
        const OpenWindow window(&desk);
        auto* button = window.control<QPushButton>("press");
        const auto secondHalfOfADoubleClick = [&] {
            sendMouse(button, QEvent::MouseButtonDblClick, {5, 5});
            sendMouse(button, QEvent::MouseButtonRelease, {5, 5});
        };
        expectNotice("完");
        act([&] { showNotice(&desk, "完"); });
        secondHalfOfADoubleClick();
        QCOMPARE(desk.presses, 0);
        window.click("press");
        secondHalfOfADoubleClick();
        QCOMPARE(desk.presses, 2);
        window.doubleClick("press");
        QCOMPARE(desk.presses, 4);
        // A job that kept the cursor busy is not started again by the same double click, only by another press.
        for (const int jobs : {1, 2}) {
            window.doubleClick("job");
            QCOMPARE(desk.jobs, jobs);
        }

        const Improviser holdingEnter([](QWidget& question) {
            QWidget* yes = static_cast<QMessageBox&>(question).defaultButton();
            for (const bool marked : {true, false}) // Qt does not mark every repeat
                for (const auto type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                    QKeyEvent repeat(type, Qt::Key_Return, {}, "\r", marked);
                    repeat.setTimestamp(marked ? 1000 : 1040);
                    QApplication::sendEvent(yes, &repeat);
                }
        });
        bool confirmed = false;
        desk.amount->enterPressed.add([&] { confirmed = askYesNo(&desk, "确定？", "问"); });
        window.type("amount", "\n");
        QVERIFY(!confirmed);
    }
};

PELNOR_TEST_MAIN(MouseAndKeysTest)
#include "mouse_and_keys_test.moc"
