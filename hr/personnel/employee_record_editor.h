#pragma once

#include "hr/frame/record_toolbar_editor.h"

namespace firm::hr {

// The editors whose rows each record something about one employee, with a copy of the employee's name, department
// and position. Enter in the number box fetches these from the employee file.
class EmployeeRecordEditor : public RecordToolbarEditor {
protected:
    EmployeeRecordEditor(Client& hrClient, const QString& name, const QString& title, Select list);

    // 工号, 姓名, 部门 and 职务, as a line of a form.
    std::vector<Cell> employeeLine() const;
    void showEmployeeInRed();

    // The lookup found this row of the employee file. A member goes on to move the focus.
    virtual void showEmployee(const Row& employee);

    // Refuses the save unless there is an employee number whose employee the boxes show, the date, and a text in
    // each further box.
    void requireFilled(const Box* date, const std::vector<Box*>& further = {}) const;
    // An employee has one row for each value of these columns, or one row at all.
    void identifyByEmployeeAnd(const QStringList& columns = {});

    // This leaves the boxes alone: each member empties its own choice of them.
    void showRow() override;
    void prepareEntry() override { moveFocusTo(Textzgid); }
    void refresh() override { rows.open(listQuery); }
    void next() override { rows.stepForward(); }

    TextBox* Textzgid = textBox("Textzgid");
    TextBox* Textzgname = textBox("Textzgname");
    NameBox* Textbmname = nameBox("Textbmname", "Textbmid", departments);
    NameBox* Textjobname = nameBox("Textjobname", "Textjobid", positions);
    // What the lookup copies, by the columns of the employee file.
    std::vector<Field> copiedFields{{Textzgname, "zgname"}, {Textbmname, "bmid"}, {Textjobname, "jobid"}};
    EmployeeCopies copies{Textzgid, {Textzgname, Textbmname, Textjobname}};
};

} // namespace firm::hr
