#pragma once

#include "hr/frame/row_editor.h"

namespace firm::hr {

// Criteria joined by or. An empty text takes part as it is, and matches only an empty text.
class Criteria {
public:
    Criteria& equals(const QString& column, const Value& value);
    Criteria& between(const QString& column, const Value& first, const Value& last);

    QString condition() const { return terms_.join(" or "); }
    const Values& values() const { return values_; }

private:
    QStringList terms_;
    Values values_;
};

// Null for an empty box, and a range with a null end matches nothing. Throws a Refusal for any other text that is
// no date.
Value dateCriterion(Box* box);

// Narrows the list of the editor that opened it, and stays open for another find.
class FindDialog : public HrWindow {
public:
    // Also after that editor has been closed and opened again.
    void serve(const RowEditor& editor) { editorKind_ = typeid(editor).name(); }

protected:
    using HrWindow::HrWindow;

    // The boxes, with "确定", "返回" and any further buttons beside them.
    void layOut(QLayout* boxes, const std::vector<Item>& furtherButtons = {});

    virtual Criteria criteria() = 0;

private:
    void runFind();

    QString editorKind_;
};

} // namespace firm::hr
