#include "hr/program.h"
#include "platform/ui/application.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace firm;
    QApplication application(argc, argv);
    prepareApplication(hr::messages);
    Settings settings;
    if (!guarded(nullptr, [&] { settings = Settings::load(); }))
        return 1;
    hr::Client client(settings);
    hr::Program program(client);
    return QApplication::exec();
}
