#include "hr/canteen/meal_summary_window.h"

#include "hr/canteen/meal_summary_run.h"
#include "hr/frame/month_box.h"
#include "platform/ui/application.h"

namespace firm::hr {

Formftcount::Formftcount(Client& hrClient)
    : RecordToolbarEditor(hrClient, "Formftcount", "就餐月末汇总", Select("ftcount")) {
    const GridColumns figures{{"xgf", "宵夜免"}, {"xzf", "宵夜扣"}, {"zgf", "中餐免"}, {"zzf", "中餐扣"},
                              {"wgf", "晚餐免"}, {"wzf", "晚餐扣"}, {"ygf", "夜餐免"}, {"yzf", "夜餐扣"}};
    identifyByEmployeeMonth("kmonth", "arrid");
    holdEmployeeNumbersIn("zgid");
    fields.bind({{Textzgid, "zgid"}, {Textzgname, "zgname"}, {Textbmname, "bmid"}});
    std::vector<Cell> figureCells;
    for (const auto& [column, caption] : figures) {
        TextBox* box = figureBoxes_[column] = numberBox("Text" + column, 14);
        fields.bind({{box, column}});
        figureCells.push_back({caption, box});
    }
    Textzgid->keyDown.add([this] {
        if (EmployeeLookup{Textzgid, Textzgname, Textbmname}.show(database).key != 0)
            copies.matched();
    });

    QPushButton* run = button("Command1", "月汇总", [this] { summarise(); });
    run->setPalette(QColor(255, 176, 80));
    const auto secondLine = figureCells.begin() + 4;
    setContent({
        toolbar(),
        form({{{"输入处理月份", row({Textmonth, run}), 2}},
              {{"工号", Textzgid}, {"姓名", Textzgname}, {"部门", Textbmname}},
              {figureCells.begin(), secondLine},
              {secondLine, figureCells.end()}}),
        captioned("就餐月汇总表", summaryGrid(figures)),
        row({"处理进度", PBar1}),
    });
    PBar1->setTextVisible(false); // it never reaches 100%
    resize(780, 600);
}

Grid* Formftcount::summaryGrid(const GridColumns& figures) {
    GridColumns columns{{"zgid", "工号"}, {"zgname", "姓名"}, {"bmid", "部门编号"}};
    columns.insert(columns.end(), figures.begin(), figures.end());
    columns.insert(columns.end(), {{"kmonth", "月份"}, {"arrid", "卡钟号"}});
    Grid* summary = listGrid("DG1", columns);
    // Stepping to another cell of the same row brings back these three boxes.
    connect(summary->selectionModel(), &QItemSelectionModel::currentColumnChanged, this, [this] {
        if (rows["zgid"].isNull())
            return;
        Textzgid->display(rows["zgid"]);
        for (const char* column : {"xgf", "xzf"})
            figureBoxes_.at(column)->display(rows[column]);
    });
    return summary;
}

Select Formftcount::typedMonthsRows() const {
    return mealSummaryOf(validMonthIn(Textmonth, client.today()));
}

void Formftcount::summarise() {
    const Month month = validMonthIn(Textmonth, client.today());
    const BusyCursor busy;
    if (const std::optional<Select> lastRow = summariseMeals(database, month, PBar1->reporter()))
        rows.open(*lastRow);
    PBar1->setRange(1, PBar1->maximum() + 1); // this bar counts from 1, and so rests one step short of its end
}

void Formftcount::showRow() {
    copies.matched(); // first: the boxes hold the whole row even if a lookup fails
    RecordToolbarEditor::showRow();
}

void Formftcount::refresh() {
    if (Textmonth->isEmpty())
        throw Refusal("月份不能为空", Textmonth);
    rows.open(typedMonthsRows());
}

void Formftcount::find() {
    if (!Textmonth->isEmpty())
        rows.open(typedMonthsRows().whereEquals("zgid", Textzgid->text()));
}

void Formftcount::check() {
    std::vector required{figureBoxes_.at("xzf"), figureBoxes_.at("xgf"), Textzgid};
    if (isNewEntry())
        required.push_back(Textmonth);
    for (const TextBox* box : required)
        if (box->text().trimmed().isEmpty())
            throw Refusal("有空值，请检察", Textzgid);
    copies.requireMatched(database);
}

// The month box does not follow the rows, so a stored row keeps its month.
void Formftcount::store() {
    if (isNewEntry())
        storeRow({{"kmonth", validMonthIn(Textmonth, client.today()).summaryKey()}});
    else
        storeRow();
}

} // namespace firm::hr
