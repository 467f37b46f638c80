/*
 * Builds ready-made pick lists and shows one in a dialog that hands the chosen code and name back
 * to its opener. A PickList supplies the query, columns and grid options; a PickTarget decides
 * which boxes receive the choice. Opening stores the opener and target in the dialog, load() fills
 * the grid, and each press of 确定 runs the target on the current row.
 */
#include "hr/frame/pick_list_dialog.h"

namespace firm::hr {

PickList departmentList(const QString& name, const QString& title) {
    return {.name = name,
            .title = title,
            .rows = Select("tbm").where("bmid<>'-1'"),
            .columns = {{"bmid", "部门编号"}, {"bmname", "部门名称"}, {"bmmc_e", "部门类"}},
            .stepKeys = true};
}

PickList positionList(const QString& name, const QString& title) {
    return {name, title, Select("tjob"), {{"jobid", "职务编号"}, {"jobname", "职务名称"}}, "DataGrid1"};
}

PickList shiftClassList(const QString& name, const QString& title) {
    return {name,
            title,
            Select("tbanl").where("banlid<>'-1'"),
            {{"banlid", "班类编号"}, {"banlname", "名称"}, {"beizu", "beizu"}}};
}

PickList codeList(const QString& name, const QString& title, const CodeTable& table) {
    // The code column must stay first and the name second, because choose() reads them by
    // position.
    return {name,
            title,
            Select(table.table).where(bracketed(table.codeColumn) + "<>'-1'"),
            {{table.codeColumn, "编号"}, {table.nameColumn, "名称"}}};
}

// Each target keeps bare box pointers, so it may run only while the window that owns the boxes
// exists; choose() checks that.
PickTarget codeInto(Box* box) {
    return [box](const QString& code, const QString& /*name*/) { box->display(code); };
}

PickTarget nameAndCodeInto(CodedBox* box) {
    return [box](const QString& code, const QString& name) { box->displayNamed(code, name); };
}

PickTarget nameAndCodeInto(Box* nameBox, Box* codeBox) {
    return [=](const QString& code, const QString& name) {
        nameBox->setText(name);
        codeBox->setText(code);
    };
}

void PickListDialog::open(Client& client, const PickList& list, Window* opener, PickTarget target) {
    // Windows are found by list.name, so the cast holds only while no other kind of window uses
    // that name.
    auto& dialog = static_cast<PickListDialog&>(
        client.windows.open(list.name, [&] { return std::make_unique<PickListDialog>(client, list); }));
    // Set on every call, not in the constructor: a dialog that is already open then serves the
    // latest opener instead of the first.
    dialog.opener_ = opener;
    dialog.target_ = std::move(target);
}

PickListDialog::PickListDialog(Client& client, const PickList& list)
    : Window(list.name, list.title), select_(list.rows), columns_(list.columns), rows_(client.database) {
    Grid* choices = grid(list.gridName, rows_, list.columns);
    if (list.stepKeys)
        choices->allowStepKeys();
    std::vector<Item> left{choices};
    // AboveGrid inserts at the beginning, giving navigator then grid; BelowGrid inserts at the
    // end, giving grid then navigator.
    if (list.navigator != PickList::Navigator::None)
        left.insert(list.navigator == PickList::Navigator::AboveGrid ? left.begin() : left.end(), navigator());
    setContent({row({column(left), column({button("OKButton", "确定", [this] { choose(); }),
                                           closeButton("CancelButton", "返回")})})});
    choices->setFocus();
    useToolFrame();
}

QLayout* PickListDialog::navigator() {
    auto* bar = new Toolbar(this, "Adodc1");
    bar->add("first", "", Picture::First, [this] { rows_.moveFirst(); });
    bar->add("previous", "", Picture::Previous, [this] { rows_.stepBack(); });
    bar->add("next", "", Picture::Next, [this] { rows_.stepForward(); });
    bar->add("last", "", Picture::Last, [this] { rows_.moveLast(); });
    return row({bar});
}

void PickListDialog::choose() {
    // The QPointer becomes null when the opener is destroyed, and isClosed() covers one that is
    // closed but still exists. In both cases, or with no opener at all, the choice goes nowhere.
    if (opener_ && !opener_->isClosed())
        target_(rows_[columns_[0].name].text(), rows_[columns_[1].name].text());
}

} // namespace firm::hr
