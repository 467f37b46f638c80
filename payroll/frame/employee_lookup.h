#pragma once

#include "platform/data/database.h"
#include "platform/ui/boxes.h"

namespace firm::payroll {

// A handler that shows the name for the number in a box, once that holds exactly four characters. By default an
// unknown number is answered with a Refusal.
struct EmployeeLookup {
    Database& hr;
    Box* number;
    Box* name;
    std::function<void(const Row& employee)> found = [](const Row&) {};
    Handler notFound = refuseUnknown;
    bool trimsNumber = true;

    void operator()() const;
    // For the Enter key, whose chain goes on whatever the lookup had to say.
    Handler reporting() const;

    static void refuseUnknown();
};

// Empties the label whenever the number changes; add the lookup after this. A label cannot be put right by typing,
// so it would otherwise give the next number what it showed for the last.
void labelFollowsNumber(Box* number, Box* label);

} // namespace firm::payroll
