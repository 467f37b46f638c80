#pragma once

#include "platform/data/database.h"

namespace firm {

// Creates those tables of a schema file that the catalog lacks, and the indexes that a table lacks; it never
// touches a table's rows or columns.
//
// The file is SQL with the column types text, integer, double and date. The statements that follow a
// "create table" (its indexes and starting rows) belong to that table. The hidden key is added here.
void createMissingTables(Database& database, const QString& schema);

// The tables that the schema file creates.
QStringList tablesOf(const QString& schema);

} // namespace firm
