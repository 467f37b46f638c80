#include "payroll/settings/grade_tabs.h"

#include "platform/text/text.h"

namespace firm::payroll {
namespace {

constexpr int boxWidth = 8;

void requireNumbers(const std::vector<Box*>& boxes) {
    for (Box* box : boxes)
        if (!numberIn(box))
            throw refusalOf(box, "请输入数字");
}

std::vector<Entry> stepEntries(int first, int last) {
    std::vector<Entry> line;
    for (int step = first; step <= last; ++step)
        line.push_back({amountBox(QString("Text%1").arg(step + 2), boxWidth), QString::number(step),
                        QString("t%1").arg(step), savedAsAmount});
    return line;
}

} // namespace

// 日 and 月 as one box. A stored unit that is neither is kept too, and leaves the options as they were.
class GradePayTab::UnitOptions : public QWidget, public Box {
public:
    explicit UnitOptions(QString& unit)
        : unit_(unit), options_{optionButton("Option1", "日", [this] { unit_ = "日"; }),
                                optionButton("Option2", "月", [this] { unit_ = "月"; })} {
        setLayout(row({options_[0], options_[1]}));
        layout()->setContentsMargins({});
    }

    QWidget* widget() override { return this; }
    QString text() const override { return unit_; }
    void deselect() { clearOptions(options_); }

protected:
    void write(const QString& text) override {
        unit_ = text;
        for (QRadioButton* option : options_)
            if (option->text() == trimBlanks(text))
                option->setChecked(true);
    }

private:
    QString& unit_;
    std::vector<QRadioButton*> options_;
};

GradePayTab::GradePayTab(Client& payrollClient)
    : ListTab(payrollClient, {0, "职等薪给表", "Toolbar1", "DataGrid2"}, "vu2", {"na1"}),
      Text1(amountBox("Text1", boxWidth)), Text2(amountBox("Text2", boxWidth)),
      unit_(new UnitOptions(client.shared.scratch)) {
    table.duplicateMessage = "己有相同职等   ";
    entries.addLine({{Text1, "职等", "na1", savedAsAmount},
                     {Text2, "试用期薪", "nua", savedAsAmount},
                     {unit_, "试用单位", "dunit", saved::asTyped}});
    entries.addLine(stepEntries(1, 8));
    entries.addLine(stepEntries(9, 15));
    entries.chain();
    layOut();
}

void GradePayTab::load() {
    cli();
    listAll();
}

void GradePayTab::display() {
    if (isOnShow())
        ListEditor::display();
}

// A slip must not turn a stored grade into grade 0.
Record GradePayTab::values() const {
    requireNumbers({Text1, Text2});
    return ListEditor::values();
}

void GradePayTab::afterAdding(const Select& /*newRow*/) {
    listAll({"na1"});
    cli();
}

void GradePayTab::cli() {
    entries.clear();
    unit_->deselect();
}

AllowanceTab::AllowanceTab(Client& payrollClient, Place where, DataControl& grades,
                           const std::vector<std::vector<Allowance>>& lines)
    : SettingsTab(payrollClient, std::move(where)), grades_(grades) {
    for (const std::vector<Allowance>& allowances : lines) {
        std::vector<Entry> line;
        line.reserve(allowances.size());
        for (const Allowance& allowance : allowances)
            line.push_back(amount(allowance.box, allowance.caption, allowance.column));
        entries_.addLine(line);
    }
    entries_.chain();
    grades.moved.add([this] {
        if (isOnShow())
            entries_.display(grades_);
    });
    GridColumns listed = entries_.gridColumns();
    listed.insert(listed.begin(), {"na1", "职等"});
    grid_ = layOut({{Key::add, [this] { store(); }}, {Key::del}, {Key::ed}}, {entries_.layout()}, grades, listed);
}

void AllowanceTab::focusBoxAfterGridClick() {
    grid_->mouseClicked.add([this] { focusBox(); });
}

void AllowanceTab::store() {
    if (!grades_.hasRow())
        throw Refusal(noCurrentRow);
    requireNumbers(entries_.boxes());
    grades_.save(entries_.read(*grades_.columns()));
    entries_.clear();
    grades_.moveNext();
    focusBox();
}

void AllowanceTab::focusBox() const {
    moveFocusTo(entries_.boxes().front()->widget());
}

} // namespace firm::payroll
