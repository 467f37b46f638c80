/*
 * Creates the data folder, the two catalogs with their tables, and the report templates, from
 * resources built into the program. setUpInstallation goes through both catalogs in the same way,
 * and a catalog that fails its check stops the run before any template is copied.
 */
#include "tools/setup/set_up.h"

#include "platform/data/files.h"
#include "platform/data/schema.h"

#include <QDir>
#include <algorithm>

namespace firm {
namespace {

void setUpCatalog(const Settings& settings, const QString& catalog, const QString& schemaFiles) {
    Database database(settings, catalog);
    database.engine().createCatalog(catalog);
    QStringList schemas;
    // QDir lists by name unless told otherwise, so the file names decide the order in which the
    // schemas are applied.
    for (const QFileInfo& schema : QDir(":/schema").entryInfoList({schemaFiles}))
        schemas << QString::fromUtf8(readFile(schema.filePath()));
    // Another catalog put in its place, such as the payroll's file copied over the HR one, would have the tables
    // added beside its own, and pass for this one emptied.
    const QStringList own = tablesOf(schemas.join(u';'));
    // Must come before the loop below, which would create the very tables it looks for. A new
    // catalog passes because it is empty, and one table of its own is enough, so a catalog that
    // lacks some tables still gets them.
    if (!database.holdsNoTable() &&
        std::ranges::none_of(own, [&](const QString& table) { return database.hasTable(table); }))
        throw Failure("数据库 " + catalog + " 中的数据表没有一个是它自己的，它可能换成了另一个数据库" +
                      (database.engine().fileOf(catalog).isEmpty()
                           ? QString()
                           : "（文件 " + database.engine().fileOf(catalog) + "）") +
                      "。\n请检查设置和文件，用备份的文件替换它，然后再运行 dbadmin init。");
    for (const QString& schema : schemas)
        createMissingTables(database, schema);
}

// Goes by file name alone, so a template that was edited in the folder is kept.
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
