#pragma once

#include "hr/frame/hr_window.h"

namespace firm::hr {

// 离职管理: takes an employee out of the employee file, and lists those who have left.
class Formlz : public HrWindow {
public:
    explicit Formlz(Client& hrClient);

    void load() override { departures_.open(Select("tzglz").where("zgid<>''")); }

private:
    void lookUpEmployee();
    void resignEmployee();
    void search();
    void deleteDeparture();

    DataControl departures_{database};
    qint64 lookedUp_ = 0; // the hidden key of the employee that the last lookup found
    TextBox* Textzgid = textBox("Textzgid")->inColour(red);
    TextBox* Textzgname = textBox("Textzgname")->inColour(red);
    CodedBox* Textbmname = codedBox("Textbmname", "Textbmid", departments);
    TextBox* Text1 = textBox("Text1");
    TextBox* textdate1 = textBox("textdate1");
    TextBox* Textdate2 = textBox("Textdate2");
};

} // namespace firm::hr
