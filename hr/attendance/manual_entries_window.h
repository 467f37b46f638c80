/*
 * Shapes the frame's code table editor into a form for attendance hours. The overrides are the
 * steps the editor calls while showing, checking and storing an entry, and the boxes below them
 * hold its typed state. Deleting goes through the frame's deleteAfterQuestion().
 */
#pragma once

#include "hr/frame/code_table_editor.h"
#include "platform/text/dates.h"

namespace firm::hr {

// 考勤登记: overtime, leave and other hours, entered once for a range of days and stored as one row per weekday.
class Fmkqwrite : public CodeTableEditor {
public:
    explicit Fmkqwrite(Client& hrClient);

private:
    void connectBoxes();
    QLayout* entryBoxes();
    Grid* entryGrid();
    DateRange typedDays() const;
    Record typedEntry() const;

    void showRow() override;
    void prepareEntry() override;
    void remove() override { deleteAfterQuestion(); }
    void find() override;
    // The range is thrown away; typedDays() is called only for what it does while reading the
    // dates.
    void checkBeforeAsking() override { typedDays(); }
    void check() override;
    void store() override;
    void checkWritten(const Row& stored, const Row& written) override;

    TextBox* Textzgid = textBox("Textzgid");
    TextBox* Textzgname = textBox("Textzgname");
    CodedBox* Textbmname = codedBox("Textbmname", "Textbmid", departments);
    TextBox* Textbeizu = textBox("Textbeizu")->stretching();
    TextBox* Textdates = textBox("Textdates");
    TextBox* Textdatee = textBox("Textdatee");
    NameBox* textkqlname = nameBox("textkqlname", "Textkqlid", attendanceCategories);
    TextBox* Text1 = timeBox("Text1", "开始时间 点");
    TextBox* Text2 = timeBox("Text2", "开始时间 分");
    TextBox* Text3 = timeBox("Text3", "结束时间 点");
    TextBox* Text4 = timeBox("Text4", "结束时间 分");
    TextBox* Textctime = numberBox("Textctime", 6);
    TextBox* Textdate1 = textBox("Textdate1");
    TextBox* Textdate2 = textBox("Textdate2");
    // Must stay below the three boxes, since members are initialised in the order of their
    // declaration and this one takes their pointers.
    EmployeeCopies copies{Textzgid, {Textzgname, Textbmname}};
};

} // namespace firm::hr
