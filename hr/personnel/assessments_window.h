/*
 * Edits the quarterly marks in khrecord on top of the shared employee editor. A change in
 * Textmaker or Textaddm leads to workOutTotalAndGrade, which fills Textmcount and Textdjname, and
 * check refuses a record whose quarter is not in the list of DC1.
 */
#pragma once

#include "hr/personnel/employee_record_editor.h"

namespace firm::hr {

// 考核管理: the employees' quarterly marks and grades.
class Formkh : public EmployeeRecordEditor {
public:
    explicit Formkh(Client& hrClient);

    void load() override;

private:
    void workOutTotalAndGrade();

    void showEmployee(const Row& employee) override;
    void prepareEntry() override;
    void find() override;
    void print() override;
    void check() override;

    TextBox* Textmaker = numberBox("Textmaker");
    TextBox* Textaddm = numberBox("Textaddm");
    TextBox* Textmcount = numberBox("Textmcount");
    TextBox* Textdjname = textBox("Textdjname");
    ComboBox* DC1 = comboBox("DC1", 8);
    TextBox* textsdate = textBox("textsdate");
};

} // namespace firm::hr
