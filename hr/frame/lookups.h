#pragma once

#include "hr/frame/code_tables.h"
#include "platform/ui/fields.h"

// The ways in which boxes turn codes into names while the clerk types.
namespace firm::hr {

// As soon as the name box holds a code it shows that code's name, and the code box gets the code. Any other text
// changes nothing.
void NameBoxLookup(Database& database, const CodeTable& table, Box* nameBox, Box* codeBox);

enum class WhenUnknown { EmptyTheName, KeepTheName };

// Whenever the code box changes, the name box shows that code's name.
void CodeBoxLookup(Database& database, const CodeTable& table, Box* codeBox, Box* nameBox,
                   WhenUnknown whenUnknown);

// A box with a NameBoxLookup and a hidden code box. It displays and stores the code, so when the window refills or
// empties it, no code of an earlier row stays behind.
class NameBox : public TextBox {
public:
    NameBox(QWidget* parent, const QString& name, TextBox* hiddenCode, Database& database, const CodeTable& table);

    void display(const Value& value) override;
    QString content() const override { return code->text(); }

    TextBox* const code;
};

// Looks up the employee whose number the box holds, and shows the name and the department.
struct EmployeeLookup {
    Box* number;
    Box* name;
    Box* departmentCode;
    Box* departmentName;

    enum class Found { Nobody, Employee, EmployeeAndDepartment };

    // A nameless employee ends the lookup, and an unknown department leaves its name box as it was.
    Found showWhatIsKnown(Database& database) const;
    // What is not known is emptied.
    void showOrEmpty(Database& database) const;
};

std::optional<Row> findEmployee(Database& database, const QString& number);

// Displays each column of a Row, or of a data control's current row, in its box; a null one leaves the box alone.
void displayKnownColumns(const auto& source, const std::vector<Field>& fields) {
    for (const Field& field : fields)
        if (const Value& value = source[field.column]; !value.isNull())
            field.box->display(value);
}

} // namespace firm::hr
