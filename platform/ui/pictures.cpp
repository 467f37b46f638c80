/*
 * Draws the program's pictures from plain shapes and hands them out as icons. The drawing
 * functions share one signature, so that iconOf can pick one from a table by the value of Picture.
 * They work in units of the 24-unit square, and iconOf scales the painter to pixels. Some build on
 * others and rely on the pen, the brush or the transform that the earlier call left in the
 * painter, so the order of calls matters.
 */
#include "platform/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace firm {
namespace {

// Every picture is drawn on a square of 24 units.
constexpr int side = 24;

constexpr QColor ink(52, 62, 76);
constexpr QColor paper(255, 255, 255);
constexpr QColor blue(44, 111, 187);
constexpr QColor paleBlue(200, 225, 248);
constexpr QColor red(205, 45, 45);
constexpr QColor amber(240, 185, 75);

// Pen and brush stay set until the next call, so one call serves several shapes. The width is in
// picture units and grows with the painter's scale.
void use(QPainter& painter, const QColor& line, const QBrush& fill, double width = 1.2) {
    painter.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
}

void polygon(QPainter& painter, const QList<QPointF>& points) {
    painter.drawPolygon(points);
}

void blankPage(QPainter& painter) {
    use(painter, ink, paper);
    polygon(painter, {{5, 2}, {14, 2}, {19, 7}, {19, 22}, {5, 22}});
    // The outline above cuts the corner from (14, 2) to (19, 7); this triangle is the fold along
    // that cut.
    polygon(painter, {{14, 2}, {14, 7}, {19, 7}});
}

void table(QPainter& painter) {
    use(painter, ink, paper);
    painter.drawRect(2, 4, 20, 16);
    painter.drawLines(QList{QLine(2, 12, 22, 12), QLine(2, 16, 22, 16), QLine(9, 8, 9, 20)});
    // The heading band goes over the top 4 units of the frame. The column line starts at 8, just
    // below it.
    use(painter, ink, paleBlue);
    painter.drawRect(2, 4, 20, 4);
}

void crossedRecord(QPainter& painter) {
    table(painter);
    use(painter, red, Qt::NoBrush, 3);
    painter.drawLines(QList{QLine(6, 6, 18, 18), QLine(18, 6, 6, 18)});
}

void magnifier(QPainter& painter) {
    blankPage(painter);
    use(painter, blue, paleBlue, 1.8);
    painter.drawEllipse(8, 9, 9, 9);
    use(painter, blue, Qt::NoBrush, 2.8);
    painter.drawLine(17, 18, 21, 22);
}

void diskette(QPainter& painter) {
    use(painter, ink, blue);
    polygon(painter, {{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}});
    use(painter, ink, paper);
    painter.drawRects(QList{QRect(7, 3, 9, 6), QRect(6, 13, 12, 8)});
}

void undo(QPainter& painter) {
    QPainterPath curve({8, 9});
    curve.cubicTo({24, 6}, {24, 21}, {9, 20});
    use(painter, blue, Qt::NoBrush, 2.6);
    painter.drawPath(curve);
    use(painter, blue, blue);
    polygon(painter, {{2, 10}, {8, 4}, {9, 14}});
}

// Sets its own colours, so it can be laid over another drawing; the door and the cylinder call it
// last.
void arrowToTheRight(QPainter& painter) {
    use(painter, red, red);
    polygon(painter, {{1, 11}, {8, 11}, {8, 8}, {13, 12}, {8, 16}, {8, 13}, {1, 13}});
}

void door(QPainter& painter) {
    use(painter, ink, paper);
    painter.drawRect(9, 3, 12, 17);
    use(painter, ink, amber);
    polygon(painter, {{21, 3}, {21, 20}, {15, 23}, {15, 6}});
    arrowToTheRight(painter);
}

void binoculars(QPainter& painter) {
    use(painter, ink, ink);
    polygon(painter, {{6, 4}, {9, 4}, {10, 8}, {14, 8}, {15, 4}, {18, 4}, {22, 15}, {14, 14}, {10, 14}, {2, 15}});
    use(painter, ink, paleBlue, 1.6);
    painter.drawEllipse(2, 12, 8, 8);
    painter.drawEllipse(14, 12, 8, 8);
}

void previous(QPainter& painter) {
    use(painter, blue, blue);
    polygon(painter, {{17, 5}, {17, 19}, {8, 12}});
}

void first(QPainter& painter) {
    previous(painter);
    // Uses the blue pen and brush that previous() has left set.
    painter.drawRect(4, 5, 2, 14);
}

// Maps x to 24 - x: the arrow's tip at 8 lands on 16 and its base at 17 on 7. The painter stays
// mirrored afterwards, which does no harm as iconOf makes a new one for each picture.
QPainter& mirrored(QPainter& painter) {
    painter.translate(side, 0);
    painter.scale(-1, 1);
    return painter;
}

void next(QPainter& painter) {
    previous(mirrored(painter));
}

void last(QPainter& painter) {
    first(mirrored(painter));
}

void tree(QPainter& painter) {
    use(painter, ink, amber);
    painter.drawLines(QList{QLine(6, 7, 6, 19), QLine(6, 12, 12, 12), QLine(6, 19, 12, 19)});
    painter.drawRects(QList{QRect(2, 2, 9, 5), QRect(12, 10, 9, 4), QRect(12, 17, 9, 4)});
}

void printer(QPainter& painter) {
    use(painter, ink, paleBlue);
    painter.drawRoundedRect(2, 9, 20, 9, 2, 2);
    use(painter, ink, paper);
    painter.drawRects(QList{QRect(6, 3, 12, 6), QRect(6, 14, 12, 8)});
    painter.drawLine(9, 18, 15, 18);
}

void cylinder(QPainter& painter) {
    use(painter, ink, amber);
    // From the bottom up: the discs are 6 high but 4 apart, so each covers the upper edge of the
    // one below and the top one shows whole.
    for (const int top : {15, 11, 7, 3})
        painter.drawRoundedRect(9, top, 13, 6, 6, 3);
    arrowToTheRight(painter);
}

void zoomOut(QPainter& painter) {
    use(painter, blue, Qt::NoBrush, 3);
    painter.drawLine(16, 16, 21, 21);
    use(painter, blue, paper, 1.8);
    painter.drawEllipse(3, 3, 14, 14);
    painter.drawLine(7, 10, 13, 10);
}

void zoomIn(QPainter& painter) {
    zoomOut(painter);
    // Crosses the minus sign in the lens to make a plus, with the pen still set by zoomOut().
    painter.drawLine(10, 7, 10, 13);
}

void pencil(QPainter& painter) {
    blankPage(painter);
    use(painter, ink, amber);
    polygon(painter, {{9, 18}, {10, 14}, {19, 5}, {22, 8}, {13, 17}});
}

} // namespace

QIcon iconOf(Picture picture) {
    // In the order of Picture.
    constexpr std::array drawings{blankPage,  crossedRecord, magnifier, diskette, undo,   door,
                                  binoculars, first,         previous,  next,     last,   tree,
                                  printer,    table,         cylinder,  zoomOut,  zoomIn, pencil};
    // Gives a pixmap of 72 by 72 pixels, which the icon shrinks to the size it is shown at.
    constexpr int scale = 3;
    QPixmap pixmap(side * scale, side * scale);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // at() throws for a value beyond the table, where plain indexing would call through a stray
    // pointer.
    drawings.at(size_t(picture))(painter);
    // The painter has to let go of the pixmap before it is returned as an icon.
    painter.end();
    return pixmap;
}

} // namespace firm
