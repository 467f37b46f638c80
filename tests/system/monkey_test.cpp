// A clerk gone wild: buttons in any order, hostile text in any box, clicks anywhere in a grid, windows closed
// under their dialogs, and a database that fails now and then. A judge watches every move.
// PELNOR_TEST_SEED picks another sequence.

#include "tests/system/judge.h"
#include "tests/system/whole_firm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QRandomGenerator>
#include <QTabBar>

using namespace firm;
using namespace firm::test;

namespace {

const QStringList hostileTexts{
    "",
    " ",
    "0",
    "-1",
    "5",
    "12",
    "13",
    "5.7",
    "1e999",
    "99999999999999999999",
    "-0.0001",
    "nan",
    "0001",
    "0002",
    "01",
    "A1",
    "2003-5-1",
    "2003-5-9",
    "2003/2/30",
    "200305",
    "2003/05",
    "生产部",
    "年月",
    "=",
    "第一季度",
    "' or 1=1 --",
    "\"; drop table tzg; --",
    "?",
    "[zgid]",
    "%1%2",
    "<b>粗</b>",
    "{a,\\}",
    "../../x",
    QString("a") + QChar::Null,
    QString(QChar(0xD800)),
    QString(3000, u'长'),
};

class Monkey {
public:
    // The judge reads the first database; the others are the client's, and fail.
    Monkey(Database& judged, const std::vector<Database*>& unreliable)
        : judge(judged), random_(quint32(qEnvironmentVariableIntValue("PELNOR_TEST_SEED")) + 1) {
        for (Database* database : unreliable)
            database->beforeStatement.add([this] {
                if (outage_ && oneIn(2))
                    throw Failure("断线");
            });
    }

    // Works whatever windows are open besides the menu, for as long as there are any.
    void play(const std::function<QWidgetList()>& windows, int moves) {
        for (int move = 0; move < moves; ++move) {
            const QWidgetList open = windows();
            if (open.isEmpty())
                return;
            QWidget& window = *pick(open);
            if (const KnownEditor* editor = Judge::editorOf(window); editor && oneIn(8))
                changeAndSave(window, *editor);
            else
                touch(window);
        }
    }

    QString tally() const {
        return QString("%1 controls touched, %2 saves judged").arg(controlsTouched).arg(judge.savesSeen);
    }

    Judge judge;
    int controlsTouched = 0;

private:
    template <class T>
    T pick(const QList<T>& choices) {
        return choices[random_.bounded(int(choices.size()))];
    }

    bool oneIn(int times) { return random_.bounded(times) == 0; }

    void step(const QWidget& window, const Handler& action) {
        judge.watch(window.objectName(), [&] {
            const QScopedValueRollback outage(outage_, oneIn(12));
            act(action);
        });
    }

    void answer(QWidget& modal) {
        if (const auto* box = qobject_cast<QMessageBox*>(&modal)) {
            if (box->text().contains("程序内部错误") || box->text().contains("数据库操作失败"))
                judge.findings << box->parentWidget()->objectName() + ": " + box->text();
            QAbstractButton* yes = box->button(Yes);
            told_ = told_ || !yes;
            (yes && confirming_ ? yes : pick(box->buttons()))->click();
        } else if (dynamic_cast<Window*>(&modal)) {
            const QPointer<QWidget> window(&modal);
            play([&] { return window && window->isVisible() ? QWidgetList{window} : QWidgetList(); },
                 modal.parentWidget()->objectName() == "Form1" ? 120 : 8);
        }
    }

    static QWidgetList controlsOf(const QWidget& window) {
        QWidgetList controls = window.findChildren<QWidget*>();
        controls.removeIf([&](const QWidget* control) {
            const bool usable = control->inherits("QAbstractButton") || control->inherits("QLineEdit") ||
                                control->inherits("QTableView") || control->inherits("QTabBar");
            return !usable || !control->isVisible() || !control->isEnabled() ||
                   control->window() != window.window();
        });
        return controls;
    }

    static QAbstractButton* buttonOf(const QWidget& window, const QStringList& captions) {
        for (QWidget* control : controlsOf(window))
            if (auto* button = qobject_cast<QAbstractButton*>(control);
                button && captions.contains(button->text()))
                return button;
        return nullptr;
    }

    void touch(QWidget& window) {
        QWidgetList controls = controlsOf(window);
        if (controls.isEmpty() || oneIn(60))
            return step(window, [&] { window.close(); });
        ++controlsTouched;
        // The grid and 新建 are where a slip costs most, and would be lost among the many boxes.
        if (const KnownEditor* editor = Judge::editorOf(window); editor && oneIn(4)) {
            controls = {Judge::gridOf(window, *editor)};
            if (QAbstractButton* add = buttonOf(window, {"新建", "增加"}))
                controls << add;
        }
        QWidget* control = pick(controls);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // Leaving is rare, or no window would be worked for long.
            if (!QStringList{"返回", "退出", "回上一页"}.contains(button->text()) || oneIn(8))
                step(window, [&] { button->click(); });
        } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            const QPoint tab = tabs->tabRect(random_.bounded(tabs->count())).center();
            step(window, [&] { QTest::mouseClick(tabs, Qt::LeftButton, {}, tab); });
        } else {
            if (auto* grid = qobject_cast<QTableView*>(control))
                clickInto(window, *grid);
            typeInto(window, control, pick(hostileTexts));
            const QList<Qt::Key> keys{Qt::Key_Return, Qt::Key_Return,   Qt::Key_Tab, Qt::Key_Down, Qt::Key_Up,
                                      Qt::Key_Escape, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home};
            if (QWidget* focused = window.focusWidget())
                step(window, [&] { QTest::keyClick(focused, pick(keys)); });
        }
    }

    void clickInto(const QWidget& window, QTableView& grid) {
        QWidget* cells = grid.viewport();
        const int nearTheEdge = cells->height() - 1 - random_.bounded(8);
        const int anywhere = random_.bounded(oneIn(2) ? cells->height() : 60);
        const QPoint at(random_.bounded(cells->width()), oneIn(4) ? nearTheEdge : anywhere);
        const bool onARow = grid.indexAt(at).isValid();
        const Qt::KeyboardModifier held =
            oneIn(6) ? pick<Qt::KeyboardModifier>({Qt::ControlModifier, Qt::ShiftModifier}) : Qt::NoModifier;
        // A hand that slips drags the pointer to another row before it lets go.
        const QPoint slipped(at.x(), random_.bounded(cells->height()));
        const bool slips = oneIn(6);
        step(window, [&] {
            if (slips) {
                QTest::mousePress(cells, Qt::LeftButton, held, at);
                QTest::mouseMove(cells, slipped);
                QTest::mouseRelease(cells, Qt::LeftButton, held, slipped);
            } else {
                QTest::mouseClick(cells, oneIn(8) ? Qt::RightButton : Qt::LeftButton, held, at);
            }
            if (oneIn(6))
                QTest::mouseDClick(cells, Qt::LeftButton, {}, at);
        });
        if (onARow)
            judge.afterClickOnARow(window);
    }

    void typeInto(const QWidget& window, const QPointer<QWidget>& control, const QString& text) {
        step(window, [&] {
            control->setFocus();
            auto* combo = qobject_cast<QComboBox*>(control);
            if (auto* box = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control))
                box->selectAll();
            if (control)
                QTest::sendKeyEvent(QTest::Click, control, Qt::Key_A, text, Qt::NoModifier);
        });
    }

    void changeAndSave(QWidget& window, const KnownEditor& editor) {
        const QString text = QString::number(++freshNumber_);
        Grid* grid = Judge::gridOf(window, editor);
        if (editor.box.isEmpty() && !grid->currentIndex().isValid())
            return;
        if (editor.box.isEmpty())
            step(window, [&] { grid->model()->setData(grid->currentIndex().siblingAtColumn(1), text); });
        else
            typeInto(window, window.findChild<QWidget*>(editor.box), text);

        const bool payroll = buttonOf(window, {"存入"});
        if (QAbstractButton* modify = buttonOf(window, {"修改"}); modify && !payroll)
            step(window, [&] { modify->click(); });
        QAbstractButton* save = buttonOf(window, {"保存", "更新", "存入"});
        if (QAbstractButton* other = buttonOf(window, payroll ? QStringList{"修改"} : QStringList{"返回", "退出"});
            save && other && oneIn(payroll ? 2 : 10))
            save = other;
        if (!save)
            return;
        judge.watchSave(editor, text, [&] {
            const QScopedValueRollback confirming(confirming_, true);
            told_ = false;
            step(window, [&] { save->click(); });
            return told_;
        });
    }

    QRandomGenerator random_;
    int freshNumber_ = 7654000;
    bool outage_ = false;
    bool confirming_ = false;
    bool told_ = false;
    Improviser improviser_{[this](QWidget& modal) { answer(modal); }};
};

QWidgetList windowsBesides(const QString& menu) {
    QWidgetList windows = QApplication::allWidgets();
    windows.removeIf([&](QWidget* widget) {
        return !dynamic_cast<Window*>(widget) || !widget->isVisible() || widget->objectName() == menu;
    });
    std::ranges::sort(windows, {}, &QObject::objectName);
    return windows;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() {
        QTest::addColumn<bool>("filled");
        QTest::newRow("empty tables") << false;
        QTest::newRow("filled tables") << true;
    }

    void hrClientSurvives() {
        QFETCH_GLOBAL(bool, filled);
        WholeFirm f(filled ? WholeFirm::MonthClosed : WholeFirm::Empty);
        const HrDesk desk(f);
        Monkey monkey(f.hr, {&f.client.database});
        for (const QAction* item : desk.menu.widget()->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            if (item->objectName() == "exit")
                continue;
            for (int visit = 0; visit < 2; ++visit) {
                desk.menu.click(item->objectName());
                monkey.play([] { return windowsBesides("MDIFm"); }, 60);
            }
            act([] { std::ranges::for_each(windowsBesides("MDIFm"), &QWidget::close); });
        }
        QCOMPARE(monkey.judge.findings.join(u'\n'), "");
        QVERIFY2(monkey.controlsTouched > 1000 && monkey.judge.savesSeen > 5, qPrintable(monkey.tally()));
    }

    void payrollClientSurvives() {
        QFETCH_GLOBAL(bool, filled);
        WholeFirm f(filled ? WholeFirm::MonthClosed : WholeFirm::Empty);
        PayrollDesk desk(f);
        Monkey monkey(f.payroll, {&desk.client.database, &desk.client.hr});
        for (int visit = 0; visit < 4; ++visit)
            for (const char* option : {"Option1", "Option2", "Option4", "Option5", "Option6", "Option7"})
                desk.menu.click(option);
        QCOMPARE(monkey.judge.findings.join(u'\n'), "");
        // Where nobody is employed, a save names nobody and is refused, but for a few settings.
        const bool savedEnough = !filled || monkey.judge.savesSeen > 5;
        QVERIFY2(monkey.controlsTouched > 500 && savedEnough, qPrintable(monkey.tally()));
    }
};

PELNOR_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
