#pragma once

#include "hr/frame/report_window.h"

namespace firm::hr {

// 员工报表打印: gathers employees into a list, search by search, and prints it.
class Formzgrep : public ReportWindow {
public:
    explicit Formzgrep(Client& hrClient);

    void load() override { listGathered(); }

private:
    void gather();
    void listGathered();

    TextBox* Textzgid = textBox("Textzgid", 11);
    TextBox* Textzgid1 = textBox("Textzgid1", 11);
    TextBox* Textzgname = textBox("Textzgname");
    CodedBox* Textjobname = codedBox("Textjobname", "Textjobid", positions);
    CodedBox* Textbmname = codedBox("Textbmname", "Textbmid", departments);
    TextBox* Textdate1 = textBox("Textdate1", 11);
    TextBox* Textdate2 = textBox("Textdate2", 11);
};

} // namespace firm::hr
