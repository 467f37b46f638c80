#include "bench/cases.h"
#include "hr/canteen/meal_analysis_window.h"
#include "hr/frame/employee_window.h"
#include "payroll/frame/deductions_window.h"
#include "payroll/frame/fixed_pay_window.h"
#include "payroll/frame/post_pay_window.h"
#include "payroll/frame/variable_pay_window.h"
#include "payroll/settings/settings_window.h"
#include "tests/support/clerk.h"

#include <QApplication>

namespace firm::bench {
namespace {

using test::OpenWindow;

// Until the window has been painted.
template <class W>
std::unique_ptr<W> open(Meter& meter, const QString& name, auto& client) {
    std::unique_ptr<W> window;
    meter.response("opening " + name, [&] {
        window = std::make_unique<W>(client);
        window->load();
        window->show();
        QApplication::processEvents();
    });
    return window;
}

// The boxes show the first row, so another month makes a new one.
void measureAdd(Meter& meter, const OpenWindow& window) {
    window.type("MaskEdBox1", "200307");
    meter.response("  its key add", [&] { window.click("add"); });
}

void measureDepartmentRows(Meter& meter, const OpenWindow& window) {
    test::expectModal("Form10", [](const OpenWindow& dialog) {
        dialog.type("MaskEdBox1", "200306");
        dialog.type("Combo1", "10");
        dialog.click("exi");
    });
    meter.response("  its key cre, with the dialog", [&] { window.click("cre"); });
}

} // namespace

void measureWindows(Site& site, Meter& meter) {
    open<hr::fmzg>(meter, "the employee file", site.hr);
    open<hr::Formftfx>(meter, "the meal analysis", site.hr);
    open<payroll::Form3>(meter, "the payroll settings", site.payroll);
    open<payroll::Form9>(meter, "fixed pay", site.payroll);
    open<payroll::Form11>(meter, "post pay", site.payroll);
    measureAdd(meter, OpenWindow(open<payroll::Form4>(meter, "deductions", site.payroll).get()));
    const auto variablePay = open<payroll::Form5>(meter, "variable pay", site.payroll);
    measureAdd(meter, OpenWindow(variablePay.get()));
    measureDepartmentRows(meter, OpenWindow(variablePay.get()));
}

} // namespace firm::bench
