#pragma once

#include <QPageLayout>
#include <QSet>
#include <QStringList>
#include <vector>

// A template is a UTF-8 text of lines "keyword: value | value …". A line that starts with "#" is a comment.
//
//     table: vupayrollprn              the staging table; its rows print in the order they were added
//     order: unit | num                or in the order of these columns
//     title: {yearmon} 薪资表          {name} is a field of the report, or that column of the page's first row
//     paper: A4 landscape              A3, A4, A5 or B5; portrait or landscape. Without it: A4 portrait
//     font: 7.5                        in points, 5 to 16. Without it: 9
//     heading: 部门：{unit} | 单位：元  below the title, spread from left to right
//     empty: 部门：{department}        the heading of a report without rows, if it is to be another
//     footing: 制表： | 审核： | 批准：  at the foot of every page, likewise
//     total: name | 合计               a row with this text in that column (blanks do not count) is set apart
//     break: unit | yearmon            a new page starts where one of these columns changes
//     style: strips                    each row is a strip with the title, the heading and the captions of its
//                                      own and a line to cut along. Without it: list
//
//     column: num | 工号 | 12 | center            column, caption, width, and left, center, right or money
//     line:                                       starts a line of a row that is folded over several
//     column: seaple | 本薪 | 14 | money | 标准工资  neighbours of one group stand under its caption
//     column: sea2 | 岗位 | 14 | money | 标准工资
//     line:
//     column: total | 实发工资 | 14 | money
//     column: | 签名 | 14 | left                  without a column the cell stays empty
//
// Only the table, the title and one column are required, and only "column" and "line" may be given twice. Columns
// before the first "line:" stand at the left, as tall as the whole row. Widths are proportions: every line is
// stretched to the width of the page, so lines whose widths have the same sum line up. Money stands at the right,
// and is rounded where it has more than two decimals.
//
// A row is never split across pages and nothing is ever clipped. A figure too wide for its cell is set smaller;
// any other text is wrapped once that would make it hard to read, over as many lines as it needs. Nothing is set
// too small to read: a row that would then be taller than a page is refused, naming the row and the column, and so
// is a title, heading or footing that its fields make too long for its line.
namespace firm {

struct ReportColumn {
    QString name;
    QString caption;
    double width = 0;
    Qt::Alignment alignment;
    QString group;
};
using ReportColumns = std::vector<ReportColumn>;

struct ReportTemplate {
    QString table;
    QStringList order;
    QString title;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double fontPoints = 9;
    QStringList heading;
    QStringList emptyHeading;
    QStringList footing;
    QString totalColumn;
    QString totalLabel;
    QStringList breakColumns;
    bool strips = false;
    QSet<QString> moneyColumns;
    ReportColumns tallColumns;
    std::vector<ReportColumns> lines; // at least one, and none is empty
};

// Throws a Failure that names the faulty line.
ReportTemplate parseTemplate(const QString& text);

} // namespace firm
