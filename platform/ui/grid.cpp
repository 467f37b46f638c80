#include "platform/ui/grid.h"

#include "platform/ui/messages.h"

#include <QCache>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace firm {
namespace {

// Paints a cell's text from a layout kept for it, so that a repaint or a scroll does not shape every text on show
// anew. Hands every keystroke to the model; Escape puts back what the cell held.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(QWidget* grid) : QStyledItemDelegate(grid) {}

    // The text laid out in the grid's font.
    const QStaticText& laidOut(const QString& text) const {
        if (const QFont& font = grid()->font(); font != font_) {
            texts_.clear();
            font_ = font;
        }
        if (QStaticText* kept = texts_.object(text))
            return *kept;
        auto* made = new QStaticText(text);
        made->setTextFormat(Qt::PlainText);
        made->prepare(QTransform(), font_);
        texts_.insert(text, made);
        return *made;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        QStyle* style = grid()->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid()) + 1;
        const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
        // A text that has to be cut short or broken into lines is the style's to paint, and so is the cell with
        // the focus, whose frame goes over its text.
        if (cell.state & QStyle::State_HasFocus || cell.text.contains(u'\n'))
            return QStyledItemDelegate::paint(painter, option, index);
        const QStaticText& shaped = laidOut(cell.text);
        const QSizeF size = shaped.size();
        if (cell.font != font_ || size.width() > room.width())
            return QStyledItemDelegate::paint(painter, option, index);

        cell.text.clear();
        cell.features &= ~QStyleOptionViewItem::HasDisplay;
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, grid()); // the background
        QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        const bool selected = cell.state & QStyle::State_Selected;
        const qreal left = cell.displayAlignment & Qt::AlignRight ? room.right() + 1 - size.width() : room.left();
        painter->save();
        painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(font_);
        painter->drawStaticText(QPointF(left, room.top() + (room.height() - size.height()) / 2), shaped);
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setMaxLength(std::numeric_limits<int>::max());
        editor->setProperty(textBefore, index.data());
        connect(editor, &QLineEdit::textEdited, this,
                [delegate = const_cast<CellDelegate*>(this), editor] { emit delegate->commitData(editor); });
        return editor;
    }

    void setEditorData(QWidget* widget, const QModelIndex& index) const override {
        auto* editor = static_cast<QLineEdit*>(widget);
        if (const QString text = index.data().toString(); editor->text() != text)
            editor->setText(text);
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override {
        // Other events also reach an editor that is half destroyed, and no line edit any more.
        if (event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(editor, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* box = static_cast<QLineEdit*>(editor);
        if (key == Qt::Key_Escape) {
            box->setText(box->property(textBefore).toString());
            emit commitData(box);
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit commitData(box);
            emit closeEditor(box, EditNextItem);
            return true;
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    static constexpr const char* textBefore = "textBefore";

    const QWidget* grid() const { return static_cast<const QWidget*>(parent()); }

    mutable QFont font_;
    // Room for the texts of several screens of cells.
    mutable QCache<QString, QStaticText> texts_{2000};
};

} // namespace

GridColumns captionedByName(const QStringList& names) {
    GridColumns columns;
    for (const QString& name : names)
        columns.push_back({name, name});
    return columns;
}

class Grid::Model : public QAbstractTableModel {
public:
    explicit Model(Grid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    bool editable = false;

    // Rows come and go at the end and all are redrawn. Unlike a reset this is safe in the middle of a click.
    void catchUp() {
        const int count = grid_.rows_->rowsKnown();
        if (count > rowCount_) {
            beginInsertRows({}, rowCount_, count - 1);
            rowCount_ = count;
            endInsertRows();
        } else if (count < rowCount_) {
            beginRemoveRows({}, count, rowCount_ - 1);
            rowCount_ = count;
            endRemoveRows();
        }
        if (count > 0)
            emit dataChanged(index(0, 0), index(count - 1, columnCount({}) - 1));
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rowCount_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(grid_.columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const Columns* columns = grid_.rows_ ? grid_.rows_->columns() : nullptr;
        if (!index.isValid() || !columns || !columns->has(nameOf(index)))
            return {};
        if (!grid_.rows_->isRead(index.row())) {
            grid_.readRowsOnShow();
            return {};
        }
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return grid_.rows_->valueAt(index.row(), nameOf(index)).text();
        if (role != Qt::TextAlignmentRole)
            return {};
        const ColumnType type = (*columns)[nameOf(index)].type;
        const bool number = type == ColumnType::Integer || type == ColumnType::Number;
        return int(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return grid_.columns_.at(size_t(section)).caption;
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractTableModel::flags(index) | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        // A cell editor that closes because the list changed under it holds the text of a row that is gone.
        if (!editable || role != Qt::EditRole || !index.isValid() || !grid_.rows_ || grid_.following_)
            return false;
        return value.toString() == data(index, role).toString() || guarded(&grid_, [&] {
                   if (index.row() != grid_.rows_->position())
                       grid_.rows_->moveTo(index.row());
                   grid_.rows_->edit(nameOf(index), value.toString());
                   grid_.edited.raise();
               });
    }

    bool canFetchMore(const QModelIndex& /*parent*/) const override {
        return grid_.rows_ && grid_.rows_->canReadOn() && !grid_.following_ && !fetching_;
    }

    void fetchMore(const QModelIndex& /*parent*/) override {
        // The view would ask again while the message about a failure is still up.
        const QScopedValueRollback paused(fetching_, true);
        guarded(&grid_, [this] { grid_.rows_->readOn(); });
    }

private:
    const QString& nameOf(const QModelIndex& index) const { return grid_.columns_[size_t(index.column())].name; }

    Grid& grid_;
    int rowCount_ = 0;
    bool fetching_ = false;
};

Grid::Grid(QWidget* parent, const QString& name, DataControl& rows, GridColumns columns)
    : QTableView(parent), rows_(&rows), columns_(std::move(columns)), model_(new Model(*this)) {
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    // A grid of few columns has room to be generous with them.
    const int digits = std::clamp(80 / std::max(int(columns_.size()), 1), 6, 16);
    horizontalHeader()->setDefaultSectionSize(digits * fontMetrics().horizontalAdvance(u'0'));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        readFailed_ = false;
        scrollingUp_ = value < scrolledTo_;
        scrolledTo_ = value;
        fitColumns();
    });
    rows.changed.add([this] { followRows(); });
    rows.moved.add([this] {
        if (QWidget* editor = indexWidget(currentIndex()))
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        // A begun row is filled from the left.
        showCurrentRow(rows_->isAdding() ? 0 : currentIndex().column());
        if (!pressing_) // Qt scrolls to a clicked row itself, once the pointer is done with it
            scrollTo(currentIndex());
    });
    followRows();
}

void Grid::allowEditing() {
    model_->editable = true;
    setSelectionBehavior(SelectItems);
    setEditTriggers(AnyKeyPressed | DoubleClicked | SelectedClicked | EditKeyPressed);
}

bool Grid::saveRow(const Record& values) {
    bool written = false;
    namingTheCell([&] { written = rows_->save(values); });
    return written;
}

void Grid::writePending() {
    namingTheCell([this] { rows_->writePending(); });
}

void Grid::namingTheCell(const Handler& write) {
    try {
        write();
    } catch (const UnfitValue& unfit) {
        const auto column = std::ranges::find(columns_, unfit.column(), &GridColumn::name);
        if (column == columns_.end())
            throw;
        showCurrentRow(int(column - columns_.begin()));
        throw Refusal(column->caption + "：" + unfit.message(), this);
    }
}

QSize Grid::sizeHint() const {
    constexpr int widest = 1100;
    const int width = horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {std::min(width, widest), 13 * verticalHeader()->defaultSectionSize()};
}

void Grid::followRows() {
    const QScopedValueRollback guard(following_, true);
    const int column = currentIndex().column();
    model_->catchUp();
    // Rows read into a gap above the current row move it down the list, but it is the same row, and the view
    // stays where it is.
    const bool scrolling = hasAutoScroll();
    setAutoScroll(scrolling && (rows_->bookmark() == 0 || rows_->bookmark() != shownRow_));
    showCurrentRow(column);
    setAutoScroll(scrolling);
    fitColumns();
}

void Grid::showCurrentRow(int column) {
    const QScopedValueRollback guard(following_, true);
    const QModelIndex current = model_->index(rows_->position(), std::max(column, 0));
    const auto extent = model_->editable ? QItemSelectionModel::NoUpdate : QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | extent);
    shownRow_ = rows_->bookmark();
}

// Painting may not ask the database, nor show a failure: the rows on show are read as soon as it is done.
void Grid::readRowsOnShow() {
    if (reading_ || readFailed_)
        return;
    reading_ = true;
    QTimer::singleShot(0, this, [this] {
        reading_ = false;
        if (!rows_)
            return;
        const int first = std::max(rowAt(0), 0);
        const int last = rowAt(viewport()->height() - 1);
        constexpr int mostOnShow = 200;
        const int onShow = last < 0 ? first + mostOnShow : std::min(last, first + mostOnShow);
        const int known = rows_->rowsKnown();
        readFailed_ = !guarded(this, [&] { rows_->read(first, onShow, scrollingUp_); });
        // Scrolling up into a gap reads the rows just above those on show, which move down as far: the view
        // moves with them.
        if (const int moved = rows_->rowsKnown() - known; scrollingUp_ && moved != 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() + moved);
        if (!readFailed_)
            viewport()->update();
    });
}

// Columns only ever widen, so the list does not jump about and nothing in view is cut short.
void Grid::fitColumns() {
    constexpr int rowsMeasured = 40; // before the grid has its height
    constexpr int charactersMeasured = 40;
    const auto* cells = static_cast<const CellDelegate*>(itemDelegate());
    const int room = 2 * fontMetrics().horizontalAdvance(u'0');
    const int firstRow = std::max(rowAt(0), 0);
    const int lastOnShow = rowAt(viewport()->height() - 1);
    const int endRow = std::min(lastOnShow < 0 ? firstRow + rowsMeasured : lastOnShow + 1, model_->rowCount({}));
    for (int column = 0; column < int(columns_.size()); ++column) {
        qreal needed = cells->laidOut(columns_[size_t(column)].caption).size().width();
        for (int row = firstRow; row < endRow; ++row) {
            const QString text = model_->index(row, column).data().toString().left(charactersMeasured);
            needed = std::max(needed, cells->laidOut(text).size().width());
        }
        setColumnWidth(column, std::max(columnWidth(column), int(std::ceil(needed)) + room));
    }
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !rows_)
        return;
    if (current.isValid() && current.row() != rows_->position())
        guarded(this, [&] { namingTheCell([&] { rows_->moveTo(current.row()); }); });
    showCurrentRow(currentIndex().row() == rows_->position() ? currentIndex().column() : previous.column());
}

// Only showCurrentRow marks anything, so no click or key can part the mark from the current row.
QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& /*index*/,
                                                           const QEvent* /*event*/) const {
    return QItemSelectionModel::NoUpdate;
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() == Qt::ControlModifier;
    if (stepKeys_ && control && event->key() == Qt::Key_X)
        guarded(this, [this] { rows_->stepBack(); });
    else if (stepKeys_ && control && event->key() == Qt::Key_Y)
        guarded(this, [this] { rows_->stepForward(); });
    else if (control && event->key() == Qt::Key_End &&
             rows_->canReadOn()) // the view knows only the rows read so far
        guarded(this, [this] { rows_->moveLast(); });
    else if (model_->editable && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        stepColumn(1);
    else
        QTableView::keyPressEvent(event);
}

// Qt opens the cell's editor for a committed phrase, but does not hand it the phrase.
void Grid::inputMethodEvent(QInputMethodEvent* event) {
    const bool wasEditing = state() == EditingState;
    QTableView::inputMethodEvent(event);
    if (QWidget* editor = indexWidget(currentIndex()); editor && !wasEditing)
        QCoreApplication::sendEvent(editor, event);
}

void Grid::mousePressEvent(QMouseEvent* event) {
    const QScopedValueRollback guard(pressing_, true);
    const int row = indexAt(event->position().toPoint()).row();
    const bool onCurrentRow = rows_ && rows_->hasRow() && row == rows_->position();
    QTableView::mousePressEvent(event);
    if (onCurrentRow)
        guarded(this, [&] { rows_->moveTo(row); });
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    guarded(this, [this] { mouseClicked.raise(); });
}

// Qt would make the first row current in a list that has no current row.
void Grid::focusInEvent(QFocusEvent* event) {
    const QScopedValueRollback guard(following_, true);
    QTableView::focusInEvent(event);
    if (rows_ && !rows_->hasRow())
        showCurrentRow(0);
}

// Tab walks along the row being edited and then leaves the grid, so that the buttons stay within reach.
bool Grid::focusNextPrevChild(bool next) {
    return (model_->editable && stepColumn(next ? 1 : -1)) || QTableView::focusNextPrevChild(next);
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

// Qt would wait out a double click before it opens a clicked cell, and drop the keys typed in the meantime.
bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    return QTableView::edit(index, trigger == SelectedClicked ? EditKeyPressed : trigger, event);
}

bool Grid::stepColumn(int step) {
    const QModelIndex neighbour = currentIndex().siblingAtColumn(currentIndex().column() + step);
    if (neighbour.isValid())
        setCurrentIndex(neighbour);
    return neighbour.isValid();
}

} // namespace firm
