#include "payroll/frame/payroll_list_toolbar.h"

#include <map>

namespace firm::payroll {
namespace {

struct Look {
    QString name;
    QString caption;
    Picture picture;
};

const std::map<Key, Look> looks{
    {Key::add, {"add", "存入", Picture::Diskette}},
    {Key::del, {"del", "删除", Picture::CrossedRecord}},
    {Key::ed, {"ed", "修改", Picture::Pencil}},
    {Key::ser, {"ser", "寻找", Picture::Binoculars}},
    {Key::al, {"al", "所有资料", Picture::Table}},
    {Key::cre, {"cre", "部门别", Picture::Tree}},
    {Key::loa, {"loa", "出勤资料载入", Picture::Cylinder}},
    {Key::prn, {"prn", "列印", Picture::Printer}},
    {Key::suprn, {"suprn", "预览列印", Picture::Magnifier}},
    {Key::seold, {"seold", "寻找旧资料", Picture::Undo}},
    {Key::exi, {"exi", "回上一页", Picture::Door}},
};

} // namespace

PayrollListToolbar::PayrollListToolbar(const Buttons& buttons, const QString& name) : Toolbar(nullptr, name) {
    for (const auto& [key, handler] : buttons) {
        const Look& look = looks.at(key);
        add(look.name, look.caption, look.picture, handler)->setEnabled(bool(handler));
    }
}

bool confirmDeletion(QWidget* source) {
    return askYesNo(source, "确定是否删除", "\uE718删除\uE19D");
}

} // namespace firm::payroll
