// The rows of a long query, read a page at a time: by a list of their own, and by a data control as it moves.

#include "platform/data/data_control.h"
#include "platform/data/schema.h"
#include "tests/support/failures.h"
#include "tests/support/installation.h"
#include "tests/support/test_main.h"

#include <numeric>

using namespace firm;
using namespace firm::test;

namespace {

// Many more rows than one read brings, with ties and nulls in both columns of the order. Each row's pieces is the
// number of the row in the order in which they were written.
struct LongList : Installation {
    static constexpr int rowCount = 1'000;

    LongList() {
        createMissingTables(hr, "create table item (code text, amount double, day date, pieces integer)");
        std::vector<Values> written;
        for (int row = 0; row < rowCount; ++row)
            written.push_back({row % 7 == 0 ? Value() : Value(QString("abc").mid(row % 3, 1)),
                               row % 5 == 0 ? Value() : Value(QDate(2003, 1, 1 + row % 4)), row});
        insertRows(hr, "item", "code day pieces", written);
        expected.resize(rowCount);
        std::iota(expected.begin(), expected.end(), 0);
        // By hand: nulls first, then the text, then the day, then the order of writing.
        const auto key = [](int row) {
            return std::tuple(row % 7 != 0, row % 7 == 0 ? 0 : row % 3, row % 5 != 0, row % 5 == 0 ? 0 : row % 4,
                              row);
        };
        std::ranges::sort(expected, {}, key);
        rows.open(ordered);
        list.open(ordered);
    }

    int pieces() { return rows["pieces"].whole(); }
    int piecesAt(int place) { return (*list.at(place))["pieces"].whole(); }
    // The pieces of the rows that the list has read, in its order.
    std::vector<int> listed() {
        std::vector<int> pieces;
        for (int place = 0; place < list.size(); ++place)
            if (list.at(place))
                pieces.push_back(piecesAt(place));
        return pieces;
    }
    DataControl::Bookmark keyOf(int pieces) {
        return hr.rows(Select("item").columns({rowId}).whereEquals("pieces", pieces)).at(0)[0].id();
    }
    // Deletes the rows at these places of the order, as another station would.
    void removeElsewhere(int first, int last) {
        Values pieces(expected.begin() + first, expected.begin() + last + 1);
        hr.remove(Select("item").where("pieces in (" + placeholders(qsizetype(pieces.size())) + ')', pieces));
    }

    const Select ordered = Select("item").orderBy({"code", "day"});
    std::vector<int> expected;
    Database station{settings, hrCatalog};
    DataControl rows{station};
    RowList list{station};
};

} // namespace

class RowListTest : public QObject {
    Q_OBJECT

private slots:
    void aLongListIsReadAsItIsWalked() {
        LongList f;
        QVERIFY(f.rows.canReadOn()); // not counted until the end is needed
        std::vector<int> walked;
        for (; f.rows.hasRow(); f.rows.moveNext())
            walked.push_back(f.pieces());
        QVERIFY(walked == f.expected);
        QVERIFY(!f.rows.canReadOn());
        f.rows.requery();
        QCOMPARE(f.rows.count(), LongList::rowCount);
        QVERIFY(!f.rows.isRead(LongList::rowCount / 2));

        // Where each move arrives in the order; the last row is reached without counting the rows before it.
        for (const auto& [moves, arrived] : std::vector<std::pair<std::function<void(DataControl&)>, int>>{
                 {[](DataControl& rows) { rows.moveLast(); }, LongList::rowCount - 1},
                 {[](DataControl& rows) { rows.moveTo(LongList::rowCount / 2); }, LongList::rowCount / 2},
                 {[](DataControl& rows) { rows.moveTo(LongList::rowCount / 2 + 7); },
                  LongList::rowCount / 2 + 7}}) {
            f.rows.requery();
            moves(f.rows);
            QCOMPARE(f.pieces(), f.expected[size_t(arrived)]);
            // Up from there and down again, across the edges of what was read.
            int at = arrived;
            for (; at > 0 && at > arrived - 450; --at) {
                f.rows.stepBack();
                QCOMPARE(f.pieces(), f.expected[size_t(at - 1)]);
            }
            for (; at < LongList::rowCount - 1; ++at) {
                f.rows.stepForward();
                QCOMPARE(f.pieces(), f.expected[size_t(at + 1)]);
            }
            f.rows.stepForward();
            QCOMPARE(f.pieces(), f.expected.back());
        }
    }

    // The end is read first and the rows between come in as one walks or looks towards them, from either side.
    void theRowsBetweenTheStartAndTheEndComeInFromEitherSide() {
        LongList f;
        const auto readSoFar = [&] {
            std::vector<int> pieces;
            for (int row = 0; row < f.rows.rowsKnown(); ++row)
                if (f.rows.isRead(row))
                    pieces.push_back(f.rows.valueAt(row, "pieces").whole());
            return pieces;
        };
        f.rows.moveLast();
        QVERIFY(!f.rows.canReadOn());
        QVERIFY(f.rows.rowsKnown() < LongList::rowCount);
        f.rows.moveFirst();
        std::vector<int> walked;
        for (; f.rows.hasRow(); f.rows.moveNext())
            walked.push_back(f.pieces());
        QVERIFY(walked == f.expected);
        QVERIFY(readSoFar() == f.expected);
        QCOMPARE(f.rows.rowsKnown(), LongList::rowCount);

        // Shown from below, as a view scrolled up does, then from above, until they meet. A place kept in step
        // stays on the last row as the rows before it come in.
        f.list.readTheEnd();
        QVERIFY(f.list.endKnown());
        QVERIFY(f.list.size() < LongList::rowCount);
        int last = f.list.size() - 1;
        f.list.keepInStep(last);
        for (int looks = 0, gap = 0; looks < 10 && gap < f.list.size(); ++looks) {
            for (gap = 0; f.list.at(gap);)
                ++gap;
            f.list.read(gap, gap, looks % 3 != 2);
        }
        QVERIFY(f.listed() == f.expected);
        QCOMPARE(f.list.size(), LongList::rowCount);
        QCOMPARE(last, LongList::rowCount - 1);

        // Counting makes room for the rows not read, and a bookmark there is found.
        for (const int row : {150, 420, 810}) {
            f.rows.requery();
            f.rows.moveLast();
            f.rows.stepBack();
            if (row == 420)
                QCOMPARE(f.rows.count(), LongList::rowCount);
            f.rows.moveToBookmark(f.keyOf(f.expected[size_t(row)]));
            QCOMPARE(f.pieces(), f.expected[size_t(row)]);
            f.rows.stepBack();
            QCOMPARE(f.pieces(), f.expected[size_t(row - 1)]);
            f.rows.moveLast();
            QCOMPARE(f.pieces(), f.expected.back());
            QCOMPARE(f.rows.count(), LongList::rowCount);
            QCOMPARE(f.rows.position(), LongList::rowCount - 1);
        }
    }

    void aRowFarDownIsFoundByItsBookmark() {
        LongList f;
        f.rows.moveToBookmark(f.keyOf(f.expected[900]));
        QCOMPARE(f.rows.position(), 900);
        f.rows.stepBack();
        QCOMPARE(f.pieces(), f.expected[899]);
        f.rows.moveTo(901);
        QCOMPARE(f.pieces(), f.expected[901]);

        QVERIFY(!f.rows.isRead(300));
        const DataControl::Bookmark gone = f.keyOf(f.expected[300]);
        f.hr.remove(Select("item").whereEquals(rowId, gone));
        f.rows.moveToBookmark(gone);
        QCOMPARE(f.rows.position(), 0);
        QCOMPARE(f.pieces(), f.expected[0]);

        // What the list should hold, worked out by hand.
        std::vector<int> listed = f.expected;
        listed.erase(listed.begin() + 300);
        f.rows.requery();
        const int last = listed[600];
        f.rows.listLast(f.keyOf(last));
        listed.erase(listed.begin() + 600);
        listed.push_back(last);
        QCOMPARE(f.rows.position(), LongList::rowCount - 2);
        QCOMPARE(f.pieces(), last);
        f.rows.moveTo(600);
        QCOMPARE(f.pieces(), listed[600]);
        f.rows.stepBack();
        QCOMPARE(f.pieces(), listed[599]);

        // Written by other means since the list was counted: it comes at the end.
        f.rows.adopt(f.hr.insert("item", {{"code", "a"}, {"pieces", -1}}));
        QCOMPARE(f.rows.position(), LongList::rowCount - 1);
        QCOMPARE(f.pieces(), -1);
        f.rows.stepBack();
        QCOMPARE(f.pieces(), last);
        f.rows.adopt(f.keyOf(listed[800]));
        QCOMPARE(f.rows.position(), 800);
    }

    void thePendingRowIsWrittenWhileTheListIsRead() {
        LongList f;
        f.rows.moveTo(450);
        f.rows.edit("amount", "4.5");
        f.rows.moveLast();
        f.rows.edit("amount", "9.5");
        f.rows.addNew();
        QCOMPARE(f.rows.position(), LongList::rowCount);
        f.rows.edit("pieces", "-2");
        f.rows.moveTo(300);
        QCOMPARE(f.pieces(), f.expected[300]);
        f.rows.remove();
        QCOMPARE(f.pieces(), f.expected[301]);
        f.rows.moveTo(650);
        QCOMPARE(f.pieces(), f.expected[651]);
        f.rows.addNew();
        f.rows.cancelUpdate();
        QCOMPARE(f.pieces(), f.expected[651]);
        QCOMPARE(f.rows.count(), LongList::rowCount);

        QCOMPARE(
            tableText(f.hr, Select("item").columns({"pieces", "amount"}).where("amount is not null")),
            QStringList({QString::number(f.expected[450]) + "|4.5", QString::number(f.expected.back()) + "|9.5"}));
        QCOMPARE(f.hr.count(Select("item").whereEquals("pieces", -2)), 1);
        QCOMPARE(f.hr.count(Select("item").whereEquals("pieces", f.expected[300])), 0);
        f.rows.requery();
        QCOMPARE(f.rows.count(), LongList::rowCount);
        // Without a code or a day it comes after the 29 such rows that were written before it.
        f.rows.moveToBookmark(f.keyOf(-2));
        QCOMPARE(f.rows.position(), 29);
        f.rows.stepBack();
        QCOMPARE(f.pieces(), 980);
    }

    void aRowBegunInALongListComesAfterEveryRow() {
        LongList f;
        f.rows.addNew();
        f.rows.edit("pieces", "-3");
        QCOMPARE(f.rows.position(), f.rows.rowsKnown() - 1);
        f.rows.stepBack();
        QCOMPARE(f.pieces(), f.expected.back());
        QCOMPARE(f.hr.count(Select("item").whereEquals("pieces", -3)), 1);
        f.rows.stepBack();
        QCOMPARE(f.pieces(), f.expected[LongList::rowCount - 2]);
        f.rows.moveLast();
        QCOMPARE(f.pieces(), -3);
        QCOMPARE(f.rows.count(), LongList::rowCount + 1);
    }

    // Rows deleted elsewhere shorten a counted list as it is read, and a place kept beyond them lands on its end.
    // A count below the rows already read is refused, and leaves the list as it was.
    void rowsDeletedElsewhereShortenTheList() {
        LongList f;
        QCOMPARE(f.list.count(), LongList::rowCount);
        int within = 250;
        int beyond = 800;
        f.list.keepInStep(within);
        f.list.keepInStep(beyond);
        f.removeElsewhere(300, LongList::rowCount - 1);
        f.list.read(200, 200, false);
        QCOMPARE(f.list.size(), 300);
        QCOMPARE(std::pair(within, beyond), std::pair(250, 300));
        QCOMPARE(f.piecesAt(250), f.expected[250]);
        QCOMPARE(f.piecesAt(299), f.expected[299]);

        f.list.open(f.ordered);
        QCOMPARE(f.list.size(), 200);
        f.removeElsewhere(50, 299);
        QCOMPARE(failureOf([&] { f.list.count(); }),
                 "列表中的资料已被其他工作站增删，本次操作没有执行。请重新读取资料后再试。");
        QCOMPARE(f.list.size(), 200);
        QVERIFY(!f.list.endKnown());
        QCOMPARE(f.piecesAt(199), f.expected[199]);
    }
};

PELNOR_TEST_MAIN(RowListTest)
#include "row_list_test.moc"
