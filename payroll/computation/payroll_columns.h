#pragma once

#include "platform/data/value.h"

#include <QStringList>
#include <array>

namespace firm::payroll {

// Nothing where no rule has written the column.
using Amount = std::optional<double>;

// One employee's pay of one month, as vupayroll and the archive hold it.
struct PayrollRow {
    QString yearmon, unit, num, name;
    Amount yespay, nopay, delay, decs;
    Amount seaple, sea2, semanag, sehou, seoth;
    Amount chapp, chtc, chtd, chte, chadd;
    Amount subple, sub2, submanag, subhou;
    Amount bh1, bhtot, bh2, bhsu, bh3, bhsb, bh4, bhst, bhhot, bhoth, bhsutot, bhtt, total;

    // In the order of payrollColumnNames().
    Values values() const;
};

// The total that an amount goes into, and with which sign.
enum class Counts { Nowhere, IntoGross, OffGross, IntoDeductions, IntoNet, OffNet };

struct AmountColumn {
    const char* name;
    const char* caption;
    const char* box; // on the sheet
    int line;        // of the sheet, from 0
    Counts counts;
    Amount PayrollRow::*member;
};

inline constexpr std::array<AmountColumn, 31> amountColumns{{
    {"yespay", "有薪假", "Text1", 0, Counts::Nowhere, &PayrollRow::yespay},
    {"nopay", "无薪假", "Text2", 1, Counts::Nowhere, &PayrollRow::nopay},
    {"delay", "迟到", "Text3", 1, Counts::Nowhere, &PayrollRow::delay},
    {"decs", "旷工", "Text4", 1, Counts::Nowhere, &PayrollRow::decs},
    {"seaple", "本薪", "Text5", 2, Counts::IntoGross, &PayrollRow::seaple},
    {"sea2", "岗位", "Text6", 2, Counts::IntoGross, &PayrollRow::sea2},
    {"semanag", "主管", "Text7", 2, Counts::IntoGross, &PayrollRow::semanag},
    {"sehou", "住房", "Text8", 2, Counts::IntoGross, &PayrollRow::sehou},
    {"seoth", "其他", "Text31", 2, Counts::IntoGross, &PayrollRow::seoth},
    {"chapp", "辅助", "Text9", 3, Counts::IntoGross, &PayrollRow::chapp},
    {"chtc", "绩效", "Text10", 3, Counts::IntoGross, &PayrollRow::chtc},
    {"chtd", "件资", "Text11", 3, Counts::IntoGross, &PayrollRow::chtd},
    {"chte", "奖励", "Text12", 3, Counts::IntoGross, &PayrollRow::chte},
    {"chadd", "加班", "Text13", 3, Counts::IntoGross, &PayrollRow::chadd},
    {"subple", "本薪", "Text14", 4, Counts::OffGross, &PayrollRow::subple},
    {"sub2", "岗位", "Text15", 4, Counts::OffGross, &PayrollRow::sub2},
    {"submanag", "主管", "Text16", 4, Counts::OffGross, &PayrollRow::submanag},
    {"subhou", "住房", "Text17", 4, Counts::OffGross, &PayrollRow::subhou},
    {"bh1", "全勤", "Text18", 5, Counts::IntoGross, &PayrollRow::bh1},
    {"bhtot", "应发工资", "Text19", 5, Counts::IntoNet, &PayrollRow::bhtot},
    {"bh2", "税金", "Text20", 5, Counts::IntoDeductions, &PayrollRow::bh2},
    {"bhsu", "罚款", "Text21", 5, Counts::IntoDeductions, &PayrollRow::bhsu},
    {"bh3", "保险", "Text22", 5, Counts::IntoDeductions, &PayrollRow::bh3},
    {"bhsb", "借支", "Text23", 6, Counts::IntoDeductions, &PayrollRow::bhsb},
    {"bh4", "餐费", "Text24", 6, Counts::IntoDeductions, &PayrollRow::bh4},
    {"bhst", "代缴", "Text25", 6, Counts::IntoDeductions, &PayrollRow::bhst},
    {"bhhot", "住宿", "Text26", 6, Counts::IntoDeductions, &PayrollRow::bhhot},
    {"bhoth", "其他", "Text27", 6, Counts::IntoDeductions, &PayrollRow::bhoth},
    {"bhsutot", "应扣合计", "Text28", 7, Counts::OffNet, &PayrollRow::bhsutot},
    {"bhtt", "异常工资", "Text29", 7, Counts::IntoNet, &PayrollRow::bhtt},
    {"total", "实发工资", "Text30", 7, Counts::Nowhere, &PayrollRow::total},
}};

// The captions in front of the sheet's lines of boxes.
inline constexpr std::array<const char*, 8> lineCaptions{"", "", "标准工资", "变动工资", "应扣工资", "", "", ""};

// With the caption of its line, as the sheet shows it: 应扣工资 本薪.
QString fullCaption(const AmountColumn& column);

inline const QStringList textColumnNames{"yearmon", "unit", "num", "name"};

// All 35: the four texts, then the amounts.
const QStringList& payrollColumnNames();

// The three totals of a row, unrounded, from the amounts that count into them.
double grossPayOf(const PayrollRow& row);
double deductionsOf(const PayrollRow& row);
double netPayOf(const PayrollRow& row);

} // namespace firm::payroll
