/*
 * Collects search terms with their values and hands them to the editor that the dialog serves. The
 * OK button calls runFind(), which looks that editor up, asks the derived dialog for its
 * criteria() and passes both parts to listFound().
 */
#include "hr/frame/find_dialog.h"

namespace firm::hr {

// Adds one question mark and one value, as between() adds two of each, so the marks and the values
// stay in step.
Criteria& Criteria::equals(const QString& column, const Value& value) {
    terms_ << bracketed(column) + "=?";
    values_.push_back(value);
    return *this;
}

Criteria& Criteria::between(const QString& column, const Value& first, const Value& last) {
    terms_ << bracketed(column) + " between ? and ?";
    values_.insert(values_.end(), {first, last});
    return *this;
}

Value dateCriterion(Box* box) {
    try {
        return Column{.type = ColumnType::Date}.fit(box->text());
    } catch (const UnfitValue& unfit) {
        throw refusalOf(box, unfit.message());
    }
}

void FindDialog::layOut(QLayout* boxes, const std::vector<Item>& furtherButtons) {
    std::vector<Item> buttons{button("OKButton", "确定", [this] { runFind(); }),
                              closeButton("CancelButton", "返回")};
    buttons.insert(buttons.end(), furtherButtons.begin(), furtherButtons.end());
    setContent({row({boxes, column(buttons)})});
    useToolFrame();
}

void FindDialog::runFind() {
    auto* editor = static_cast<RowEditor*>(client.windows.find(editorKind_));
    // The editor may have been closed while the dialog stayed open; the find then does nothing.
    if (!editor)
        return;
    const Criteria chosen = criteria();
    editor->listFound(chosen.condition(), chosen.values());
}

} // namespace firm::hr
