#pragma once

#include "hr/frame/hr_window.h"

namespace firm::hr {

enum class Command { Add, Delete, Refresh, Save, Cancel, Exit, Find, First, Previous, Next, Last, Modify, Print };

// A column of another table that names an editor's rows by their key, as a card names its employee.
struct Naming {
    QString table;
    QString column;
    QString what; // in a refusal: "… 中还有记录"
    // The first column of the index through which the rows of one key are found, if it is not this column.
    QString indexedAfter = {};
};

// The steps that CodeTableEditor and RecordToolbarEditor share: a list of one table's rows with a current row, and
// the commands that add, delete and save it. A member overrides the steps in which it differs.
class RowEditor : public HrWindow {
public:
    // Lists the rows, and counts them if there are any.
    void load() override;
    // Lists the rows of the table that meet a find dialog's criteria, and counts them.
    void listFound(const QString& condition, const Values& values);

protected:
    struct Question {
        QString text;
        QString title;
    };

    RowEditor(Client& hrClient, const QString& name, const QString& title, Select list);

    // Every member calls one of these once, for its layout. Typing into a cell turns the save button on.
    Grid* listGrid(const QString& name, GridColumns columns);
    Grid* editableGrid(const QString& name, GridColumns columns);
    void showCount() { showCountOf(rows); }

    // The button or action that gives the command; a QObject for its "enabled" property.
    void registerControl(Command command, QObject* control);
    void perform(Command command);

    // From Add until the entry is stored or cancelled, or a stored row becomes current.
    bool isNewEntry() const;
    bool canSave() const;
    // These turn the save button on and off. A new entry stays one.
    void modify();
    void browse();

    // After every move, except during a new entry; by default the bound boxes show the current row.
    virtual void showRow();
    // After Add; by default the bound boxes are emptied.
    virtual void prepareEntry() { fields.clear(); }
    // By default a list left without a current row moves to its last one, whatever the answer.
    virtual void remove();
    virtual void refresh();
    // After Yes to Cancel.
    virtual void cancel();
    virtual void find() {}
    virtual void print() {}
    virtual void next() { rows.moveNext(); }

    // What a member itself asks of a row that is to be written, however it was typed; it throws to refuse.
    virtual void checkWritten(const Row& /*stored*/, const Row& /*written*/) {}

    // The save steps, which Yes to the closing question runs too. A Refusal from checkBeforeAsking leaves the
    // buttons as they are; one from check or store returns them to browsing.
    virtual void checkBeforeAsking() {}
    virtual void check() {}
    // By default writes the edited cells and the bound boxes into the current row.
    virtual void store() { storeRow(); }
    void storeRow(const Record& furtherValues = {});
    // Whether the boxes may hold typing that no save has taken: the save button is on, or they have changed since
    // they showed the current row, began a new entry or were saved.
    bool holdsUnsavedTyping() const;

    // The 新建 command: typing that no save has taken is first offered to the save, whose No gives it up.
    void add();
    // A new entry, without a question. These boxes show what it begins with.
    void beginEntry(const BoxValues& filled = {});
    // The whole 保存 command; true if the row was stored.
    bool save();
    // Asks, and on Yes deletes the current row; true for Yes.
    bool deleteAfterQuestion();
    // What identifies a row: no write gives a row the values of these columns that another row has. A row keeps
    // them while they are not changed, so rows already stored twice can still be corrected. A table that others
    // read by two keys declares both. The first column of each holds a code, a card or a number, which is written
    // as it is looked up: without blanks around it.
    struct Identity {
        QStringList columns;
        // What is said, of the row that has them already.
        std::function<QString(const Row& holder)> taken;
    };
    void identifyRowsBy(Identity identity);
    // By a code alone; the refusal names the row that has it.
    void identifyByCode(const QString& code, const QString& name);
    // A summary: one row for each employee's month, which the payroll or the canteen takes by the number. With a
    // clock column: one for each clock of the month, and one typed by hand, which has no clock.
    void identifyByEmployeeMonth(const QString& monthColumn, const QString& clockColumn = {});
    // The column holds an employee's number: no write gives it one that nobody has, nor one with blanks around it.
    // A card may also be held by the void holder, which is nobody.
    void holdEmployeeNumbersIn(const QString& column, const QString& orNobody = {}) {
        employeeColumn_ = column;
        nobody_ = orNobody;
    }
    // No change and no delete takes a key away from the rows that name it, unless another row keeps it.
    void keepKeysNamedBy(std::vector<Naming> namings) { namings_ = std::move(namings); }
    // Figures made from others, such as a total and its grade: they cannot be typed, and the handler shows in
    // them what the parts give. It runs at each change of a part, and again at each save before the boxes are
    // read, so a figure that a change failed to work out is never stored as it stood. Until the handler sets a
    // figure, its box is empty.
    void workOutFrom(const std::vector<Box*>& parts, const std::vector<TextBox*>& figures, const Handler& workOut);

    const Select listQuery;
    DataControl rows;
    Fields fields;
    // The row that was current at the last Add; Cancel returns to it.
    DataControl::Bookmark keptRow = 0;
    Question deleteQuestion{"Are you sure", "delete record"};
    Question saveQuestion{"你确信要更新", "更新数据"};
    std::vector<Command> lockedWhileAdding{Command::Add, Command::Delete, Command::Refresh};
    std::vector<Command> lockedWhileChanging;

private:
    // What the editor is doing; the buttons follow. A new entry whose save was declined or refused is set aside
    // behind the buttons of Browsing, and Modify resumes it behind those of Changing.
    enum class State { Browsing, Changing, Adding, EntrySetAside, EntryResumed };

    void enter(State state);
    bool isOffered(Command command) const;
    void writePending();
    bool checkAndStore();
    // Refuses a write that gives a bound column what its box would refuse, or gives the row another's key.
    void checkWrite(const Row& stored, const Row& written);
    [[noreturn]] void refuseWrite(const QString& column, const QString& reason);
    QWidget* boxOf(const QString& column);
    // Refuses a key with blanks around it, naming its box if it has one.
    void requireNoBlanksAround(const QString& column, const Value& written);
    // Refuses to take the key of that row away from the rows that name it, unless another row keeps it.
    void requireUnnamed(const Value& key, const Value& row, const QString& refused, QWidget* box);
    void beforeClosing() override;

    State state_ = State::Browsing;
    QStringList boxTexts() const;
    QStringList shownTexts_; // by the bound boxes, when the row was shown, the entry began or the save was done
    std::map<Command, QObject*> controls_;
    Grid* grid_ = nullptr;
    std::vector<Identity> identities_;
    QString employeeColumn_;
    std::vector<Handler> figures_;
    QString nobody_;
    std::vector<Naming> namings_;
};

} // namespace firm::hr
