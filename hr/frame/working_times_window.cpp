#include "hr/frame/working_times_window.h"

#include <algorithm>

namespace firm::hr {

Formbanset::Formbanset(Client& hrClient)
    : RecordToolbarEditor(hrClient, "Formbanset", "工作时间设定", Select("banstype")) {
    lockedWhileAdding.push_back(Command::Cancel);
    identifyByCode("bid", "bname");
    fields.bind({
        {Text1, "bstarth", saved::hourOfDay},
        {Text2, "bstartm", saved::minuteOfHour},
        {Text3, "bendh", saved::hourOfDay},
        {Text4, "bendm", saved::minuteOfHour},
        {Text5, "bid"},
        {Text6, "bname"},
        {Txtbanlname, "banlid", saved::never},
    });

    QPushButton* pickClass = pickButton("Command1", shiftClassList("Dialogbanl1"), codeInto(Txtbanlname));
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

// The class code is on show and may be typed, so it outlasts 新建 and serves the next shift too.
void Formbanset::prepareEntry() {
    fields.clear({Txtbanlname});
    Txtbanlname->displayNamed(Textbanlid->text(), "");
    moveFocusTo(Text1);
}

// Once 新建 has been used, this leaves the save button on for the row that it returns to.
void Formbanset::cancel() {
    const bool staysOn = canSave() && !isNewEntry() && keptRow != 0;
    RecordToolbarEditor::cancel();
    if (staysOn)
        modify();
}

void Formbanset::store() {
    // Empty time boxes read as 0, which would make a row of zeros out of one in which nothing was typed.
    if (isNewEntry() && std::ranges::all_of(fields.boxes(), &Box::isEmpty))
        return;
    storeRow({{"bstime", minuteOfDay(fields, Text1, Text2)},
              {"bendtime", minuteOfDay(fields, Text3, Text4)},
              {"banlid", Textbanlid->text()}});
    rows.moveLast();
}

} // namespace firm::hr
