#pragma once

#include "platform/data/event.h"

#include <QGroupBox>
#include <QRadioButton>

namespace firm::payroll {

// A column of option buttons, each of which starts something. The arrow keys only move; Space, Enter or a click
// chooses, also the option that is selected already.
class OptionMenu : public QGroupBox {
public:
    OptionMenu();

    void add(const QString& name, const QString& caption, Handler chosen);
    // Leaves no option selected.
    void clear();

    // The menu under its title, in the middle of the window.
    QLayout* page(const QString& title, double titlePoints);

private:
    std::vector<QRadioButton*> options_;
};

} // namespace firm::payroll
