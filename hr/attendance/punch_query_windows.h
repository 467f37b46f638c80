#pragma once

#include "hr/frame/hr_window.h"

namespace firm::hr {

// A read-only list over a range of days, under the boxes of one employee. It starts empty.
class PunchQueryWindow : public HrWindow {
protected:
    using HrWindow::HrWindow;

    QLayout* employeeLine() const;
    QLayout* queryLine();
    virtual void query() = 0;

    DataControl rows{database};
    TextBox* Textzgid = textBox("Textzgid", 12)->inColour(red);
    TextBox* Textzgname = textBox("Textzgname");
    CodedBox* Textbmname = codedBox("Textbmname", "Textbmid", departments);
    TextBox* Textdate1 = textBox("Textdate1", 12);
    TextBox* Textdate2 = textBox("Textdate2", 12);
};

// 员工考勤记录查询: the punches of one employee.
class Formkqr : public PunchQueryWindow {
public:
    explicit Formkqr(Client& hrClient);

private:
    void query() override;
};

// 刷卡异常查询: the daily rows that rest on a single punch.
class Formkqyc : public PunchQueryWindow {
public:
    explicit Formkqyc(Client& hrClient);

private:
    void query() override;
};

} // namespace firm::hr
