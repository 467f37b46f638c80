#pragma once

#include "hr/frame/code_tables.h"
#include "platform/ui/fields.h"

// The ways in which boxes turn codes into names while the clerk types.
namespace firm::hr {

enum class WhenUnknown { EmptyTheName, KeepTheName };

// Whenever the code box changes, the name box shows that code's name.
void CodeBoxLookup(Database& database, const CodeTable& table, Box* codeBox, Box* nameBox,
                   WhenUnknown whenUnknown);

// For a box that shows a code itself: the save takes a code of the table, and an empty box leaves its column as
// it is.
SaveRule savedAsCodeOf(Database& database, const CodeTable& table);

// A box that shows a name in place of a code, which another box keeps, most often hidden. It displays and stores
// the code, so when the window refills or empties it, no code of an earlier row stays behind.
class CodedBox : public TextBox {
public:
    CodedBox(QWidget* parent, const QString& name, TextBox* codeBox, Database& database, CodeTable table);

    void displayNamed(const QString& itsCode, const QString& itsName);
    void display(const Value& value) override { displayNamed(value.text(), value.text()); }
    // The code, as long as the box shows what the window put there for it. Otherwise the text, if that is a code
    // or empty.
    QString content() override;

    TextBox* const code;

protected:
    std::optional<QString> nameOf(const QString& aCode) const;

    QString textForCode_;

private:
    Database& database_;
    CodeTable table_;
};

// A CodedBox in which a code turns into its name as soon as it stands there. Any other text changes nothing.
class NameBox : public CodedBox {
public:
    NameBox(QWidget* parent, const QString& name, TextBox* codeBox, Database& database, CodeTable table);

private:
    void NameBoxLookup();

    QStringList underWay_;
};

// Looks up the employee whose number the box holds, and shows the name and the department.
struct EmployeeLookup {
    Box* number;
    Box* name;
    CodedBox* department;

    struct Found {
        qint64 key = 0;     // the employee's hidden key, or 0 for nobody
        bool whole = false; // with a name and in a known department
    };

    // What is not known of the employee is emptied. An unknown number changes nothing.
    Found show(Database& database) const;
};

std::optional<Row> findEmployee(Database& database, const QString& number);
// What is said of a number that nobody has.
inline const QString unknownEmployee = "  无此员工编号  ";

// The boxes beside a number box that copy what the employee file holds for that number. Typing into the number
// empties them, so that they never stand beside another employee's number; only a lookup fills them again.
class EmployeeCopies {
public:
    EmployeeCopies(TextBox* number, std::vector<Box*> copies);

    // A lookup has filled the boxes, or the window shows a row: they belong to the number again.
    void matched() { typed_ = false; }
    // Refuses a save of a number typed since then, for it would be stored with boxes that are not its own.
    void requireMatched(Database& database) const;

private:
    TextBox* number_;
    bool typed_ = false;
};

} // namespace firm::hr
