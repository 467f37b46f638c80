/*
 * Runs a test class under an offscreen QApplication and turns an escaping exception into exit code
 * 1.
 */
#include "tests/support/test_main.h"

#include "platform/ui/application.h"
#include "tests/support/installation.h"

#include <QApplication>
#include <iostream>

namespace firm::test {

int runTests(int argc, char** argv, QObject* (*makeTests)()) {
    // The platform is chosen when QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOURCE_FOLDER "/tests/support/screen.json");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    prepareApplication({"测试"});
    try {
        const std::unique_ptr<QObject> tests(makeTests());
        const int failures = QTest::qExec(tests.get(), argc, argv);
        // The static server outlives the application, so its process is ended here.
        if (onPostgres())
            postgres().stop();
        return failures;
    } catch (const std::exception& error) {
        std::cerr << "FAIL!  : " << error.what() << '\n';
        return 1;
    }
}

} // namespace firm::test
