#pragma once

#include "tests/support/hr_fixture.h"

namespace firm::test {

// Two employees with everything filled in, and one of whom only the name is known.
struct Personnel : HrFixture {
    Personnel() {
        insertRows(hr, "tbm", "bmid bmname", {{"01", "生产部"}, {"02", "财务部"}});
        insertRows(hr, "tjob", "jobid jobname", {{"j1", "普工"}, {"j2", "会计"}});
        insertRows(hr, "tstudy", "studyid studyname", {{"s1", "高中"}, {"s2", "大专"}});
        insertRows(
            hr, "tzg",
            "zgid zgname sex workdate bmid writedate jobid jobcid jobj borth jaddress marry lxname lxtel sfid "
            "studyid banlid xzl htdate",
            {{"0001", "张三", "1", "2001-3-1", "01", "2001-6-1", "j1", 3, "2", "1980-1-2", "东街1号", "1", "张父",
              "555", "320583198001020011", "s1", "01", "2", "2001.3"},
             {"0002", "李四", "2", "2002-7-1", "02", "2002-10-1", "j2", 5, "1", "1978-12-30", "西街2号", "2",
              "李母", "666", "320583197812300022", "s2", "02", "1", "2002.7"}});
        insertRows(hr, "tzg", "zgid zgname", {{"0003", "王五"}});
    }

    QString stored(const QString& table, const QString& columns = {}) {
        return tableText(hr, table, columns).join(u' ');
    }
};

inline const QString editButtons = "新建 删除 刷新 保存 退出";
inline const QString whileBrowsing = "新建 删除 刷新 退出";

// 保存, answered Yes; if a refusal is given, that notice must follow.
inline void save(const OpenWindow& window, const QString& refusal = {}) {
    expectSaveQuestion(Yes);
    if (!refusal.isEmpty())
        expectNotice(refusal);
    window.click("保存");
}

// The first cell of each listed row.
inline QString listedNumbers(const OpenWindow& window) {
    QStringList numbers;
    for (const QString& row : window.rows("DataGrid1"))
        numbers << row.section(u'|', 0, 0);
    return numbers.join(u' ');
}

// Chooses a row in the pick list behind the button, and closes the list again.
inline void pick(const OpenWindow& window, const QString& button, const QString& list, int row) {
    window.click(button);
    const OpenWindow dialog(list);
    dialog.clickCell(list.startsWith("Dialogjob") ? "DataGrid1" : "DG1", row);
    dialog.click("OKButton");
    dialog.click("CancelButton");
}

} // namespace firm::test
