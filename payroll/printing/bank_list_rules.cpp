/*
 * Turns payroll rows and bank accounts into transfers, splits them by payment category and
 * prepares one category for printing. The functions are meant to run in that order, each on the
 * result of the one before.
 */
#include "payroll/printing/bank_list_rules.h"

#include "platform/data/failure.h"
#include "platform/text/numbers.h"
#include "platform/text/text.h"

#include <cmath>

namespace firm::payroll {

Transfers transfersOf(const Rows& payroll, const Rows& accounts) {
    QHash<QString, const Row*> accountOf;
    // Accounts without a number cannot be matched, and a later account with a number already seen
    // is ignored.
    for (const Row& account : accounts)
        if (const Value& num = account["num"]; !num.isNull() && !accountOf.contains(num.key()))
            accountOf.insert(num.key(), &account);

    Transfers transfers;
    for (const Row& pay : payroll) {
        const QString num = pay["num"].text();
        const Row* account = accountOf.value(trimBlanks(num));
        const auto atBank = [&](const QString& column) { return account ? (*account)[column].text() : QString(); };
        transfers.push_back({pay["yearmon"].text(), atBank("regi"), num, atBank("name"), atBank("brankseu"),
                             atBank("brankacc"), twoDecimalText(pay["total"].number())});
    }
    return transfers;
}

std::vector<Transfers> byCategory(const Transfers& transfers) {
    std::vector<Transfers> categories;
    std::map<QString, size_t> positions;
    for (const Transfer& transfer : transfers) {
        // The map only remembers where a category stands in the vector, so the map's sorting does
        // not affect the order of the result.
        const auto [position, isNew] = positions.try_emplace(trimBlanks(transfer.regi), categories.size());
        if (isNew)
            categories.emplace_back();
        categories[position->second].push_back(transfer);
    }
    return categories;
}

Transfers listedWithTotal(Transfers category) {
    double fen = 0; // whole numbers add up exactly, and an exact half decides the rounding
    for (Transfer& transfer : category) {
        const double amount = leadingNumber(transfer.mon);
        // Two amounts of 10.40 are listed as 10 and 10, but add up to 2080 here, which gives a
        // total of 21.
        fen += std::round(amount * 100);
        transfer.mon = plainText(roundHalfEven(amount));
    }
    if (!std::isfinite(fen))
        throw Failure("银行明细表类别" + quoted(trimBlanks(category.front().regi)) +
                      "的金额合计数值太大，无法列印。");
    // Needs at least one transfer to take the month from; byCategory makes no empty category.
    category.push_back(
        {.yearmon = category.back().yearmon, .name = "合计", .mon = plainText(roundHalfEven(fen / 100))});
    return category;
}

} // namespace firm::payroll
