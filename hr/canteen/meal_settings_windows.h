#pragma once

#include "hr/frame/code_table_editor.h"

namespace firm::hr {

// 就餐时间设定: the meal windows. Its boxes and its grid both type straight into the current row.
class Formfttime : public CodeTableEditor {
public:
    explicit Formfttime(Client& hrClient);

private:
    TextBox* bound(TextBox* box, const QString& column, const SaveRule& rule = saved::ifFilled);
};

// 卡钟设置: the canteens and their clocks.
struct Formkzset : CodeTableEditor {
    explicit Formkzset(Client& hrClient);
};

} // namespace firm::hr
