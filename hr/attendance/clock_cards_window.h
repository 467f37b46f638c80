/*
 * Declares an editor window with four text boxes that supplies its own row display, entry
 * preparation, refresh and search, and leaves the storing to storeRow().
 */
#pragma once

#include "hr/frame/code_table_editor.h"

namespace firm::hr {

// 考勤卡管理: which clock card belongs to which employee.
class Fmkhmg : public CodeTableEditor {
public:
    explicit Fmkhmg(Client& hrClient);

private:
    void showRow() override;
    void prepareEntry() override;
    void refresh() override;
    void find() override;
    void store() override { storeRow(); }

    TextBox* Text1 = textBox("Text1", 9);
    TextBox* Text2 = textBox("Text2", 9);
    TextBox* Text3 = textBox("Text3");
    TextBox* Text4 = textBox("Text4");
};

} // namespace firm::hr
