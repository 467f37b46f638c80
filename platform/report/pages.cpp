/*
 * Divides a report into pages when constructed and then paints one page at a time. The constructor
 * shares the body's width among the columns, paginate() notes the first row of each page, and
 * checkLabels() refuses texts that do not fit their boxes. Painting measures rows with the same
 * height methods as paginate(), so a change to what is drawn must also change what is measured.
 * The paint methods take the top of their part and mostly return its bottom, and they gather table
 * rules in two shared paths that paint() strokes at the end.
 */
#include "platform/report/pages.h"

#include "platform/text/text.h"

#include <QPainter>
#include <algorithm>
#include <numeric>
#include <utility>

namespace firm {
namespace {

constexpr double margin = 30;
constexpr double padding = 2;
constexpr double titlePoints = 16;
constexpr double labelPoints = 9; // heading, footing and page number
constexpr double labelHeight = 18;
constexpr double cutGap = 8; // above and below the line to cut along
constexpr QColor captionShade(232, 232, 232);
constexpr QColor totalShade(232, 232, 232);
constexpr QColor evenLineShade(245, 245, 245);

double sumOfWidths(const ReportColumns& columns) {
    double sum = 0;
    for (const ReportColumn& column : columns)
        sum += column.width;
    return sum;
}

double sum(const std::vector<double>& heights) {
    return std::accumulate(heights.begin(), heights.end(), 0.0);
}

QRectF padded(const QRectF& box) {
    // At most a quarter of the width goes on each side, so half of a very narrow box is still left
    // for text: a box 4 wide keeps 2.
    const double side = std::min(padding, box.width() / 4);
    return box.adjusted(side, 0, -side, 0);
}

void addRule(QPainterPath& rules, QPointF from, QPointF to) {
    rules.moveTo(from);
    rules.lineTo(to);
}

} // namespace

Pages::Pages(const Report& report)
    : report_(report), form_(report.form()),
      paper_(QPageLayout(QPageSize(form_.paper), form_.orientation, {}).fullRectPoints().size()),
      lineHeight_(form_.fontPoints * 1.75) {
    const double footing = form_.footing.isEmpty() ? 0 : 1.5 * labelHeight;
    // On paper 842 high the body ends at 776 with a footing and at 803 without. The footing then
    // takes 785 to 803 and the page number 803 to 821, half of it within the bottom margin.
    body_ = QRectF({}, paper_).adjusted(margin, margin, -margin, -margin - footing - labelHeight / 2);

    double widestLine = 0;
    for (const ReportColumns& line : form_.lines)
        widestLine = std::max(widestLine, sumOfWidths(line));
    const double tallShare = sumOfWidths(form_.tallColumns);
    // Column widths are shares, not points. With tall columns of 20 in all and lines of 80 and 60,
    // the tall ones get 20/100 of the body, and both lines are stretched over the rest so that
    // they end at the same right edge.
    const double tallWidth = body_.width() * tallShare / (tallShare + widestLine);
    tallCells_ = sideBySide(form_.tallColumns, body_.left(), tallWidth);
    for (const ReportColumns& line : form_.lines)
        lines_.push_back(sideBySide(line, body_.left() + tallWidth, body_.width() - tallWidth));
    paginate();
}

// Scales the columns to fill the width given: shares of 1 and 3 in 400 points become 100 and 300.
Pages::Cells Pages::sideBySide(const ReportColumns& columns, double left, double width) {
    Cells cells;
    for (const ReportColumn& column : columns) {
        cells.push_back({column, left, width * column.width / sumOfWidths(columns)});
        left += cells.back().width;
    }
    return cells;
}

void Pages::paginate() {
    // Title and captions stand once on a page of plain rows, so they are taken off here. Strips
    // carry their own, which rowHeight() counts with each row.
    const double room = body_.height() - (form_.strips ? 0 : titleHeight() + captionsHeight());
    // The first page exists before any row is looked at, so an empty report still has one.
    firstRows_ = {0};
    double used = 0;
    for (int row = 0; row < report_.rowCount(); ++row) {
        const double height = rowHeight(row);
        // No page break could help such a row, so it is refused before one is tried.
        if (height > room)
            throw Failure("报表 " + report_.name() + " 中" + rowNamed(row) + "比一页还高，放不下“" +
                          tallestCaption(row) + "”一栏的内容。请在模板中把这一栏改宽，或改用较小的字或较大的纸。");
        if (used + height > room || report_.startsPage(row)) {
            // A total does not stand alone on its page: it takes the last row along.
            const bool alone = report_.isTotal(row) && !report_.startsPage(row) && row - 1 > firstRows_.back();
            // The row before is taken only if it is not the first of its page, which would be left
            // empty, and if both fit together. With room for 100 and rows of 40, 40 and a total of
            // 30, the new page starts at the second row, and used goes from 40 to 70.
            const bool along = alone && rowHeight(row - 1) + height <= room;
            firstRows_.push_back(along ? row - 1 : row);
            used = along ? rowHeight(row - 1) : 0;
        }
        used += height;
    }
    // The labels are filled from the first row of each page, so they can be checked only once the
    // breaks are known.
    checkLabels();
}

// By its first column, unless that says nothing or is what makes the row too tall.
QString Pages::rowNamed(int row) {
    const Cell& first = tallCells_.empty() ? lines_.front().front() : tallCells_.front();
    const QString text = report_.cell(row, first.column.name);
    constexpr int longest = 20;
    if (text.isEmpty() || text.size() > longest || first.column.caption == tallestCaption(row))
        return QString("第 %1 行").arg(row + 1);
    return first.column.caption + " " + text + " 的一行";
}

// Measures each cell by itself. Of equally tall cells the first wins, with the tall columns looked
// at before the lines.
QString Pages::tallestCaption(int row) {
    QString caption;
    double tallest = 0;
    std::vector<const Cells*> all{&tallCells_};
    for (const Cells& line : lines_)
        all.push_back(&line);
    for (const Cells* cells : all)
        for (const Cell& cell : *cells)
            if (const double height = valuesHeight({cell}, row); height > tallest) {
                tallest = height;
                caption = cell.column.caption;
            }
    return caption;
}

double Pages::captionsHeight(const Cells& line) const {
    // One grouped column gives the whole line a second row of captions, so that its captions end
    // at one height.
    const bool grouped = std::ranges::any_of(line, [](const Cell& cell) { return !cell.column.group.isEmpty(); });
    return grouped ? 2 * lineHeight_ : lineHeight_;
}

double Pages::captionsHeight() const {
    double height = 0;
    for (const Cells& line : lines_)
        height += captionsHeight(line);
    return height;
}

double Pages::titleHeight() const {
    return 2 * titlePoints + (form_.heading.isEmpty() ? 0 : labelHeight);
}

double Pages::valuesHeight(const Cells& cells, int row) {
    double height = lineHeight_;
    // An empty cell adds nothing, and a row without any text is still one line high.
    for (const Cell& cell : cells)
        if (const QString text = report_.cell(row, cell.column.name); !text.isEmpty()) {
            const double width = padded(cell.box(0, 0)).width();
            height = std::max(height, type_.fit(text, form_.fontPoints, width).height() + padding);
        }
    return height;
}

std::vector<double> Pages::lineHeights(int row) {
    std::vector<double> heights;
    for (const Cells& line : lines_)
        heights.push_back(valuesHeight(line, row));
    // The tall cells stand beside all the lines together, so what they need beyond the sum goes to
    // the last line. Lines of 20 and 20 beside a tall cell of 55 become 20 and 35. Without tall
    // columns valuesHeight() gives one line height, which the sum already reaches. There must be
    // at least one line.
    heights.back() += std::max(0.0, valuesHeight(tallCells_, row) - sum(heights));
    return heights;
}

double Pages::rowHeight(int row) {
    // A strip adds its title line, its captions and the gaps on both sides of the cut.
    // paintStrip() must move down by exactly this much, or strips would run past the page that
    // paginate() gave them.
    return sum(lineHeights(row)) + (form_.strips ? labelHeight + captionsHeight() + 2 * cutGap : 0);
}

void Pages::paint(QPainter& painter, int page) {
    const int first = firstRows_[size_t(page)];
    // The last page has no successor to end it and runs to the last row. The page must lie between
    // 0 and count() - 1.
    const int end = page + 1 < count() ? firstRows_[size_t(page) + 1] : report_.rowCount();
    painter.setPen(Qt::black);
    double y = body_.top();
    // Strips print their own title and captions. The two are equal only when the report has no
    // rows, and then the page shows title and captions even for strips.
    if (!form_.strips || first == end)
        y = paintCaptions(painter, paintTitle(painter, y, first));
    for (int row = first; row < end; ++row)
        y = form_.strips ? paintStrip(painter, y, row) : paintRow(painter, y, row);

    paintSpread(painter, form_.footing, body_.bottom() + labelHeight / 2, first);
    paintLabel(painter, QString("第 %1 页  共 %2 页").arg(page + 1).arg(count()), labelPoints,
               band(paper_.height() - margin - labelHeight / 2, labelHeight), Qt::AlignHCenter);
    type_.flush(painter);
    // Taking the paths out leaves them empty for the next page. The heavy rules come last, so they
    // cover the thin ones where both run along the same edge.
    painter.strokePath(std::exchange(thinRules_, {}), QPen(Qt::darkGray, 0.3));
    painter.strokePath(std::exchange(heavyRules_, {}), QPen(Qt::black, 0.7));
}

double Pages::paintTitle(QPainter& painter, double top, int row) {
    paintLabel(painter, report_.filledIn(form_.title, row), titlePoints, band(top, 1.5 * titlePoints),
               Qt::AlignHCenter);
    // The title's box is 24 high and the heading starts at 32, which leaves a gap of 8 that
    // titleHeight() includes.
    paintSpread(painter, form_.heading, top + 2 * titlePoints, row);
    return top + titleHeight();
}

double Pages::paintCaptions(QPainter& painter, double top) {
    // The tall captions span the captions of all lines, while each line's own captions take only
    // its part of that height.
    paintCaptions(painter, tallCells_, top, captionsHeight());
    heavyRules_.addRect(band(top, captionsHeight()));
    for (const Cells& line : lines_) {
        paintCaptions(painter, line, top, captionsHeight(line));
        addRule(heavyRules_, {line.front().left, top}, {body_.right(), top});
        top += captionsHeight(line);
    }
    return top;
}

void Pages::paintCaptions(QPainter& painter, const Cells& cells, double top, double height) {
    const auto paintCaption = [&](const QString& caption, const QRectF& box) {
        painter.fillRect(box, captionShade);
        paintLabel(painter, caption, form_.fontPoints, padded(box), Qt::AlignHCenter);
        thinRules_.addRect(box);
    };
    for (auto first = cells.begin(); first != cells.end();) {
        const QString& group = first->column.group;
        const auto end = std::find_if(first, cells.end(), [&](const Cell& c) { return c.column.group != group; });
        const double groupHeight = group.isEmpty() ? 0 : height / 2;
        if (!group.isEmpty())
            paintCaption(group, first->box(top, groupHeight) | (end - 1)->box(top, groupHeight));
        for (; first != end; ++first)
            paintCaption(first->column.caption, first->box(top + groupHeight, height - groupHeight));
    }
}

double Pages::paintRow(QPainter& painter, double top, int row) {
    const std::vector<double> heights = lineHeights(row);
    const QRectF whole = band(top, sum(heights));
    // The shades are filled before the values are drawn, so that they do not cover them.
    if (report_.isTotal(row))
        painter.fillRect(whole, totalShade);
    // A frame shows which lines make one folded row.
    if (report_.isTotal(row) || lines_.size() > 1)
        heavyRules_.addRect(whole);
    paintValues(painter, tallCells_, top, whole.height(), row);
    for (size_t line = 0; line < lines_.size(); ++line) {
        const Cells& cells = lines_[line];
        // The shade tells which of the lines of captions a figure stands under.
        if (line % 2 == 1 && !report_.isTotal(row))
            painter.fillRect(cells.front().box(top, heights[line]) | cells.back().box(top, heights[line]),
                             evenLineShade);
        paintValues(painter, cells, top, heights[line], row);
        top += heights[line];
    }
    return top;
}

double Pages::paintStrip(QPainter& painter, double top, int row) {
    // In a strip the title is merely the first text of the heading's line and is set in the small
    // label size.
    paintSpread(painter, QStringList{form_.title} + form_.heading, top, row);
    top += labelHeight;
    const std::vector<double> heights = lineHeights(row);
    const QRectF whole = band(top, captionsHeight() + sum(heights));
    heavyRules_.addRect(whole);
    // The tall captions are as high as those of the first line, and the values below get all the
    // rest. With two lines of captions of 20 and values of 20 and 35, the strip is 95 high and the
    // tall values get 75. That is never less than the sum of the values, for which lineHeights()
    // made room.
    const double tallCaptions = captionsHeight(lines_.front());
    paintCaptions(painter, tallCells_, top, tallCaptions);
    paintValues(painter, tallCells_, top + tallCaptions, whole.height() - tallCaptions, row);
    for (size_t line = 0; line < lines_.size(); ++line) {
        const double captions = captionsHeight(lines_[line]);
        paintCaptions(painter, lines_[line], top, captions);
        paintValues(painter, lines_[line], top + captions, heights[line], row);
        top += captions + heights[line];
    }
    QPainterPath cut;
    // The cut runs beyond the table, to half a margin from the paper's edges.
    addRule(cut, {margin / 2, top + cutGap}, {paper_.width() - margin / 2, top + cutGap});
    QPen dashed(Qt::black, 0.4);
    // Qt counts dashes in pen widths: at 0.4 these are dashes of 4 points and gaps of 3.2.
    dashed.setDashPattern({10, 8});
    painter.strokePath(cut, dashed);
    return top + 2 * cutGap;
}

void Pages::paintValues(QPainter& painter, const Cells& cells, double top, double height, int row) {
    if (cells.empty())
        return;
    // The outline supplies the right edge, since the loop draws only the left edge of each cell. A
    // report without tall columns passes no cells and has returned above.
    thinRules_.addRect(cells.front().box(top, height) | cells.back().box(top, height));
    for (const Cell& cell : cells) {
        const QRectF box = cell.box(top, height);
        addRule(thinRules_, box.topLeft(), box.bottomLeft());
        if (const QString text = report_.cell(row, cell.column.name); !text.isEmpty())
            type_.draw(painter, type_.fit(text, form_.fontPoints, padded(box).width()), padded(box),
                       cell.column.alignment);
    }
}

// The first text stands at the left edge and the last at the right, unless it leaves room to write after it.
void Pages::paintSpread(QPainter& painter, const QStringList& texts, double top, int row) {
    for (int index = 0; index < texts.size(); ++index) {
        // The texts share the width evenly, however long they are: three of them on a body 540
        // wide get 180 each. checkLabels() must use the same boxes.
        const double width = body_.width() / double(texts.size());
        const Qt::Alignment alignment = index == 0 || texts[index].endsWith("：") ? Qt::AlignLeft
                                        : index == texts.size() - 1               ? Qt::AlignRight
                                                                                  : Qt::AlignHCenter;
        paintLabel(painter, report_.filledIn(texts[index], row), labelPoints,
                   padded({body_.left() + index * width, top, width, labelHeight}), alignment);
    }
}

void Pages::paintLabel(QPainter& painter, const QString& text, double points, const QRectF& box,
                       Qt::Alignment alignment) {
    type_.draw(painter, labelBlock(text, points, box.size()), box, alignment);
}

// Its box cannot grow, so a wrapped text is set smaller still, down to the smallest size given.
Typesetter::Block Pages::labelBlock(const QString& text, double points, QSizeF box, double smallest) {
    Typesetter::Block block = type_.fit(text, points, box.width());
    // Each step takes off a tenth, as from 9 to 8.1. The size is tested before the step, so it can
    // end just below the smallest, which checkLabels() takes as a sign that the text does not fit.
    while (block.height() > box.height() && block.points > smallest)
        block = type_.fit(text, block.points * 0.9, box.width());
    return block;
}

// What the rows fill into the title, the heading and the footing must be readable in their boxes.
void Pages::checkLabels() {
    const auto check = [&](const QString& text, int row, double points, QSizeF box) {
        const QString filled = report_.filledIn(text, row);
        const Typesetter::Block block = labelBlock(filled, points, box, Typesetter::smallestPoints);
        if (block.height() > box.height() || block.points < Typesetter::smallestPoints)
            throw Failure("报表 " + report_.name() + " 中的" + quoted(filled) +
                          "太长，在纸上放不下。请缩短这段文字，或在模板中改用较大的纸。");
    };
    const auto checkSpread = [&](const QStringList& texts, int row) {
        for (const QString& text : texts)
            check(text, row, labelPoints,
                  padded({0, 0, body_.width() / double(texts.size()), labelHeight}).size());
    };
    for (const int first : firstRows_) {
        // The same condition as in paint(): these boxes are used on pages of plain rows and on the
        // single page of an empty report.
        if (!form_.strips || first == report_.rowCount()) {
            check(form_.title, first, titlePoints, {body_.width(), 1.5 * titlePoints});
            checkSpread(form_.heading, first);
        }
        checkSpread(form_.footing, first);
    }
    // A strip fills its title and heading from its own row, so all rows are checked and not just
    // the first of each page.
    if (form_.strips)
        for (int row = 0; row < report_.rowCount(); ++row)
            checkSpread(QStringList{form_.title} + form_.heading, row);
}

} // namespace firm
