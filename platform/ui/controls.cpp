/*
 * Connects buttons, menu actions and toolbar buttons to handlers that run inside guarded, and
 * shows the progress of a run. An EnterPresses filter turns Enter into a click, so keyboard and
 * mouse end in the same handler. A run gets a Progress function from reporter or reporterWith; it
 * passes the counts to report, and its destruction during an exception empties the bar.
 */
#include "platform/ui/controls.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

namespace firm {
namespace {

class EnterPresses : public QObject {
public:
    explicit EnterPresses(QAbstractButton* button) : QObject(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject* button, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // An Enter still held down from the box before must not press the button.
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton*>(button)->click();
        // Used up even when nothing was clicked, so a held Enter does not reach a dialog's default
        // button either.
        return true;
    }
};

// Held by a run's reporter, so a failure of the run destroys it on its way out.
class EmptiedByFailure {
public:
    explicit EmptiedByFailure(QProgressBar* bar) : bar_(bar) {}
    ~EmptiedByFailure() {
        // Above 0 while an exception unwinds the stack; after a run that ends normally the bar
        // stays as it is. Copies of a reporter share one watch, so this runs when the last copy
        // goes.
        if (std::uncaught_exceptions() > 0)
            bar_->reset();
    }
    Q_DISABLE_COPY_MOVE(EmptiedByFailure)

private:
    QProgressBar* bar_;
};

} // namespace

void onClick(QAbstractButton* button, Handler handler) {
    new EnterPresses(button);
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, handler = std::move(handler)] { guarded(button, handler); });
}

QAction* makeAction(QWidget* owner, const QString& name, const QString& caption, Handler handler) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, owner,
                     [owner, handler = std::move(handler)] { guarded(owner, handler); });
    return action;
}

Toolbar::Toolbar(QWidget* parent, const QString& name) : QToolBar(parent) {
    setObjectName(name);
    setIconSize({24, 24});
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

QAction* Toolbar::add(const QString& key, const QString& caption, Picture picture, Handler handler) {
    QAction* action = makeAction(this, key, caption, std::move(handler));
    action->setIcon(iconOf(picture));
    addAction(action);
    // addAction creates the tool button, so widgetForAction finds it only from here on.
    auto* button = static_cast<QToolButton*>(widgetForAction(action));
    // Tab reaches the button, but a click on it leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    new EnterPresses(button);
    if (caption.isEmpty())
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
        button->setMinimumWidth(std::max(52, button->sizeHint().width()));
    return action;
}

ProgressBar::ProgressBar(QWidget* parent, const QString& name) : QProgressBar(parent) {
    setObjectName(name);
    setRange(0, 1);
    setValue(0);
    sinceRepaint_.start();
}

Progress ProgressBar::reporter() {
    return [this, watch = std::make_shared<EmptiedByFailure>(this)](int done, int total) { report(done, total); };
}

Progress ProgressBar::reporterWith(ProgressBar* steps, int stepsPerItem) {
    report(0, 0);
    steps->report(0, stepsPerItem);
    return [stepsPerItem, showSteps = steps->reporter(), showItems = reporter()](int done, int total) {
        // The steps' bar is filled once, at the first finished item, and not again for later ones.
        if (done == 1)
            showSteps(stepsPerItem, stepsPerItem);
        showItems(done, total);
    };
}

void ProgressBar::report(int done, int total) {
    constexpr int millisecondsBetweenRepaints = 50;
    // Only counts strictly between 0 and total may be skipped; otherwise the bar could stop short
    // of full.
    if (done > 0 && done < total && sinceRepaint_.elapsed() < millisecondsBetweenRepaints)
        return;
    // Qt repaints at every setValue; a bar that fills once per employee would be slower than the run.
    setUpdatesEnabled(false);
    setMaximum(std::max(total, 1)); // a maximum of 0 would turn it into a busy indicator
    setValue(std::clamp(done, minimum(), maximum()));
    setUpdatesEnabled(true);
    if (sinceRepaint_.elapsed() >= millisecondsBetweenRepaints) {
        repaint();
        sinceRepaint_.restart();
    }
}

} // namespace firm
