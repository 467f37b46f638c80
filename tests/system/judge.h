#pragma once

#include "platform/ui/window.h"
#include "tests/support/installation.h"

#include <QApplication>

namespace firm::test {

// An editor as the judge knows it: what it edits, and one box whose text it stores. Without a box, the column's
// cell. A department box shows, and stores, a code and a name in two columns.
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

// Holds the editors to their promises, whatever is done to them.
class Judge {
public:
    explicit Judge(Database& database) : database_(database) {}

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
        move();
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

    // A text that no table holds has been typed into the editor, and is now saved.
    void watchSave(const KnownEditor& editor, const QString& text,
                   const std::function<bool()>& saveBringsAMessage) {
        if (saveBringsAMessage())
            return;
        ++savesSeen;
        require(stored(editor).join(u'|').remove(u'|').contains(text), editor.window,
                "a confirmed save of " + editor.table + " neither stored nor said anything");
    }

    QStringList findings;
    int savesSeen = 0;

private:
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
};

} // namespace firm::test
