/*
 * Loads a report template, checks the names it uses against the staging table, and then reads the
 * table's rows into memory. Everything asked of the report afterwards is answered from those rows
 * and the given fields, without going back to the database. Checking and filling in share one
 * routine that finds the {names} in a text, so what is checked is what will be replaced.
 */
#include "platform/report/report.h"

#include "platform/data/files.h"
#include "platform/text/numbers.h"
#include "platform/text/text.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace firm {
namespace {

// Copies the text between matches as it stands and puts valueOf's answer for each {name}. Inserted
// values are not searched again, so braces in data stay as they are.
QString withNamesReplaced(const QString& text, const std::function<QString(const QString&)>& valueOf) {
    static const QRegularExpression name(R"(\{(\w+)\})");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : name.globalMatch(text)) {
        result += text.mid(copied, match.capturedStart() - copied) + valueOf(match.captured(1));
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

// A text that has two decimals or fewer keeps its form.
QString moneyText(const QString& text) {
    const qsizetype point = text.indexOf('.');
    // The point counts in the difference: "12.34" gives 5 - 2 = 3 and is kept, "12.345" gives 4
    // and is rounded. A text that is no number is kept too.
    const std::optional<double> amount = point >= 0 && text.size() - point > 3 ? parseNumber(text) : std::nullopt;
    return amount ? plainText(roundHalfAway(*amount, 2)) : text;
}

} // namespace

Report::Report(Database& database, const QString& templatePath, Record fields)
    : name_(QFileInfo(templatePath).completeBaseName()), fields_(std::move(fields)) {
    if (!QFileInfo(templatePath).isFile())
        throw Failure("找不到报表模板 " + templatePath + "\n运行 dbadmin init 可以把缺少的模板放回。");
    // It is read whole, and a file of hundreds of megabytes would hold the client for seconds and take gigabytes.
    constexpr qint64 mostBytes = 1 << 20;
    if (const qint64 size = QFileInfo(templatePath).size(); size > mostBytes)
        throw Failure("无法使用报表模板 " + templatePath +
                      QString("：文件太大（%1 字节），不是报表模板").arg(size));
    const QByteArray bytes = readFile(templatePath);
    try {
        if (!bytes.isValidUtf8())
            throw Failure("文件不是 UTF-8 编码，请以 UTF-8 编码另存");
        form_ = parseTemplate(QString::fromUtf8(bytes));
        // Must come before the rows are read, because the order columns go into that query.
        checkNames(database.columnsOf(form_.table));
    } catch (const Failure& failure) {
        throw Failure("无法使用报表模板 " + templatePath + "：" + failure.message());
    }
    rows_ = database.rows(Select(form_.table).orderBy(form_.order));
    if (rows_.empty() && !form_.emptyHeading.isEmpty())
        form_.heading = form_.emptyHeading;
}

void Report::checkNames(const Columns& columns) const {
    const auto check = [&](const QString& name) {
        if (!name.isEmpty() && !columns.has(name))
            throw Failure("表 " + form_.table + " 没有字段" + quoted(name));
    };
    std::ranges::for_each(form_.tallColumns, check, &ReportColumn::name);
    for (const ReportColumns& line : form_.lines)
        std::ranges::for_each(line, check, &ReportColumn::name);
    std::ranges::for_each(form_.order + form_.breakColumns, check);
    check(form_.totalColumn);
    for (const QString& text : QStringList{form_.title} + form_.heading + form_.emptyHeading + form_.footing)
        withNamesReplaced(text, [&](const QString& name) {
            // A text may name a field or a column; the other parts of the template may name
            // columns only.
            if (!fields_.contains(name))
                check(name);
            return name;
        });
}

// The row must not be negative; one past the end gives an empty text.
QString Report::cell(int row, const QString& column) const {
    if (column.isEmpty() || row >= rowCount())
        return {};
    const QString text = rows_[size_t(row)][column].text().trimmed();
    return form_.moneyColumns.contains(column) ? moneyText(text) : text;
}

bool Report::isTotal(int row) const {
    // The label was stored without blanks, so a cell "合 计" matches "合计".
    return !form_.totalColumn.isEmpty() && cell(row, form_.totalColumn).remove(' ') == form_.totalLabel;
}

// Compares cells as they are shown, so blanks around a value start no page. Row 0 has no row
// before it.
bool Report::startsPage(int row) const {
    return row > 0 && std::ranges::any_of(form_.breakColumns, [&](const QString& column) {
               return cell(row, column) != cell(row - 1, column);
           });
}

QString Report::filledIn(const QString& text, int row) const {
    return withNamesReplaced(text, [&](const QString& name) {
        const auto field = fields_.find(name);
        if (field == fields_.end())
            return cell(row, name);
        // The row test comes first, since front() needs at least one row.
        const QString own = row < rowCount() && rows_.front().columns().has(name) ? cell(row, name) : QString();
        return own.isEmpty() ? field->second.text() : own;
    });
}

} // namespace firm
