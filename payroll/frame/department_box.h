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

// A drop-down list of the departments, for a column that holds the code. Its text is kept as long as it is empty,
// a department's code, an item of the list, or what the box was given to show; any other text is refused, since
// it names no department, or only its first two characters would be stored.
class DepartmentBox : public ComboBox {
public:
    explicit DepartmentBox(const QString& name);

    void load(Database& hr);

    void display(const Value& value) override;
    QString content() override;

protected:
    // The department whose code is the text, or whose item it is.
    const Row* departmentOf(const QString& text) const;
    void show(const QString& text);
    bool isShown() const { return text() == shown_; }
    [[noreturn]] void refuse();

    Rows departments;

private:
    QString shown_;
};

// For a column that holds the department's name. The box shows it with the code in front, like an item of its
// list; a name that no department has any more stands behind a lone blank, and is stored again as it was. A code
// typed alone stands for its department's name.
class DepartmentNameBox : public DepartmentBox {
public:
    using DepartmentBox::DepartmentBox;

    void display(const Value& unit) override;
    QString content() override;
};

} // namespace firm::payroll
