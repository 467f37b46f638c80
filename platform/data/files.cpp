#include "platform/data/files.h"

#include "platform/data/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace firm {
namespace {

using BlockVisitor = std::function<void(std::string_view block)>;

Failure unreadable(const QFile& file) {
    return Failure("无法读取文件 " + file.fileName() + "：" + file.errorString());
}

void openForReading(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(file);
}

void readBlocks(QFile& file, const BlockVisitor& visit) {
    std::string block(1 << 16, '\0');
    while (const qint64 length = file.read(block.data(), qint64(block.size()))) {
        if (length < 0)
            throw unreadable(file);
        visit({block.data(), size_t(length)});
    }
}

void replaceFile(const QString& path, const std::function<void(const BlockVisitor& write)>& fill) {
    QDir().mkpath(QFileInfo(path).path()); // if this fails, so does the opening, which names the file
    QSaveFile file(path);
    const auto require = [&](bool done) {
        if (!done)
            throw Failure("无法写入文件 " + path + "：" + file.errorString() +
                          "\n请检查磁盘是否已满、文件夹是否可以写入。");
    };
    require(file.open(QIODevice::WriteOnly));
    fill([&](std::string_view block) {
        require(file.write(block.data(), qint64(block.size())) == std::ssize(block));
    });
    // The explicit flush is needed: commit() overlooks a failure to write the last buffer.
    require(file.flush() && file.commit());
}

} // namespace

void createFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw Failure("无法建立文件夹 " + path);
}

void createPrivateFolder(const QString& path) {
    if (QFile::exists(path))
        return;
    createFolder(path);
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw Failure("无法设定文件夹 " + path + " 的权限");
}

void createPrivateFile(const QString& path) {
    if (QFile::exists(path))
        return;
    createFolder(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw Failure("无法建立文件 " + path + "：" + file.errorString());
}

QByteArray readFile(const QString& path) {
    QByteArray content;
    readFileInBlocks(path, [&](std::string_view block) { content.append(block.data(), qsizetype(block.size())); });
    return content;
}

void readFileInBlocks(const QString& path, const std::function<void(std::string_view block)>& visit) {
    QFile file(path);
    openForReading(file);
    readBlocks(file, visit);
}

void writeFile(const QString& path, const QByteArray& content) {
    replaceFile(path, [&](const BlockVisitor& write) { write({content.data(), size_t(content.size())}); });
}

void copyFile(const QString& source, const QString& path) {
    QFile file(source);
    openForReading(file);
    replaceFile(path, [&](const BlockVisitor& write) { readBlocks(file, write); });
}

} // namespace firm
