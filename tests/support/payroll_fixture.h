#pragma once

#include "payroll/frame/client.h"
#include "tests/support/clerk.h"
#include "tests/support/installation.h"
#include "tests/support/test_main.h"

namespace firm::test {

// A new installation with a payroll client on it.
struct PayrollFixture : Installation {
    PayrollFixture() { messageStyle() = firm::payroll::messages; }

    // Loads and shows the window as the main menu does, but returns at once, so that a test can go on working it.
    // The window opened before is destroyed.
    template <class W, class... Arguments>
    OpenWindow open(Arguments&&... arguments) {
        window_.reset();
        auto window = std::make_unique<W>(client, std::forward<Arguments>(arguments)...);
        act([&] {
            window->load();
            window->show();
        });
        window_ = std::move(window);
        return OpenWindow(window_.get());
    }

    firm::payroll::Client client{settings};

private:
    std::unique_ptr<QWidget> window_;
};

// Two departments and three employees.
struct SmallFirm : PayrollFixture {
    SmallFirm() {
        insertRows(hr, "tbm", "bmid bmname", {{"02", "财务部"}, {"01", "生产部"}});
        insertRows(hr, "tzg", "zgid zgname bmid",
                   {{"0001", "张三", "01"}, {"0002", "李四", "01"}, {"0003", "王五", "02"}});
    }
};

inline void expectUnknownEmployee() {
    expectNotice("  无此员工编号  ");
}

inline void expectDeletionQuestion(QMessageBox::StandardButton answer) {
    expectQuestion("确定是否删除", "\uE718删除\uE19D", answer);
}

inline void expectWholeArchiveQuestion(QMessageBox::StandardButton answer) {
    expectQuestion("没有输入条件，所有月份的旧资料将取代目前的薪资资料。是否继续？", "寻找旧资料", answer, No);
}

// The condition dialog comes up, is filled in, and is left by its key.
inline void expectCondition(const QString& field, const QString& comparison, const QString& value) {
    expectModal("Form6", [=](const OpenWindow& dialog) {
        dialog.type("Combo1", field);
        dialog.type("Combo2", comparison);
        dialog.type("Text1", value);
        dialog.click("exi");
    });
}

} // namespace firm::test
