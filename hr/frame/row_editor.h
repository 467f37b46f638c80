#pragma once

#include "hr/frame/hr_window.h"

namespace firm::hr {

enum class Command { Add, Delete, Refresh, Save, Cancel, Exit, Find, First, Previous, Next, Last, Modify, Print };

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

    // Every member calls this once, for its layout.
    Grid* listGrid(const QString& name, GridColumns columns);
    void showCount() { showCountOf(rows); }

    // The button or action that gives the command; a QObject for its "enabled" property.
    void registerControl(Command command, QObject* control);
    void perform(Command command);
    void enable(Command command, bool on);
    bool isEnabled(Command command) const;
    void setBrowsing();
    void setAdding();

    // After every move; by default the bound boxes show the current row.
    virtual void showRow();
    virtual void add();
    // By default a list left without a current row moves to its last one, whatever the answer.
    virtual void remove();
    virtual void refresh();
    virtual void cancel();
    virtual void modify() { enable(Command::Save, true); }
    virtual void find() {}
    virtual void print() {}
    virtual void next() { rows.moveNext(); }

    // The save steps, which Yes to the closing question runs too. A Refusal from checkBeforeAsking leaves the
    // buttons as they are; one from check or store returns them to browsing.
    virtual void checkBeforeAsking() {}
    virtual void check() {}
    // By default writes the edited cells and the bound boxes into the current row.
    virtual void store() { storeRow(); }
    void storeRow(const Record& furtherValues = {});

    // The whole 保存 command; true if it was answered Yes and there was a row to write into.
    bool save();
    // Asks, and on Yes deletes the current row; true for Yes.
    bool deleteAfterQuestion();
    bool confirmCancel() { return confirm("你确信取消操作", "取消操作"); }
    // Whether the table holds such a row besides the one being saved.
    bool anotherRowExists(const Record& values);

    const Select listQuery;
    DataControl rows;
    Fields fields;
    // The row that was current at the last Add; Cancel returns to it.
    DataControl::Bookmark keptRow = 0;
    Question deleteQuestion{"Are you sure", "delete record"};
    Question saveQuestion{"你确信要更新", "更新数据"};
    std::vector<Command> lockedWhileAdding{Command::Add, Command::Delete, Command::Refresh};

private:
    void checkAndStore();
    void exit();

    std::map<Command, QObject*> controls_;
    Grid* grid_ = nullptr;
    bool typingNewRow_ = false;
    bool keepingBoxes_ = false;
};

} // namespace firm::hr
