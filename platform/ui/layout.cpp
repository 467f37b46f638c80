#include "platform/ui/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>

namespace firm {
namespace {

constexpr int gapBeforeCaption = 10;

bool expands(const Item& item, Qt::Orientation direction) {
    if (item.widget())
        return item.widget()->sizePolicy().expandingDirections().testFlag(direction);
    return !item.layout() || item.layout()->expandingDirections().testFlag(direction);
}

QLayout* lineUp(QBoxLayout* layout, const std::vector<Item>& items, Qt::Orientation direction) {
    for (const Item& item : items) {
        const int share = expands(item, direction) ? 1 : 0;
        if (item.widget())
            layout->addWidget(item.widget(), share);
        else if (item.layout())
            layout->addLayout(item.layout(), share);
        else
            layout->addStretch(1);
    }
    if (std::ranges::none_of(items, [&](const Item& item) { return expands(item, direction); })) {
        // Takes up spare room here, but unlike a stretch asks the surrounding layout for none.
        layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Preferred));
        layout->setStretch(layout->count() - 1, 1);
    }
    return layout;
}

// Lets messages and screen readers call a box by the caption in front of it.
void nameAfter(const QString& caption, const Item& content) {
    QWidget* box = content.widget();
    if (content.layout() && content.layout()->count() > 0)
        box = content.layout()->itemAt(0)->widget();
    if (box && box->accessibleName().isEmpty())
        box->setAccessibleName(caption.trimmed());
}

void collectControls(QWidget* widget, QWidgetList& controls);

void collectControls(const QLayout* layout, QWidgetList& controls) {
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget())
            collectControls(item->widget(), controls);
        else if (item->layout())
            collectControls(item->layout(), controls);
    }
}

void collectControls(QWidget* widget, QWidgetList& controls) {
    if (const auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        controls << tabs->tabBar();
        for (int page = 0; page < tabs->count(); ++page)
            collectControls(tabs->widget(page), controls);
    } else if (const auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget()) {
        collectControls(area->widget(), controls);
    } else if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
        controls << widget;
    } else if (widget->layout()) {
        collectControls(widget->layout(), controls);
    }
}

} // namespace

Item::Item(const QString& caption) : content_(label(caption)) {}

QWidget* Item::widget() const {
    return std::holds_alternative<QWidget*>(content_) ? std::get<QWidget*>(content_) : nullptr;
}

QLayout* Item::layout() const {
    return std::holds_alternative<QLayout*>(content_) ? std::get<QLayout*>(content_) : nullptr;
}

QLayout* row(const std::vector<Item>& items) {
    for (size_t index = 1; index < items.size(); ++index)
        if (const auto* caption = qobject_cast<QLabel*>(items[index - 1].widget()))
            nameAfter(caption->text(), items[index]);
    return lineUp(new QHBoxLayout, items, Qt::Horizontal);
}

QLayout* column(const std::vector<Item>& items) {
    return lineUp(new QVBoxLayout, items, Qt::Vertical);
}

QLayout* form(const std::vector<std::vector<Cell>>& lines) {
    auto* grid = new QGridLayout;
    for (int line = 0; line < int(lines.size()); ++line) {
        int place = 0;
        for (const Cell& cell : lines[size_t(line)]) {
            QLabel* caption = label(cell.caption);
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            caption->setContentsMargins(place == 0 ? 0 : gapBeforeCaption, 0, 0, 0);
            grid->addWidget(caption, line, place);
            nameAfter(cell.caption, cell.content);
            if (cell.content.widget())
                grid->addWidget(cell.content.widget(), line, place + 1, 1, 2 * cell.span - 1);
            else if (cell.content.layout())
                grid->addLayout(cell.content.layout(), line, place + 1, 1, 2 * cell.span - 1);
            place += 2 * cell.span;
        }
    }
    grid->setColumnStretch(grid->columnCount(), 1);
    return grid;
}

QGroupBox* group(const QString& title, QLayout* content) {
    auto* frame = new QGroupBox(title);
    frame->setLayout(content);
    return frame;
}

QLayout* captioned(const QString& caption, QWidget* grid) {
    QLabel* heading = label(caption);
    heading->setAlignment(Qt::AlignCenter);
    grid->setAccessibleName(caption);
    return column({heading, grid});
}

QLabel* label(const QString& caption, const QString& name) {
    auto* label = new QLabel(caption);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* orderTabsByLayout(QWidget* container) {
    QWidgetList controls;
    collectControls(container, controls);
    std::stable_partition(controls.begin(), controls.end(), [](const QWidget* control) {
        return !qobject_cast<QToolBar*>(control->parentWidget());
    });
    for (qsizetype index = 1; index < controls.size(); ++index)
        QWidget::setTabOrder(controls[index - 1], controls[index]);
    return controls.value(0);
}

} // namespace firm
