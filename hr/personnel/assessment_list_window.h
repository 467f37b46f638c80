#pragma once

#include "hr/frame/report_window.h"

namespace firm::hr {

// 员工考核列表: prints the four quarters' assessments and their average, one line per employee.
class Formkhrp : public ReportWindow {
public:
    explicit Formkhrp(Client& hrClient);

    void load() override { DCombo1->setItems(departments.names(database)); }

private:
    void printList();

    TextBox* Text1 = textBox("Text1", 10);
    TextBox* Text2 = textBox("Text2", 10);
    ComboBox* DCombo1 = comboBox("DCombo1");
};

} // namespace firm::hr
