// A clerk gone wild: buttons in any order, hostile text in any box, clicks anywhere in a grid, windows closed
// under their dialogs, and a database that fails now and then; and a hurried one, who types another row's key or
// a figure with more than a number, and double clicks the save. A judge watches every move.
// PELNOR_TEST_SEED picks another sequence.

#include "hr/canteen/meal_summary_run.h"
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

// Where a hurried clerk types a key that another row has, or one that names nobody. Without a box, the grid's
// column of that caption (the first column if none is given).
struct KeyBox {
    QString window;
    QString box;
    QString table;
    QString column;
    QString caption = {};
    // The number is looked up by the next key pressed in its box, which Enter is.
    bool lookedUpByEnter = false;
};

const std::vector<KeyBox> keyBoxes{
    {"fmzg", "txtzgid", "tzg", "zgid"},
    {"Fmkhmg", "Text4", "kh", "lskh"},
    {"Fmkqcount", "", "kqcount", "zgid", "工号"},
    {"Fmkqcount", "Textzgid", "kqcount", "zgid"},
    {"Formftcount", "Textzgid", "ftcount", "zgid", {}, true},
    {"Fmbm", "", "tbm", "bmid"},
    {"Fmjob", "", "tjob", "jobid"},
    {"Fmstudy", "", "tstudy", "studyid"},
    {"Fmbanl", "", "tbanl", "banlid"},
    {"Fmkbset", "", "kbset", "kqlid"},
    {"Formjcset", "", "jcset", "jcid"},
    {"Formbanset", "Text5", "banstype", "bid"},
    {"Formfttime", "Text1", "fttime", "fttid"},
    {"Formkzset", "", "ftset", "arrid", "卡钟编号"},
    {"Form4", "Text10", "vu5", "num"},
    {"Form4", "Combo1", "vu5", "unit"},
    {"Form5", "Text10", "vu6", "num"},
    {"Form5", "Combo1", "vu6", "unit"},
    {"Form9", "Text2", "vufast", "num"},
    {"Form11", "Text1", "vupost", "num"},
    {"Form3", "Text41", "vu3", "num"},
    {"Form3", "Combo2", "vu7", "num"},
    {"Form3", "Text27", "vubank", "num"},
    {"Form3", "Text30", "vutaiwan", "num"},
};

// Keys that nobody has: too long or too short for the payroll client, unknown, or a department's name cut short.
const QStringList strangers{"12345", "123", "9999", "0200", "1", "冲压"};

// Boxes that take a number, or one of a few answers, but not a key; and what a hurried clerk types there.
const std::vector<std::pair<QString, QString>> figureBoxes{
    {"Fmkqcount", "Textpkq"}, {"Formkh", "Textmcount"}, {"Formxz", "Textxcount"}, {"Form2", "Text19"},
    {"Form2", "Text28"},      {"Form2", "Text30"},      {"Form3", "Combo1"},      {"Formzs", "Textedate"},
};
const QStringList slips{"8:30", "4,000", "1 000", "300元", "-5", "Y", "24", "60", "1980-1-1"};

QWidget* visibleChild(const QWidget& window, const QString& name) {
    for (QWidget* child : window.findChildren<QWidget*>(name))
        if (child->isVisible())
            return child;
    return nullptr;
}

class Monkey {
public:
    // The judge reads the first database; the others are the client's, and fail.
    Monkey(Database& judged, Database& hr, const std::vector<Database*>& unreliable)
        : judge(judged, hr), judged_(judged),
          random_(quint32(qEnvironmentVariableIntValue("PELNOR_TEST_SEED")) + 1) {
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
            else if (editor && oneIn(6))
                slipAndSave(window, *editor);
            else
                touch(window);
        }
    }

    QString tally() const {
        return QString("%1 controls touched, %2 saves judged, %3 of them refused")
            .arg(controlsTouched)
            .arg(judge.savesSeen)
            .arg(judge.savesRefused);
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
        QAbstractButton* save = saveButton(window);
        if (!save)
            return;
        judge.watchSave(editor, text, [&] {
            const QScopedValueRollback confirming(confirming_, true);
            told_ = false;
            press(window, editor, *save);
            return told_;
        });
    }

    // 修改 where the HR editors need it; then the save button, or now and then the one beside it.
    QAbstractButton* saveButton(QWidget& window) {
        const bool payroll = buttonOf(window, {"存入"});
        if (QAbstractButton* modify = buttonOf(window, {"修改"}); modify && !payroll)
            step(window, [&] { modify->click(); });
        QAbstractButton* save = buttonOf(window, {"保存", "更新", "存入"});
        if (QAbstractButton* other = buttonOf(window, payroll ? QStringList{"修改"} : QStringList{"返回", "退出"});
            save && other && oneIn(payroll ? 2 : 10))
            save = other;
        return save;
    }

    // A click, or now and then both clicks of a double click, as the window system delivers them.
    void press(QWidget& window, const KnownEditor& editor, QAbstractButton& button) {
        if (!oneIn(3))
            return step(window, [&] { button.click(); });
        QWidget* top = button.window();
        const QPoint at = button.mapTo(top, QPoint(8, button.height() / 2));
        judge.watchDoubleClick(window, editor, [&] {
            step(window, [&] { QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, at); });
        });
    }

    // A hurried clerk's slip before the save: another row's key, a key that nobody has, or a figure typed with
    // more than a number.
    void slipAndSave(QWidget& window, const KnownEditor& editor) {
        std::vector<const KeyBox*> keys;
        for (const KeyBox& key : keyBoxes)
            if (key.window == window.objectName() &&
                (key.box.isEmpty() ? editor.box.isEmpty() : bool(visibleChild(window, key.box))))
                keys.push_back(&key);
        QStringList figures;
        for (const NumberBox& number : numberBoxes())
            if (number.window == window.objectName() && visibleChild(window, number.box))
                figures << number.box;
        for (const auto& [name, box] : figureBoxes)
            if (name == window.objectName() && visibleChild(window, box))
                figures << box;
        if (keys.empty() && figures.isEmpty())
            return;
        const KeyBox* key = figures.isEmpty() || (!keys.empty() && oneIn(2))
                                ? pick(QList<const KeyBox*>(keys.begin(), keys.end()))
                                : nullptr;
        // From a row just clicked, which leaves no earlier typing in the boxes; figures now and then as they are.
        if (Grid* grid = Judge::gridOf(window, editor); grid->model()->rowCount() > 0 && (key || oneIn(2))) {
            const QRect row =
                grid->visualRect(grid->model()->index(random_.bounded(grid->model()->rowCount()), 0));
            if (grid->viewport()->rect().contains(row.center())) {
                step(window, [&] { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center()); });
                judge.afterClickOnARow(window);
            }
        }
        const QString box = key ? key->box : pick(figures);
        QString typed = pick(slips);
        if (key) {
            QStringList stored = tableText(judged_, key->table, key->column);
            stored.removeAll("∅");
            typed = stored.isEmpty() || oneIn(3) ? pick(strangers) : pick(stored);
            if (oneIn(5))
                typed = oneIn(2) ? " " + typed : typed + " "; // copied with a blank
        }
        // The days to be worked are what the month's summary is made with.
        QAbstractButton* save = box == "Textpkq" ? buttonOf(window, {"开始处理"}) : saveButton(window);
        if (!save)
            return;
        if (QWidget* shown = box.isEmpty() ? nullptr : visibleChild(window, box)) {
            typeInto(window, shown, typed);
            if (const QPointer<QWidget> still(shown); key && key->lookedUpByEnter && still)
                step(window, [&] { QTest::keyClick(still, Qt::Key_Return); });
        } else if (!box.isEmpty() || !typeIntoCell(window, *Judge::gridOf(window, editor), key->caption, typed))
            return;
        const QScopedValueRollback confirming(confirming_, true);
        press(window, editor, *save);
    }

    bool typeIntoCell(QWidget& window, Grid& grid, const QString& caption, const QString& text) {
        int column = 0;
        for (int each = 0; each < grid.model()->columnCount(); ++each)
            if (grid.model()->headerData(each, Qt::Horizontal).toString() == caption)
                column = each;
        if (!grid.currentIndex().isValid())
            return false;
        step(window, [&] { grid.model()->setData(grid.currentIndex().siblingAtColumn(column), text); });
        return true;
    }

    Database& judged_;
    QRandomGenerator random_;
    int freshNumber_ = 7654000;
    bool outage_ = false;
    bool confirming_ = false;
    bool told_ = false;
    Improviser improviser_{[this](QWidget& modal) { answer(modal); }};
};

// Each finding on a line of its own, for a test's message is cut short.
QString listed(const QStringList& findings) {
    for (const QString& finding : findings)
        qWarning().noquote() << QString(finding).replace(QChar::Null, u'␀');
    return QString("the judge's %1 findings are above").arg(findings.size());
}

// A row stored twice before the clerk came, as an older version may have left it. It stays correctable, and the
// judge lets it be.
void storeTwice(Database& database, const QStringList& tables) {
    for (const QString& table : tables)
        database.execute(QString("insert into %1 (%2) select %2 from %1 where %3=(select min(%3) from %1)")
                             .arg(table, database.columnsOf(table).names().join(u','), rowId));
}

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
        if (filled) {
            hr::summariseMeals(f.hr, WholeFirm::may); // a row for each employee and canteen clock
            storeTwice(f.hr, {"tbm", "kh", "kqcount", "ftcount"});
        }
        const HrDesk desk(f);
        Monkey monkey(f.hr, f.hr, {&f.client.database});
        for (const QAction* item : desk.menu.widget()->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            if (item->objectName() == "exit")
                continue;
            for (int visit = 0; visit < 2; ++visit) {
                desk.menu.click(item->objectName());
                monkey.play([] { return windowsBesides("MDIFm"); }, 60);
            }
            act([] { std::ranges::for_each(windowsBesides("MDIFm"), &QWidget::close); });
        }
        QVERIFY2(monkey.judge.findings.isEmpty(), qPrintable(listed(monkey.judge.findings)));
        QVERIFY2(monkey.controlsTouched > 1000 && monkey.judge.savesSeen > 5, qPrintable(monkey.tally()));
    }

    void payrollClientSurvives() {
        QFETCH_GLOBAL(bool, filled);
        WholeFirm f(filled ? WholeFirm::MonthClosed : WholeFirm::Empty);
        if (filled)
            storeTwice(f.payroll, {"vu5", "vu3"});
        PayrollDesk desk(f);
        Monkey monkey(f.payroll, f.hr, {&desk.client.database, &desk.client.hr});
        for (int visit = 0; visit < 4; ++visit)
            for (const char* option : {"Option1", "Option2", "Option4", "Option5", "Option6", "Option7"})
                desk.menu.click(option);
        QVERIFY2(monkey.judge.findings.isEmpty(), qPrintable(listed(monkey.judge.findings)));
        // Where nobody is employed, a save names nobody and is refused, but for a few settings.
        const bool savedEnough = !filled || monkey.judge.savesSeen > 5;
        QVERIFY2(monkey.controlsTouched > 500 && savedEnough, qPrintable(monkey.tally()));
    }
};

PELNOR_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
