/*
 * Fits texts into given widths and draws them as runs of glyphs. Measuring and drawing both work
 * at one fixed font size and scale the result, using the same cached advances, so a text takes the
 * width it was measured at. Drawing only collects glyphs while the size stays the same; a change
 * of size, a character the font lacks, or a call of flush() paints what has gathered. The caller
 * therefore has to flush after the last text.
 */
#include "platform/report/typesetter.h"

#include "platform/ui/application.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

namespace firm {
namespace {

// Every size is this one, scaled; that keeps the font's hinting out of the measurements.
constexpr int em = 64;
// This and the next are multiples of the text size: the height of a line, and how far its baseline
// lies below its middle.
constexpr double lineSpacing = 1.2;
constexpr double baselineBelowMiddle = 0.36;
constexpr double smallestBeforeWrapping = 0.8;
// Used to choose a size, not to limit the lines: wrapped() may return more.
constexpr int mostLines = 3;

// A number, a date or an account number: it would be misread if it were wrapped.
bool isFigure(const QString& text) {
    // Chinese characters count as letters, so "2003-5-7" is a figure and "合计" is not.
    return std::ranges::none_of(text, [](QChar character) { return character.isLetter(); });
}

} // namespace

double Typesetter::Block::height() const {
    return double(lines.size()) * points * lineSpacing;
}

Typesetter::Typesetter() : font_(chineseFont(em)) {
    font_.setPixelSize(em);
    font_.setHintingPreference(QFont::PreferNoHinting);
    rawFont_ = QRawFont::fromFont(font_);
}

Typesetter::Glyph Typesetter::glyphOf(QChar character) {
    auto found = glyphs_.constFind(character);
    if (found == glyphs_.cend()) {
        // Half of a surrogate pair is no character by itself; index 0 sends the whole text to Qt's
        // own drawing.
        const quint32 index = character.isSurrogate() ? 0 : rawFont_.glyphIndexesForString(character).value(0);
        const QPointF advance = rawFont_.advancesForGlyphIndexes({index}, QRawFont::UseDesignMetrics).value(0);
        found = glyphs_.insert(character, {index, advance.x()});
    }
    return *found;
}

bool Typesetter::hasGlyphsFor(const QString& text) {
    return std::ranges::all_of(text, [this](QChar character) { return glyphOf(character).index != 0; });
}

double Typesetter::widthOf(const QString& text, double points) {
    // One missing glyph has the whole text measured by Qt, just as drawLine() then has Qt draw all
    // of it.
    if (!hasGlyphsFor(text))
        return QFontMetricsF(font_).horizontalAdvance(text) * points / em;
    double width = 0;
    for (const QChar character : text)
        width += glyphOf(character).advance;
    return width * points / em;
}

Typesetter::Block Typesetter::fit(const QString& text, double points, double width) {
    // Line breaks and tabs have no place in a run of glyphs, so they become single blanks.
    const QString line =
        std::ranges::all_of(text, [](QChar character) { return character >= ' '; }) ? text : text.simplified();
    const double needed = widthOf(line, points);
    if (needed <= width)
        return {{line}, points};
    // A size asked for below the readable limit is its own limit, so fitting never enlarges a
    // text.
    const double smallest = std::min(points, smallestPoints);
    const bool figure = isFigure(line);
    // For 9 points and a width of 40, a text needing 50 passes as 50 * 0.8 = 40 and is set at 7.2.
    // A figure needing 80 passes as 80 * 4 <= 40 * 9 and is set at 4.5.
    if (needed * smallestBeforeWrapping <= width || (figure && needed * smallest <= width * points))
        return {{line}, points * width / needed};
    // A long text takes as many lines as it needs; a figure wraps only where no readable size fits it.
    const double smaller =
        figure ? smallest : std::max(smallest, points * std::min(0.9, width * mostLines / needed));
    return {wrapped(line, smaller, width), smaller};
}

QStringList Typesetter::wrapped(const QString& text, double points, double width) {
    QStringList lines{QString()};
    double used = 0;
    // Going by graphemes keeps surrogate pairs and combining marks together. Lines may break
    // between any two of them, also inside a word.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0; characters.toNextBoundary() > 0; start = characters.position()) {
        const QString character = text.mid(start, characters.position() - start);
        const double advance = widthOf(character, points);
        // A character wider than the line still goes on it when it is the first, so no empty line
        // comes before it.
        if (used > 0 && used + advance > width) {
            lines.append(QString());
            used = 0;
        }
        lines.last() += character;
        used += advance;
    }
    return lines;
}

void Typesetter::draw(QPainter& painter, const Block& block, const QRectF& box, Qt::Alignment alignment) {
    const double share = alignment == Qt::AlignRight ? 1 : alignment == Qt::AlignHCenter ? 0.5 : 0;
    // The baseline of the first line. One line of 10 points in a box centred at 50 gives 50 - 6 +
    // 9.6 = 53.6. A block taller than the box sticks out equally above and below.
    double y = box.center().y() - block.height() / 2 + block.points * (lineSpacing / 2 + baselineBelowMiddle);
    for (const QString& line : block.lines) {
        const double x = box.left() + share * (box.width() - widthOf(line, block.points));
        drawLine(painter, line, block.points, {x, y});
        y += block.points * lineSpacing;
    }
}

void Typesetter::drawLine(QPainter& painter, const QString& text, double points, QPointF baseline) {
    const double scale = points / em;
    // A run is painted under one scale, so glyphs of another size cannot join it.
    if (scale != runScale_)
        flush(painter);
    runScale_ = scale;
    // Divided because the painter is scaled when the text is painted: at 8 points the scale is
    // 0.125, and x = 10 becomes 80.
    QPointF position = baseline / scale;
    if (hasGlyphsFor(text)) {
        for (const QChar character : text) {
            const Glyph glyph = glyphOf(character);
            runIndexes_.append(glyph.index);
            runPositions_.append(position);
            position.rx() += glyph.advance;
        }
        return;
    }
    // A rare character in a name: Qt finds another font that has it.
    flush(painter);
    painter.save();
    painter.scale(scale, scale);
    painter.setFont(font_);
    painter.drawText(position, text);
    painter.restore();
}

// Paints with the transformation and pen the painter has now, not those at the time of draw(), so
// flush before changing them or the page.
void Typesetter::flush(QPainter& painter) {
    if (runIndexes_.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(rawFont_);
    // The exchange empties both lists together, so that indexes and positions of the next run stay
    // paired.
    run.setGlyphIndexes(std::exchange(runIndexes_, {}));
    run.setPositions(std::exchange(runPositions_, {}));
    painter.save();
    painter.scale(runScale_, runScale_);
    painter.drawGlyphRun({}, run);
    painter.restore();
}

} // namespace firm
