/*
 * Declares the salary change form and the table of salary categories it picks from. The form
 * supplies its own boxes, layout and total, while EmployeeRecordEditor drives it through the
 * overridden methods.
 */
#pragma once

#include "hr/personnel/employee_record_editor.h"

namespace firm::hr {

// Being inline, it is one shared object however many source files include this header.
inline const CodeTable salaryCategories{"xzl", "xzlid", "xzlname"};

// 薪资变更: the record of salary changes. The payroll takes nothing from it.
class Formxz : public EmployeeRecordEditor {
public:
    explicit Formxz(Client& hrClient);

    void load() override;

private:
    QGroupBox* salaryFrame();
    Grid* changesGrid();
    // The one list of summed boxes, in the order they stand in the form; Textxcount is left out
    // because it holds the result.
    std::vector<TextBox*> payItems() const;
    void addUpPay();

    void showEmployee(const Row& employee) override;
    void prepareEntry() override;
    void refresh() override;
    void find() override;
    // Only the effective date is demanded here; empty pay items do not stop a record at this
    // check.
    void check() override { requireFilled(Textsxdate); }

    // These initialisers run before the constructor's body, which can therefore bind, chain and
    // lay out the boxes straight away.
    NameBox* Textstudyname = nameBox("Textstudyname", "Textstudyid", educationLevels);
    TextBox* Textworkdate = textBox("Textworkdate")->inColour(red);
    TextBox* Textwritedate = textBox("Textwritedate")->inColour(red);
    TextBox* Textjobc = numberBox("Textjobc", 3)->inColour(red);
    TextBox* Textjobj = numberBox("Textjobj", 3)->inColour(red);
    TextBox* Text1xzid = textBox("Text1xzid");
    TextBox* Textxben = numberBox("Textxben");
    TextBox* Textxjob = numberBox("Textxjob");
    TextBox* Textxhouse = numberBox("Textxhouse");
    TextBox* Textxmange = numberBox("Textxmange");
    TextBox* Textxfull = numberBox("Textxfull");
    TextBox* Textxother = numberBox("Textxother");
    TextBox* Textxcount = numberBox("Textxcount")->inColour(red);
    TextBox* Textsxdate = textBox("Textsxdate");
    ComboBox* DC1 = comboBox("DC1");
    NameBox* Textxzname = nameBox("Textxzname", "Textxzid", salaryCategories);
};

} // namespace firm::hr
