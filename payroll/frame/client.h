#pragma once

#include "platform/data/database.h"
#include "platform/ui/messages.h"

namespace firm::payroll {

inline const MessageStyle messages{"薪资系统", QMessageBox::Critical};

// One column compared with a text.
struct Condition {
    enum class Comparison { Greater, Equal, Less };

    QString column;
    Comparison comparison = Comparison::Equal;
    QString value;
};

enum class PrintKind { NotChosen, Employee, Department, All };
enum class StaffClass { NotChosen, Expatriate, Domestic };

// What the windows leave for one another. The values last as long as the program.
struct SharedVariables {
    std::optional<Condition> whereClause;       // from Form6; nothing means all rows
    QString payMonth;                           // from Form7
    QString dlgMonth;                           // from Form10 the month; from Form6 the column
    QString dlgUnit;                            // from Form10 the department code; from Form6 the value
    PrintKind printKind = PrintKind::NotChosen; // from Form12, like the next two
    QString printNum;
    QString printUnit;
    StaffClass staffClass = StaffClass::NotChosen; // from the tax tab of Form3
    int currentTab = 0;                            // of Form3
    QString scratch;                               // the unit of the probation pay on Form3: 日, 月 or empty
};

// What every window of the payroll client shares.
struct Client {
    explicit Client(Settings installation)
        : settings(std::move(installation)), database(settings, payrollCatalog),
          hr(settings, hrCatalog, Access::ReadOnly) {}

    // Shows a window modally, and returns when it has closed.
    template <class W, class... Arguments>
    void show(QWidget* opener, Arguments&&... arguments) {
        W window(*this, std::forward<Arguments>(arguments)...);
        window.runModal(opener);
    }

    Settings settings;
    Database database;
    Database hr;
    SharedVariables shared;
};

} // namespace firm::payroll
