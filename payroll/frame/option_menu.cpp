/*
 * Builds a menu out of radio buttons. Each button's handler unchecks the whole menu, checks its
 * own button and then runs the action, because the buttons no longer exclude each other by
 * themselves. page() puts the finished menu under a heading with a transparent background.
 */
#include "payroll/frame/option_menu.h"

#include "payroll/frame/entry_controls.h"
#include "platform/ui/layout.h"

#include <QVBoxLayout>

namespace firm::payroll {

OptionMenu::OptionMenu() {
    setObjectName("Frame1");
    setFont(chineseFont(12));
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(80, 32, 80, 32);
    layout()->setSpacing(24);
}

void OptionMenu::add(const QString& name, const QString& caption, Handler chosen) {
    // The index is taken before the button is stored, so it is the button's own place: 0 for the
    // first option. Removing or reordering buttons would break it.
    QRadioButton* option =
        optionButton(name, caption, [this, index = options_.size(), chosen = std::move(chosen)] {
            clear();
            options_[index]->setChecked(true);
            chosen();
        });
    // Among exclusive buttons an arrow key would click the next one.
    option->setAutoExclusive(false);
    options_.push_back(option);
    layout()->addWidget(option);
}

void OptionMenu::clear() {
    clearOptions(options_);
}

QLayout* OptionMenu::page(const QString& title, double titlePoints) {
    TextBox* heading = titleBox(title, titlePoints);
    QPalette colours = heading->palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    heading->setPalette(colours);
    return row({stretch, column({stretch, heading, this, stretch}), stretch});
}

} // namespace firm::payroll
