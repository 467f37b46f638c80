/*
 * Lays out the form for one shift: its start and end, each split into an hour box and a minute
 * box, with a number, a name and a class. The overrides take part in starting, cancelling and
 * storing an entry.
 */
#pragma once

#include "hr/frame/record_toolbar_editor.h"

namespace firm::hr {

// 工作时间设定: when each shift starts and ends.
class Formbanset : public RecordToolbarEditor {
public:
    explicit Formbanset(Client& hrClient);

private:
    void prepareEntry() override;
    void cancel() override;
    void store() override;

    TextBox* Text1 = timeBox("Text1", "开始时间 点")->inColour(blue);
    TextBox* Text2 = timeBox("Text2", "开始时间 分")->inColour(blue);
    TextBox* Text3 = timeBox("Text3", "结束时间 点")->inColour(blue);
    TextBox* Text4 = timeBox("Text4", "结束时间 分")->inColour(blue);
    TextBox* Text5 = textBox("Text5");
    TextBox* Text6 = textBox("Text6");
    TextBox* Textbanlid = textBox("Textbanlid", 4);
    NameBox* Txtbanlname = new NameBox(this, "Txtbanlname", Textbanlid, database, shiftClasses);
};

} // namespace firm::hr
