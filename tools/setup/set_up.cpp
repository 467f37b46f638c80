#include "tools/setup/set_up.h"

#include "platform/data/files.h"
#include "platform/data/schema.h"

#include <QDir>

namespace firm {
namespace {

void setUpCatalog(const Settings& settings, const QString& catalog, const QString& schemaFiles) {
    Database database(settings, catalog);
    database.engine().createCatalog(catalog);
    for (const QFileInfo& schema : QDir(":/schema").entryInfoList({schemaFiles}))
        createMissingTables(database, QString::fromUtf8(readFile(schema.filePath())));
}

void copyMissingTemplates(const QString& builtIn, const QDir& folder) {
    for (const QFileInfo& file : QDir(builtIn).entryInfoList(QDir::Files))
        if (!folder.exists(file.fileName()))
            writeFile(folder.filePath(file.fileName()), readFile(file.filePath()));
}

} // namespace

void setUpInstallation(const Settings& settings) {
    createPrivateFolder(Settings::dataFolder());
    setUpCatalog(settings, hrCatalog, "hr-*.sql");
    setUpCatalog(settings, payrollCatalog, "payroll-*.sql");
    copyMissingTemplates(":/reports/岚禾人事", settings.hrReportFolder);
    copyMissingTemplates(":/reports/vu", settings.payrollReportFolder);
}

} // namespace firm
