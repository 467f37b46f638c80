#include "hr/program.h"

#include "hr/frame/code_table_windows.h"
#include "hr/frame/employee_window.h"
#include "hr/frame/working_times_window.h"

namespace firm::hr {

template <class W>
void Program::opens(const QString& item) {
    main_.onItem(item, [this] { client_.open<W>(); });
}

template <class W>
void Program::opensInside(const QString& item) {
    main_.onItem(item, [this] { client_.windows.openInside<W>(main_.area(), client_); });
}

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

    // Canteen

    // Personnel affairs

    login_.show();
}

} // namespace firm::hr
