/*
 * Keeps track of the modeless windows by kind, and shows them on their own or inside an MDI area.
 * A new window belongs to a unique_ptr until it has loaded; after that it deletes itself on
 * closing, and the registry keeps just a guarded pointer.
 */
#include "platform/ui/window_registry.h"

#include <QMdiSubWindow>

namespace firm {
namespace {

void showInside(QMdiArea& area, Window* window) {
    // State and focus are read first, because the window's state is reset before it goes into its
    // frame.
    const bool maximised = window->isMaximized();
    QWidget* firstFocus = window->focusWidget();
    window->setWindowState(Qt::WindowNoState);
    QMdiSubWindow* frame = area.addSubWindow(window);
    // Without this an empty frame would stay behind in the area.
    QObject::connect(window, &QObject::destroyed, frame, &QObject::deleteLater);
    if (maximised)
        frame->showMaximized();
    else
        frame->show();
    if (firstFocus)
        firstFocus->setFocus();
}

void bringToFront(Window& window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    QWidget* outer = frame ? static_cast<QWidget*>(frame) : &window;
    // Clears just the minimised flag, so a maximised window stays maximised.
    outer->setWindowState(outer->windowState() & ~Qt::WindowMinimized);
    if (frame)
        frame->mdiArea()->setActiveSubWindow(frame);
    window.window()->raise();
    window.window()->activateWindow();
}

} // namespace

WindowRegistry::~WindowRegistry() {
    for (const auto& [kind, window] : windows_)
        delete window.data();
}

Window& WindowRegistry::open(const QString& kind, const Maker& make, QMdiArea* area) {
    Window* window = find(kind);
    if (!window) {
        std::unique_ptr<Window> made = make();
        // If this throws, the window is destroyed unshown and unregistered.
        made->load();
        window = made.release();
        window->setAttribute(Qt::WA_DeleteOnClose);
        std::erase_if(windows_, [](const auto& entry) { return entry.second.isNull(); });
        // A closed window may still be listed under the same kind, hence a multimap.
        windows_.emplace(kind, window);
        if (area)
            showInside(*area, window);
        else
            window->show();
    }
    bringToFront(*window);
    return *window;
}

// A closed window lingers, hidden, until the event loop deletes it.
Window* WindowRegistry::find(const QString& kind) const {
    for (const auto& [entryKind, window] : windows_)
        if (entryKind == kind && window && !window->isClosed())
            return window;
    return nullptr;
}

} // namespace firm
