#pragma once

#include "hr/frame/hr_window.h"
#include "platform/text/dates.h"

namespace firm::hr {

// 考勤数据处理: turns punches into daily rows, and credits overtime into them.
class Fmkqfx : public HrWindow {
public:
    explicit Fmkqfx(Client& hrClient);

private:
    DateRange typedDays() const;
    void process();
    void checkOvertime();

    TextBox* Textdate1 = textBox("Textdate1")->inColour(red);
    TextBox* Textdate2 = textBox("Textdate2")->inColour(red);
    ProgressBar* PBar1 = progressBar("PBar1");
    ProgressBar* PBar2 = progressBar("PBar2");
};

} // namespace firm::hr
