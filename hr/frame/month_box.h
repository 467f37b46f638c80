#pragma once

#include "platform/text/dates.h"
#include "platform/ui/boxes.h"

namespace firm::hr {

enum class Fraction { Rounded, Dropped };

Refusal wrongMonth(Box* box);

// The month meant by the number in the box. Throws a Refusal if it holds no number.
Month monthIn(Box* box, QDate today, Fraction fraction = Fraction::Rounded);
// Also refuses a number outside 1 to 12.
Month validMonthIn(Box* box, QDate today);

} // namespace firm::hr
