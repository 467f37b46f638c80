#include "payroll/computation/payroll_sheet.h"

#include "payroll/computation/pay_month_dialog.h"
#include "payroll/computation/payroll_run.h"
#include "payroll/frame/condition_dialog.h"
#include "platform/text/numbers.h"

#include <QScopeGuard>
#include <algorithm>
#include <set>

namespace firm::payroll {

// A figure of the sheet that its boxes add up to as they are typed.
struct SheetTotal {
    const char* column;
    double (*of)(const PayrollRow&);
    std::set<Counts> madeFrom;
};

namespace {

// The list ends with the standard pay; the other amounts show only in the boxes.
GridColumns listedColumns() {
    GridColumns columns{{"yearmon", "年月"}, {"unit", "单位"}, {"num", "工号"}, {"name", "姓名"}};
    for (const AmountColumn& column : amountColumns)
        if (column.line <= 2)
            columns.push_back({column.name, column.caption});
    return columns;
}

const SheetTotal& grossPay() {
    static const SheetTotal total{"bhtot", grossPayOf, {Counts::IntoGross, Counts::OffGross}};
    return total;
}

const SheetTotal& deductions() {
    static const SheetTotal total{"bhsutot", deductionsOf, {Counts::IntoDeductions}};
    return total;
}

const SheetTotal& netPay() {
    static const SheetTotal total{"total", netPayOf, {Counts::IntoNet, Counts::OffNet}};
    return total;
}

bool holdsAllParts(const PayrollRow& row, const SheetTotal& total) {
    return std::ranges::all_of(amountColumns, [&](const AmountColumn& part) {
        return !total.madeFrom.contains(part.counts) || (row.*part.member).has_value();
    });
}

} // namespace

Form2::Form2(Client& payrollClient, const PrintKey& prn, const PrintKey& suprn)
    : PayrollWindow(payrollClient, "Form2"), DataGrid1(grid("DataGrid1", Adodc2, listedColumns())) {
    auto* toolbar = new PayrollListToolbar({
        {Key::add, [this] { save(); }},
        {Key::del, [this] { remove(); }},
        {Key::ser, [this] { search(); }},
        {Key::al, [this] { listAll(); }},
        {Key::loa, [this] { runPayrollOfAMonth(); }},
        {Key::prn, [this, prn] { prn(*this); }},
        {Key::suprn, [this, suprn] { suprn(*this); }},
        {Key::seold, [this] { reloadAMonth(); }},
        {Key::exi, [this] { close(); }},
    });
    // Each total is displayed after the boxes that count into it, so a row ends up showing its stored totals.
    Adodc2.moved.add([this] { fields_.display(Adodc2); });
    ProgressBar1->hide();
    setContent({toolbar, ProgressBar1, frame("Frame1", boxLines()), DataGrid1});
    resize(1180, 690);
}

QLayout* Form2::boxLines() {
    std::vector<std::vector<Cell>> lines;
    lines.reserve(lineCaptions.size());
    for (const char* caption : lineCaptions)
        lines.push_back({{caption, stretch}});
    const auto addLabel = [&](const QString& caption, const QString& name, const QString& column, int span = 1) {
        DisplayLabel* shown = displayLabel(name, 13);
        fields_.bind({{shown, column, saved::never}});
        lines.front().push_back({caption, shown, span});
    };
    addLabel("单位", "Label2", "unit", 2); // a department's name may be long
    addLabel("工号", "Label4", "num");
    addLabel("姓名", "Label6", "name");

    std::vector<Box*> chain;
    for (const AmountColumn& column : amountColumns) {
        TextBox* box = amountBoxes_[column.name] = amountBox(column.box, 13);
        fields_.bind({{box, column.name, savedAsAmount}});
        lines.at(size_t(column.line)).push_back({column.caption, box});
        chain.push_back(box);
        addTotals(column.counts, box);
    }
    chainByEnter(chain);
    return form(lines);
}

// A change of the box brings up to date the total that it counts into.
void Form2::addTotals(Counts counts, TextBox* box) {
    if (counts == Counts::IntoGross || counts == Counts::OffGross)
        box->changed.add([this] { teadd(); });
    else if (counts == Counts::IntoDeductions)
        box->changed.add([this] { tesub(); });
    else if (counts != Counts::Nowhere)
        box->changed.add([this] { tota(); });
}

// Read as a save reads them; a box that holds no amount gives nothing.
PayrollRow Form2::amountsOnShow() const {
    PayrollRow row;
    for (const AmountColumn& column : amountColumns)
        row.*column.member = amountIn(amountBoxes_.at(column.name)->text());
    return row;
}

// Nothing while one of the boxes that the total is made from holds no amount, or while the total is too large to
// store.
std::optional<double> Form2::totalOnShow(const SheetTotal& total) const {
    const PayrollRow row = amountsOnShow();
    return holdsAllParts(row, total) ? storableTotal(total.of(row)) : std::nullopt;
}

void Form2::showTotal(const SheetTotal& total, bool partsShown) {
    const std::optional<double> shown = partsShown ? totalOnShow(total) : std::nullopt;
    amountBoxes_.at(total.column)->setText(shown ? plainText(*shown) : QString());
}

void Form2::teadd() {
    showTotal(grossPay());
}

void Form2::tesub() {
    showTotal(deductions());
}

void Form2::tota() {
    // While the gross pay or the deductions show nothing, nor does the net.
    showTotal(netPay(), totalOnShow(grossPay()) && totalOnShow(deductions()));
}

// A total that shows nothing because its parts add up to more than a number holds would be stored as the 0 of an
// empty box.
void Form2::refuseTotalsTooLarge() const {
    const PayrollRow row = amountsOnShow();
    for (const SheetTotal* total : {&grossPay(), &deductions(), &netPay()})
        if (TextBox* box = amountBoxes_.at(total->column);
            box->text().trimmed().isEmpty() && holdsAllParts(row, *total) && !storableTotal(total->of(row)))
            throw refusalOf(box, "数值太大，记录没有保存。请检查组成它的各项。");
}

void Form2::listAll() {
    Adodc2.open(Select("vupayroll"));
}

void Form2::listAllFromTheLast() {
    listAll();
    Adodc2.moveLast();
}

void Form2::listPastTheEnd(const Select& rows) {
    Adodc2.open(rows);
    Adodc2.moveLast();
    Adodc2.moveNext();
}

void Form2::save() {
    if (!Adodc2.hasRow())
        throw Refusal(noCurrentRow);
    const Record record = fields_.read(*Adodc2.columns());
    refuseTotalsTooLarge();
    Adodc2.save(record);
}

void Form2::remove() {
    if (confirmDeletion(this))
        Adodc2.remove();
}

void Form2::search() {
    Form6::ask(client, this);
    Adodc2.open(rowsMeeting(database, "vupayroll", shared.whereClause));
}

void Form2::runPayrollOfAMonth() {
    const std::optional<Month> month = Form7::ask(client, this);
    if (!month)
        return;
    const auto showProgress = [this](bool running) {
        DataGrid1->setVisible(!running);
        ProgressBar1->setVisible(running);
        layout()->activate();
        repaint();
    };
    const BusyCursor busy;
    showProgress(true);
    const auto done = qScopeGuard([&] { showProgress(false); });
    // The bar skips quick steps unless they fill it, which one month out of several never does.
    int reached = 0;
    const Progress bar = ProgressBar1->reporter();
    runPayroll(database, client.hr, *month, [&](int row, int rows) { bar(reached = row, rows); });
    ProgressBar1->setValue(reached);
    listAllFromTheLast();
}

void Form2::reloadAMonth() {
    if (!Form6::ask(client, this))
        return;
    const Select archived = rowsMeeting(database, "vupayrollto", shared.whereClause);
    if (!shared.whereClause && !askYesNo(this, "没有输入条件，所有月份的旧资料将取代目前的薪资资料。是否继续？",
                                         "寻找旧资料", QMessageBox::No))
        return;
    // The working rows may hold corrections that no archive has.
    if (const int working = database.count(Select("vupayroll")); shared.whereClause && working > 0) {
        const int found = database.count(archived);
        if (found > 0 &&
            !askYesNo(this,
                      QString("目前的 %1 笔薪资资料将被 %2 笔旧资料取代。是否继续？").arg(working).arg(found),
                      "寻找旧资料", QMessageBox::No))
            return;
    }
    if (!reloadFromArchive(database, archived))
        throw Refusal("没有符合条件的旧资料，目前的薪资资料没有改变。");
    listAllFromTheLast();
}

} // namespace firm::payroll
