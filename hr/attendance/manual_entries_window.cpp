/*
 * Records an employee's hours by hand in kqwrite, one row for each day from Monday to Friday in
 * the typed range. check() refuses incomplete boxes, store() works out the values that no single
 * box holds and saves a copy of the entry for each day, and checkWritten() holds a written row
 * against its stored state and the employee's neighbouring entries. The name and department boxes
 * must belong to the employee number: a lookup or a shown row marks them as matched, and check()
 * insists on that mark.
 */
#include "hr/attendance/manual_entries_window.h"

#include "hr/attendance/daily_rules.h"
#include "hr/frame/date_boxes.h"
#include "platform/text/numbers.h"
#include "platform/text/text.h"

#include <algorithm>

namespace firm::hr {
namespace {

// On the 7th of a month the list begins with the 1st. It has no upper end, so entries for later
// days appear as well.
Select entriesFromMonthOf(QDate today) {
    return Select("kqwrite").where("wdate>=?", {QDate(today.year(), today.month(), 1)}).orderBy({"zgid"});
}

PickList Dialogkqb() {
    return {"Dialogkqb", untitled, Select("kbset"), captionedByName({"kqlid", "kqlname"}), "DataGrid1"};
}

// An entry that lacks either time has no span, so checkWritten() neither tests it nor counts it as
// a neighbour.
std::optional<TimeSpan> spanOf(const Row& entry) {
    const Value& start = entry["stime"];
    const Value& end = entry["etime"];
    return start.isNull() || end.isNull() ? std::nullopt : std::optional(TimeSpan{start.whole(), end.whole()});
}

QString timesOf(TimeSpan span) {
    return timeOfDayText(span.start) + " 到 " + timeOfDayText(span.end);
}

// Throws instead of returning a substitute, so typedEntry() gives no entry with unusable hours.
// The limit holds for both signs, and exactly 1000000 still passes.
double hoursIn(Box* box) {
    constexpr double largest = 1e6; // far beyond any day, yet 60 × hour + minute still fits its column
    const std::optional<double> number = numberIn(box);
    if (!number)
        throw refusalOf(box, "请输入数字");
    if (std::abs(*number) > largest)
        throw refusalOf(box, "数值太大");
    return *number;
}

} // namespace

Fmkqwrite::Fmkqwrite(Client& hrClient)
    : CodeTableEditor(hrClient, "Fmkqwrite", "考勤登记", entriesFromMonthOf(hrClient.today())) {
    lockedWhileChanging = lockedWhileAdding;
    holdEmployeeNumbersIn("zgid");
    connectBoxes();
    std::vector<Item> buttons = actionButtons({Command::Cancel, Command::Modify});
    buttons.insert(buttons.end(), {stretch, commandButton(Command::Exit, "Command2")});
    setContent({
        entryBoxes(),
        row(buttons),
        entryGrid(),
        row({"开始日期", Textdate1, "结束日期", Textdate2, button("Command1", "查询", [this] { find(); })}),
    });
    resize(820, 580); // room for all twelve columns
}

void Fmkqwrite::connectBoxes() {
    using saved::never; // typedEntry() and store() work these out from the boxes
    // Both date boxes show the one wdate of a row, so a stored entry appears as a range of a
    // single day.
    fields.bind({
        {Textzgid, "zgid"},
        {Textzgname, "zgname"},
        {Textbmname, "bmid"},
        {Textdates, "wdate", never},
        {Textdatee, "wdate", never},
        {textkqlname, "kqlid"},
        {Text1, "stimeh", saved::hourOfDay},
        {Text2, "stimem", saved::minuteOfHour},
        {Text3, "etimeh", saved::hourOfDay},
        {Text4, "etimem", saved::minuteOfHour},
        {Textctime, "ctime", never},
        {Textbeizu, "kqbeizu"},
    });
    Textzgid->keyDown.add([this] {
        const EmployeeLookup::Found found = EmployeeLookup{Textzgid, Textzgname, Textbmname}.show(database);
        // Without this mark the number just typed would not pass requireMatched() in check().
        if (found.key != 0)
            copies.matched();
        if (found.whole && Textzgid->keyMovesOn())
            moveFocusTo(Textdates);
    });
    // A single day is typed once and confirmed with Enter. This also overwrites an end date that
    // was typed before.
    Textdates->enterPressed.add([this] { Textdatee->setText(Textdates->text()); });
    chainByEnter({Textdates, Textdatee, textkqlname, Text1, Text2, Text3, Text4, Textctime});
}

QLayout* Fmkqwrite::entryBoxes() {
    QPushButton* pickCategory = pickButton("Command3", Dialogkqb(), codeInto(textkqlname));
    return form({
        {{"工号", Textzgid}, {"姓名", Textzgname}, {"部门", Textbmname}},
        {{"日期", row({Textdates, "-", Textdatee}), 2}, {"考勤类别", row({textkqlname, pickCategory})}},
        {{"开始时间", row({Text1, "点", Text2, "分"})},
         {"结束时间", row({Text3, "点", Text4, "分"})},
         {"共", row({Textctime, "小时"})}},
        {{"备注", Textbeizu, 3}},
    });
}

Grid* Fmkqwrite::entryGrid() {
    return listGrid("DG1", {{"zgid", "工号"},
                            {"zgname", "姓名"},
                            {"bmid", "部门"},
                            {"wdate", "日期"},
                            {"stimeh", "开始时"},
                            {"stimem", "开始分"},
                            {"etimeh", "结束时"},
                            {"etimem", "结束分"},
                            {"ctime", "加班时"},
                            {"kqlid", "考勤编号"},
                            {"kqbeizu", "备注"},
                            {"wweek", "星期"}});
}

// The limit of a year matters here because store() builds a record for each weekday of the range;
// find() only searches and does without it.
DateRange Fmkqwrite::typedDays() const {
    return rangeOfAYearAtMostIn(Textdates, Textdatee, "日期错误");
}

// The date and the day of the week are not final here: store() sets them anew for each day that it
// saves.
Record Fmkqwrite::typedEntry() const {
    Record entry = fields.read(*rows.columns());
    // Hour and minute are also kept as one number, which the span checks and creditOvertime() work
    // with: 8 and 30 give 8 × 60 + 30 = 510.
    entry["stime"] = minuteOfDay(fields, Text1, Text2);
    entry["etime"] = minuteOfDay(fields, Text3, Text4);
    entry["ctime"] = hoursIn(Textctime);
    return entry;
}

void Fmkqwrite::showRow() {
    copies.matched(); // first: the boxes hold the whole row even if a lookup fails
    CodeTableEditor::showRow();
}

void Fmkqwrite::prepareEntry() {
    fields.clear();
    moveFocusTo(Textzgid);
    // Comes after clear(), which would empty these boxes again. A1 is one of the three categories
    // that creditOvertime() reads.
    displayAll({{Text2, 0}, {Text4, 0}, {textkqlname, "A1"}});
}

// Besides the two dates below the grid, the employee number in the entry boxes takes part in the
// search.
void Fmkqwrite::find() {
    const DateRange days = rangeIn(Textdate1, Textdate2, "日期输入不对");
    rows.open(Select("kqwrite")
                  .where("wdate between ? and ?", {days.first, days.last})
                  .whereEquals("zgid", Textzgid->text()));
}

void Fmkqwrite::check() {
    // One refusal serves all the boxes, so the message and the box it points to are the same
    // whichever of them is blank.
    const Refusal incomplete("有为空的项目", Textzgid, "请输入完整的数据");
    for (const Box* box : std::vector<Box*>{Textzgid, textkqlname})
        if (box->isEmpty())
            throw incomplete;
    // The numbers themselves are not used; the call is made for the refusal that it throws.
    for (Box* box : std::vector<Box*>{Text1, Text2, Text3, Text4, Textctime})
        numberIn(box, incomplete); // blanks alone are no time either
    // Stands last, so that blank boxes are reported before a name that does not belong to the
    // number.
    copies.requireMatched(database);
}

// The hours fit between the start and the end, and no minute of an employee's is entered twice, whatever the
// category. Rows stored so before keep what they have until their times are changed.
void Fmkqwrite::checkWritten(const Row& stored, const Row& written) {
    const bool isNew = stored[rowId].isNull();
    // A new row counts as changed in every column. For a stored row only the listed columns
    // matter, so a new remark alone starts neither test below.
    const auto changed = [&](const QStringList& columns) {
        return isNew || std::ranges::any_of(columns, [&](const QString& column) {
                   return written[column].key() != stored[column].key();
               });
    };
    const std::optional<TimeSpan> span = spanOf(written);
    if (!span)
        return;
    // 08:00 to 17:00 is 540 minutes, so 9 hours pass and 9.5 hours, or 570 minutes, are refused.
    // The small allowance keeps rounding in the multiplication from refusing hours that fit
    // exactly. Equal start and end leave 0 minutes, so even one hour is too much.
    if (changed({"stime", "etime", "ctime"}) && !written["ctime"].isNull() &&
        written["ctime"].number() * 60 > span->minutes() + 1e-6)
        throw refusalOf(Textctime,
                        timesOf(*span) + " 只有 " + plainText(span->minutes() / 60.0) + " 小时，记录没有保存。");
    if (!changed({"zgid", "wdate", "stime", "etime"}) || !written["wdate"].isDate())
        return;
    // An entry over midnight ends on the next day, so the days on either side count too.
    const QDate day = written["wdate"].date();
    Select neighbours = Select("kqwrite")
                            .whereEquals("zgid", written["zgid"])
                            .where("wdate between ? and ?", {day.addDays(-1), day.addDays(1)})
                            .orderBy({"wdate", "stime"});
    // A changed row would otherwise meet its own stored times and be refused as overlapping
    // itself.
    if (!isNew)
        neighbours = neighbours.where(rowId + "<>?", {stored[rowId]});
    // The distance is -1, 0 or 1 day. An entry from 22:00 to 02:00 runs from 1320 to 1560, and one
    // from 01:00 to 03:00 on the next day from 1500 to 1620, so they share 60 minutes and the row
    // is refused.
    for (const Row& other : database.rows(neighbours))
        if (const std::optional<TimeSpan> its = spanOf(other);
            its && other["wdate"].isDate() && overlap(*span, *its, day.daysTo(other["wdate"].date())))
            throw Refusal(other["zgid"].text() + " " + other["zgname"].text() + " 在 " + other["wdate"].text() +
                              " 已有 " + timesOf(*its) + " 的 " + other["kqlid"].text() +
                              " 登记，时间与之重叠，记录没有保存。",
                          Textdates);
}

void Fmkqwrite::store() {
    // Reading the boxes comes before anything is saved, so a refused number or date leaves the
    // table as it was.
    Record entry = typedEntry();
    const DateRange days = typedDays();
    std::vector<Record> weekdays;
    for (const QDate day : weekdaysOf(days)) {
        // The same record is refilled for each day, and the list takes a copy of it, so the days
        // differ only in date and day of the week.
        entry["wdate"] = day;
        entry["wweek"] = day.dayOfWeek();
        weekdays.push_back(entry);
    }
    // A reversed range has no weekdays either, so this test must stand before the next one, or the
    // clerk would be told about the weekend instead.
    if (days.days() < 1)
        throw Refusal("结束日期早于开始日期，没有保存任何记录。", Textdatee);
    // Friday to Monday saves two rows and skips the weekend without a message; only a range with
    // no weekday at all is refused.
    if (weekdays.empty())
        throw Refusal("星期六和星期日不能登记，没有保存任何记录。", Textdates);
    rows.saveAll(weekdays);
    // After a single day the boxes are not emptied here.
    if (weekdays.size() > 1) {
        rows.movePastTheEnd(); // so that what is typed into the emptied boxes cannot land on the last day
        fields.clear();
    }
}

} // namespace firm::hr
