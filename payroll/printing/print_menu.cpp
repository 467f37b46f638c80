/*
 * Offers the three payroll prints and the way back. Each print runs inside withProgressBar, which
 * shows the bar and the busy cursor for just as long as the print takes. Bank lists and pay slips
 * come back as reports that open in a preview, while the salary table goes straight to prns.
 */
#include "payroll/printing/print_menu.h"

#include "payroll/printing/print_conditions_dialog.h"
#include "payroll/printing/print_runs.h"
#include "platform/report/preview_window.h"

#include <QScopeGuard>

namespace firm::payroll {

Form8::Form8(Client& payrollClient) : PayrollWindow(payrollClient, "Form8") {
    Frame1->add("Option1", "薪资表", [this] { printSalaryTable(); });
    Frame1->add("Option2", "银行明细表", [this] { showBankLists(); });
    Frame1->add("Option4", "薪资条", [this] { showPaySlips(); });
    Frame1->add("Option3", "回上一页", [this] { close(); });
    setContent({hiddenInPlace(ProgressBar1), Frame1->page("列印种类", 20.25)});
    openMaximised();
}

void Form8::printSalaryTable() {
    withProgressBar([this] { prns(client, ProgressBar1->reporter()); });
}

void Form8::showBankLists() {
    withProgressBar([this] {
        prng(client, ProgressBar1->reporter(),
             [this](Report report) { previewReport(std::move(report), client.settings, this); });
    });
}

void Form8::showPaySlips() {
    // Both a dismissed dialog and one that left no kind chosen end here, before anything is staged
    // or archived.
    if (!Form12::ask(client, this) || shared.printKind == PrintKind::NotChosen)
        return;
    withProgressBar([this] {
        paySlips(client, ProgressBar1->reporter(),
                 [this](Report report) { previewReport(std::move(report), client.settings, this); });
    });
    Frame1->clear();
}

void Form8::withProgressBar(const Handler& print) {
    const BusyCursor busy;
    // The guard hides the bar also when the print throws.
    const auto finish = qScopeGuard([this] { ProgressBar1->hide(); });
    ProgressBar1->show();
    print();
}

} // namespace firm::payroll
