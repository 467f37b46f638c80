/*
 * Builds the controls that the HR client's windows share: coded boxes with their hidden code box,
 * hour and minute boxes, pick buttons and the count line.
 */
#include "hr/frame/hr_window.h"

namespace firm::hr {

CodedBox* HrWindow::codedBox(const QString& name, const QString& hiddenCodeName, const CodeTable& table) {
    return new CodedBox(this, name, hiddenBox(hiddenCodeName), database, table);
}

NameBox* HrWindow::nameBox(const QString& name, const QString& hiddenCodeName, const CodeTable& table) {
    return new NameBox(this, name, hiddenBox(hiddenCodeName), database, table);
}

double minuteOfDay(const Fields& fields, const Box* hour, const Box* minute) {
    // Hour 8 and minute 30 give 60 * 8 + 30 = 510.
    return 60 * fields.readBox(hour)->number() + fields.readBox(minute)->number();
}

TextBox* HrWindow::timeBox(const QString& name, const QString& caption) {
    TextBox* box = numberBox(name, 4);
    box->setAccessibleName(caption);
    return box;
}

QPushButton* HrWindow::pickButton(const QString& name, const PickList& list, const PickTarget& target) {
    // The capture copies list and target, since a click comes long after the caller's own objects
    // may be gone.
    QPushButton* pick = button(name, "…", [=, this] { PickListDialog::open(client, list, this, target); });
    pick->setFixedWidth(2 * fontMetrics().height());
    return pick;
}

QLayout* HrWindow::countLine() {
    count_ = numberBox("Textcount", 7)->inColour(red);
    count_->setReadOnly(true);
    count_->setFocusPolicy(Qt::NoFocus);
    return row({"合计", count_, "记录"});
}

void HrWindow::showCountOf(DataControl& rows) {
    // count_ stays null until countLine() has built the box.
    if (count_)
        count_->setText(QString::number(rows.count()));
}

} // namespace firm::hr
