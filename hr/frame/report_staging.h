#pragma once

#include "hr/frame/client.h"
#include "platform/report/report.h"

namespace firm::hr {

// A table that only feeds one report template. Every workstation shares it, and its rows stay until it is emptied.
struct ReportStaging {
    QString table;
    QString key; // a row belongs to the report when this column is not empty; without it every row does
    QString templateFile;

    Select rows() const;
    void empty(Database& database) const { database.remove(rows()); }
    // Of the whole table as it is now.
    Report report(Client& client) const;
};

} // namespace firm::hr
