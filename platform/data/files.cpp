#include "platform/data/files.h"

#include "platform/data/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace firm {

void createFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw Failure("无法建立文件夹 " + path);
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
    QFile file(path);
    QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Failure("无法读取文件 " + path + "：" + file.errorString());
    return content;
}

void writeFile(const QString& path, const QByteArray& content) {
    createFolder(QFileInfo(path).path());
    QSaveFile file(path);
    // The explicit flush is needed: commit() overlooks a failure to write the last buffer.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() ||
        !file.commit())
        throw Failure("无法写入文件 " + path + "：" + file.errorString());
}

} // namespace firm
