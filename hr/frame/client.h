#pragma once

#include "platform/data/database.h"
#include "platform/ui/window_registry.h"

namespace firm::hr {

inline const MessageStyle messages{"岚禾人事管理"};

// What every window of the HR client shares.
struct Client {
    explicit Client(Settings installation) : settings(std::move(installation)), database(settings, hrCatalog) {}

    template <class W>
    W& open() {
        return windows.open<W>(*this);
    }

    Settings settings;
    Database database;
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    WindowRegistry windows;
};

} // namespace firm::hr
