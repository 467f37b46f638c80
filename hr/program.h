#pragma once

#include "hr/frame/login_window.h"
#include "hr/frame/main_window.h"

namespace firm::hr {

// The HR client as a whole: it shows the login, and ties every menu item to its window.
class Program {
public:
    explicit Program(Client& client);

private:
    template <class W>
    void opens(const QString& item);
    template <class W>
    void opensInside(const QString& item);

    Client& client_;
    MDIFm main_;
    fmlog login_;
};

} // namespace firm::hr
