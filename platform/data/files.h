#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string_view>

// File operations that throw a Failure naming the file.
namespace firm {

// In Chinese, as far as it can be told, why nothing can be written at the path: a read-only disk or folder.
QString whyUnwritable(const QString& path);

void createFolder(const QString& path);
// One that only its owner can enter. An existing folder is left alone.
void createPrivateFolder(const QString& path);

// An empty file that only its owner can read, with its folder. An existing file is left alone.
void createPrivateFile(const QString& path);

// Tells one file from another, whatever their names: a file keeps it when it is moved, and another file put in its
// place has another.
struct FileIdentity {
    quint64 device = 0;
    quint64 node = 0;
    bool operator==(const FileIdentity&) const = default;
};
// Empty if there is no file at the path.
std::optional<FileIdentity> identityOfFile(const QString& path);

QByteArray readFile(const QString& path);
// Reads the two files a block at a time.
bool haveSameContent(const QString& path, const QString& otherPath);

// For files of any length: only one block is held at a time.
void readFileInBlocks(const QString& path, const std::function<void(std::string_view block)>& visit);

// Creates the folder if need be. An earlier file of that name stays whole unless the new one is complete.
void writeFile(const QString& path, const QByteArray& content);
void copyFile(const QString& source, const QString& path);

} // namespace firm
