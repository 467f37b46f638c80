#include "tests/support/test_main.h"

#include "platform/ui/application.h"
#include "tests/support/installation.h"

#include <QApplication>
#include <QTimer>
#include <iostream>

namespace firm::test {
namespace {

QtMessageHandler testLog = nullptr;

// The offscreen platform remarks on every window that it cannot raise or resize it.
void withoutPlatformRemarks(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        testLog(type, context, message);
}

} // namespace

int runTests(int argc, char** argv, QObject* (*makeTests)()) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOURCE_FOLDER "/tests/support/screen.json");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    prepareApplication({"测试"});
    QTimer::singleShot(0, [] { testLog = qInstallMessageHandler(withoutPlatformRemarks); });
    try {
        const std::unique_ptr<QObject> tests(makeTests());
        const int failures = QTest::qExec(tests.get(), argc, argv);
        if (onPostgres())
            postgres().stop();
        return failures;
    } catch (const std::exception& error) {
        std::cerr << "FAIL!  : " << error.what() << '\n';
        return 1;
    }
}

} // namespace firm::test
