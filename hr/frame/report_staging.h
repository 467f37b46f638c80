#pragma once

#include "hr/frame/client.h"
#include "platform/report/report.h"

namespace firm::hr {

// What a report was asked for, which it cannot tell from its rows when it has none.
struct ReportSubject {
    QString department; // its name
    QString month;
};

// A table that only feeds one report template. Every workstation shares it, and its rows stay until it is emptied.
struct ReportStaging {
    QString table;
    QString key; // a row belongs to the report when this column is not empty; without it every row does
    QString templateFile;

    Select rows() const;
    void empty(Database& database) const { database.remove(rows()); }
    // Of the whole table as it is now. The template may use {department}, {month} and {today}.
    Report report(Client& client, const ReportSubject& subject = {}) const;
};

} // namespace firm::hr
