#pragma once

#include <QString>

// File operations that throw a Failure naming the file.
namespace firm {

void createFolder(const QString& path);

// An empty file that only its owner can read, with its folder. An existing file is left alone.
void createPrivateFile(const QString& path);

QByteArray readFile(const QString& path);

// Creates the folder if need be. An earlier file of that name stays whole unless the new one is complete.
void writeFile(const QString& path, const QByteArray& content);

} // namespace firm
