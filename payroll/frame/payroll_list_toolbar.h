#pragma once

#include "platform/ui/controls.h"

namespace firm::payroll {

enum class Key { add, del, ed, ser, al, cre, loa, prn, suprn, seold, exi };

// The toolbar of a payroll window. A key has the same caption and picture wherever it occurs.
class PayrollListToolbar : public Toolbar {
public:
    struct Button {
        Key key;
        Handler handler; // without one the button is shown disabled
    };
    using Buttons = std::vector<Button>;

    explicit PayrollListToolbar(const Buttons& buttons, const QString& name = "Toolbar7");
};

// The question of key del; true for Yes.
bool confirmDeletion(QWidget* source);

} // namespace firm::payroll
