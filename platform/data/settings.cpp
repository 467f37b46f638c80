#include "platform/data/settings.h"

#include "platform/data/failure.h"
#include "platform/data/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <map>

namespace firm {
namespace {

const QByteArray byteOrderMark = "\xEF\xBB\xBF";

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

std::map<QString, QString> entriesOf(const QString& path) {
    const QSettings file(path, QSettings::IniFormat);
    // The file is only parsed, and its status known, once it has been asked for its keys.
    if (file.allKeys().isEmpty() || file.status() != QSettings::NoError)
        throw Failure("设置文件 " + Settings::path() + " 无法读取或格式有误。");
    std::map<QString, QString> entries;
    // QSettings takes a setting that is commented out with "#" for a key, and unquoted commas for a list.
    for (const QString& key : file.allKeys())
        if (!key.section(u'/', -1).startsWith(u'#'))
            entries[key] = file.value(key).toStringList().join(u',');
    return entries;
}

// QSettings refuses a byte-order mark, and reads nothing but files.
std::map<QString, QString> entriesBehindMark(const QByteArray& text) {
    QTemporaryFile copy;
    if (!copy.open() || copy.write(text.sliced(byteOrderMark.size())) < 0 || !copy.flush())
        throw Failure("无法读取设置文件 " + Settings::path() + "：" + copy.errorString());
    return entriesOf(copy.fileName());
}

Failure unknownName(const QString& name) {
    // Where the "=" was forgotten, the name runs on into the value, which may be a password. So the name ends at
    // the first character that no name holds: a blank, a tab or a colon, full-width ones too.
    static const QRegularExpression value(R"([^\p{L}\p{N}_/\[\]].*)");
    return Failure("设置文件 " + Settings::path() + " 中有不认识的名称 " + QString(name).replace(value, "…") +
                   "\n请检查拼写和大小写。");
}

// QSettings would let the later one win.
Failure givenTwice(const QString& name) {
    return Failure("设置文件 " + Settings::path() + " 中 " + name + " 出现了两次。\n请把两处的设置并在一处。");
}

// A key's name ends at its "=", and a line that begins with ";" or "#" is a remark. QSettings reads a value such
// as
// @String(a) as a, and @ByteArray(…) or @Rect(…) as another kind than text, which is then empty.
void checkKeys(const QString& text) {
    static const QRegularExpression typedValue(R"(^"?@\w+\()");
    QString section;
    QSet<QString> seen;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'['))
            section = line;
        if (line.startsWith(u'[') || line.startsWith(u';') || line.startsWith(u'#') || !line.contains(u'='))
            continue;
        const QString key = section.mid(1, section.indexOf(u']') - 1) + u'/' + line.section(u'=', 0, 0).trimmed();
        if (seen.contains(key))
            throw givenTwice(key);
        seen.insert(key);
        if (typedValue.match(line.section(u'=', 1).trimmed()).hasMatch())
            throw Failure("设置文件 " + Settings::path() + " 中 " + key +
                          " 的值以 @ 开头，会被读成别的东西。\n值开头的 @ 请写成 @@。");
    }
}

void checkSections(const QString& text) {
    static const QRegularExpression header(R"(^\s*(\[(?!(database|reports|clocks)\]).*\]))",
                                           QRegularExpression::MultilineOption);
    if (const QRegularExpressionMatch unknown = header.match(text); unknown.hasMatch())
        throw unknownName(unknown.captured(1));
    static const QRegularExpression known(R"(^\s*(\[\w+\]))", QRegularExpression::MultilineOption);
    QSet<QString> seen;
    for (const QRegularExpressionMatch& section : known.globalMatch(text)) {
        if (seen.contains(section.captured(1)))
            throw givenTwice(section.captured(1));
        seen.insert(section.captured(1));
    }
    checkKeys(text);
}

// An empty or relative folder would lie below the one that the program was started from, which differs from one
// start to the next. The backup keys begin a path too.
void checkFolders(const Settings& settings) {
    static const QStringList noFolders{"database/server", "database/login", "database/password"};
    forEachKey(settings, [&](const QString& key, const QString& member) {
        if (noFolders.contains(key) || (key == "reports/pdfFolder" && member.isEmpty()))
            return;
        if (member.trimmed().isEmpty())
            throw Failure("设置文件 " + Settings::path() + " 中 " + key +
                          " 是空的。\n请填上文件夹，或删去这一行以使用默认的文件夹。");
        if (!QDir::isAbsolutePath(member))
            throw Failure("设置文件 " + Settings::path() + " 中 " + key + " 不是完整的路径：" + member +
                          "\n请从根目录写起，如 /srv/pelnor，或删去这一行以使用默认的文件夹。");
    });
}

// As PostgreSQL ignores a password file that others may read, a password here is kept from them too.
void checkPrivacy(const Settings& settings) {
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (!settings.password.isEmpty() && (QFile::permissions(Settings::path()) & others) != 0)
        throw Failure("设置文件 " + Settings::path() +
                      " 中有密码，它却不只是所有者能读写。\n请让它只有所有者能读写：chmod 600 " +
                      Settings::path());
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
    // A folder in its place is not missing: dbadmin init would leave it there, and send the clerk back to itself.
    if (const QFileInfo file(path()); file.exists() && !file.isFile())
        throw Failure("设置文件 " + path() + " 不是文件。\n请把它移走或改名，再运行 dbadmin init。");
    if (!QFileInfo(path()).isFile())
        throw Failure("找不到设置文件 " + path() + "\n请先运行 dbadmin init。");
    const QByteArray text = readFile(path());
    if (!text.isValidUtf8())
        throw Failure("设置文件 " + path() + " 不是 UTF-8 编码。\n请以 UTF-8 编码另存。");
    checkSections(QString::fromUtf8(text).remove(QChar::ByteOrderMark));
    auto entries = text.startsWith(byteOrderMark) ? entriesBehindMark(text) : entriesOf(path());
    Settings settings = defaults();
    forEachKey(settings, [&](const QString& key, QString& member) {
        if (const auto entry = entries.extract(key))
            member = entry.mapped();
    });
    if (!entries.empty())
        throw unknownName(entries.begin()->first);
    checkFolders(settings);
    checkPrivacy(settings);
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
