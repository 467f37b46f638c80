#include "hr/canteen/meal_settings_windows.h"

#include "platform/text/text.h"

namespace firm::hr {

Formfttime::Formfttime(Client& hrClient)
    : CodeTableEditor(hrClient, "Formfttime", "就餐时间设定", Select("fttime")) {
    identifyByCode("fttid", "fttname");
    const auto time = [this](const QString& name, const QString& column, const QString& caption,
                             const SaveRule& rule) {
        return bound(timeBox(name, caption), column, saved::whenFilled(rule));
    };
    using saved::hourOfDay, saved::minuteOfHour;
    QLayout* boxes = form({
        {{"就餐编号", bound(textBox("Text1", 6), "fttid")}, {"名称", bound(textBox("Text2"), "fttname")}},
        {{"开始时间", row({time("Text3", "stimeh", "开始时间 点", hourOfDay), "点",
                           time("Text4", "stimem", "开始时间 分", minuteOfHour), "分"})},
         {"结束时间", row({time("Text5", "etimeh", "结束时间 点", hourOfDay), "点",
                           time("Text6", "etimem", "结束时间 分", minuteOfHour), "分"})},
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

TextBox* Formfttime::bound(TextBox* box, const QString& column, const SaveRule& rule) {
    // The row already holds what was typed; reading the boxes at a save only names the one that is wrong.
    fields.bind({{box, column, rule}});
    box->changed.add([this, box, column] { rows.edit(column, box->text()); });
    return box->inColour(red);
}

Formkzset::Formkzset(Client& hrClient) : CodeTableEditor(hrClient, "Formkzset", "卡钟设置", Select("ftset")) {
    // The meal summary tells the canteens apart by their clocks, and the department meal summary by their names.
    identifyRowsBy({{"arrid"}, [](const Row& holder) {
                        const QString canteen = quoted(holder["ftname"].text());
                        if (holder["arrid"].key().isEmpty())
                            return canteen + "也没有卡钟，记录没有保存。";
                        return "卡钟" + quoted(holder["arrid"].text()) + "已是" + canteen +
                               "的卡钟，记录没有保存。";
                    }});
    identifyRowsBy({{"ftname"}, [](const Row& holder) {
                        const QString clock = quoted(holder["arrid"].text());
                        if (holder["ftname"].key().isEmpty())
                            return "卡钟" + clock + "也没有饭厅编号，记录没有保存。";
                        return quoted(holder["ftname"].text()) + "已是卡钟" + clock + "的饭厅，记录没有保存。";
                    }});
    layOutBeside(editableGrid("DG1", {{"ftname", "饭厅编号"}, {"arrid", "卡钟编号"}}));
}

} // namespace firm::hr
