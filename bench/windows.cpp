/*
 * Opens windows of both clients and works some of their keys the way a clerk would, each action
 * timed as a response with the fixed limit of half a second. Every step opens its own window and
 * closes it at the end, so a repeat starts with a new one. The steps for deductions and variable
 * pay also add rows, and their undo deletes these by month. Actions are told apart in the meter by
 * name, so each needs a text of its own.
 */
#include "bench/cases.h"
#include "hr/attendance/manual_entries_window.h"
#include "hr/canteen/meal_analysis_window.h"
#include "hr/canteen/meal_summary_window.h"
#include "hr/frame/employee_window.h"
#include "hr/monthend/summary_window.h"
#include "hr/personnel/assessments_window.h"
#include "hr/personnel/dormitory_window.h"
#include "hr/personnel/resignations_window.h"
#include "hr/personnel/rewards_window.h"
#include "hr/personnel/salary_changes_window.h"
#include "payroll/frame/deductions_window.h"
#include "payroll/frame/fixed_pay_window.h"
#include "payroll/frame/post_pay_window.h"
#include "payroll/frame/variable_pay_window.h"
#include "payroll/settings/settings_window.h"
#include "tests/support/clerk.h"

#include <QApplication>
#include <QTableView>

namespace firm::bench {
namespace {

using test::OpenWindow;

// Until the window has been painted.
template <class W>
std::unique_ptr<W> open(Meter& meter, const QString& name, auto& client) {
    // Declared outside the timed work so that the window is still there afterwards. The caller
    // owns it, and its destruction falls outside this measurement.
    std::unique_ptr<W> window;
    meter.response("opening " + name, [&] {
        window = std::make_unique<W>(client);
        window->load();
        window->show();
        QApplication::processEvents();
    });
    return window;
}

// Months that the firm has no rows of.
const QString addedMonth = "2003/07";
// Differs from the month added by key, so that the two actions on variable pay do not meet each
// other's rows.
const QString departmentMonth = "2003/06";

// The boxes show the first row, so another month makes a new one.
void measureAdd(Meter& meter, const QString& name, const OpenWindow& window) {
    // The box is given the digits without the slash, 200307, while the undo deletes by the key
    // with it, 2003/07. The removal works on a copy, as the constant is shared.
    window.type("MaskEdBox1", QString(addedMonth).remove(u'/'));
    meter.response("  " + name + ": its key add", [&] { window.click("add"); });
}

// A click on the last row, then a find of one employee's rows and back to all of them.
void measureMoveAndFind(Meter& meter, const QString& name, const OpenWindow& window) {
    // Counted before the timing starts. Rows are numbered from 0, so 5000 rows make 4999 the last;
    // the list must not be empty.
    const int rows = window.control<QTableView>("DataGrid1")->model()->rowCount();
    meter.response("  " + name + ": a click on the last row", [&] { window.clickCell("DataGrid1", rows - 1); });
    test::expectModal("Form6", [](const OpenWindow& dialog) {
        dialog.type("Combo1", "工号");
        dialog.type("Combo2", "=");
        dialog.type("Text1", "2500");
        dialog.click("exi");
    });
    // The answers to the dialog were set up above, before this click, because the dialog opens
    // during it. The time therefore covers opening the dialog, filling it and the find itself.
    meter.response("  " + name + ": its key ser, with the dialog", [&] { window.click("ser"); });
    meter.response("  " + name + ": its key al", [&] { window.click("al"); });
}

// As with the find, the dialog's answers have to be in place before the key that opens it is
// clicked.
void measureDepartmentRows(Meter& meter, const OpenWindow& window) {
    test::expectModal("Form10", [](const OpenWindow& dialog) {
        dialog.type("MaskEdBox1", QString(departmentMonth).remove(u'/'));
        dialog.type("Combo1", "10");
        dialog.click("exi");
    });
    meter.response("  variable pay: its key cre, with the dialog", [&] { window.click("cre"); });
}

// The pointer to member says which of the site's clients the window gets. The returned window is
// dropped at once, after its opening has been timed.
template <class W>
Step opening(const QString& name, auto Site::*client) {
    return {[name, client](Site& site, Meter& meter) { open<W>(meter, name, site.*client); }};
}

// A record editor of the HR client, and a move to its last row.
template <class W>
Step browsing(const QString& name) {
    // The window has to be held in a variable here, since the clerk's view of it is made from a
    // plain pointer and is used after the opening.
    return {[name](Site& site, Meter& meter) {
        const auto opened = open<W>(meter, name, site.hr);
        const OpenWindow window(opened.get());
        meter.response("  " + name + ": its key last", [&] { window.click("last"); });
    }};
}

// Deletes by the year and month column yearmon, so the rows of other months stay.
void removeMonth(Database& database, const QString& table, const QString& key) {
    database.remove(Select(table).whereEquals("yearmon", key));
}

} // namespace

// These steps follow the runs in the same list, so the windows show what the runs have left. Those
// made by opening and browsing have no undo and are simply repeated; the two written out in full
// at the end put their tables back.
std::vector<Step> windowSteps() {
    return {
        opening<hr::fmzg>("the employee file", &Site::hr),
        opening<hr::Formftfx>("the meal analysis", &Site::hr),
        opening<hr::Fmkqwrite>("the manual entries", &Site::hr),
        browsing<hr::Fmkqcount>("the attendance summaries"),
        browsing<hr::Formftcount>("the meal summaries"),
        browsing<hr::Formkh>("the assessments"),
        browsing<hr::Formjc>("the rewards and penalties"),
        browsing<hr::Formzs>("the dormitory stays"),
        browsing<hr::Formxz>("the salary changes"),
        opening<hr::Formlz>("the resignations", &Site::hr),
        opening<payroll::Form3>("the payroll settings", &Site::payroll),
        opening<payroll::Form9>("fixed pay", &Site::payroll),
        opening<payroll::Form11>("post pay", &Site::payroll),
        {[](Site& site, Meter& meter) {
             // One window serves all the actions of the step, so the row added first is among
             // those that the later click and find work on.
             const auto deductions = open<payroll::Form4>(meter, "deductions", site.payroll);
             const OpenWindow window(deductions.get());
             measureAdd(meter, "deductions", window);
             measureMoveAndFind(meter, "deductions", window);
         },
         [](Site& site) { removeMonth(site.payroll.database, "vu5", addedMonth); }},
        {[](Site& site, Meter& meter) {
             const auto variablePay = open<payroll::Form5>(meter, "variable pay", site.payroll);
             measureAdd(meter, "variable pay", OpenWindow(variablePay.get()));
             measureDepartmentRows(meter, OpenWindow(variablePay.get()));
         },
         [](Site& site) {
             // Two months, because the key add is used with 2003/07 and the key cre with 2003/06.
             // If either stayed, the next turn would start from rows that the first did not have.
             removeMonth(site.payroll.database, "vu6", addedMonth);
             removeMonth(site.payroll.database, "vu6", departmentMonth);
         }},
    };
}

} // namespace firm::bench
