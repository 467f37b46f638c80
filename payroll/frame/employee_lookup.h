#pragma once

#include "platform/data/database.h"
#include "platform/ui/boxes.h"

namespace firm::payroll {

// A handler that shows the name for the number in a box, once that holds exactly four characters.
struct EmployeeLookup {
    Database& hr;
    Box* number;
    Box* name;
    std::function<void(const Row& employee)> found = [](const Row&) {};
    Handler notFound = [box = number] { reportUnknown(box); };
    bool trimsNumber = true;

    void operator()() const;

    static void reportUnknown(Box* numberBox);
};

// For `found`: the amounts on show were somebody else's.
std::function<void(const Row&)> emptying(std::vector<Box*> boxes);

} // namespace firm::payroll
