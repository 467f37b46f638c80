#pragma once

#include <QString>
#include <stdexcept>

namespace firm {

// Something could not be done. The message is in Chinese and is shown to the clerk as it stands.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

// A value that its column cannot hold.
class UnfitValue : public Failure {
public:
    UnfitValue(QString column, const QString& message) : Failure(message), column_(std::move(column)) {}

    const QString& column() const { return column_; }

private:
    QString column_;
};

} // namespace firm
