/*
 * Builds a window with one button for each of three canteens; pressing it counts the lines of that
 * canteen's clock and then reads them.
 */
#include "hr/canteen/canteen_reader_window.h"

#include "hr/canteen/canteen_clocks.h"

namespace firm::hr {

Formftkq::Formftkq(Client& hrClient) : ClockReaderWindow(hrClient, "Formftkq", "饭厅数据读取") {
    const auto readButton = [this](const QString& name, const QString& caption, size_t canteen) {
        // canteen is captured by value because the handler runs long after readButton has
        // returned.
        return button(name, caption, [this, canteen] {
            const ClockSource clock = canteenClock(client.settings, canteen);
            read(clock, countClockLines(clock));
        });
    };
    setContent({
        row({stretch, "饭厅数据读取", stretch}),
        row({"读取进度", Progress1}),
        row({readButton("Command1", "餐厅一", 0), readButton("Command2", "餐厅二", 1),
             readButton("Command3", "餐厅三", 2), button("Command5", "删除重复记录"),
             closeButton("Command4", "退出")}),
    });
}

} // namespace firm::hr
