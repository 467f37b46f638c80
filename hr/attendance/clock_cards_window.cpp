#include "hr/attendance/clock_cards_window.h"

#include "hr/attendance/clock_line_rules.h"
#include "platform/text/text.h"

namespace firm::hr {
namespace {

// A longer card is in no line of the clock, whose field for it has ten characters. Blanks around it are refused
// as around any key.
std::optional<Value> savedAsCard(const QString& content) {
    if (size_t(content.trimmed().size()) > ClockPunchLine::cardWidth)
        throw UnfitValue("lskh", "不能超过十个字符，记录没有保存。");
    return saved::asTyped(content);
}

} // namespace

Fmkhmg::Fmkhmg(Client& hrClient)
    : CodeTableEditor(hrClient, "Fmkhmg", "考勤卡管理", Select("kh").where("zgid<>'-1'").orderBy({"zgid"})) {
    lockedWhileAdding.push_back(Command::Cancel);
    // Every punch of a card goes to the one employee who holds it.
    identifyRowsBy({{"lskh"}, [](const Row& holder) {
                        return quoted(holder["lskh"].text()) + "已是 " + holder["zgid"].text() + " " +
                               holder["zgname"].text() + " 的卡号，记录没有保存。";
                    }});
    // Only the void holder may hold a card that is no one's.
    holdEmployeeNumbersIn("zgid", "-1");
    // The name follows the number, so a row shows the name stored with its card, not the one looked up.
    fields.bind({{Text2, "zgid"}, {Text3, "zgname"}, {Text4, "lskh", savedAsCard}});
    CodeBoxLookup(database, employeeNames, Text2, Text3, WhenUnknown::EmptyTheName);

    QPushButton* search = button("Command2", "查找员工", [this] { find(); });
    Text1->enterPressed.add([search] { moveFocusTo(search); });
    Grid* cards = listGrid(
        "DG1", {{"zgid", "员工编号"}, {"zgname", "员工名称"}, {"lskh", "所用卡号"}, {"banid", "班别代号"}});
    cards->allowStepKeys();
    std::vector<Item> buttons = actionButtons();
    buttons.insert(buttons.end(),
                   {commandButton(Command::Modify, "cmdexit1"), commandButton(Command::Exit, "Command1")});
    setContent({
        row({Text1, search}),
        group("卡号管理", row({"工号", Text2, "姓名", Text3, "卡号", Text4})),
        row({cards, column(buttons)}),
        countLine(),
    });
}

void Fmkhmg::showRow() {
    if (rows.hasRow())
        fields.display(rows);
    else
        fields.clear();
}

void Fmkhmg::prepareEntry() {
    moveFocusTo(Text2);
    fields.clear();
}

void Fmkhmg::refresh() {
    rows.open(listQuery);
    browse();
}

void Fmkhmg::find() {
    rows.open(Select("kh").whereEquals("zgid", Text1->text()));
}

} // namespace firm::hr
