#pragma once

#include "payroll/frame/employee_lookup.h"
#include "payroll/frame/entry_form.h"
#include "payroll/frame/payroll_list_toolbar.h"

namespace firm::payroll {

// add or ed has no row to write: none is current, or the boxes hold none.
class NoRowToWrite : public Refusal {
public:
    explicit NoRowToWrite(const Refusal& refusal) : Refusal(refusal) {}
};

// The keys add, del and ed on one table, whose current row a grid and the boxes share. The wage-input windows and
// the tabs of the settings are list editors; they differ in what they show after a key.
class ListEditor {
public:
    virtual ~ListEditor() = default;

protected:
    struct Table {
        QString name;
        QStringList key;          // add refuses a second row with the same values in these columns
        QString duplicateMessage; // and says this
    };

    ListEditor(QWidget* owner, Database& database, Table edited);

    // The three keys, followed by these.
    PayrollListToolbar::Buttons keys(const PayrollListToolbar::Buttons& more);

    virtual void display() { entries.display(rows); }
    virtual Record values() const { return entries.read(columns()); }
    virtual Record valuesToAdd() const { return values(); }

    virtual void add();
    virtual void edit();
    // What add and ed write in the same transaction as the row; add does so even if the key is taken.
    virtual void saveAlongside() {}

    virtual void afterAdding(const Select& newRow) = 0;
    virtual void afterRefusing() { listAll(); }
    virtual void afterDeletingTheLast() { entries.clear(); }
    virtual void afterEditing() {}

    void listAll(const QStringList& order = {});
    // The boxes stay as they are. The list stands before its first row, which it can do without counting its rows.
    void listWithoutCurrentRow(const Select& listed);
    // What most editors do once the list is read again after an add: empty the boxes, step on, take the focus.
    void startNextEntry(Box* first);
    const Columns& columns() const { return database_.columnsOf(table.name); }

    // The lookup of the box that holds an employee's number, with the boxes that it fills from the employee file,
    // which follow the number. add and ed store a number only once a lookup or the row on show has filled them for
    // it, or else one that nobody has where the lookup takes such numbers: otherwise the row would hold another's
    // name, or none. Add the lookup to the number's events after this.
    const EmployeeLookup& lookUpEmployees(EmployeeLookup lookup, const std::vector<Box*>& copies);

    Table table;
    QStringList identifying = table.key; // ed refuses to write a row without these
    std::optional<EmployeeLookup> employees;
    DataControl rows;
    EntryForm entries;

private:
    void remove();
    // For a row whose number is new to it: one typed since it was looked up, or one that nobody has.
    void refuseNumberNotLookedUp(bool isNew) const;
    // ed would move the row onto one that is someone else's.
    void refuseMovingOntoAnother(const Record& record);

    QWidget* owner_;
    Database& database_;
    bool keepingTheBoxes_ = false;
};

} // namespace firm::payroll
