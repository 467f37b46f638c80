/*
 * Starts a client and runs its event loop. If loading the settings fails, it returns 1 before the
 * client is built.
 */
#pragma once

#include "platform/data/settings.h"
#include "platform/ui/application.h"

#include <QApplication>

namespace firm {

// The main function of either client.
template <class Client, class Program>
int runClient(int argc, char** argv, const MessageStyle& messages) {
    QApplication application(argc, argv);
    prepareApplication(messages);
    Settings settings;
    if (!guarded(nullptr, [&] { settings = Settings::load(); }))
        return 1;
    // Destroyed in reverse order, the program before its client.
    Client client(settings);
    Program program(client);
    return QApplication::exec();
}

} // namespace firm
