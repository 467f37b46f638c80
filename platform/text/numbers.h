#pragma once

#include <QString>
#include <optional>

namespace firm {

// The decimal number that the text starts with, or 0. Blanks, tabs and line feeds are skipped wherever they
// stand, so "1 000" is 1000 and "1,000" is 1. A number too large for a double comes back as infinity.
double leadingNumber(QStringView text);

// The number, if the whole text is one finite decimal number with at most blanks around it.
std::optional<double> parseNumber(QStringView text);

// As parseNumber, rounded half to even; nothing if the result does not fit an int.
std::optional<int> parseWholeNumber(QStringView text);

// Both round the number's decimal text of 15 significant digits, so 2.35 is an exact half.
double roundHalfEven(double number, int decimals = 0);
double roundHalfAway(double number, int decimals = 0);

// Clears a sum or product of the noise of binary fractions before it is compared or rounded: ten times 1.6 hours
// add up to a hair under 16.
double withoutNoise(double number);

// At most 15 significant digits, no exponent, no trailing zeros: 1234.5, 800, 0.25.
QString plainText(double number);

// Two decimals, a half away from zero, and no digit before the point below 1: 12.00, .50, .00.
QString twoDecimalText(double number);

} // namespace firm
