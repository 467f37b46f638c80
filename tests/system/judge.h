#pragma once

#include "payroll/computation/payroll_columns.h"
#include "platform/data/select.h"
#include "platform/ui/window.h"
#include "tests/support/installation.h"

#include <QApplication>
#include <QRegularExpression>

namespace firm::test {

// An editor as the judge knows it: what it edits, and one box whose text it stores. Without a box, the column's
// cell. A department box shows, and stores, a code and a name in two columns. Not a total or a grade, which
// follow their parts.
struct KnownEditor {
    QString window;
    QString grid;
    QString table;
    QString column;
    QString box;
};

inline const std::vector<KnownEditor> knownEditors{
    {"fmzg", "DataGrid1", "tzg", "jaddress", "txtjaddress"},
    {"Formbanset", "DG1", "banstype", "bname", "Text6"},
    {"Fmkhmg", "DG1", "kh", "lskh", "Text4"},
    {"Fmkqwrite", "DG1", "kqwrite", "kqbeizu", "Textbeizu"},
    {"Formftcount", "DG1", "ftcount", "yzf", "Textyzf"},
    {"Formkh", "DataGrid1", "khrecord", "maker", "Textmaker"}, // the total and the grade follow the marks
    {"Formjc", "DataGrid1", "jc", "su", "Textsu"},
    {"Formzs", "DataGrid1", "zsred", "zgname", "Textzgname"},
    {"Formxz", "DataGrid1", "xzhd", "xben", "Textxben"}, // 合计 follows the items
    {"Formfttime", "DataGrid1", "fttime", "settime", "Textset"},
    {"Fmkqcount", "DG1", "kqcount", "zgname"},
    {"Fmbm", "DataGrid1", "tbm", "bmname"},
    {"Fmjob", "DataGrid1", "tjob", "jobname"},
    {"Fmstudy", "DataGrid1", "tstudy", "studyname"},
    {"Fmbanl", "DG1", "tbanl", "banlname"},
    {"Fmkbset", "DataGrid1", "kbset", "kqlname"},
    {"Formjcset", "DG1", "jcset", "jcname"},
    {"Formkzset", "DG1", "ftset", "arrid"},
    {"Form2", "DataGrid1", "vupayroll", "total", "Text30"},
    {"Form4", "DataGrid1", "vu5", "mrple", "Text1"},
    {"Form5", "DataGrid1", "vu6", "mkr4", "Text6"},
    {"Form9", "DataGrid1", "vufast", "other", "Text6"},
    {"Form11", "DataGrid1", "vupost", "post", "Text2"},
    {"Form3", "DataGrid2", "vu2", "t15", "Text17"},
    {"Form3", "DataGrid1", "vu2", "mey", "Text18"},
    {"Form3", "DataGrid3", "vu2", "house", "Text19"},
    {"Form3", "DataGrid4", "vu2", "mag", "Text20"},
    {"Form3", "DataGrid5", "vu2", "addon", "Text24"},
    {"Form3", "DataGrid6", "vu3", "other", "Text36"},
    {"Form3", "DataGrid7", "vutw vucn", "tea", "Text43"},
    {"Form3", "DataGrid8", "vu7", "num name", "Combo2"},
    {"Form3", "DataGrid9", "vubank", "brankacc", "Text29"},
    {"Form3", "DataGrid10", "vutaiwan", "other", "Text35"},
};

// What identifies a row of a table, which may have more than one key; a row without the first part of a key is
// identified by nothing, and blanks around it identify nothing either. Where the key holds an employee's number,
// that employee is in the HR file, unless the number is the one that stands for nobody; where it holds a
// department's code, that department is. The bank and expatriate tabs may name people the HR file lacks.
struct RowKey {
    QString table;
    QStringList columns;
    QString employee = {};
    QString department = {};
    QString nobody = {};
};

inline const std::vector<RowKey> rowKeys{
    {"tzg", {"zgid"}},
    {"kh", {"lskh"}, "zgid", {}, "-1"}, // the void holder
    {"kqcount", {"zgid", "kqmonth"}, "zgid"},
    {"ftcount", {"zgid", "kmonth", "arrid"}, "zgid"},
    {"tbm", {"bmid"}},
    {"tjob", {"jobid"}},
    {"tstudy", {"studyid"}},
    {"tbanl", {"banlid"}},
    {"kbset", {"kqlid"}},
    {"jcset", {"jcid"}},
    {"banstype", {"bid"}},
    {"fttime", {"fttid"}},
    {"ftset", {"arrid"}},
    {"ftset", {"ftname"}},
    {"vu5", {"num", "yearmon", "unit"}, "num", "unit"},
    {"vu6", {"num", "yearmon", "unit"}, "num", "unit"},
    {"vufast", {"num"}, "num"},
    {"vupost", {"num"}, "num"},
    {"vu3", {"num"}, "num"},
    {"vu7", {"num"}, {}, "num"},
    {"vubank", {"num"}},
    {"vutaiwan", {"num"}},
    {"vupayroll", {"num", "yearmon"}},
};

// A key that rows of the HR file name, and the window that edits it: no move there takes a key from the rows that
// name it, while no other row keeps it.
struct NamedKey {
    QString window;
    QString table;
    QString column;
    std::vector<std::pair<QString, QString>> namedBy; // table and column
};

inline const std::vector<NamedKey> namedKeys{
    {"fmzg",
     "tzg",
     "zgid",
     {{"kh", "zgid"},
      {"kqrecord", "zgid"},
      {"kqwrite", "zgid"},
      {"worktime", "zgid"},
      {"kqcount", "zgid"},
      {"ftkq", "zgid"},
      {"ftcount", "zgid"},
      {"khrecord", "zgid"},
      {"jc", "zgid"},
      {"zsred", "zgid"},
      {"xzhd", "zgid"}}},
    {"Fmbm", "tbm", "bmid", {{"tzg", "bmid"}}},
    {"Fmjob", "tjob", "jobid", {{"tzg", "jobid"}}},
    {"Fmstudy", "tstudy", "studyid", {{"tzg", "studyid"}}},
    {"Fmbanl", "tbanl", "banlid", {{"tzg", "banlid"}, {"banstype", "banlid"}}},
};

// A box that takes a number, and the column that stores it. Its text is read as a decimal number with at most
// blanks around it, and anything else is refused. Totals are left out: they follow their parts.
struct NumberBox {
    QString window;
    QString box;
    QString table;
    QString column;
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

inline std::vector<NumberBox> numberBoxes() {
    std::vector<NumberBox> boxes{
        {"Formbanset", "Text1", "banstype", "bstarth", 0, 23},
        {"Formbanset", "Text2", "banstype", "bstartm", 0, 59},
        {"Formbanset", "Text3", "banstype", "bendh", 0, 23},
        {"Formbanset", "Text4", "banstype", "bendm", 0, 59},
        {"Formfttime", "Text3", "fttime", "stimeh"},
        {"Formfttime", "Text4", "fttime", "stimem"},
        {"Formfttime", "Text5", "fttime", "etimeh"},
        {"Formfttime", "Text6", "fttime", "etimem"},
        {"Formfttime", "Textset", "fttime", "settime"},
        {"Fmkqwrite", "Text1", "kqwrite", "stimeh"},
        {"Fmkqwrite", "Text2", "kqwrite", "stimem"},
        {"Fmkqwrite", "Text3", "kqwrite", "etimeh"},
        {"Fmkqwrite", "Text4", "kqwrite", "etimem"},
        {"Fmkqwrite", "Textctime", "kqwrite", "ctime"},
        {"Formkh", "Textmaker", "khrecord", "maker"},
        {"Formkh", "Textaddm", "khrecord", "addm"},
        {"Form11", "Text2", "vupost", "post"},
        {"Form3", "Text39", "vu3", "g"},
        {"Form3", "Text38", "vu3", "r"},
        {"Form3", "Text36", "vu3", "other"},
        {"Form3", "Text45", "vutw vucn", "moneystr"},
        {"Form3", "Text26", "vutw vucn", "moneyend"},
        {"Form3", "Text44", "vutw vucn", "men"},
        {"Form3", "Text43", "vutw vucn", "tea"},
    };
    for (const char* item : {"xben", "xjob", "xhouse", "xmange", "xfull", "xother"})
        boxes.push_back({"Formxz", QString("Text") + item, "xzhd", item});
    for (const char* meal : {"xgf", "xzf", "zgf", "zzf", "wgf", "wzf", "ygf", "yzf"})
        boxes.push_back({"Formftcount", QString("Text") + meal, "ftcount", meal});
    const auto addAll = [&](const char* window, const char* table, const QStringList& boxesAndColumns) {
        for (qsizetype at = 0; at + 1 < boxesAndColumns.size(); at += 2)
            boxes.push_back({window, boxesAndColumns[at], table, boxesAndColumns[at + 1]});
    };
    addAll("Form4", "vu5",
           {"Text3", "bn", "Text4", "prem", "Text5", "subv", "Text6", "kop", "Text7", "hotel", "Text8", "other",
            "Text9", "kre", "Text1", "mrple"});
    addAll("Form5", "vu6", {"Text3", "mkr1", "Text4", "mkr2", "Text5", "mkr3", "Text6", "mkr4"});
    addAll("Form9", "vufast",
           {"Text3", "cour", "Text1", "post", "Text4", "manag", "Text5", "house", "Text6", "other"});
    addAll("Form3", "vutaiwan",
           {"Text31", "cour", "Text32", "post", "Text33", "manag", "Text34", "house", "Text35", "other"});
    for (const payroll::AmountColumn& amount : payroll::amountColumns)
        if (!QStringList{"bhtot", "bhsutot", "total"}.contains(amount.name))
            boxes.push_back({"Form2", amount.box, "vupayroll", amount.name});
    return boxes;
}

// The number that the text is, if it is one; blanks may stand around it.
inline std::optional<double> numberWritten(const QString& text) {
    static const QRegularExpression decimal(R"(^ *[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)? *$)");
    const double number = text.trimmed().toDouble();
    return decimal.match(text).hasMatch() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Holds the editors to their promises, whatever is done to them.
class Judge {
public:
    // The HR file tells who is an employee and which departments there are.
    Judge(Database& database, Database& hr) : database_(database), hr_(hr) {}

    // The editor that the window has on show, if any.
    static const KnownEditor* editorOf(const QWidget& window) {
        for (const KnownEditor& editor : knownEditors)
            if (editor.window == window.objectName() && gridOf(window, editor)->isVisible())
                return &editor;
        return nullptr;
    }

    static Grid* gridOf(const QWidget& window, const KnownEditor& editor) {
        return static_cast<Grid*>(window.findChild<QTableView*>(editor.grid));
    }

    // Any one move in the window of that name.
    void watch(const QString& name, const Handler& move) {
        std::vector<std::pair<const KnownEditor*, QStringList>> adding;
        for (QWidget* open : QApplication::allWidgets())
            if (const KnownEditor* editor = editorOf(*open); editor && saysAdding(*open, *editor))
                adding.emplace_back(editor, stored(*editor));
        const Snapshot tables = openTables();
        const std::vector<std::pair<const NumberBox*, QString>> typed = numbersOnShow(name);
        const std::map<QString, QString> sheet = sheetOnShow();
        const int movesBefore = ++movesWatched_;
        move();
        // A move that worked a modal window is judged move by move inside it; its boxes are not this window's. A
        // box that shows another text after the move shows another row, as after a run such as 月汇总 that lists
        // what it added: what was stored did not come from it.
        std::vector<std::pair<const NumberBox*, QString>> stillTyped;
        if (movesWatched_ == movesBefore)
            std::ranges::copy_if(typed, std::back_inserter(stillTyped),
                                 [shown = numbersOnShow(name)](const auto& box) {
                                     return std::ranges::find(shown, box) != shown.end();
                                 });
        judgeStores(name, tables, stillTyped);
        judgeSheetTotals(sheet);
        for (const auto& [added, before] : adding)
            require(stored(*added).mid(0, before.size()) == before, name,
                    "a stored row of " + added->table + " changed while the buttons said adding");
        for (const QWidget* widget : QApplication::allWidgets())
            if (const auto* grid = dynamic_cast<const Grid*>(widget); grid && grid->isVisible())
                require(marksTheCurrentRow(*grid), name, grid->objectName() + " does not mark the current row");
    }

    void afterClickOnARow(const QWidget& window) {
        const KnownEditor* editor = editorOf(window);
        if (!editor || editor->box.isEmpty() || gridOf(window, *editor)->rows()->bookmark() == 0)
            return;
        QString value;
        for (const QString& column : editor->column.split(u' '))
            value += (*gridOf(window, *editor)->rows())[column].text();
        const QString shown = boxText(window, *editor).remove(u' ');
        value.remove(u' ');
        require(shown == value || (value.isEmpty() && shown == "0"), editor->window,
                editor->box + " does not show the clicked row");
    }

    // A text that no table holds has been typed into the editor, and is now saved. A save that says why it
    // stores nothing is judged as every move is, by what it stored.
    void watchSave(const KnownEditor& editor, const QString& text,
                   const std::function<bool()>& saveBringsAMessage) {
        ++savesSeen;
        if (saveBringsAMessage()) {
            ++savesRefused;
            return;
        }
        require(stored(editor).join(u'|').remove(u'|').contains(text), editor.window,
                "a confirmed save of " + editor.table + " neither stored nor said anything");
    }

    // Both clicks of a double click on a save button: they store once and move once.
    void watchDoubleClick(QWidget& window, const KnownEditor& editor, const Handler& clicks) {
        const QString name = window.objectName();
        const QPointer<Grid> grid = gridOf(window, editor);
        const int count = grid->rows()->rowsKnown();
        const int position = grid->rows()->hasRow() ? grid->rows()->position() : -1;
        Snapshot before;
        for (const QString& table : editor.table.split(u' '))
            before[table] = rowsOf(table);
        clicks();
        bool rowsMoved = false;
        for (const auto& [table, rowsBefore] : before) {
            QList<Values> added;
            const TableRows after = rowsOf(table);
            for (const Row* row : changed(rowsBefore, after)) {
                const auto was = rowsBefore.find(row->values().back().id());
                rowsMoved =
                    rowsMoved || was == rowsBefore.end() || keyText(table, was->second) != keyText(table, *row);
                if (was == rowsBefore.end()) {
                    const Values values(row->values().begin(), row->values().end() - 1); // without the hidden key
                    require(!added.contains(values), name,
                            "a double click on save stored one row of " + table + " twice");
                    added << values;
                }
            }
        }
        // The window may be gone: the button beside the save may be the exit.
        if (!grid || !grid->isVisible() || rowsMoved || position < 0 || !grid->rows()->hasRow() ||
            grid->rows()->rowsKnown() != count)
            return;
        // A save may move on to the next row, or to one end of the list; only a second save moves on again.
        const int now = grid->rows()->position();
        require(std::abs(now - position) <= 1 || now == 0 || now == count - 1, name,
                QString("a double click on save moved the current row of %1 from %2 to %3")
                    .arg(editor.grid)
                    .arg(position)
                    .arg(now));
    }

    QStringList findings;
    int savesSeen = 0;
    int savesRefused = 0;

private:
    using TableRows = std::map<qint64, Row>; // by the hidden key
    using Snapshot = std::map<QString, TableRows>;

    TableRows rowsOf(const QString& table) {
        TableRows rows;
        database_.forEach(Select(table).columns(database_.columnsOf(table).names() << rowId),
                          [&](const Row& row) { rows.emplace(row.values().back().id(), row); });
        return rows;
    }

    // The tables of the editors on show.
    Snapshot openTables() {
        Snapshot tables;
        for (QWidget* open : QApplication::allWidgets())
            if (const KnownEditor* editor = editorOf(*open))
                for (const QString& table : editor->table.split(u' '))
                    if (!tables.contains(table))
                        tables[table] = rowsOf(table);
        return tables;
    }

    // The rows that are new, or hold other values than before.
    static std::vector<const Row*> changed(const TableRows& before, const TableRows& after) {
        std::vector<const Row*> rows;
        for (const auto& [id, row] : after)
            if (const auto was = before.find(id); was == before.end() || was->second.values() != row.values())
                rows.push_back(&row);
        return rows;
    }

    static const RowKey* keyOf(const QString& table) {
        const auto key = std::ranges::find(rowKeys, table, &RowKey::table);
        return key == rowKeys.end() ? nullptr : &*key;
    }

    // Empty for a row that its key does not identify, or of a table without one. Blanks around a part are no
    // part of it, as a lookup would take the key.
    static QString keyText(const QString& table, const Row& row) {
        QStringList parts;
        if (const RowKey* key = keyOf(table))
            for (const QString& column : key->columns)
                parts << row[column].text().trimmed();
        return parts.value(0).isEmpty() ? QString() : parts.join(u'|');
    }

    // The texts of the number boxes that the window has on show.
    std::vector<std::pair<const NumberBox*, QString>> numbersOnShow(const QString& name) const {
        std::vector<std::pair<const NumberBox*, QString>> shown;
        for (const NumberBox& number : numberBoxes_)
            if (number.window == name)
                for (QWidget* open : QApplication::allWidgets())
                    if (open->objectName() == name && open->isVisible())
                        if (const Box* box = visibleBox(*open, number.box))
                            shown.emplace_back(&number, box->text());
        return shown;
    }

    static const Box* visibleBox(const QWidget& window, const QString& name) {
        for (const QWidget* box : window.findChildren<QWidget*>(name))
            if (box->isVisible())
                return dynamic_cast<const Box*>(box);
        return nullptr;
    }

    // What the move stored: no second row with one key, no row that its parts contradict, and in a row saved from
    // the boxes, the numbers that they show.
    void judgeStores(const QString& name, const Snapshot& before,
                     const std::vector<std::pair<const NumberBox*, QString>>& typed) {
        for (const auto& [table, rowsBefore] : before) {
            const TableRows after = rowsOf(table);
            judgeNamedKeys(name, table, rowsBefore, after);
            const std::vector<const Row*> rows = changed(rowsBefore, after);
            if (rows.empty())
                continue;
            for (const RowKey& key : rowKeys)
                if (key.table == table)
                    judgeKeys(name, key, rowsBefore, after, rows);
            for (const Row* row : rows)
                judgeParts(name, table, *row);
            if (table == "kqwrite")
                judgeEntries(name, rowsBefore, after, rows);
            if (rows.size() == 1)
                for (const auto& [number, text] : typed)
                    if (number->table.split(u' ').contains(table))
                        judgeNumber(name, *number, text, (*rows.front())[number->column]);
        }
    }

    void judgeKeys(const QString& name, const RowKey& key, const TableRows& before, const TableRows& after,
                   const std::vector<const Row*>& rows) {
        QMap<QString, int> countBefore;
        QMap<QString, int> countAfter;
        for (const auto& [id, row] : before)
            ++countBefore[keyText(key.table, row)];
        for (const auto& [id, row] : after)
            ++countAfter[keyText(key.table, row)];
        for (const Row* row : rows) {
            const QString text = keyText(key.table, *row);
            require(text.isEmpty() ||
                        countAfter[text] <= std::max({1, countBefore[text], rowsOfTheRun(key, *row)}),
                    name, QString("two rows of %1 have the key %2").arg(key.table, briefly(text)));
            const auto was = before.find(row->values().back().id());
            const auto newIn = [&](const QString& column) {
                return was == before.end() || was->second[column].text() != (*row)[column].text();
            };
            const QString& first = (*row)[key.columns.front()].text();
            if (newIn(key.columns.front()))
                require(
                    first == first.trimmed(), name,
                    QString("%1 was given the key \"%2\", with blanks around it").arg(key.table, briefly(first)));
            const Value& employee = key.employee.isEmpty() ? Value() : (*row)[key.employee];
            if (!key.employee.isEmpty() && newIn(key.employee))
                require((isIn(hr_, "tzg", "zgid", employee) && employee.text() == employee.text().trimmed()) ||
                            (!key.nobody.isEmpty() && employee.text() == key.nobody),
                        name,
                        QString("%1 was given %2, which is no employee's number")
                            .arg(key.table, briefly(employee.text())));
            if (!key.department.isEmpty() && newIn(key.department))
                require(isIn(hr_, "tbm", "bmid", (*row)[key.department]), name,
                        QString("%1 was given %2, which is no department's code")
                            .arg(key.table, briefly((*row)[key.department].text())));
        }
    }

    // The keys that a move in their editor took away, and the rows that still name them.
    void judgeNamedKeys(const QString& name, const QString& table, const TableRows& before,
                        const TableRows& after) {
        for (const NamedKey& key : namedKeys) {
            if (key.window != name || key.table != table)
                continue;
            QSet<QString> kept;
            for (const auto& [id, row] : after)
                kept.insert(row[key.column].key());
            for (const auto& [id, row] : before) {
                const QString taken = row[key.column].key();
                if (taken.isEmpty() || kept.contains(taken))
                    continue;
                for (const auto& [naming, column] : key.namedBy)
                    require(!hr_.exists(Select(naming).whereEquals(column, taken)), name,
                            QString("%1 %2 was taken away from the rows of %3 that name it")
                                .arg(key.table, briefly(taken), naming));
                kept.insert(taken);
            }
        }
    }

    // The payroll run gives an employee's month a row for each of its attendance summaries and one for an
    // expatriate row of the same number, as its rules say; the sheet's own editing keeps the month to one row.
    int rowsOfTheRun(const RowKey& key, const Row& row) const {
        if (key.table != "vupayroll")
            return 0;
        const QString number = row["num"].text().trimmed();
        int sources = 0;
        const auto count = [&](Database& database, const QString& table, const QString& column) {
            database.forEach(Select(table).columns({column}), [&](const Row& source) {
                sources += source[column].text().trimmed() == number ? 1 : 0;
            });
        };
        count(hr_, "kqcount", "zgid");
        count(database_, "vutaiwan", "num");
        return sources;
    }

    static bool isIn(Database& database, const QString& table, const QString& column, const Value& value) {
        return value.key().isEmpty() || database.firstRow(Select(table).whereEquals(column, value.key()));
    }

    // A figure made from others, or a value that only some texts may be.
    void judgeParts(const QString& name, const QString& table, const Row& row) {
        const auto holds = [&](bool kept, const QString& what) {
            require(kept, name, QString("%1 stores %2 (%3)").arg(table, shown(row), what));
        };
        if (table == "kh")
            holds(row["lskh"].key().size() <= 10, "a card that is in no line of the clock");
        if (table == "tzg")
            holds(row["zgid"].isNull() || row["zgid"].text().size() == 4,
                  "a number that the payroll client cannot look up");
        if (table == "khrecord")
            holds(!row["jdname"].key().isEmpty(), "an assessment that no quarterly list shows");
        if (table == "khrecord" && !row["mcount"].isNull()) {
            if (!row["maker"].isNull() && !row["addm"].isNull())
                holds(std::abs(row["mcount"].number() - row["maker"].number() - row["addm"].number()) <= 0.5,
                      "a total other than score and added marks");
            for (const Row& band : hr_.rows(Select("djset")))
                if (band["startm"].number() <= row["mcount"].number() &&
                    row["mcount"].number() <= band["endm"].number())
                    holds(row["djname"].key() == band["djname"].key(), "a grade other than its total's");
        }
        if (table == "xzhd" && !row["xcount"].isNull()) {
            double items = 0;
            for (const char* item : {"xben", "xjob", "xhouse", "xmange", "xfull", "xother"})
                items += row[item].isNull() ? 0 : row[item].number();
            holds(std::abs(row["xcount"].number() - items) <= 0.005 + 1e-9 * std::abs(items),
                  "a total other than its items'");
        }
        if (table == "kqwrite" && !row["stime"].isNull() && !row["etime"].isNull() && !row["ctime"].isNull()) {
            const int start = row["stime"].whole();
            const int end = row["etime"].whole();
            const int minutes = end - start + (end < start ? 24 * 60 : 0);
            holds(row["ctime"].number() * 60 <= minutes + 1e-6, "more hours than its start and end allow");
        }
        if (table == "zsred" && row["sdate"].isDate() && row["edate"].isDate())
            holds(row["sdate"].date() <= row["edate"].date(), "an end before the start");
        if (table == "kqcount" && !row["pkq"].isNull()) {
            const QStringList month = row["kqmonth"].text().split(u'-');
            const QDate first(month.value(0).toInt(), month.value(1).toInt(), 1);
            holds(row["pkq"].number() >= 0 && row["pkq"].number() <= (first.isValid() ? first.daysInMonth() : 31),
                  "days to be worked that the month does not have");
        }
        if (table == "vu3")
            holds(QStringList{"", "是", "否"}.contains(row["manager"].key()), "an answer other than 是 or 否");
    }

    // From an entry's start to its end, in minutes on one line through all days; over midnight where the end is
    // earlier than the start.
    static std::optional<std::pair<qint64, qint64>> minutesOf(const Row& entry) {
        if (!entry["wdate"].isDate() || entry["stime"].isNull() || entry["etime"].isNull())
            return {};
        const qint64 day = entry["wdate"].date().toJulianDay() * 24 * 60;
        const int start = entry["stime"].whole();
        const int end = entry["etime"].whole();
        return std::pair(day + start, day + end + (end < start ? 24 * 60 : 0));
    }

    // No minute of an employee's is entered twice, by rows whose times were entered or changed.
    void judgeEntries(const QString& name, const TableRows& before, const TableRows& after,
                      const std::vector<const Row*>& rows) {
        for (const Row* row : rows) {
            const qint64 id = row->values().back().id();
            const auto was = before.find(id);
            const bool asBefore =
                was != before.end() &&
                std::ranges::all_of(QStringList{"zgid", "wdate", "stime", "etime"}, [&](const QString& column) {
                    return was->second[column].key() == (*row)[column].key();
                });
            const auto mine = minutesOf(*row);
            if (asBefore || !mine)
                continue;
            for (const auto& [otherId, other] : after)
                if (const auto its = minutesOf(other);
                    otherId != id && its && other["zgid"].key() == (*row)["zgid"].key() &&
                    std::max(mine->first, its->first) < std::min(mine->second, its->second))
                    require(false, name,
                            QString("kqwrite stores %1 beside %2, which shares a minute with it")
                                .arg(shown(*row), shown(other)));
        }
    }

    static QString briefly(const QString& text) { return text.size() > 40 ? text.left(40) + "…" : text; }

    static QString shown(const Row& row) {
        QStringList cells;
        for (const Value& value : row.values())
            cells << (value.isNull() ? "∅" : briefly(value.text()));
        cells.removeLast(); // the hidden key
        return cells.join(u'|');
    }

    // The box's text, read as a number, is what the row stores; a text that is no number stores nothing. An empty
    // box may leave its column as it was, and a box of whole numbers may round what was typed.
    void judgeNumber(const QString& name, const NumberBox& number, const QString& text, const Value& stored) {
        if (text.trimmed().isEmpty())
            return;
        const QString what =
            QString("%1 was stored while %2 showed \"%3\"").arg(number.table, number.box, briefly(text));
        const std::optional<double> written = numberWritten(text);
        if (!written || *written < number.least || *written > number.most)
            return require(false, name, what);
        const auto near = [&](double expected) {
            return !stored.isNull() && std::abs(stored.number() - expected) <= 0.005 + 1e-9 * std::abs(expected);
        };
        require(near(*written) || near(std::round(*written)), name,
                what + ", as " + (stored.isNull() ? "∅" : stored.text()));
    }

    // The amounts on the payroll sheet, by box.
    static std::map<QString, QString> sheetOnShow() {
        std::map<QString, QString> texts;
        for (const QWidget* open : QApplication::allWidgets())
            if (open->objectName() == "Form2" && open->isVisible())
                for (const payroll::AmountColumn& amount : payroll::amountColumns)
                    if (const Box* box = visibleBox(*open, amount.box))
                        texts[amount.box] = box->text();
        return texts;
    }

    // The sheet's totals read the boxes as its save does: once a part is typed to hold no number, its total shows
    // none. A total typed by hand shows what was typed.
    void judgeSheetTotals(const std::map<QString, QString>& before) {
        using enum payroll::Counts;
        std::map<QString, QString> after = sheetOnShow();
        if (after.empty() || before.size() != after.size())
            return;
        const std::vector<std::pair<QString, std::vector<payroll::Counts>>> totals{
            {"bhtot", {IntoGross, OffGross}}, {"bhsutot", {IntoDeductions}}, {"total", {IntoNet, OffNet}}};
        for (const auto& [total, parts] : totals) {
            const QString totalBox = std::ranges::find(payroll::amountColumns, total, [](const auto& amount) {
                                         return QString(amount.name);
                                     })->box;
            for (const payroll::AmountColumn& part : payroll::amountColumns) {
                const QString& text = after[part.box];
                if (std::ranges::count(parts, part.counts) && text != before.at(part.box) &&
                    !text.trimmed().isEmpty() && !numberWritten(text))
                    require(!numberWritten(after[totalBox]), "Form2",
                            QString("%1 shows a number while %2 holds none").arg(totalBox, part.box));
            }
        }
    }

    static QString boxText(const QWidget& window, const KnownEditor& editor) {
        return dynamic_cast<const Box*>(window.findChild<QWidget*>(editor.box))->text();
    }

    // 修改 locks the same buttons in one window, but begins no row.
    static bool saysAdding(QWidget& window, const KnownEditor& editor) {
        const QObject* add = window.findChild<QObject*>("Cmdaction0");
        add = add ? add : window.findChild<QAction*>("add");
        const bool locked = !add->property("enabled").toBool();
        const bool adding =
            locked && (window.property("adding").toBool() || gridOf(window, editor)->rows()->isAdding());
        window.setProperty("adding", adding);
        return adding;
    }

    static bool marksTheCurrentRow(const Grid& grid) {
        const int current = grid.rows()->hasRow() ? grid.rows()->position() : -1;
        const QModelIndexList marked = grid.selectionModel()->selectedIndexes();
        const auto isCurrent = [&](const QModelIndex& cell) { return cell.row() == current; };
        return isCurrent(grid.currentIndex()) && isCurrent(marked.value(0)) &&
               std::ranges::all_of(marked, isCurrent);
    }

    QStringList stored(const KnownEditor& editor) {
        QStringList rows;
        for (const QString& table : editor.table.split(u' '))
            rows << tableText(database_, table);
        return rows;
    }

    void require(bool holds, const QString& window, const QString& finding) {
        if (!holds && !findings.contains(window + ": " + finding))
            findings << window + ": " + finding;
    }

    Database& database_;
    Database& hr_;
    const std::vector<NumberBox> numberBoxes_ = numberBoxes();
    int movesWatched_ = 0;
};

} // namespace firm::test
