#pragma once

#include "hr/frame/hr_window.h"
#include "platform/text/dates.h"

namespace firm::hr {

// 就餐分析: sorts the canteen punches of some days into free and charged meals.
class Formftfx : public HrWindow {
public:
    explicit Formftfx(Client& hrClient);

    void load() override { punches_.open(Select("ftkq")); }

private:
    DateRange chosenDays() const;
    void analyse();

    DataControl punches_{database};
    TextBox* Textdate1 = textBox("Textdate1");
    TextBox* Textdate2 = textBox("Textdate2");
    ProgressBar* PBar1 = progressBar("PBar1");
    ProgressBar* PBar2 = progressBar("PBar2");
};

} // namespace firm::hr
