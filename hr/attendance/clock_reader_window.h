#pragma once

#include "hr/attendance/clock_reader_run.h"
#include "hr/frame/hr_window.h"

namespace firm::hr {

// What the readers of the attendance clock and of the canteen clocks share.
class ClockReaderWindow : public HrWindow {
protected:
    using HrWindow::HrWindow;

    // The whole read, with its progress, its hourglass and its closing message.
    void read(const ClockSource& source, int lineCount);

    ProgressBar* Progress1 = progressBar("Progress1");
};

// 考勤数据读取: reads the attendance clock.
class Fmkqread : public ClockReaderWindow {
public:
    explicit Fmkqread(Client& hrClient);

    void load() override { lineCount_ = countClockLines(clock_); }

private:
    const ClockSource clock_ = attendanceClock(client.settings);
    int lineCount_ = 0;
};

} // namespace firm::hr
