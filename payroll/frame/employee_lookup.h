#pragma once

#include "platform/data/database.h"
#include "platform/ui/boxes.h"

namespace firm::payroll {

// A handler that shows the name for the number in a box, once that holds exactly four characters. Unless the
// window takes numbers that nobody has, an unknown number is answered with a Refusal.
struct EmployeeLookup {
    Database& hr;
    Box* number;
    Box* name;
    std::function<void(const Row& employee)> found = [](const Row&) {};
    bool answersUnknown = true;
    bool trimsNumber = true;

    void operator()() const;
    // Whether someone has the number in the box.
    bool finds() const;
    // For the Enter key, whose chain goes on whatever the lookup had to say.
    Handler reporting() const;

    static void refuseUnknown();
    static inline const QString unknown = "  无此员工编号  ";

private:
    Select query() const;
};

} // namespace firm::payroll
