#include "hr/attendance/clock_line_rules.h"

#include "platform/text/dates.h"

#include <algorithm>
#include <array>

namespace firm::hr {
namespace {

constexpr size_t dateWidth = 10;

// As much of the field as the line holds.
std::string_view field(std::string_view line, size_t column, size_t width) {
    return line.substr(std::min(column - 1, line.size()), width);
}

// The digits that the field starts with, blanks ignored.
std::optional<int> numberIn(std::string_view text) {
    std::optional<int> number;
    for (const char character : text) {
        if (character >= '0' && character <= '9')
            number = 10 * number.value_or(0) + (character - '0');
        else if (character != ' ')
            break;
    }
    return number;
}

// An hour or a minute: two digits, either of which may be a blank. A field of other characters, or one that the
// line ends in, holds no time of day, and its line is no punch.
std::optional<int> timeFieldIn(std::string_view line, size_t column) {
    constexpr size_t width = 2;
    const std::string_view text = field(line, column, width);
    if (text.size() < width ||
        !std::ranges::all_of(text, [](char each) { return each == ' ' || (each >= '0' && each <= '9'); }))
        return std::nullopt;
    return numberIn(text);
}

std::optional<QDate> dateIn(std::string_view text) {
    std::array<QChar, dateWidth> characters;
    std::ranges::transform(text, characters.begin(), QChar::fromLatin1);
    return parseDate(QStringView(characters.data(), qsizetype(text.size())));
}

} // namespace

std::optional<ClockPunchLine> ClockPunchLine::parse(std::string_view line) {
    const std::optional<QDate> date = dateIn(field(line, 22, dateWidth));
    const std::optional<int> hour = timeFieldIn(line, 33);
    const std::optional<int> minute = timeFieldIn(line, 36);
    if (!date || !hour || !minute || *hour > 23 || *minute > 59)
        return std::nullopt;
    return ClockPunchLine{.clock = numberIn(field(line, 3, 1)).value_or(0),
                          .card = field(line, 9, cardWidth),
                          .date = *date,
                          .monthDay = field(line, 27, 5),
                          .hour = *hour,
                          .minute = *minute};
}

void ClockLineSplitter::feed(std::string_view bytes) {
    skipByteOrderMark(bytes);
    for (;;) {
        const auto end = std::ranges::find_if(bytes, [](char byte) { return byte == '\r' || byte == '\n'; });
        const auto length = size_t(end - bytes.begin());
        line_ += bytes.substr(0, std::min(length, ClockPunchLine::width - line_.size()));
        if (end == bytes.end())
            return;
        endLine();
        bytes.remove_prefix(length + 1);
    }
}

// An editor puts one before the first line; it may arrive split between blocks.
void ClockLineSplitter::skipByteOrderMark(std::string_view& bytes) {
    static constexpr std::string_view mark = "\xEF\xBB\xBF";
    while (!pastMark_ && !bytes.empty()) {
        if (bytes.front() != mark[markBytesSeen_]) {
            line_ = mark.substr(0, markBytesSeen_); // not a mark after all
            pastMark_ = true;
            return;
        }
        bytes.remove_prefix(1);
        pastMark_ = ++markBytesSeen_ == mark.size();
    }
}

void ClockLineSplitter::finish() {
    if (line_.size() == ClockPunchLine::width)
        endLine();
}

void ClockLineSplitter::endLine() {
    if (!line_.empty())
        visit_(line_);
    line_.clear();
}

} // namespace firm::hr
