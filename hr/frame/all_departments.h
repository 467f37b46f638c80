#pragma once

#include "hr/frame/stored_keys.h"

namespace firm::hr {

// What a report of all departments walks.
inline const Select allDepartments = Select("tbm").where("bmid<>''");

// Whom that walk misses: those of the chosen rows that have an employee number, and whose bmid is empty or
// unknown.
inline Rows peopleWithoutDepartment(Database& database, const Select& chosen) {
    const QSet<QString> codes = keysIn(database, allDepartments, "bmid");
    Rows people;
    database.forEach(chosen.where("zgid<>''"), [&](const Row& row) {
        if (!codes.contains(row["bmid"].key()))
            people.push_back(row);
    });
    return people;
}

} // namespace firm::hr
