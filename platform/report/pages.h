#pragma once

#include "platform/report/report.h"
#include "platform/report/typesetter.h"

#include <QPainterPath>

namespace firm {

// A report broken into pages; there is always at least one. Lengths are points from the paper's top left corner.
// The report must outlive this.
class Pages {
public:
    explicit Pages(const Report& report);

    int count() const { return int(firstRows_.size()); }
    QSizeF paper() const { return paper_; }
    void paint(QPainter& painter, int page);

private:
    struct Cell {
        ReportColumn column;
        double left;
        double width;

        QRectF box(double top, double height) const { return {left, top, width, height}; }
    };
    using Cells = std::vector<Cell>;

    static Cells sideBySide(const ReportColumns& columns, double left, double width);

    void paginate();
    void checkLabels();
    double captionsHeight(const Cells& line) const;
    double captionsHeight() const;
    double titleHeight() const;
    double valuesHeight(const Cells& cells, int row);
    std::vector<double> lineHeights(int row);
    double rowHeight(int row);
    // For a message about the row.
    QString rowNamed(int row);
    QString tallestCaption(int row);

    double paintTitle(QPainter& painter, double top, int row);
    double paintCaptions(QPainter& painter, double top);
    void paintCaptions(QPainter& painter, const Cells& cells, double top, double height);
    double paintRow(QPainter& painter, double top, int row);
    double paintStrip(QPainter& painter, double top, int row);
    void paintValues(QPainter& painter, const Cells& cells, double top, double height, int row);
    void paintSpread(QPainter& painter, const QStringList& texts, double top, int row);
    void paintLabel(QPainter& painter, const QString& text, double points, const QRectF& box,
                    Qt::Alignment alignment);
    Typesetter::Block labelBlock(const QString& text, double points, QSizeF box, double smallest = 0);
    QRectF band(double top, double height) const { return {body_.left(), top, body_.width(), height}; }

    const Report& report_;
    const ReportTemplate& form_;
    const QSizeF paper_;
    const double lineHeight_;
    QRectF body_; // within the margins, above the footing and the page number
    Cells tallCells_;
    std::vector<Cells> lines_;
    std::vector<int> firstRows_;
    Typesetter type_;
    // Of the page being painted.
    QPainterPath thinRules_;
    QPainterPath heavyRules_;
};

} // namespace firm
