#pragma once

#include "platform/data/data_control.h"

#include <QPointer>
#include <QTableView>

namespace firm {

struct GridColumn {
    QString name;
    QString caption;
};
using GridColumns = std::vector<GridColumn>;

GridColumns captionedByName(const QStringList& names);

// Shows the rows of a data control and shares its current row. Read-only unless editing is allowed.
class Grid : public QTableView {
public:
    Grid(QWidget* parent, const QString& name, DataControl& rows, GridColumns columns);

    // Typing goes into the current row with every keystroke, so a cell still open counts when a button is pressed.
    void allowEditing();
    // Ctrl+X steps to the previous row and Ctrl+Y to the next.
    void allowStepKeys() { stepKeys_ = true; }

    // Writes the current row as DataControl::save does; a cell that its column cannot take is refused by its
    // caption and gets the focus. False if there was nothing to write into.
    bool saveRow(const Record& values = {});

    QSize sizeHint() const override;

    Event edited;
    Event mouseClicked;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Model;

    void followRows();
    void showCurrentRow(int column);
    void fitColumns();
    bool stepColumn(int step);
    void namingTheCell(const Handler& write);

    QPointer<DataControl> rows_;
    GridColumns columns_;
    Model* model_;
    bool stepKeys_ = false;
    bool following_ = false;
};

} // namespace firm
