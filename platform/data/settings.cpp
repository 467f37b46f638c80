#include "platform/data/settings.h"

#include "platform/data/failure.h"
#include "platform/data/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace firm {
namespace {

// Calls visit(key, member) for every setting.
void forEachKey(auto& settings, const auto& visit) {
    visit("database/server", settings.server);
    visit("database/folder", settings.databaseFolder);
    visit("database/login", settings.login);
    visit("database/password", settings.password);
    visit("reports/hrFolder", settings.hrReportFolder);
    visit("reports/payrollFolder", settings.payrollReportFolder);
    visit("reports/pdfFolder", settings.pdfFolder);
    const auto visitClock = [&](const QString& name, auto& clock) {
        visit("clocks/" + name + "Folder", clock.folder);
        visit("clocks/" + name + "Backup", clock.backup);
    };
    visitClock("attendance", settings.attendanceClock);
    for (size_t index = 0; index < settings.canteenClocks.size(); ++index)
        visitClock("canteen" + QString::number(index + 1), settings.canteenClocks[index]);
}

} // namespace

QString Settings::path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/pelnor/settings.ini";
}

QString Settings::dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/pelnor";
}

Settings Settings::defaults() {
    const QString data = dataFolder();
#ifdef Q_OS_WIN
    const QString clockRoot = "d:";
#else
    const QString& clockRoot = data;
#endif
    const auto clock = [&](const QString& folder, const QString& backup) {
        return ClockFolders{QDir::toNativeSeparators(clockRoot + "/ant98/Tctclock/" + folder),
                            QDir::toNativeSeparators(clockRoot + backup)};
    };
    return {
        .server = "",
        .databaseFolder = data,
        .login = "sa",
        .password = "",
        .hrReportFolder = data + "/reports/岚禾人事",
        .payrollReportFolder = data + "/reports/vu",
        .pdfFolder = "",
        .attendanceClock = clock("KQ", "/kqred/ "),
        .canteenClocks = {clock("FT1", "/kqbak/ft1/"), clock("ft2", "/kqbak/ft2/"), clock("ft3", "/kqbak/ft3/")}};
}

Settings Settings::load() {
    if (!QFileInfo(path()).isFile())
        throw Failure("找不到设置文件 " + path() + "\n请先运行 dbadmin init。");
    const QSettings file(path(), QSettings::IniFormat);
    // The file is only parsed, and its status known, once it has been asked for its keys.
    if (file.allKeys().isEmpty() || file.status() != QSettings::NoError)
        throw Failure("设置文件 " + path() + " 无法读取或格式有误。");
    Settings settings = defaults();
    forEachKey(settings, [&](const QString& key, QString& member) {
        // QSettings takes an unquoted text with commas for a list.
        member = file.value(key, member).toStringList().join(u',');
    });
    return settings;
}

void Settings::save() const {
    createPrivateFile(path());
    QSettings file(path(), QSettings::IniFormat);
    forEachKey(*this, [&](const QString& key, const QString& member) { file.setValue(key, member); });
    file.sync();
    if (file.status() != QSettings::NoError)
        throw Failure("无法写入设置文件 " + path());
}

} // namespace firm
