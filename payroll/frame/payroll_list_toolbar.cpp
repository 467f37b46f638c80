#include "payroll/frame/payroll_list_toolbar.h"

#include <QEvent>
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

// A key works on the row that its press leaves current, so the second half of a double click would work on the
// next one: store a grade's allowance unchanged and step past it, or add a row again.
class OnePressPerDoubleClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* /*button*/, QEvent* event) override {
        return event->type() == QEvent::MouseButtonDblClick;
    }
};

} // namespace

PayrollListToolbar::PayrollListToolbar(const Buttons& buttons, const QString& name) : Toolbar(nullptr, name) {
    auto* onePress = new OnePressPerDoubleClick(this);
    for (const auto& [key, handler] : buttons) {
        const Look& look = looks.at(key);
        QAction* action = add(look.name, look.caption, look.picture, handler);
        action->setEnabled(bool(handler));
        widgetForAction(action)->installEventFilter(onePress);
    }
}

bool confirmDeletion(QWidget* source) {
    return askYesNo(source, "确定是否删除", "\uE718删除\uE19D");
}

} // namespace firm::payroll
