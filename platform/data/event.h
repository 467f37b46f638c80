#pragma once

#include <functional>
#include <vector>

namespace firm {

using Handler = std::function<void()>;

// Handlers that run at once, in the order they were added. Unlike a Qt signal it lets an exception through, so a
// failure in a nested handler also stops the handler that raised it.
class Event {
public:
    void add(Handler handler) { handlers_.push_back(std::move(handler)); }

    void raise() const {
        for (const Handler& handler : handlers_)
            handler();
    }

private:
    std::vector<Handler> handlers_;
};

// How a run tells how far it has come. It may be called very often; the receiver keeps that cheap.
using Progress = std::function<void(int done, int total)>;

inline const Progress noProgress = [](int, int) {};

} // namespace firm
