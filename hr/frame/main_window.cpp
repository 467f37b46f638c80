/*
 * Builds the main window: a menu bar made from a table of names and captions, over an area that
 * holds the other windows. Each menu item starts with a handler that does nothing and gets its
 * work later by its name, as "exit" does here. Closing the window first closes the windows inside,
 * and the program ends only if none of them stays visible and endProgram() agrees.
 */
#include "hr/frame/main_window.h"

#include "platform/ui/application.h"
#include "platform/ui/controls.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <algorithm>

namespace firm::hr {
namespace {

// Both pointers refer to string literals, which last for the whole run.
struct Entry {
    const char* name;
    const char* caption;
};

struct Menu {
    Entry title;
    std::vector<Entry> items;
};

// An item's name is its key in items_, so it must be unique across all menus: two items with one
// name would share one handler. The order here is the order on the screen.
const std::vector<Menu> menus{
    {{"file", "文件"}, {{"save", "备份数据"}, {"update", "更新"}, {"exit", "退出"}}},
    {{"ygm", "员工管理"},
     {{"newg", "员工管理"},
      {"ygd", "离职管理"},
      {"ygkh", "员工考核"},
      {"mht", "合同管理"},
      {"ygjc", "员工奖惩"},
      {"mzs", "住宿管理"},
      {"zgrep", "员工报表"}}},
    {{"jcsz", "系统初始化"},
     {{"mbl", "班类设定"},
      {"mbbset", "工作时间设定"},
      {"mjcfl", "奖惩分类"},
      {"bmda", "部门档案"},
      {"studyset", "学历设置"},
      {"jobset", "职务设置"},
      {"mkbset", "考勤类别设定"},
      {"mjrset", "法定假日设置"}}},
    {{"kq", "考勤管理"},
     {{"mkh", "卡号管理"},
      {"redin", "数据读取"},
      {"kqcl", "考勤数据处理"},
      {"mkqwrite", "考勤登记"},
      {"kqfind", "考勤查询"},
      {"myc", "刷卡异常查询"},
      {"kqmdi", "考勤调整"},
      {"mlosskq", "未刷卡查询"}}},
    {{"ctman", "餐厅管理"},
     {{"mjctime", "就餐时间设置"},
      {"mkz", "卡钟设置"},
      {"cdateread", "数据读取"},
      {"mgcfx", "就餐分析 "},
      {"mgctz", "就餐调整"}}},
    {{"mym", "月末处理"},
     {{"mky", "考勤月末汇总"},
      {"mkqyrp", "考勤月报表"},
      {"mjc", "就餐月末汇总"},
      {"mjcyrp", "就餐月报表"},
      {"mftcount", "部门月末汇总"},
      {"mbmk", "月扣款报表"}}},
    {{"mxzmange", "薪资系统"}, {{"mxzg", "薪资管理"}}},
};

} // namespace

MDIFm::MDIFm() : area_(new QMdiArea(this)) {
    setObjectName("MDIFm");
    setWindowTitle("岚禾人事管理");
    resize(1340, 720); // its size when it is restored
    area_->setBackground(QColor(0, 128, 128));
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(area_);
    for (const auto& [title, items] : menus) {
        QMenu* menu = menuBar()->addMenu(title.caption);
        menu->setObjectName(title.name);
        menu->menuAction()->setObjectName(title.name);
        for (const Entry& item : items) {
            // The action calls through a reference to the stored handler, not a copy, so a handler
            // put there later takes effect. This needs items_ to keep its elements in place while
            // more are added.
            const Handler& handler = items_[item.name] = [] {};
            menu->addAction(makeAction(this, item.name, item.caption, [&handler] { handler(); }));
        }
    }
    // Goes through close(), so the menu item passes the same checks in closeEvent() as the
    // window's own close button.
    onItem("exit", [this] { close(); });
}

// The windows inside close first, as their own exit buttons would; one that stays open keeps the program going.
void MDIFm::closeEvent(QCloseEvent* event) {
    area_->closeAllSubWindows();
    const QList<QMdiSubWindow*> inside = area_->subWindowList();
    // The order matters: endProgram() is not asked while a window inside is still visible.
    if (std::ranges::any_of(inside, &QWidget::isVisible) || !endProgram()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace firm::hr
