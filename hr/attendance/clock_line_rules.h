#pragma once

#include <QDate>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace firm::hr {

// One card swipe as the clock program writes it into timer.dat. Columns count bytes, from 1:
//
//     001     0000012345   2003-05-07 08:03
//       3     9            22   27    33 36
//
// The texts point into the line.
struct ClockPunchLine {
    static constexpr size_t width = 37; // nothing is read beyond it
    static constexpr size_t cardWidth = 10;

    int clock = 0;         // 0 also where the column holds no digit
    std::string_view card; // not trimmed
    QDate date;
    std::string_view monthDay;
    int hour = 0;
    int minute = 0;

    // Nothing unless the line holds a date and a time of day, its hour and minute fields whole and of digits and
    // blanks alone: 8:45 in columns 33 to 36 is no 08:05. Any bytes are safe.
    static std::optional<ClockPunchLine> parse(std::string_view line);

    int minuteOfDay() const { return 60 * hour + minute; }
};

// Cuts a clock file into its non-empty lines, however its bytes arrive. A carriage return or a line feed ends a
// line, and a byte-order mark before the first one is no part of it. Only the columns that are read are kept, so a
// file without line ends costs no memory.
class ClockLineSplitter {
public:
    using LineVisitor = std::function<void(std::string_view line)>;

    explicit ClockLineSplitter(LineVisitor visit) : visit_(std::move(visit)) {}

    void feed(std::string_view bytes);
    // Call it after the last bytes. A last line without its end counts only if it holds every column that is read:
    // the clock may still be writing it, and 17:3 is not 17:03.
    void finish();

private:
    void skipByteOrderMark(std::string_view& bytes);
    void endLine();

    LineVisitor visit_;
    std::string line_;
    size_t markBytesSeen_ = 0;
    bool pastMark_ = false;
};

} // namespace firm::hr
