/*
 * Reads doubles from text, rounds them and writes them back as decimal text. Reading goes through
 * numberLength, which marks off the accepted characters, and then valueOf, which relies on that
 * check. Rounding and printing start from decimalOf, the number's 15 significant digits, so they
 * go by the decimal digits and not by the binary fraction behind them.
 */
#include "platform/text/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace firm {
namespace {

constexpr int significantDigits = 15;

// How many characters at the start of the text form a decimal number; 0 if none do.
size_t numberLength(std::string_view text) {
    size_t at = 0;
    const auto skipOneOf = [&](std::string_view characters) {
        const bool found = at < text.size() && characters.find(text[at]) != std::string_view::npos;
        at += found ? 1 : 0;
        return found;
    };
    const auto skipDigits = [&] {
        const size_t start = at;
        at = std::min(text.find_first_not_of("0123456789", at), text.size());
        return at - start;
    };
    skipOneOf("+-");
    size_t digits = skipDigits();
    if (skipOneOf("."))
        digits += skipDigits();
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
    if (digits == 0)
        return 0;
    // An e without digits behind it is not part of the number: "12e+" gives 2.
    const size_t mantissaEnd = at;
    if (!skipOneOf("eE"))
        return mantissaEnd;
    skipOneOf("+-");
    return skipDigits() > 0 ? at : mantissaEnd;
}

// Expects exactly what numberLength accepted, or an empty text, on which from_chars fails and
// leaves value at 0.
double valueOf(std::string_view number) {
    if (number.starts_with('+'))
        number.remove_prefix(1);
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range)
        return value + 0.0; // turns a negative zero into 0
    // from_chars reports too large and too small alike, so the text must tell which it was: 1e-400
    // becomes 0, 1e400 infinity. Without an exponent, a first non-zero digit behind the point
    // means tiny; without a point, find gives npos, which no position exceeds.
    const size_t exponent = number.find_first_of("eE");
    const bool tiny = exponent == std::string_view::npos ? number.find_first_of("123456789") > number.find('.')
                                                         : number[exponent + 1] == '-';
    return tiny ? 0 : std::copysign(HUGE_VAL, number.starts_with('-') ? -1 : 1);
}

// A finite number's magnitude as 0.digits × 10^point.
struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal decimalOf(double number) {
    std::array<char, 32> buffer{};
    char* const end = std::to_chars(buffer.begin(), buffer.end(), std::abs(number), std::chars_format::scientific,
                                    significantDigits - 1)
                          .ptr;
    const std::string text(buffer.data(), end); // d.dddddddddddddde±xx
    // 2.35 prints as 2.35000000000000e+00, which gives the digits 235000000000000 and the point 0
    // + 1 = 1. The exponent's sign stands at index 17.
    return {text.substr(0, 1) + text.substr(2, significantDigits - 1),
            std::stoi(text.substr(significantDigits + 2)) + 1};
}

enum class Half { ToEven, Away };

double rounded(double number, int decimals, Half half) {
    if (!std::isfinite(number))
        return number;
    const auto [digits, point] = decimalOf(number);
    // How many of the 15 digits survive. 2.35 to one decimal keeps 1 + 1 = 2 of them, 23, and the
    // 5 with only zeros after it is an exact half; 23 is odd and becomes 24, thus 2.4. For 2.45,
    // ToEven gives 2.4 and Away 2.5.
    const int keptDigits = point + decimals;
    if (keptDigits >= significantDigits)
        return number;
    if (keptDigits < 0)
        return 0;
    const auto cut = size_t(keptDigits);
    long long kept = cut == 0 ? 0 : std::stoll(digits.substr(0, cut));
    const bool exactHalf = digits[cut] == '5' && digits.find_first_not_of('0', cut + 1) == std::string::npos;
    if (exactHalf ? half == Half::Away || kept % 2 == 1 : digits[cut] >= '5')
        ++kept;
    return std::copysign(double(kept) / std::pow(10.0, decimals), number) + 0.0;
}

} // namespace

double leadingNumber(QStringView text) {
    std::string packed = text.toLatin1().toStdString();
    std::erase_if(packed,
                  [](char character) { return character == ' ' || character == '\t' || character == '\n'; });
    return valueOf(std::string_view(packed).substr(0, numberLength(packed)));
}

std::optional<double> parseNumber(QStringView text) {
    const std::string number = text.trimmed().toLatin1().toStdString();
    if (number.empty() || numberLength(number) != number.size())
        return std::nullopt;
    const double value = valueOf(number);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> parseWholeNumber(QStringView text) {
    const std::optional<double> number = parseNumber(text);
    // Checked before the cast, because converting a double outside the range of int is undefined.
    if (!number || std::abs(*number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(roundHalfEven(*number));
}

double roundHalfEven(double number, int decimals) {
    return rounded(number, decimals, Half::ToEven);
}

double roundHalfAway(double number, int decimals) {
    return rounded(number, decimals, Half::Away);
}

double withoutNoise(double number) {
    return roundHalfEven(number, 8);
}

QString plainText(double number) {
    if (!std::isfinite(number))
        return QString::number(number);
    if (std::abs(number) < 1e15 && number == std::trunc(number))
        return QString::number(qint64(number));
    auto [digits, point] = decimalOf(number);
    digits.erase(digits.find_last_not_of('0') + 1);
    // With its trailing zeros gone, 0.025 is 25 with point -1 and becomes 0.025; 1234.5 is 12345
    // with point 4. From 1e15 up, zeros fill the places behind the kept digits.
    if (point <= 0)
        digits = "0." + std::string(size_t(-point), '0') + digits;
    else if (size_t(point) < digits.size())
        digits.insert(size_t(point), 1, '.');
    else
        digits.resize(size_t(point), '0');
    return QString::fromStdString(number < 0 ? '-' + digits : digits);
}

QString twoDecimalText(double number) {
    // The sign is taken after rounding, so -0.001 becomes .00 without a minus.
    const double amount = roundHalfAway(number, 2);
    const QString plain = plainText(std::abs(amount));
    const QString whole = plain.section(u'.', 0, 0);
    const QString cents = plain.section(u'.', 1).leftJustified(2, u'0');
    return (amount < 0 ? "-" : "") + (whole == u"0" ? QString() : whole) + u'.' + cents;
}

} // namespace firm
