#pragma once

#include "platform/data/row.h"

// The bank transfer list: who is paid how much into which account.
namespace firm::payroll {

struct Transfer {
    QString yearmon;
    QString regi; // the payment category; empty, like the name and the numbers at the bank, without an account
    QString num;
    QString name; // as the account gives it
    QString bankseu;
    QString bankacc;
    QString mon; // the net pay with two decimals
};
using Transfers = std::vector<Transfer>;

// One for each row of vupayroll. Of an employee's rows in vubank the first counts.
Transfers transfersOf(const Rows& payroll, const Rows& accounts);

// The categories in the order in which they first appear.
std::vector<Transfers> byCategory(const Transfers& transfers);

// The lines of one category's list in whole yuan, and their total. That is the rounded sum of the two-decimal
// amounts, so it can differ from the sum of the lines. Throws a Failure where that is too large for a number.
Transfers listedWithTotal(Transfers category);

} // namespace firm::payroll
