#include "payroll/program.h"
#include "platform/ui/application.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace firm;
    QApplication application(argc, argv);
    prepareApplication(payroll::messages);
    Settings settings;
    if (!guarded(nullptr, [&] { settings = Settings::load(); }))
        return 1;
    payroll::Client client(settings);
    payroll::Program program(client);
    return QApplication::exec();
}
