#include "hr/frame/code_table_editor.h"

namespace firm::hr {

QPushButton* CodeTableEditor::commandButton(Command command, const QString& name) {
    const std::map<Command, QString> captions{{Command::Add, "增加"},     {Command::Delete, "删除"},
                                              {Command::Refresh, "刷新"}, {Command::Save, saveCaption},
                                              {Command::Cancel, "取消"},  {Command::Modify, "修改"},
                                              {Command::Exit, "返回"}};
    QPushButton* control = button(name, captions.at(command), [this, command] { perform(command); });
    registerControl(command, control);
    return control;
}

std::vector<Item> CodeTableEditor::actionButtons(const std::vector<Command>& further) {
    std::vector commands{Command::Add, Command::Delete, Command::Refresh, Command::Save};
    commands.insert(commands.end(), further.begin(), further.end());
    std::vector<Item> buttons;
    buttons.reserve(commands.size());
    for (const Command command : commands)
        buttons.emplace_back(commandButton(command, "Cmdaction" + QString::number(buttons.size())));
    return buttons;
}

void CodeTableEditor::layOutBeside(Grid* cells) {
    cells_ = cells;
    std::vector<Item> buttons = actionButtons();
    buttons.emplace_back(commandButton(Command::Exit, "Command1"));
    setContent({row({cells, column(buttons)})});
}

void CodeTableEditor::prepareEntry() {
    RowEditor::prepareEntry();
    if (cells_)
        moveFocusTo(cells_);
}

void CodeTableEditor::refresh() {
    rows.cancelUpdate();
    RowEditor::refresh();
}

void CodeTableEditor::store() {
    storeRow();
    rows.moveLast();
}

} // namespace firm::hr
