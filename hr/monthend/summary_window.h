#pragma once

#include "hr/frame/record_toolbar_editor.h"
#include "platform/text/dates.h"

namespace firm::hr {

// 月末汇总: sums a month's attendance, and lists the summary for correcting in its cells.
class Fmkqcount : public RecordToolbarEditor {
public:
    explicit Fmkqcount(Client& hrClient);

    void load() override;

private:
    void summarise();
    void list(Month month, const Select& rowsOfMonth);

    void showRow() override;
    void showEmployee();
    void prepareEntry() override;
    void check() override;
    void refresh() override;
    void find() override;
    void checkWritten(const Row& stored, const Row& written) override;

    const QDate openedOn_ = client.today(); // gives the year of every month typed here
    QString listedMonth_;                   // the key of the month on show, which a row typed in takes
    TextBox* Textmonth = numberBox("Textmonth", 4);
    TextBox* Textpkq = numberBox("Textpkq", 4);
    TextBox* Textzgid = textBox("Textzgid", 9);
    TextBox* Textzgname = textBox("Textzgname");
    CodedBox* Textbmname = codedBox("Textbmname", "Textbmid", departments);
    EmployeeCopies copies_{Textzgid, {Textzgname, Textbmname}};
    Grid* DG1;
    ProgressBar* PBar1 = progressBar("PBar1");
    ProgressBar* PBar2 = progressBar("PBar2");
};

} // namespace firm::hr
