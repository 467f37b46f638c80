// The entry script with the real dbadmin. Installing, building and the client are stood in for.

#include "platform/data/files.h"
#include "platform/data/settings.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace firm;

class FirstUseTest : public QObject {
    Q_OBJECT

private slots:
    // Starts the script twice on one configuration folder. Only the first start may set up, even
    // though the data folder is gone by the second.
    void onlyTheFirstStartSetsUp() {
        const QTemporaryDir folder;
        qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", folder.filePath("data").toUtf8());
        qputenv("PATH", folder.filePath("build/bin:").toUtf8() + qgetenv("PATH"));
        copyFile(SOURCE_FOLDER "/run", folder.filePath("run"));
        for (const auto& [program, script] : std::map<QString, QByteArray>{
                 {"dpkg-query", "echo installed"}, {"cmake", ""}, {"vu", "echo started"}}) {
            const QString path = folder.filePath("build/bin/" + program);
            writeFile(path, "#!/bin/sh\n" + script);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        }
        QFile::link(PROGRAM_FOLDER "/dbadmin", folder.filePath("build/bin/dbadmin"));
        // Name and password are offered at both starts; the second is expected to ignore them.
        const auto start = [&] {
            QProcess run;
            run.start("bash", {folder.filePath("run"), "payroll"});
            run.write("wang\nsecret\n");
            run.waitForFinished(120'000);
            return QString::fromUtf8(run.readAllStandardOutput());
        };

        QVERIFY(start().endsWith("用户 wang 的密码已设定。\nstarted\n"));
        // The mask covers the group and other permissions: 0x7700 passes, while 0x7750 would leave
        // 0x50 and fail.
        QCOMPARE(QFile::permissions(Settings::dataFolder()) & 0x77, 0);
        QVERIFY(QDir(Settings::dataFolder()).removeRecursively());
        // The whole output is compared here, so one further line from a setup would fail the test.
        QCOMPARE(start(), "started\n");
        QVERIFY(!QFile::exists(Settings::dataFolder()));
    }
};

PELNOR_TEST_MAIN(FirstUseTest)
#include "first_use_unit_test.moc"
