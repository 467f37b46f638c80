#pragma once

#include "hr/frame/client.h"
#include "payroll/frame/client.h"
#include "tests/support/postgres_server.h"
#include "tools/sample/sample_firm.h"

namespace firm::bench {

// The sample firm in a scratch folder, with both clients on it. Every commit is as durable as in a real
// installation.
class Site {
public:
    Site(bool onPostgres, int employees);

    // Leaves the catalogs as a quiet night would, so that no measurement pays for the writes that prepared it.
    void settle();

private:
    Settings install(bool onPostgres);

    QTemporaryDir folder_;
    std::optional<test::PostgresServer> server_;

public:
    // Always the same month, so that figures of different days can be compared.
    const sample::Plan plan;
    const QDate today{2003, 6, 2};
    const Settings settings;
    hr::Client hr{settings};
    payroll::Client payroll{settings};
};

// F: the seconds that the bare engine takes to copy a month's punches of the standard firm from another table into
// the emptied kqrecord.
double measureYardstick(bool onPostgres);

} // namespace firm::bench
