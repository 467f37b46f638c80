/*
 * Parses the text of a report template into a ReportTemplate, one line at a time. Each line is cut
 * at its first colon and its keyword decides which reader stores the value. Columns depend on what
 * came before them: they join the line opened last, or the tall columns while none is open.
 * Readers throw without saying where, and the parsing loop adds the line number. What concerns the
 * whole template, such as a missing title, is checked after the last line and carries no number.
 */
#include "platform/report/report_template.h"

#include "platform/data/failure.h"
#include "platform/text/numbers.h"
#include "platform/text/text.h"

#include <algorithm>
#include <map>
#include <utility>

namespace firm {
namespace {

// More would not be legible on any paper.
constexpr size_t mostLines = 4;
constexpr size_t mostColumnsInALine = 60;

// Words must match exactly, case included: "a4" is refused. Callers spell out T because it cannot
// be deduced from a braced list.
template <class T>
T oneOf(const QString& word, const std::map<QString, T>& meanings) {
    const auto found = meanings.find(word);
    if (found == meanings.end())
        throw Failure("不认识" + quoted(word));
    return found->second;
}

// Both limits are allowed.
double numberBetween(const QString& text, double least, double most) {
    const std::optional<double> number = parseNumber(text);
    if (!number || *number < least || *number > most)
        throw Failure(quoted(text) + QString("不是 %1 到 %2 之间的数").arg(least).arg(most));
    return *number;
}

void expectCount(const QStringList& values, int least, int most) {
    if (values.size() < least || values.size() > most)
        throw Failure("项数不对");
}

void readPaper(ReportTemplate& form, const QString& text) {
    // Several blanks between the two words do no harm.
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    expectCount(words, 2, 2);
    form.paper = oneOf<QPageSize::PageSizeId>(
        words[0], {{"A3", QPageSize::A3}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5}, {"B5", QPageSize::B5}});
    form.orientation = oneOf<QPageLayout::Orientation>(
        words[1], {{"portrait", QPageLayout::Portrait}, {"landscape", QPageLayout::Landscape}});
}

// Each a column's name: an empty one would go into the query.
QStringList namesIn(const QStringList& values) {
    // A keyword with nothing after it splits into one empty value, so a bare "order:" is refused
    // here. Leaving the line out gives an empty list instead.
    if (values.contains(QString()))
        throw Failure("有空的字段名");
    return values;
}

void readTotal(ReportTemplate& form, const QStringList& values) {
    expectCount(values, 2, 2);
    // Without a label every row whose cell is empty would be a total.
    if (values[0].isEmpty() || QString(values[1]).remove(' ').isEmpty())
        throw Failure("缺少字段名或合计的文字");
    form.totalColumn = values[0];
    // Report::isTotal() takes the blanks out of the cell and compares it with this, so the label
    // has to be stored without them.
    form.totalLabel = QString(values[1]).remove(' ');
}

void readColumn(ReportTemplate& form, const QStringList& values) {
    expectCount(values, 4, 5);
    // Until the first "line:" form.lines is empty, and columns gather in tallColumns.
    ReportColumns& line = form.lines.empty() ? form.tallColumns : form.lines.back();
    if (line.size() == mostColumnsInALine)
        throw Failure("栏目太多");
    const auto alignment = oneOf<Qt::Alignment>(values[3], {{"left", Qt::AlignLeft},
                                                            {"center", Qt::AlignHCenter},
                                                            {"right", Qt::AlignRight},
                                                            {"money", Qt::AlignRight}});
    // Alignment alone cannot tell money from "right", so the name is noted for rounding. It holds
    // for the column wherever the report shows it.
    if (values[3] == "money")
        form.moneyColumns << values[0];
    // value(4) gives an empty group where the fifth part was left out; values[4] would be out of
    // range.
    line.push_back({values[0], values[1], numberBetween(values[2], 1, 1000), alignment, values.value(4)});
}

void startLine(ReportTemplate& form) {
    if (form.lines.size() == mostLines)
        throw Failure("折行太多");
    // The new line starts empty and has to receive a column, or parseTemplate() refuses the
    // template at the end.
    form.lines.emplace_back();
}

void readLine(ReportTemplate& form, const QString& line, QSet<QString>& keywordsSeen) {
    // Only the first colon divides, so "title: a:b" has the text "a:b".
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        throw Failure("缺少冒号");
    const QString keyword = line.left(colon).trimmed();
    // The later would stand in for the earlier without a word.
    if (keyword != "column" && keyword != "line" && keywordsSeen.contains(keyword))
        throw Failure(quoted(keyword) + "出现了两次");
    keywordsSeen.insert(keyword);
    const QString text = line.mid(colon + 1).trimmed();
    QStringList values = text.split('|');
    for (QString& value : values)
        value = value.trimmed();

    // Keywords with a single value take the undivided text, so a title may contain "|"; those with
    // a list take the trimmed parts.
    if (keyword == "table")
        form.table = text;
    else if (keyword == "order")
        form.order = namesIn(values);
    else if (keyword == "title")
        form.title = text;
    else if (keyword == "paper")
        readPaper(form, text);
    else if (keyword == "font")
        form.fontPoints = numberBetween(text, 5, 16);
    else if (keyword == "heading")
        form.heading = values;
    else if (keyword == "empty")
        form.emptyHeading = values;
    else if (keyword == "footing")
        form.footing = values;
    else if (keyword == "total")
        readTotal(form, values);
    else if (keyword == "break")
        form.breakColumns = values;
    else if (keyword == "style")
        form.strips = oneOf<bool>(text, {{"list", false}, {"strips", true}});
    else if (keyword == "column")
        readColumn(form, values);
    else if (keyword == "line")
        startLine(form);
    else
        throw Failure("不认识" + quoted(keyword));
}

// The name goes into query text.
bool isTableName(const QString& name) {
    return !name.isEmpty() && std::ranges::all_of(name, [](QChar character) {
        // isLetterOrNumber() alone would let Chinese characters through, hence the limit to ASCII.
        return character == '_' || (character.unicode() < 128 && character.isLetterOrNumber());
    });
}

} // namespace

ReportTemplate parseTemplate(const QString& text) {
    ReportTemplate form;
    QSet<QString> keywordsSeen;
    int number = 0;
    // A byte order mark would otherwise become part of the first keyword.
    for (const QString& rawLine : QString(text).remove(QChar::ByteOrderMark).split('\n')) {
        ++number;
        // Trimming also takes off the carriage return of a Windows line ending.
        const QString line = rawLine.trimmed();
        try {
            if (!line.isEmpty() && !line.startsWith('#'))
                readLine(form, line, keywordsSeen);
        } catch (const Failure& failure) {
            throw Failure(QString("第 %1 行").arg(number) + failure.message());
        }
    }
    // Without any "line:" the columns were all gathered as tall ones. They become the single line,
    // and tallColumns is left empty so that they do not appear twice.
    if (form.lines.empty())
        form.lines.push_back(std::exchange(form.tallColumns, {}));

    if (!isTableName(form.table))
        throw Failure("缺少有效的表名（table）");
    if (form.title.isEmpty())
        throw Failure("缺少标题（title）");
    // Catches a template without columns as well as a "line:" that no column follows.
    if (std::ranges::any_of(form.lines, &ReportColumns::empty))
        throw Failure("缺少栏目（column）");
    return form;
}

} // namespace firm
