/*
 * Reads, compares, creates and replaces files, and explains a refused write by looking at the disk
 * and folder behind it. Reading and copying share one loop that hands on blocks of at most 64 KiB,
 * so a copy needs no more memory for a long file than for a short one. Writing and copying share a
 * replacement step: the content goes to a temporary file, which takes the target's name only after
 * everything has been written and flushed.
 */
#include "platform/data/files.h"

#include "platform/data/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sys/stat.h>
#include <sys/statvfs.h>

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
    // The buffer is reused, so a block holds good only until the visitor returns.
    std::string block(1 << 16, '\0');
    // The end of the file gives 0 and stops the loop; a failure gives -1, which counts as true and
    // so reaches the check inside.
    while (const qint64 length = file.read(block.data(), qint64(block.size()))) {
        if (length < 0)
            throw unreadable(file);
        visit({block.data(), size_t(length)});
    }
}

} // namespace

QString whyUnwritable(const QString& path) {
    QFileInfo folder(QFileInfo(path).absolutePath());
    // The folder may not exist yet, so the nearest one above it that does is examined: for
    // /a/b/c.txt with only /a in place, that is /a.
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder.filePath()).constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0)
        return "文件夹 " + folder.filePath() + " 所在的磁盘是只读的。请管理员换一个文件夹，或让这个磁盘可以写入。";
    if (folder.isDir() && !folder.isWritable())
        return "文件夹 " + folder.filePath() + " 不能写入。请管理员检查它的权限。";
    return "请检查磁盘是否已满、文件夹是否可以写入。";
}

std::optional<FileIdentity> identityOfFile(const QString& path) {
    struct stat file {};
    if (stat(QFile::encodeName(path).constData(), &file) != 0)
        return std::nullopt;
    return FileIdentity{quint64(file.st_dev), quint64(file.st_ino)};
}

namespace {

void replaceFile(const QString& path, const std::function<void(const BlockVisitor& write)>& fill) {
    QDir().mkpath(QFileInfo(path).path()); // if this fails, so does the opening, which names the file
    QSaveFile file(path);
    const auto require = [&](bool done) {
        if (!done)
            throw Failure("无法写入文件 " + path + "：" + whyUnwritable(path) + "\n" + file.errorString());
    };
    require(file.open(QIODevice::WriteOnly));
    // A short write counts as a failure. An exception from here destroys the QSaveFile
    // uncommitted, which drops the temporary file and leaves the target alone.
    fill([&](std::string_view block) {
        require(file.write(block.data(), qint64(block.size())) == std::ssize(block));
    });
    // The explicit flush is needed: commit() overlooks a failure to write the last buffer.
    require(file.flush() && file.commit());
}

} // namespace

void createFolder(const QString& path) {
    // The added slash makes the explanation start at this folder itself, not at its parent.
    if (!QDir().mkpath(path))
        throw Failure("无法建立文件夹 " + path + "：" + whyUnwritable(path + "/"));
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
    // NewOnly refuses a file that has appeared since the check above, and the permissions come
    // with the creation instead of after it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw Failure("无法建立文件 " + path + "：" + whyUnwritable(path) + "\n" + file.errorString());
}

QByteArray readFile(const QString& path) {
    QByteArray content;
    readFileInBlocks(path, [&](std::string_view block) { content.append(block.data(), qsizetype(block.size())); });
    return content;
}

bool haveSameContent(const QString& path, const QString& otherPath) {
    QFile file(path);
    QFile other(otherPath);
    openForReading(file);
    openForReading(other);
    if (file.size() != other.size())
        return false;
    constexpr qint64 blockSize = 1 << 16;
    for (;;) {
        const QByteArray block = file.read(blockSize);
        const QByteArray otherBlock = other.read(blockSize);
        // A failed read gives an empty block, just as the end does, so errors are checked before
        // the blocks are compared.
        if (file.error() != QFile::NoError)
            throw unreadable(file);
        if (other.error() != QFile::NoError)
            throw unreadable(other);
        if (block != otherBlock)
            return false;
        if (block.isEmpty())
            return true;
    }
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
    // Opened first, so that a missing source fails before anything is created at the target.
    openForReading(file);
    replaceFile(path, [&](const BlockVisitor& write) { readBlocks(file, write); });
}

} // namespace firm
