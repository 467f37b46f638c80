#pragma once

#include <QHash>
#include <QRawFont>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace firm {

// Measures and draws texts in points, alike on screen and on paper. Laying out each text through Qt would take
// seconds for a large payroll, so glyphs are looked up once and drawn in long runs.
class Typesetter {
public:
    // A text as it fits a width.
    struct Block {
        QStringList lines;
        double points;

        double height() const;
    };

    // Smaller than this a text could not be read, and would be as good as lost.
    static constexpr double smallestPoints = 4;

    Typesetter();

    // Set smaller, then wrapped, but not below a readable size unless the size asked for is smaller still; so a
    // long text can be taller than any box.
    Block fit(const QString& text, double points, double width);

    // The text shows after the next flush(), at the latest.
    void draw(QPainter& painter, const Block& block, const QRectF& box, Qt::Alignment alignment);
    void flush(QPainter& painter);

private:
    struct Glyph {
        quint32 index; // 0 where the font lacks the character
        double advance;
    };

    Glyph glyphOf(QChar character);
    bool hasGlyphsFor(const QString& text);
    double widthOf(const QString& text, double points);
    QStringList wrapped(const QString& text, double points, double width);
    void drawLine(QPainter& painter, const QString& text, double points, QPointF baseline);

    QFont font_;
    QRawFont rawFont_;
    QHash<QChar, Glyph> glyphs_;
    double runScale_ = 1;
    QList<quint32> runIndexes_;
    QList<QPointF> runPositions_;
};

} // namespace firm
