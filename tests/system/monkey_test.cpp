// A clerk gone wild: buttons in any order, hostile text in any box, windows closed under their dialogs.
// PELNOR_TEST_SEED picks another sequence.

#include "tests/system/whole_firm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QRandomGenerator>
#include <QTabBar>
#include <QToolButton>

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
    Monkey() : random_(quint32(qEnvironmentVariableIntValue("PELNOR_TEST_SEED")) + 1) {}

    // Works whatever windows are open besides the menu, for as long as there are any.
    void play(const std::function<QWidgetList()>& windows, int moves) {
        for (int move = 0; move < moves; ++move) {
            const QWidgetList open = windows();
            if (open.isEmpty())
                return;
            act([&] { touch(*pick(open)); });
        }
    }

    QStringList internalErrors;
    int controlsTouched = 0;

private:
    template <class T>
    T pick(const QList<T>& choices) {
        return choices[random_.bounded(int(choices.size()))];
    }

    void answer(QWidget& modal) {
        if (const auto* box = qobject_cast<QMessageBox*>(&modal)) {
            if (box->text().contains("程序内部错误") || box->text().contains("数据库操作失败"))
                internalErrors << box->parentWidget()->objectName() + ": " + box->text();
            pick(box->buttons())->click();
        } else if (dynamic_cast<Window*>(&modal)) {
            const QPointer<QWidget> window(&modal);
            play([&] { return window && window->isVisible() ? QWidgetList{window} : QWidgetList(); },
                 modal.parentWidget()->objectName() == "Form1" ? 120 : 8);
        }
    }

    void touch(QWidget& window) {
        QWidgetList controls = window.findChildren<QWidget*>();
        controls.removeIf([&](const QWidget* control) {
            const bool usable = control->inherits("QAbstractButton") || control->inherits("QLineEdit") ||
                                control->inherits("QTableView") || control->inherits("QTabBar");
            return !usable || !control->isVisible() || !control->isEnabled() ||
                   control->window() != window.window();
        });
        if (controls.isEmpty() || random_.bounded(60) == 0) {
            window.close();
            return;
        }
        ++controlsTouched;
        const QPointer<QWidget> control = pick(controls);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // Leaving is rare, or no window would be worked for long.
            if (!QStringList{"返回", "退出", "回上一页"}.contains(button->text()) || random_.bounded(8) == 0)
                button->click();
        } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(random_.bounded(tabs->count())).center());
        } else {
            typeInto(control);
        }
    }

    void typeInto(const QPointer<QWidget>& control) {
        const QPointer<QWidget> window = control->window();
        control->setFocus();
        if (auto* box = qobject_cast<QLineEdit*>(control))
            box->selectAll();
        else
            QTest::mouseClick(static_cast<QTableView*>(control.data())->viewport(), Qt::LeftButton, {},
                              {random_.bounded(300), random_.bounded(100)});
        if (control)
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_A, pick(hostileTexts), Qt::NoModifier);
        const QList<Qt::Key> keys{Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab,
                                  Qt::Key_Down,   Qt::Key_Up,     Qt::Key_Escape};
        if (window && window->isVisible() && window->focusWidget())
            QTest::keyClick(window->focusWidget(), pick(keys));
    }

    QRandomGenerator random_;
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
        Monkey monkey;
        for (const QAction* item : desk.menu.widget()->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            if (item->objectName() == "exit")
                continue;
            for (int visit = 0; visit < 2; ++visit) {
                desk.menu.click(item->objectName());
                monkey.play([] { return windowsBesides("MDIFm"); }, 60);
            }
            act([] { std::ranges::for_each(windowsBesides("MDIFm"), &QWidget::close); });
        }
        QCOMPARE(monkey.internalErrors, QStringList());
        QVERIFY(monkey.controlsTouched > 1000);
    }

    void payrollClientSurvives() {
        QFETCH_GLOBAL(bool, filled);
        WholeFirm f(filled ? WholeFirm::MonthClosed : WholeFirm::Empty);
        const PayrollDesk desk(f);
        Monkey monkey;
        for (int visit = 0; visit < 3; ++visit)
            for (const char* option : {"Option1", "Option2", "Option4", "Option5", "Option6", "Option7"})
                desk.menu.click(option);
        QCOMPARE(monkey.internalErrors, QStringList());
        QVERIFY(monkey.controlsTouched > 500);
    }
};

PELNOR_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
