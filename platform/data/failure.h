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

// The database does not give this login the right.
class Forbidden : public Failure {
public:
    using Failure::Failure;
};

// A commit got no answer, and the server could not be asked about it: the work may or may not be stored. It must
// not be offered for another try.
class UnknownOutcome : public Failure {
public:
    UnknownOutcome()
        : Failure("与数据库服务器的连接已中断，无法确定本次操作是否已经保存。\n"
                  "请不要直接重做。连接恢复后，请先重新读取资料，检查列表。") {}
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
