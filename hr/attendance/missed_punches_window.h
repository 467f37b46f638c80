#pragma once

#include "hr/frame/report_window.h"

namespace firm::hr {

// 未曾刷卡查询: who did not punch near a time of day, on each day of a range.
class Formlosskq : public ReportWindow {
public:
    explicit Formlosskq(Client& hrClient);

    void load() override;

private:
    void search();
    double typedMinute() const;

    TextBox* const Textdate1 = textBox("Textdate1", 11);
    TextBox* const Textdate2 = textBox("Textdate2", 11);
    TextBox* const Texttimeh = timeBox("Texttimeh", "时间 时");
    TextBox* const Texttimem = timeBox("Texttimem", "时间 分");
    TextBox* const Textzgid = textBox("Textzgid", 7);
    TextBox* const Textzgname = textBox("Textzgname", 12);
    TextBox* const Textbmname = textBox("Textbmname", 18);
    TextBox* const Textkqdate = textBox("Textkqdate", 11);
    TextBox* const Textcount = numberBox("Textcount", 7);
    ProgressBar* const PBar1 = progressBar("PBar1");
    Fields shown_;
};

} // namespace firm::hr
