/*
 * Runs one read of a time clock behind a progress bar and closes with a message that tells how
 * many lines were no punch. The window counts the lines when it loads, and its button passes that
 * count on as the length of the bar.
 */
#include "hr/attendance/clock_reader_window.h"

#include "platform/ui/application.h"

namespace firm::hr {

void ClockReaderWindow::read(const ClockSource& source, int lineCount) {
    // An empty or unreadable file counts 0 lines, so the range is kept at 1 or more.
    Progress1->setRange(1, std::max(lineCount, 1));
    Progress1->setValue(1);
    int unreadable = 0;
    {
        // Starts with the first line taken; leaving the block ends it before the message appears.
        std::optional<BusyCursor> hourglass;
        const Progress bar = Progress1->reporter();
        unreadable = readClock(database, source, client.today(), Progress1->maximum(), [&](int done, int total) {
            if (!hourglass)
                hourglass.emplace();
            bar(done, total);
        });
        // The bar counts the lines taken, and lines left out would leave it short of its end.
        Progress1->setValue(Progress1->maximum());
    }
    notify(unreadable == 0
               ? "数据读取完毕"
               : QString("数据读取完毕\n其中 %1 行不是刷卡记录，没有读入。请检查卡钟文件。").arg(unreadable));
}

Fmkqread::Fmkqread(Client& hrClient) : ClockReaderWindow(hrClient, "Fmkqread", "考勤数据读取") {
    setContent({row({"读取进程", Progress1}),
                row({stretch, button("Command1", "读取记录", [this] { read(clock_, lineCount_); }),
                     button("Command3", "删除重复刷卡"), closeButton("Command2", "退出"), stretch})});
    resize(420, 0);
}

} // namespace firm::hr
