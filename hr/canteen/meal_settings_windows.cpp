#include "hr/canteen/meal_settings_windows.h"

namespace firm::hr {

Formfttime::Formfttime(Client& hrClient)
    : CodeTableEditor(hrClient, "Formfttime", "就餐时间设定", Select("fttime")) {
    QLayout* boxes = form({
        {{"就餐编号", bound(textBox("Text1", 6), "fttid")}, {"名称", bound(textBox("Text2"), "fttname")}},
        {{"开始时间",
          row({bound(numberBox("Text3", 4), "stimeh"), "点", bound(numberBox("Text4", 4), "stimem"), "分"})},
         {"结束时间",
          row({bound(numberBox("Text5", 4), "etimeh"), "点", bound(numberBox("Text6", 4), "etimem"), "分"})},
         {"限定分", bound(numberBox("Textset", 6), "settime")}},
    });
    Grid* cells = editableGrid("DataGrid1", {{"fttid", "编号"},
                                             {"fttname", "名称"},
                                             {"stimeh", "开始时"},
                                             {"stimem", "开始分"},
                                             {"etimeh", "结束时"},
                                             {"etimem", "结束分"},
                                             {"settime", "时限"}});
    std::vector<Item> buttons = actionButtons({Command::Modify});
    buttons.emplace_back(commandButton(Command::Exit, "Command1"));
    setContent({boxes, cells, row(buttons)});

    rows.changed.add([this] { rows.hasRow() ? fields.display(rows) : fields.clear(); });
}

TextBox* Formfttime::bound(TextBox* box, const QString& column) {
    // The row already holds what was typed; reading the boxes at a save only names the one that is wrong.
    fields.bind({{box, column, saved::ifFilled}});
    box->changed.add([this, box, column] { rows.edit(column, box->text()); });
    return box->inColour(red);
}

Formkzset::Formkzset(Client& hrClient) : CodeTableEditor(hrClient, "Formkzset", "卡钟设置", Select("ftset")) {
    layOutBeside(editableGrid("DG1", {{"ftname", "饭厅编号"}, {"arrid", "卡钟编号"}}));
}

} // namespace firm::hr
