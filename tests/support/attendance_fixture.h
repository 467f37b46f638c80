#pragma once

#include "platform/data/files.h"
#include "tests/support/hr_fixture.h"

namespace firm::test {

// Two departments, three shifts, and four employees whose cards are their numbers behind six zeros.
struct AttendanceFixture : HrFixture {
    AttendanceFixture() {
        insertRows(hr, "tbm", "bmid bmname", {{"01", "生产部"}, {"02", "仓库"}});
        insertRows(hr, "banstype", "bid bstime bendtime",
                   {{"A01", 480, 1020}, {"B01", 480, 1020}, {"B02", 1200, 300}});
        insertRows(hr, "tzg", "zgid zgname bmid banlid jobid jobcid",
                   {{"0002", "李四", "02", "02", "w1", 9},
                    {"0001", "张三", "01", "01", "w1", 3},
                    {"0003", "王五", "01", "01", "w1", 10},
                    {"0004", "赵六", "01", "01", "w8", 2}});
        hr.execute("insert into kh (zgid, zgname, lskh) select zgid, zgname, '000000' || zgid from tzg");
    }

    QString clockFile() const { return settings.attendanceClock.folder + "/timer.dat"; }

    // Each punch is written "0001 2003-05-07 08:03".
    void writeClockFile(const QStringList& punches, const QByteArray& furtherLines = {}) const {
        QByteArray lines;
        for (const QString& punch : punches)
            lines += ("001     000000" + punch.left(4) + "  " + punch.mid(4) + "\r\n").toLatin1();
        writeFile(clockFile(), lines + furtherLines);
    }
};

// Into the manual-entry window, from the employee number to the hours.
inline void enterAttendance(const OpenWindow& window, const QString& keys) {
    window.click("Cmdaction0");
    window.keys(keys);
    expectSaveQuestion(Yes);
    window.click("Cmdaction3");
}

} // namespace firm::test
