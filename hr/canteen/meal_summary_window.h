#pragma once

#include "hr/frame/record_toolbar_editor.h"

namespace firm::hr {

// 就餐月末汇总: sums a month's meals, and lists and corrects the rows of the summary.
class Formftcount : public RecordToolbarEditor {
public:
    explicit Formftcount(Client& hrClient);

    void load() override { rows.open(listQuery); }

private:
    Grid* summaryGrid(const GridColumns& figures);
    Select typedMonthsRows() const;
    void summarise();

    // A new row starts out in the department of the row before.
    void showRow() override;
    void prepareEntry() override { fields.clear({Textbmname}); }
    void refresh() override;
    void find() override;
    void check() override;
    void store() override;

    TextBox* Textmonth = numberBox("Textmonth", 4)->inColour(red);
    TextBox* Textzgid = textBox("Textzgid")->inColour(red);
    TextBox* Textzgname = textBox("Textzgname")->inColour(red);
    NameBox* Textbmname = nameBox("Textbmname", "Textbmid", departments);
    EmployeeCopies copies{Textzgid, {Textzgname, Textbmname}};
    std::map<QString, TextBox*> figureBoxes_; // by column
    ProgressBar* PBar1 = progressBar("PBar1");
};

} // namespace firm::hr
