#pragma once

#include "platform/data/database.h"
#include "platform/ui/boxes.h"

namespace firm::payroll {

Select allDepartments();
// A department as the lists show it: "01 生产部".
QString departmentItem(const Value& code, const Value& name);
// The first two characters of such a text, and the rest; neither is trimmed.
QString codePart(const QString& text);
QString namePart(const QString& text);
// The save rule for a column that holds the code.
std::optional<Value> savedAsDepartmentCode(const QString& text);

// A drop-down list of the departments.
class DepartmentBox : public ComboBox {
public:
    explicit DepartmentBox(const QString& name);

    void load(Database& hr);

protected:
    Rows departments;
};

// For a column that holds the department's name. The box shows it with the code in front, like an item of its
// list; a name that no department has any more stands behind a lone blank, and is stored again as it was.
class DepartmentNameBox : public DepartmentBox {
public:
    using DepartmentBox::DepartmentBox;

    void display(const Value& unit) override;
    QString content() override;
};

} // namespace firm::payroll
