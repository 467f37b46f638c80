#include "payroll/frame/entry_form.h"

#include "platform/text/text.h"
#include "platform/ui/layout.h"

#include <QScopeGuard>

#include <algorithm>

namespace firm::payroll {
namespace shown {

Value asStored(const Value& value) {
    return value;
}

Value trimmed(const Value& value) {
    return trimBlanks(value.text());
}

Value nullAsZero(const Value& value) {
    return value.number();
}

} // namespace shown

Entry amount(const QString& name, const QString& caption, const QString& column, ShowRule show) {
    return {amountBox(name), caption, column, savedAsAmount, show};
}

Entry trimmedText(Box* box, const QString& caption, const QString& column) {
    return {box, caption, column, saved::trimmed, shown::trimmed};
}

void EntryForm::addLine(const std::vector<Entry>& line) {
    lines_.push_back(line);
    for (const Entry& entry : line) {
        fields_.bind({{entry.box, entry.column, entry.save}});
        entry.box->changed.add([this, box = entry.box] { emptied_.remove(box); });
    }
}

QLayout* EntryForm::layout() const {
    std::vector<std::vector<Cell>> cells;
    for (const std::vector<Entry>& line : lines_) {
        cells.emplace_back();
        for (const Entry& entry : line)
            cells.back().push_back({entry.caption, entry.box->widget()});
    }
    return form(cells);
}

GridColumns EntryForm::gridColumns() const {
    GridColumns columns;
    for (const std::vector<Entry>& line : lines_)
        for (const Entry& entry : line)
            columns.push_back({entry.column, entry.caption});
    return columns;
}

std::vector<Box*> EntryForm::boxesAfter(const Box* box) const {
    const std::vector<Box*> all = boxes();
    return {std::next(std::ranges::find(all, box)), all.end()};
}

void EntryForm::chain(const Box* leftOut) const {
    std::vector<Box*> typed = boxes();
    std::erase_if(typed, [&](Box* box) { return box == leftOut || box->widget()->focusPolicy() == Qt::NoFocus; });
    chainByEnter(typed);
}

void EntryForm::display(const DataControl& rows) {
    if (!rows.hasRow())
        return;
    BoxValues values;
    for (const std::vector<Entry>& line : lines_)
        for (const Entry& entry : line)
            values.emplace_back(entry.box, entry.show(rows[entry.column]));
    // They show what the row holds beside its number, even if that is nobody's any more or a box failed.
    const auto matched = qScopeGuard([this] { copiesMatched(); });
    displayAll(values);
}

void EntryForm::clear(const Box* kept) {
    std::vector<Box*> others = boxes();
    std::erase(others, kept);
    empty(others);
    cleared_ = texts();
}

std::function<void(const Row&)> EntryForm::emptying(std::vector<Box*> boxes) {
    return [this, boxes = std::move(boxes)](const Row&) { empty(boxes); };
}

void EntryForm::copiesFollow(Box* number, const std::vector<Box*>& copies) {
    copies_ = copies;
    for (Box* copy : copies)
        if (auto* typed = qobject_cast<QLineEdit*>(copy->widget()))
            typed->setReadOnly(true);
    number->changed.add([this, copies] {
        copiesMatch_ = false;
        empty(copies);
    });
}

void EntryForm::empty(const std::vector<Box*>& boxes) {
    clearBoxes(boxes);
    emptied_.unite({boxes.begin(), boxes.end()});
}

Box* EntryForm::emptiedOver(const DataControl& rows, bool numberIsNew) const {
    for (const Field& field : fields_) {
        if (numberIsNew && std::ranges::find(copies_, field.box) != copies_.end())
            continue;
        const Value stored = rows[field.column];
        if (emptied_.contains(field.box) && field.box->isEmpty() && !stored.key().isEmpty() && stored != Value(0))
            return field.box;
    }
    return nullptr;
}

Box* EntryForm::boxOf(const QString& column) const {
    return std::ranges::find(fields_, column, &Field::column)->box;
}

QString EntryForm::columnOf(const Box* box) const {
    return std::ranges::find(fields_, box, &Field::box)->column;
}

QStringList EntryForm::texts() const {
    QStringList shown;
    for (const Field& field : fields_)
        shown << field.box->text();
    return shown;
}

} // namespace firm::payroll
