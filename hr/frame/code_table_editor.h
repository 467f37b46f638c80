#pragma once

#include "hr/frame/row_editor.h"

namespace firm::hr {

// The editors that are worked with push buttons: the array Cmdaction and "返回".
class CodeTableEditor : public RowEditor {
protected:
    using RowEditor::RowEditor;

    QPushButton* commandButton(Command command, const QString& name);
    // Cmdaction0 and so on: 增加, 删除, 刷新, the save button, and then these.
    std::vector<Item> actionButtons(const std::vector<Command>& further = {Command::Cancel});
    // The whole window of a member that has only its grid and the usual buttons.
    void layOutBeside(Grid* cells);

    void prepareEntry() override;
    // Drops what was typed into the current row and not saved.
    void refresh() override;
    // Ends on the last row.
    void store() override;

    QString saveCaption = "保存";

private:
    Grid* cells_ = nullptr;
};

} // namespace firm::hr
