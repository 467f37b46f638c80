#pragma once

#include "hr/frame/client.h"
#include "hr/frame/lookups.h"

namespace firm::hr {

// One pick list. Its first column is the code and its second the name.
struct PickList {
    enum class Navigator { None, AboveGrid, BelowGrid };

    QString name;
    QString title;
    Select rows;
    GridColumns columns;
    QString gridName = "DG1";
    bool stepKeys = false;
    Navigator navigator = Navigator::None;
};

inline const QString untitled = "对话框标题";

// The lists that several windows have, each under a name of its own.
PickList departmentList(const QString& name, const QString& title);
PickList positionList(const QString& name, const QString& title = untitled);
PickList shiftClassList(const QString& name, const QString& title = untitled);
// Any code table under the captions 编号 and 名称, without the code -1.
PickList codeList(const QString& name, const QString& title, const CodeTable& table);

// What "确定" does with the chosen row.
using PickTarget = std::function<void(const QString& code, const QString& name)>;
PickTarget codeInto(Box* box);
PickTarget nameAndCodeInto(CodedBox* box);
PickTarget nameAndCodeInto(Box* nameBox, Box* codeBox);

// Lets the clerk choose a code instead of typing it. It stays open after "确定", for another choice.
class PickListDialog : public Window {
public:
    // Opens the list, or brings it to the front, for this opener.
    static void open(Client& client, const PickList& list, Window* opener, PickTarget target);

    PickListDialog(Client& client, const PickList& list);

    void load() override { rows_.open(select_); }

private:
    QLayout* navigator();
    void choose();

    Select select_;
    GridColumns columns_;
    DataControl rows_;
    QPointer<Window> opener_;
    PickTarget target_;
};

} // namespace firm::hr
