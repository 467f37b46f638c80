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

// Shows the rows of a data control and shares its current row, which is the marked one. A click on that row makes
// it current once more. Read-only unless editing is allowed.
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

    // Writes what leaving the row would write, with the same Refusal.
    void writePending();

    const DataControl* rows() const { return rows_; }
    QSize sizeHint() const override;
    void keyboardSearch(const QString& /*typed*/) override {}

    Event edited;
    Event mouseClicked;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* /*event*/) override {} // a hand that slips in a click chooses no other row
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    class Model;

    void followRows();
    void showCurrentRow(int column);
    void fitColumns();
    void readRowsOnShow();
    bool stepColumn(int step);
    void namingTheCell(const Handler& write);

    QPointer<DataControl> rows_;
    GridColumns columns_;
    Model* model_;
    bool stepKeys_ = false;
    bool following_ = false;
    bool pressing_ = false;
    bool reading_ = false;
    bool readFailed_ = false;
    int scrolledTo_ = 0;
    bool scrollingUp_ = false;
    DataControl::Bookmark shownRow_ = 0; // the current row when it was last shown
};

} // namespace firm
