#pragma once

#include "platform/ui/window.h"

#include <QMdiArea>
#include <typeinfo>

namespace firm {

// The modeless windows of a program, at most one of each kind. Opening one that is open brings it to the front;
// one that was closed is made and loaded afresh.
class WindowRegistry {
public:
    using Maker = std::function<std::unique_ptr<Window>()>;

    WindowRegistry() = default;
    ~WindowRegistry();
    Q_DISABLE_COPY_MOVE(WindowRegistry)

    template <class W, class... Arguments>
    W& open(Arguments&... arguments) {
        return openInside<W>(nullptr, arguments...);
    }

    // As a child of the main window.
    template <class W, class... Arguments>
    W& openInside(QMdiArea* area, Arguments&... arguments) {
        return static_cast<W&>(open(
            typeid(W).name(), [&] { return std::make_unique<W>(arguments...); }, area));
    }

    // For a class that serves several kinds of window.
    Window& open(const QString& kind, const Maker& make, QMdiArea* area = nullptr);

    // The open window of that kind, if any.
    template <class W>
    W* find() const {
        return static_cast<W*>(find(typeid(W).name()));
    }
    Window* find(const QString& kind) const;

private:
    std::multimap<QString, QPointer<Window>> windows_;
};

} // namespace firm
