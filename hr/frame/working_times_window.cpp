#include "hr/frame/working_times_window.h"

#include "platform/text/numbers.h"

#include <algorithm>

namespace firm::hr {
namespace {

double minuteOfDay(const Box* hour, const Box* minute) {
    return 60 * leadingNumber(hour->text()) + leadingNumber(minute->text());
}

} // namespace

Formbanset::Formbanset(Client& hrClient)
    : RecordToolbarEditor(hrClient, "Formbanset", "工作时间设定", Select("banstype")) {
    lockedWhileAdding.push_back(Command::Cancel);
    fields.bind({
        {Text1, "bstarth", saved::asLeadingNumber},
        {Text2, "bstartm", saved::asLeadingNumber},
        {Text3, "bendh", saved::asLeadingNumber},
        {Text4, "bendm", saved::asLeadingNumber},
        {Text5, "bid"},
        {Text6, "bname"},
        {Txtbanlname, "banlid", saved::never},
    });
    // The class code is on show and may be typed, so it outlasts 新建 and serves the next shift too.
    NameBoxLookup(database, shiftClasses, Txtbanlname, Textbanlid);

    QPushButton* pickClass = pickButton("Command1", shiftClassList("Dialogbanl1"), codeInto({Txtbanlname}));
    const GridColumns columns{{"bid", "编号"},       {"bname", "班别名"}, {"bstarth", "上班时"},
                              {"bstartm", "上班分"}, {"bendh", "下班时"}, {"bendm", "下班分"},
                              {"banlid", "班别类型"}};
    using enum Command;
    setContent({
        toolbar({Add, Delete, Refresh, Save, Cancel, Exit, Modify}),
        form({
            {{"开始时间", row({Text1, "点", Text2, "分"})}, {"结束时间", row({Text3, "点", Text4, "分"})}},
            {{"班别编号", Text5}, {"名称", Text6}},
            {{"班别类型", row({Txtbanlname, pickClass, Textbanlid}), 2}},
        }),
        captioned("工作时间设定", listGrid("DG1", columns)),
    });
    setModifyTip("");
    setTabOrder(Text6, Textbanlid);
}

void Formbanset::add() {
    RecordToolbarEditor::add();
    moveFocusTo(Text1);
}

void Formbanset::cancel() {
    if (confirmCancel())
        rows.cancelUpdate();
    rows.moveToBookmark(keptRow);
    if (keptRow == 0)
        enable(Command::Save, false);
}

void Formbanset::store() {
    // Empty time boxes read as 0, which would make a row of zeros out of one in which nothing was typed.
    if (rows.isAdding() && std::ranges::all_of(fields.boxes(), &Box::isEmpty))
        rows.cancelUpdate();
    else
        storeRow({{"bstime", minuteOfDay(Text1, Text2)},
                  {"bendtime", minuteOfDay(Text3, Text4)},
                  {"banlid", Textbanlid->text()}});
    rows.moveLast();
}

} // namespace firm::hr
