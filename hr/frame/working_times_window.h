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
    // As the boxes are stored.
    double minuteOfDay(const Box* hour, const Box* minute) const;

    TextBox* Text1 = numberBox("Text1", 4)->inColour(blue);
    TextBox* Text2 = numberBox("Text2", 4)->inColour(blue);
    TextBox* Text3 = numberBox("Text3", 4)->inColour(blue);
    TextBox* Text4 = numberBox("Text4", 4)->inColour(blue);
    TextBox* Text5 = textBox("Text5");
    TextBox* Text6 = textBox("Text6");
    TextBox* Textbanlid = textBox("Textbanlid", 4);
    NameBox* Txtbanlname = new NameBox(this, "Txtbanlname", Textbanlid, database, shiftClasses);
};

} // namespace firm::hr
