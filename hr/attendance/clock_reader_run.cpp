#include "hr/attendance/clock_reader_run.h"

#include "hr/attendance/clock_line_rules.h"
#include "platform/data/bulk_writer.h"
#include "platform/data/files.h"
#include "platform/text/dates.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace firm::hr {
namespace {

const QString clockFileName = "timer.dat";

QString clockFile(const ClockSource& source) {
    return QDir::toNativeSeparators(QDir(source.folders.folder).filePath(clockFileName));
}

void forEachLine(const QString& path, ClockLineSplitter::LineVisitor visit) {
    ClockLineSplitter splitter(std::move(visit));
    readFileInBlocks(path, [&](std::string_view block) { splitter.feed(block); });
    splitter.finish();
}

// One character for each byte, so that different cards stay different whatever the clock wrote.
Value textOf(std::string_view bytes) {
    return Column().fit(QString::fromLatin1(bytes.data(), qsizetype(bytes.size())));
}

// The punches that a table holds. A clock file repeats its whole history, so they are kept as one number each,
// and only for the days that are asked about.
class KnownPunches {
public:
    KnownPunches(Database& database, QString table) : database_(database), table_(std::move(table)) {}

    // False if the punch was known before.
    bool add(QDate date, const Value& employee, int minute) {
        auto day = days_.find(date);
        if (day == days_.end())
            day = days_.insert(date, storedOn(date));
        const qsizetype before = day->size();
        day->insert(punchNumber(employee, minute));
        return day->size() > before;
    }

private:
    QSet<qint64> storedOn(QDate date) {
        QSet<qint64> punches;
        database_.forEach("select zgid, kqtime from " + bracketed(table_) + " where kqdate=?", {date},
                          [&](const Row& row) { punches.insert(punchNumber(row[0], row[1].whole())); });
        return punches;
    }

    qint64 punchNumber(const Value& employee, int minute) {
        qint64& serial = serials_[employee.key()];
        if (serial == 0)
            serial = serials_.size();
        return serial * 24 * 60 + minute;
    }

    Database& database_;
    QString table_;
    QHash<QDate, QSet<qint64>> days_;
    QHash<QString, qint64> serials_;
};

// Employee numbers by card; of several rows for one card the first counts.
QHash<QString, Value> cardHolders(Database& database) {
    QHash<QString, Value> holders;
    const Select cards = Select("kh").columns({"lskh", "zgid"}).where("lskh is not null and zgid is not null");
    database.forEach(cards, [&](const Row& row) {
        if (!holders.contains(row[0].key()))
            holders.insert(row[0].key(), row[1]);
    });
    return holders;
}

// The copy of today that holds the clock file's bytes, made if there is none.
QString backUp(const ClockSource& source, QDate today) {
    const QString original = clockFile(source);
    for (int number = 1;; ++number) {
        const QString copy =
            source.folders.backup + dateText(today) +
            QString(clockFileName)
                .insert(clockFileName.indexOf(u'.'), number == 1 ? QString() : QString("(%1)").arg(number));
        // Whatever else stands in the way, such as a folder, makes the copy fail with a message that names it.
        if (!QFileInfo(copy).isFile()) {
            copyFile(original, copy);
            return copy;
        }
        if (haveSameContent(original, copy))
            return copy;
    }
}

} // namespace

int countClockLines(const ClockSource& source) {
    int count = 0;
    try {
        forEachLine(clockFile(source), [&](std::string_view) { ++count; });
    } catch (const Failure&) {
        return 0;
    }
    return count;
}

int readClock(Database& database, const ClockSource& source, QDate today, int lineCount,
              const Progress& progress) {
    const QString backup = backUp(source, today);
    int unreadable = 0;
    database.underRunLock([&] {
        unreadable = 0; // should the transaction be tried again
        const QHash<QString, Value> holders = cardHolders(database);
        KnownPunches known(database, source.table);
        BulkWriter writer(database, source.table,
                          {"zgid", "timeh", "timem", "week", "arrid", "kqdate", "kqtime", "rq", "donedate"});
        int taken = 0;
        forEachLine(backup, [&](std::string_view line) {
            const std::optional<ClockPunchLine> punch = ClockPunchLine::parse(line);
            unreadable += punch ? 0 : 1;
            if (!punch || (punch->clock == 0 && !source.takesClockZero))
                return;
            const Value card = textOf(punch->card);
            const Value employee = holders.value(card.key(), card);
            if (known.add(punch->date, employee, punch->minuteOfDay()))
                writer.add({employee, punch->hour, punch->minute, punch->date.dayOfWeek(), punch->clock,
                            punch->date, punch->minuteOfDay(), textOf(punch->monthDay), today});
            progress(std::min(++taken, lineCount), lineCount);
        });
        writer.finish();
    });
    return unreadable;
}

} // namespace firm::hr
