/*
 * Drives windows with simulated mouse and key events and answers the modal windows that come up
 * meanwhile. Tests first queue expectations; an OpenWindow method then runs its input through
 * work() and act(). While act() runs, an event filter notices each modal window being shown and
 * hands it to meet(), which compares it with the front of the queue and responds. Whatever does
 * not fit is collected as a surprise, and act() throws once the action is over if there were
 * surprises or if expectations are left. The queue, the surprises and the improviser are shared by
 * the whole process, so expectations must be queued before the action that needs them.
 */
#include "tests/support/clerk.h"

#include "platform/ui/window.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <deque>

namespace firm::test {
namespace {

// The description is used only to report a window that never came; matches decides by the window
// itself.
struct Expectation {
    QString description;
    std::function<bool(const QWidget&)> matches;
    std::function<void(QWidget&)> respond;
};

// Only the front is ever compared. With A and B queued, a B that comes first is a surprise and
// uses up neither of them.
std::deque<Expectation> expected;
QStringList surprises;
std::function<void(QWidget&)> improvise;

// The reason is logged before the throw because meet() may catch the exception and hold it back
// until the action has ended.
[[noreturn]] void fail(const QString& reason) {
    qWarning().noquote() << reason;
    throw std::runtime_error(reason.toStdString());
}

QString describe(const QWidget& window) {
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    return box ? "message “" + box->text() + "” titled “" + box->windowTitle() + "”"
               : "window " + window.objectName();
}

// Runs inside the event loop of the modal window. Exceptions end here as surprises, since they
// must not pass through Qt's event handling.
void meet(QWidget& window) {
    std::function<void(QWidget&)> respond = improvise;
    if (!expected.empty() && expected.front().matches(window)) {
        respond = expected.front().respond;
        expected.pop_front();
    }
    try {
        if (respond)
            respond(window);
        else
            surprises << "unexpected " + describe(window);
    } catch (const std::exception& error) {
        surprises << error.what();
    }
    // A window left open would keep its exec() from returning, and the test would hang.
    if (window.isVisible())
        window.close();
}

// Sees the events of the whole application while act() has it installed.
class ModalWatch : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* window =
            event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QWidget*>(object) : nullptr;
        // The Show event arrives before the window's own event loop runs, so the answer waits for
        // a zero timer, which fires in that loop. With the window as its context, the timer call
        // is dropped if the window is destroyed first.
        if (window && window->isWindow() && window->isModal())
            QTimer::singleShot(0, window, [window] { meet(*window); });
        return false;
    }
};

// The set of buttons must be exactly this one, and fits checks the rest; text serves only the
// report. The answer must be among the buttons, as button() gives null for any other.
void expectMessage(const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton answer,
                   const std::function<bool(const QMessageBox&)>& fits) {
    expected.push_back(
        {"message “" + text + "”",
         [=](const QWidget& window) {
             const auto* box = qobject_cast<const QMessageBox*>(&window);
             return box && box->standardButtons() == buttons && fits(*box);
         },
         [=](QWidget& box) { QTest::mouseClick(static_cast<QMessageBox&>(box).button(answer), Qt::LeftButton); }});
}

// The offscreen platform remarks on every window that it cannot raise or resize it.
void hidePlatformRemarks() {
    // Being static, the handler is installed by the first call alone, and testLog keeps the one it
    // replaces, which still gets every other message.
    static const QtMessageHandler testLog =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith("This plugin does not support"))
                testLog(type, context, message);
        });
}

void settle() {
    QApplication::processEvents();
    // processEvents() leaves deferred deletions alone, so they are sent explicitly; the second
    // round handles the events they cause.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// A Window embedded in the main window's MDI area is no top-level widget, hence the second test.
// Gives null if nothing visible has the name.
QWidget* findWindow(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name && widget->isVisible() &&
            (widget->isWindow() || dynamic_cast<Window*>(widget)))
            return widget;
    return nullptr;
}

// The file is named after the window and the test function, so a later picture from the same test
// replaces the earlier one.
void takeScreenshot(QWidget& window) {
    const QString folder = qEnvironmentVariable("PELNOR_TEST_SCREENSHOTS");
    if (!folder.isEmpty() && window.isVisible() && QDir().mkpath(folder))
        window.window()->grab().save(folder + u'/' + window.objectName() + u'-' + QTest::currentTestFunction() +
                                     ".png");
}

void requireUsable(const QWidget& control, const QString& name) {
    if (!control.isVisible() || !control.isEnabled())
        fail(name + " is hidden or disabled");
}

// A toolbar's key is pressed on its button.
QWidget* pressedOn(QObject* control, const QString& name) {
    if (auto* action = qobject_cast<QAction*>(control))
        if (const auto* toolbar = qobject_cast<QToolBar*>(action->parent()))
            return toolbar->widgetForAction(action);
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        fail(name + " cannot be pressed");
    return widget;
}

} // namespace

void expectNotice(const QString& text, const QString& title) {
    // An empty title stands for the program's own, which is looked up when the box appears, not
    // when it is expected.
    expectMessage(text, QMessageBox::Ok, QMessageBox::Ok, [=](const QMessageBox& box) {
        return box.text() == text && box.windowTitle() == (title.isEmpty() ? messageStyle().title : title) &&
               box.icon() == messageStyle().noticeIcon;
    });
}

void expectQuestion(const QString& text, const QString& title, QMessageBox::StandardButton answer,
                    QMessageBox::StandardButton preset) {
    expectMessage(text, Yes | No, answer, [=](const QMessageBox& box) {
        return box.text() == text && box.windowTitle() == title && box.icon() == QMessageBox::NoIcon &&
               box.defaultButton() == box.button(preset);
    });
}

void expectNoCurrentRow() {
    expectNotice("列表中没有选定的记录，这次没有保存任何内容。");
}

// Leaves title and icon unchecked.
void expectFailure(const QString& partOfText) {
    expectMessage(partOfText, QMessageBox::Ok, QMessageBox::Ok,
                  [=](const QMessageBox& box) { return box.text().contains(partOfText); });
}

void expectModal(const QString& name, std::function<void(OpenWindow)> steps) {
    expected.push_back({"window " + name, [=](const QWidget& window) { return window.objectName() == name; },
                        [steps = std::move(steps)](QWidget& window) {
                            // What is expected after this window is no business of the steps inside it.
                            auto later = std::exchange(expected, {});
                            // Each click inside the steps is an act() of its own, which reports
                            // whatever is left in the queue as missing and then clears it. The
                            // later expectations are therefore set aside, and the guard puts them
                            // back even if a step throws.
                            const auto restore = qScopeGuard([&] { expected = std::move(later); });
                            steps(OpenWindow(&window));
                        }});
}

// There is one place for a responder, so a second Improviser replaces the first, and the end of
// either leaves none. A matching expectation still goes before it.
Improviser::Improviser(std::function<void(QWidget&)> respond) {
    improvise = std::move(respond);
}

Improviser::~Improviser() {
    improvise = nullptr;
}

// Calls nest when the steps of a modal window click something.
void act(const Handler& action) {
    hidePlatformRemarks();
    ModalWatch watch;
    static int depth = 0;
    // Only the outermost call installs its filter; with two, each modal window would be met twice.
    // The filter goes when watch is destroyed.
    if (depth == 0)
        QApplication::instance()->installEventFilter(&watch);
    const QScopedValueRollback nested(depth, depth + 1);
    // Expectations do not outlive the call, even if the action throws.
    const auto forget = qScopeGuard([] { expected.clear(); });
    action();
    // Messages that come from posted events must appear before the queue is checked for missing
    // ones.
    settle();
    for (const Expectation& missed : expected)
        surprises << "missing " + missed.description;
    if (!surprises.isEmpty())
        fail(std::exchange(surprises, {}).join("; "));
}

bool isOpen(const QString& windowName) {
    return findWindow(windowName) != nullptr;
}

OpenWindow::OpenWindow(const QString& name) : OpenWindow(findWindow(name)) {}

OpenWindow::OpenWindow(QWidget* window) : window_(window) {
    // widget() fails on null, so a name that findWindow() did not find ends here as "the window is
    // not open". A window that needs 1400×600 fails for its width alone.
    const QSize needed = widget()->minimumSizeHint();
    if (needed.width() > 1350 || needed.height() > 700)
        fail(QString("%1 needs %2×%3 and does not fit the screen")
                 .arg(window->objectName())
                 .arg(needed.width())
                 .arg(needed.height()));
    takeScreenshot(*window);
}

// Checked anew on every use, because any click may close the window; the QPointer turns null when
// the window is deleted.
QWidget* OpenWindow::widget() const {
    if (!window_ || !window_->isVisible())
        fail("the window is not open");
    return window_;
}

QObject* OpenWindow::find(const QString& name) const {
    // Several tabs may each have a toolbar with the same keys; the one on show is meant.
    QObject* hidden = nullptr;
    for (QObject* child : widget()->findChildren<QObject*>()) {
        const auto* action = qobject_cast<QAction*>(child);
        // An action that opens a submenu does not match by its caption, only by its object name.
        if (child->objectName() != name && !(action && !action->menu() && action->text() == name))
            continue;
        // An action has no place on the screen itself, so the visibility of its parent counts.
        const auto* place = qobject_cast<QWidget*>(action ? child->parent() : child);
        if (place && place->isVisible())
            return child;
        // Kept so that the caller can read a hidden control, or report it as hidden instead of
        // missing.
        hidden = child;
    }
    if (!hidden)
        fail(window_->objectName() + " has no control " + name);
    return hidden;
}

void OpenWindow::activate() const {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget()->parentWidget()))
        frame->mdiArea()->setActiveSubWindow(frame);
    if (QApplication::activeWindow() != widget()->window()) {
        widget()->window()->activateWindow();
        QApplication::processEvents();
    }
}

void OpenWindow::work(const Handler& action) const {
    act([&] {
        activate();
        action();
    });
    // The action may have closed and deleted the window.
    if (window_)
        takeScreenshot(*window_);
}

void OpenWindow::click(const QString& name) const {
    work([&] {
        auto* target = qobject_cast<QWidget*>(find(name));
        if (auto* action = qobject_cast<QAction*>(find(name))) {
            const auto* toolbar = qobject_cast<QToolBar*>(action->parent());
            // A menu item is triggered directly, without opening its menu.
            if (!toolbar)
                return action->trigger();
            target = toolbar->widgetForAction(action);
        }
        requireUsable(*target, name);
        // Near the left edge, where an option button has its mark too.
        QTest::mouseClick(target, Qt::LeftButton, {}, {8, target->height() / 2});
    });
}

void OpenWindow::doubleClick(const QString& name) const {
    work([&] {
        QWidget* target = pressedOn(find(name), name);
        requireUsable(*target, name);
        // Through the window, where Qt tells a double click from two clicks.
        QWidget* window = target->window();
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                           target->mapTo(window, QPoint(8, target->height() / 2)));
    });
}

void OpenWindow::type(const QString& name, const QString& keys) const {
    activate();
    auto* box = control<QWidget>(name);
    requireUsable(*box, name);
    box->setFocus();
    // A combo box must be editable, since lineEdit() is null otherwise.
    auto* line =
        qobject_cast<QComboBox*>(box) ? static_cast<QComboBox*>(box)->lineEdit() : control<QLineEdit>(name);
    line->selectAll();
    // The first printable key replaces the selected text. Where there is none, as in "\n", the old
    // text has to be deleted here, so that Enter meets an empty box.
    if (keys.isEmpty() || keys.front() < u' ')
        line->del();
    this->keys(keys);
}

void OpenWindow::keys(const QString& keys) const {
    work([&] {
        for (const QChar key : keys) {
            activate();
            // Asked for again at each key, because Enter or Tab may have moved the focus.
            QWidget* target = widget()->window()->focusWidget();
            // Qt's key codes for letters are those of the capitals, while the character itself
            // travels as text: "a" is sent as Key_A with the text "a".
            if (key == u'\n' || key == u'\t')
                QTest::keyClick(target, key == u'\n' ? Qt::Key_Return : Qt::Key_Tab);
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key.toUpper().unicode()), key, Qt::NoModifier);
        }
    });
}

void OpenWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    work([&] { QTest::keyClick(widget()->window()->focusWidget(), key, modifiers); });
}

void OpenWindow::clickCell(const QString& grid, int row, int column) const {
    work([&] {
        auto* view = control<QTableView>(grid);
        const QModelIndex cell = view->model()->index(row, column);
        if (!cell.isValid())
            fail(grid + " has no such cell");
        // A cell scrolled out of view has no spot in the viewport to click on.
        view->scrollTo(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    });
}

void OpenWindow::clickTab(const QString& tabWidget, int index) const {
    work([&] {
        QTabBar* tabs = control<QTabWidget>(tabWidget)->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    });
}

void OpenWindow::closeByFrame() const {
    // An embedded window is closed through the frame around it.
    work([&] { (widget()->isWindow() ? widget() : widget()->parentWidget())->close(); });
}

QString OpenWindow::text(const QString& name) const {
    const QObject* found = find(name);
    // A Box is asked through its own text(); anything else through its Qt property, which reads as
    // empty where there is none.
    const auto* box = dynamic_cast<const Box*>(found);
    return box ? box->text() : found->property("text").toString();
}

QString OpenWindow::texts(const QString& names) const {
    QStringList shown;
    for (const QString& name : names.split(u' '))
        shown << text(name);
    return shown.join(u'|');
}

QString OpenWindow::focus() const {
    const QWidget* focused = widget()->focusWidget();
    return focused ? focused->objectName() : QString();
}

QString OpenWindow::enabled(const QString& names) const {
    QStringList on = names.split(u' ');
    on.removeIf([this](const QString& name) { return !find(name)->property("enabled").toBool(); });
    return on.join(u' ');
}

// Reads the model, so columns hidden in the view are included.
QStringList OpenWindow::rows(const QString& grid) const {
    const QAbstractItemModel* model = control<QTableView>(grid)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        lines << cells.join(u'|');
    }
    return lines;
}

QString OpenWindow::captions(const QString& grid) const {
    const QAbstractItemModel* model = control<QTableView>(grid)->model();
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->headerData(column, Qt::Horizontal).toString();
    return cells.join(u'|');
}

int OpenWindow::currentRow(const QString& grid) const {
    const auto* view = control<QTableView>(grid);
    const int row = view->currentIndex().row();
    // With nothing selected, value(0) is an invalid index with row -1. That agrees with no current
    // row, but a current row 2 without a selection fails.
    if (view->selectionModel()->selectedIndexes().value(0).row() != row)
        fail(grid + " marks another row than the current one");
    return row;
}

} // namespace firm::test
