/*
 * Builds the menu of the HR client and starts it with the login. Each menu item gets a handler
 * that opens one window type, either through the client or inside the area of the main window. The
 * main window is built at once but shown only when the login calls back.
 */
#include "hr/program.h"

#include "hr/attendance/clock_cards_window.h"
#include "hr/attendance/clock_reader_window.h"
#include "hr/attendance/daily_window.h"
#include "hr/attendance/manual_entries_window.h"
#include "hr/attendance/missed_punches_window.h"
#include "hr/attendance/punch_query_windows.h"
#include "hr/canteen/canteen_reader_window.h"
#include "hr/canteen/meal_analysis_window.h"
#include "hr/canteen/meal_report_windows.h"
#include "hr/canteen/meal_settings_windows.h"
#include "hr/canteen/meal_summary_window.h"
#include "hr/frame/code_table_windows.h"
#include "hr/frame/employee_window.h"
#include "hr/frame/working_times_window.h"
#include "hr/monthend/monthly_report_window.h"
#include "hr/monthend/summary_window.h"
#include "hr/personnel/assessments_window.h"
#include "hr/personnel/dormitory_window.h"
#include "hr/personnel/employee_list_window.h"
#include "hr/personnel/resignations_window.h"
#include "hr/personnel/rewards_window.h"
#include "hr/personnel/salary_changes_window.h"

namespace firm::hr {

// The window type is given by the caller and the window is opened only when the item is chosen, so
// tying an item costs nothing at the start.
template <class W>
void Program::opens(const QString& item) {
    // The handler keeps a pointer to this Program, which must therefore stay in place for as long
    // as the menu can be used.
    main_.onItem(item, [this] { client_.open<W>(); });
}

// Differs from opens in handing over the main window's area, in which the window is then placed.
template <class W>
void Program::opensInside(const QString& item) {
    main_.onItem(item, [this] { client_.windows.openInside<W>(main_.area(), client_); });
}

// The callback uses main_, which is declared before login_ and so is built before it and destroyed
// after it.
Program::Program(Client& client) : client_(client), login_(client, [this] { main_.showMaximized(); }) {
    // Master data
    opensInside<fmzg>("newg");
    opens<Fmbanl>("mbl");
    opensInside<Formbanset>("mbbset");
    opens<Formjcset>("mjcfl");
    opensInside<Fmbm>("bmda");
    opens<Fmstudy>("studyset");
    opens<Fmjob>("jobset");
    opens<Fmkbset>("mkbset");

    // Attendance
    opens<Fmkhmg>("mkh");
    opens<Fmkqread>("redin");
    opens<Fmkqfx>("kqcl");
    opens<Fmkqwrite>("mkqwrite");
    opens<Formkqr>("kqfind");
    opens<Formkqyc>("myc");
    opens<Formlosskq>("mlosskq");
    opensInside<Fmkqcount>("mky");
    opens<Formkrp>("mkqyrp");

    // Canteen
    opens<Formfttime>("mjctime");
    opens<Formkzset>("mkz");
    opens<Formftkq>("cdateread");
    opens<Formftfx>("mgcfx");
    opens<Formftcount>("mjc");
    opens<Formftrp>("mjcyrp");
    opens<Formbmftc>("mftcount");
    opens<Formbmftk>("mbmk");

    // Personnel affairs
    opens<Formlz>("ygd");
    opens<Formkh>("ygkh");
    opens<Formjc>("ygjc");
    opens<Formzs>("mzs");
    opens<Formzgrep>("zgrep");
    opens<Formxz>("mxzg");

    // Shown last, when every menu item already has its handler.
    login_.show();
}

} // namespace firm::hr
