/*
 * Implements what the program's windows have in common: making controls, framing, placing, running
 * modally and closing. A derived constructor makes its controls and passes them to setContent();
 * the frame is chosen after that, since fixing the size needs the layout. Closing goes through
 * closeEvent(), which may refuse, and which ends the loop that runModal() waits in.
 */
#include "platform/ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

namespace firm {

Window::Window(const QString& name, const QString& title) {
    setObjectName(name);
    setWindowTitle(title);
}

void Window::runModal(QWidget* opener) {
    load();
    // Noted before the window is reparented and shown, which can move the focus. The pointer turns
    // null if the control is deleted meanwhile.
    const QPointer<QWidget> firstFocus = focusWidget();
    // Reparenting without flags would reset them and lose the frame chosen in the constructor.
    setParent(opener, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    if (centred_)
        centreOn(screen()->availableGeometry());
    QEventLoop loop;
    // Puts the old pointer back on every way out, so that it never points to a loop that is gone.
    const QScopedValueRollback running(modalLoop_, &loop);
    show();
    if (firstFocus)
        moveFocusTo(firstFocus);
    loop.exec(QEventLoop::DialogExec);
}

TextBox* Window::hiddenBox(const QString& name) {
    TextBox* box = textBox(name);
    box->hide();
    return box;
}

QPushButton* Window::button(const QString& name, const QString& caption, Handler handler) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setEnabled(bool(handler));
    if (handler)
        onClick(button, std::move(handler));
    return button;
}

QPushButton* Window::closeButton(const QString& name, const QString& caption) {
    return button(name, caption, [this] { close(); });
}

Grid* Window::grid(const QString& name, DataControl& rows, GridColumns columns) {
    return new Grid(this, name, rows, std::move(columns));
}

void Window::setContent(const std::vector<Item>& items) {
    setLayout(column(items));
    // The tab order can be worked out only once the layout is in place.
    if (QWidget* first = orderTabsByLayout(this))
        first->setFocus();
}

void Window::useFixedFrame() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::useToolFrame() {
    useFixedFrame();
    setWindowFlags(windowFlags() | Qt::Tool);
    // Some task bars leave out only what belongs to a window that they list. So it cannot outlive that window,
    // or it would turn up among them.
    if (const QWidget* opener = QApplication::activeWindow()) {
        centreOn(opener->geometry());
        // The native window must exist before it can be given a transient parent.
        create();
        windowHandle()->setTransientParent(opener->windowHandle());
        connect(opener, &QObject::destroyed, this, &QWidget::close);
    }
}

void Window::openMaximised() {
    resize(1280, 690); // its size when it is restored
    setWindowState(Qt::WindowMaximized);
}

// A window's frame is known only once it is on show; that of the window it belongs to is the best guess of it.
void Window::centreOn(const QRect& area) {
    adjustSize();
    const QWidget* opener = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    QRect framed = rect();
    if (opener && opener != this) {
        const QRect outer = opener->frameGeometry();
        const QRect inner = opener->geometry();
        framed.adjust(outer.left() - inner.left(), outer.top() - inner.top(), outer.right() - inner.right(),
                      outer.bottom() - inner.bottom());
    }
    // move() places the frame, not the content. With a border of 8 and a title bar of 31, framed
    // starts at (-8, -31), and adding that corner moves from the content's origin to the frame's.
    move(area.center() - framed.center() + framed.topLeft());
}

void Window::closeEvent(QCloseEvent* event) {
    if (!guarded(this, [this] { beforeClosing(); })) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    // Set only once closing has been accepted, so a refused close leaves the window counted as
    // open.
    closed_ = true;
    if (modalLoop_)
        modalLoop_->quit();
}

} // namespace firm
