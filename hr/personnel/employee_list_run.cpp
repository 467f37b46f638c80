/*
 * Adds the employees who meet the criteria to zgrep, with codes replaced by names. Unlike a list
 * that is rebuilt for each run, the table keeps its rows, so successive searches add up. The whole
 * step runs under the run lock, from reading the numbers already listed to writing the new rows.
 */
#include "hr/personnel/employee_list_run.h"

#include "hr/frame/code_tables.h"
#include "hr/frame/stored_keys.h"
#include "hr/personnel/listed_employees.h"
#include "platform/data/bulk_writer.h"
#include <QSet>

namespace firm::hr {

namespace {

Select chosenEmployees(const EmployeeListCriteria& criteria) {
    // A number range needs both its ends.
    const Value firstNumber = criteria.firstNumber.isEmpty() ? Value() : criteria.firstNumber;
    // A null makes its comparison fail, which takes that condition out of the alternatives. If an
    // empty first number stayed a text, a last number of 0100 would bring in everyone up to 0100.
    return Select("tzg")
        .columns({"zgid", "zgname", "bmid", "jobid", "sex", "workdate", "writedate", "borth", "sfid", "jaddress",
                  "studyid"})
        .where("zgid between ? and ? or zgname=? or bmid=? or workdate between ? and ? or jobid=?",
               {firstNumber, criteria.lastNumber, criteria.name, criteria.department, criteria.firstEntryDate,
                criteria.lastEntryDate, criteria.position});
}

} // namespace

void fillEmployeeList(Database& database, const EmployeeListCriteria& criteria, QDate today) {
    database.underRunLock([&] {
        const CodeNames departmentNames(database, departments);
        const CodeNames positionNames(database, positions);
        const CodeNames sexNames(database, sexes);
        const CodeNames educationNames(database, educationLevels);
        // Read once before writing. It needs no update in the loop, because listedEmployees gives
        // each number only once. Someone already listed keeps the earlier row with its repdate,
        // even if the employee file has changed since.
        const QSet<QString> alreadyListed = keysIn(database, Select("zgrep"), "zgid");

        BulkWriter list(database, "zgrep",
                        {"zgid", "zgname", "bmname", "jobname", "sexname", "workdate", "writedate", "borth",
                         "sfid", "address", "studyname", "repdate"});
        for (const Row& employee : listedEmployees(database, chosenEmployees(criteria)))
            if (!alreadyListed.contains(employee["zgid"].key()))
                list.add({employee["zgid"], employee["zgname"], departmentNames[employee["bmid"]],
                          positionNames[employee["jobid"]], sexNames[employee["sex"]], employee["workdate"],
                          employee["writedate"], employee["borth"], employee["sfid"], employee["jaddress"],
                          educationNames[employee["studyid"]], today});
        list.finish();
    });
}

} // namespace firm::hr
