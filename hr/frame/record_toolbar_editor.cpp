/*
 * Builds an editor's toolbar and ties each button to a Command. The faces table gives a command
 * its key, caption and picture; a click goes to perform(), and registration lets RowEditor switch
 * the button as its state changes. One of the toolbar() overloads must run before addToolButton()
 * or setModifyTip(), which both use the toolbar it creates.
 */
#include "hr/frame/record_toolbar_editor.h"

namespace firm::hr {
namespace {

struct Face {
    QString key;
    QString caption;
    Picture picture;
};

// "save" and "exit" are taken: they name items of the main window, inside which some editors open.
const std::map<Command, Face> faces{
    {Command::Add, {"add", "新建", Picture::BlankPage}},
    {Command::Delete, {"delete", "删除", Picture::CrossedRecord}},
    {Command::Refresh, {"refresh", "刷新", Picture::Magnifier}},
    {Command::Save, {"store", "保存", Picture::Diskette}},
    {Command::Cancel, {"cancel", "取消", Picture::Undo}},
    {Command::Exit, {"leave", "退出", Picture::Door}},
    {Command::Find, {"find", "查询", Picture::Binoculars}},
    {Command::First, {"first", "", Picture::First}},
    {Command::Previous, {"previous", "", Picture::Previous}},
    {Command::Next, {"next", "", Picture::Next}},
    {Command::Last, {"last", "", Picture::Last}},
    {Command::Modify, {"modify", "修改", Picture::Tree}},
    {Command::Print, {"print", "打印", Picture::Printer}},
};

} // namespace

Toolbar* RecordToolbarEditor::toolbar() {
    using enum Command;
    return toolbar({Add, Delete, Refresh, Save, Cancel, Exit, Find, First, Previous, Next, Last, Modify});
}

Toolbar* RecordToolbarEditor::toolbar(const std::vector<Command>& commands) {
    toolbar_ = new Toolbar(this, "Toolbar1");
    for (const Command command : commands)
        addToolButton(command);
    return toolbar_;
}

QAction* RecordToolbarEditor::addToolButton(Command command) {
    // Throws std::out_of_range for a command without a face, so a new Command needs its row in the
    // table first.
    const Face& face = faces.at(command);
    QAction* action = toolbar_->add(face.key, face.caption, face.picture, [this, command] { perform(command); });
    if (command == Command::Find)
        action->setToolTip("查询员工");
    // Also sets the button's first state: while browsing, Save starts disabled. One control is
    // kept per command, so a second button for the same command would replace the first here.
    registerControl(command, action);
    return action;
}

void RecordToolbarEditor::setModifyTip(const QString& tip) {
    // Finds the action by its key as object name, so the toolbar must have been built with Modify.
    auto* action = toolbar_->findChild<QAction*>(faces.at(Command::Modify).key);
    action->setToolTip(tip);
    toolbar_->widgetForAction(action)->setToolTip(tip); // for an empty tip the action would give its caption
}

} // namespace firm::hr
