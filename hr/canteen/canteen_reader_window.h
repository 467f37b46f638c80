#pragma once

#include "hr/attendance/clock_reader_window.h"

namespace firm::hr {

// 饭厅数据读取: reads the clock of each canteen.
struct Formftkq : ClockReaderWindow {
    explicit Formftkq(Client& hrClient);
};

} // namespace firm::hr
