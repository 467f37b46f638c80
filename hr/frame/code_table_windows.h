#pragma once

#include "hr/frame/code_table_editor.h"

namespace firm::hr {

// 部门档案: departments.
struct Fmbm : CodeTableEditor {
    explicit Fmbm(Client& hrClient);
};

// 职务分类: positions.
struct Fmjob : CodeTableEditor {
    explicit Fmjob(Client& hrClient);
};

// 学历设定: education levels.
struct Fmstudy : CodeTableEditor {
    explicit Fmstudy(Client& hrClient);
};

// 班别分类: shift classes.
struct Fmbanl : CodeTableEditor {
    explicit Fmbanl(Client& hrClient);
};

// 考勤类别: attendance categories.
struct Fmkbset : CodeTableEditor {
    explicit Fmkbset(Client& hrClient);
};

// 奖惩分类设定: reward and penalty categories.
struct Formjcset : CodeTableEditor {
    explicit Formjcset(Client& hrClient);
};

} // namespace firm::hr
