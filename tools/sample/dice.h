#pragma once

#include <QDate>
#include <QString>
#include <iterator>

namespace firm::sample {

// Chance that comes out the same on every machine, which the standard library's distributions do not.
// The generator is SplitMix64.
class Dice {
public:
    explicit Dice(quint64 seed) : state_(seed) {}

    // Dice of their own for one employee, day or table, so that what is rolled for one never shifts another.
    Dice of(qint64 subject) const { return Dice(Dice(state_ + quint64(subject)).next()); }
    Dice of(QDate day) const { return of(day.toJulianDay()); }

    // Both ends included.
    int between(int low, int high) { return low + int(next() % quint64(high - low + 1)); }
    bool percent(double chance) { return between(0, 9999) < chance * 100; }
    // A multiple of ten, or, the rest of the time, 0.
    int amount(double chance, int low, int high) {
        return percent(chance) ? between(low / 10, high / 10) * 10 : 0;
    }

    auto oneOf(const auto& choices) { return choices[between(0, int(std::size(choices)) - 1)]; }

    // Of choices whose members `share` add up to 100.
    const auto& byShare(const auto& choices) {
        int rest = between(0, 99);
        auto choice = std::begin(choices);
        while ((rest -= choice->share) >= 0)
            ++choice;
        return *choice;
    }

    QString digits(int count) {
        QString text;
        while (text.size() < count)
            text += QChar(u'0' + between(0, 9));
        return text;
    }

private:
    quint64 next() {
        quint64 bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    quint64 state_;
};

} // namespace firm::sample
