#pragma once

#include "platform/ui/grid.h"

namespace firm::hr {

// The summary lists the department by its code, the report by its name.
inline GridColumns summaryColumns(const GridColumn& department) {
    return {{"zgid", "工号"},    {"zgname", "姓名"},  department,          {"pkq", "应出勤天数"},
            {"pjb", "平时加班"}, {"xjb", "休日加班"}, {"jjb", "节日加班"}, {"realkq", "实际天数"},
            {"klast", "迟到"},   {"kfast", "早退"},   {"lastkq", "缺勤"},  {"txiu", "调体"},
            {"gonsan", "工伤"},  {"binja", "病假"},   {"sija", "事假"},    {"hunja", "婚假"},
            {"sanja", "丧假"},   {"canja", "产假"},   {"kuag", "旷工"},    {"kqmonth", "月份"}};
}

} // namespace firm::hr
