#include "platform/data/bulk_writer.h"
#include "platform/data/data_control.h"
#include "platform/data/files.h"
#include "platform/data/schema.h"
#include "tests/support/failures.h"
#include "tests/support/installation.h"
#include "tests/support/test_main.h"

#include <unistd.h>

using namespace firm;
using namespace firm::test;

namespace {

const QString schema = "create table item (code text, amount double, day date, pieces integer);\n"
                       "create unique index item_day on item (day, code); -- a comment; with a semicolon\n"
                       "insert into item (code, amount) values ('a', 1), ('b', 2), ('c', 3);";

struct Items : Installation {
    Items() {
        createMissingTables(hr, schema);
        rows.open(Select("item"));
    }
    QString stored() { return tableText(hr, "item", "code amount").join(u' '); }

    Database station{settings, hrCatalog};
    DataControl rows{station};
};

} // namespace

class DataTest : public QObject {
    Q_OBJECT

private slots:
    void bothEnginesCompareAndOrderAlike() {
        Items f;
        insertRows(f.hr, "item", "code amount", {{"a  ", 4}, {{}, 5}, {"B", 6}, {"", 7}, {" z", 8}, {"工", 9}});
        f.hr.execute("update item set amount=amount where code=?", {"a"}); // moves rows about in PostgreSQL's heap
        const Select items = Select("item").columns({"code", "amount"});
        QCOMPARE(tableText(f.hr, items.whereEquals("code", "a ")), QStringList({"a|1", "a  |4"}));
        QCOMPARE(tableText(f.hr, items.whereEquals("code", QString())), QStringList({"|7"}));
        // As a key, a value without one is that of the rows without one; in a date column too.
        for (const Value& none : {Value(), Value(""), Value("  ")})
            QCOMPARE(tableText(f.hr, items.whereKey({"code"}, none)), QStringList({"∅|5", "|7"}));
        QCOMPARE(tableText(f.hr, items.whereKey({"code"}, "a")), QStringList({"a|1", "a  |4"}));
        QCOMPARE(f.hr.count(Select("item").whereKey({"day", ColumnType::Date}, {})), f.hr.count(Select("item")));
        QCOMPARE(tableText(f.hr, items.orderBy({"code"})).join(u','), "∅|5,|7, z|8,B|6,a|1,a  |4,b|2,c|3,工|9");
        // Left to the engine, the order may change but not the rows; a limit still takes the first ones.
        QStringList anyOrder = tableText(f.hr, items.inAnyOrder());
        anyOrder.sort();
        QStringList byRow = tableText(f.hr, items);
        byRow.sort();
        QCOMPARE(anyOrder, byRow);
        QCOMPARE(tableText(f.hr, items.orderBy({"code"}).inAnyOrder().limit(2)).join(u','), "∅|5,|7");
    }

    // Rows alike in the columns are one group, those with nulls in the same places too, and text is alike as the
    // engines compare it.
    void ofEachGroupOnlyTheRowWrittenLastIsKept() {
        Items f;
        f.hr.remove(Select("item"));
        f.hr.execute("drop index item_day");
        createMissingTables(f.hr, "create index item_code on item (code, day)");
        const QDate day(2003, 1, 1);
        insertRows(f.hr, "item", "code day pieces",
                   {{"a", day, 1},
                    {{}, {}, 2},
                    {"a", day, 3},
                    {"a  ", day, 4},
                    {{}, {}, 5},
                    {{}, day, 6},
                    {"b", {}, 7},
                    {"a", day.addDays(1), 8},
                    {"b", {}, 9}});
        const Select last =
            Select("item").columns({"pieces"}).where(f.hr.engine().lastOfEachGroup("item", {"code", "day"}));
        QCOMPARE(tableText(f.hr, last).join(u' '), "4 5 6 8 9");
    }

    void valuesComeBackAsTheyWent() {
        Items f;
        f.hr.remove(Select("item"));
        const Values awkward{"o'\"\\ {,} NULL ? [x] $1 :a;-- ", 0.1 + 0.2, QDate(2003, 5, 7), -5};
        const Values other{"NULL", 1e300, {}, {}};
        insertRows(f.hr, "item", "code amount day pieces", {awkward, other});
        f.hr.insert(
            "item",
            {{"code", QString("nul") + QChar::Null}, {"amount", " 1.5"}, {"day", "2003/5/8"}, {"pieces", ""}});
        const Rows rows = f.hr.rows(Select("item"));
        QVERIFY(rows.at(0).values() == awkward);
        QVERIFY(rows.at(1).values() == other);
        QVERIFY(rows.at(2).values() == Values({"nul\uFFFD", 1.5, QDate(2003, 5, 8), {}}));
        QCOMPARE(f.hr.count(Select("item").where("[code]=? and amount=? and day=?",
                                                 {awkward[0], awkward[1], awkward[2]})),
                 1);
        for (const Record& unfit :
             {Record{{"amount", qInf()}}, {{"amount", "x"}}, {{"pieces", 1.5}}, {{"day", "5-7"}}})
            QVERIFY_THROWS_EXCEPTION(UnfitValue, f.hr.insert("item", unfit));
    }

    void bulkWritesSkipDuplicatesAndUpdateByKey() {
        Items f;
        const int count = 10'051; // more than one statement takes on either engine
        f.hr.underRunLock([&] {
            BulkWriter writer(f.hr, "item", {"code", "day", "pieces"}, BulkWriter::Mode::InsertNew);
            for (int index = 0; index < count; ++index)
                writer.add({index % 10'000, QDate(2003, 1, 1), index});
            writer.finish();
            BulkWriter updater(f.hr, "item", {"amount", "code"}, BulkWriter::Mode::Update);
            updater.add({3, {}, "C"});
            updater.add({1, 2.5, "A "});
            updater.finish();
        });
        QCOMPARE(f.hr.count(Select("item").where("pieces>=0")), 10'000);
        QCOMPARE(f.hr.count(Select("item").where("pieces>=10000")), 0);
        QCOMPARE(tableText(f.hr, "item", "code amount").mid(0, 4).join(u','), "A |2.5,b|2,C|∅,0|∅");

        f.rows.open(Select("item"));
        QCOMPARE(f.rows.count(), 10'003);
        QVERIFY(!f.rows.isRead(5000));
        f.rows.moveLast();
        QCOMPARE(f.rows["pieces"].whole(), 9999);
    }

    void leavingARowWritesItUnlessEmptyOrDeclined() {
        Items f;
        f.rows.edit("amount", "10");
        f.rows.moveNext();
        f.rows.edit("amount", "20");
        f.rows.declineSave();
        f.rows.addNew();
        f.rows.edit("amount", " ");
        f.rows.moveFirst();
        f.rows.addNew();
        f.rows.edit("code", "d");
        f.rows.requery();
        QCOMPARE(f.stored(), "a|10 b|2 c|3 d|∅");
    }

    void movesAndBookmarks() {
        Items f;
        QStringList seen;
        f.rows.moved.add([&] { seen << (f.rows.hasRow() ? f.rows["code"].text() : "-"); });
        f.rows.moveLast();
        const DataControl::Bookmark last = f.rows.bookmark();
        f.rows.moveNext();
        f.rows.moveNext();
        f.rows.remove();
        QVERIFY(!f.rows.save({{"code", "x"}}));
        f.rows.stepBack();
        f.rows.remove();
        f.rows.append({{"code", "d"}});
        f.rows.moveToBookmark(last);
        f.rows.addNew();
        f.rows.cancelUpdate();
        QCOMPARE(seen.join(u','), "c,-,c,-,d,a,,a");
        QCOMPARE(f.stored(), "a|1 b|2 d|∅");
    }

    void twoStationsNeverOverwriteEachOther() {
        Items f;
        f.hr.execute("update item set amount=9 where code='a'");
        f.hr.execute("delete from item where code='b'");
        QVERIFY(failureOf([&] { f.rows.save({{"amount", 5}}); }).contains("其他工作站"));
        QVERIFY(f.rows.save({{"code", "A"}, {"amount", 1}})); // the amount is as read, so it is not touched
        f.rows.moveNext();
        QVERIFY(failureOf([&] { f.rows.save({{"amount", 2}}); }).contains("其他工作站"));
        QVERIFY(failureOf([&] { f.rows.remove(); }).contains("其他工作站"));
        QCOMPARE(f.stored(), "A|9 c|3");
    }

    void aCellThatWasNullIsCheckedToo() {
        Items f;
        f.hr.execute("update item set pieces=9 where code='a'");
        QVERIFY(failureOf([&] { f.rows.save({{"pieces", 5}}); }).contains("其他工作站"));
        f.rows.moveNext();
        f.rows.save({{"pieces", 6}});
        QCOMPARE(tableText(f.hr, "item", "pieces").join(u' '), "9 6 ∅");
    }

    void aRefusedWriteChangesNothing() {
        Items f;
        f.rows.edit("amount", "7");
        refuseWrites(f.hr, "item");
        QVERIFY(failureOf([&] { f.rows.moveNext(); }).contains("refused"));
        QCOMPARE(f.rows["amount"].text(), "7");
        allowWrites(f.hr, "item");
        f.rows.moveNext();
        const Record twice{{"code", "x"}, {"day", "2003-1-1"}};
        QVERIFY_THROWS_EXCEPTION(Failure, f.rows.saveAll({twice, twice}));
        QCOMPARE(f.rows.count(), 3);
        QCOMPARE(f.stored(), "a|7 b|2 c|3");

        Database reader(f.settings, hrCatalog, Access::ReadOnly);
        QVERIFY_THROWS_EXCEPTION(Failure, reader.remove(Select("item")));
        QCOMPARE(reader.count(Select("item")), 3);
    }

    void settingUpAgainTouchesNoTableButAddsItsNewIndexes() {
        Items f;
        f.rows.remove();
        const auto indexes = [&] {
            return f.hr.count(onPostgres() ? Select("pg_indexes").where("tablename='item'")
                                           : Select("sqlite_master").where("type='index' and tbl_name='item'"));
        };
        const int before = indexes();
        const QString later = schema + "create index item_amount on item (amount);\n"
                                       "create table other (x text); insert into other (x) values ('1');";
        createMissingTables(f.hr, later);
        createMissingTables(f.hr, later);
        QCOMPARE(f.stored(), "b|2 c|3");
        QCOMPARE(tableText(f.hr, "other"), QStringList{"1"});
        QCOMPARE(indexes(), before + 1);
    }

    void anUnreachableCatalogIsNamedAndNotCreated() {
        Items f;
        Settings wrong = f.settings;
        wrong.password = "hunter2";
        QVERIFY(failureOf([&] { Database(wrong, "absent").count(Select("item")); }).contains("absent"));
        QVERIFY(!QFile::exists(wrong.databaseFolder + "/absent.db"));
        if (!onPostgres()) {
            QCOMPARE(QFile::permissions(wrong.databaseFolder + "/pelnor.db-wal") & 0x77, 0);
            return;
        }
        postgres().stop();
        const QString message = failureOf([&] { Database(wrong, hrCatalog).count(Select("item")); });
        QVERIFY(message.contains(wrong.server) && !message.contains("hunter2"));
        QVERIFY_THROWS_EXCEPTION(Failure, f.rows.requery());
        postgres().start();
        f.rows.save({{"amount", 8}});
        QCOMPARE(f.stored(), "a|8 b|2 c|3"); // this connection never noticed that the server was away
    }

    // The clerk's message says what is wrong in Chinese, and SQLite's own words follow it.
    void aDamagedOrReadOnlyCatalogSaysWhatToDo() {
        if (onPostgres())
            QSKIP("the server keeps the files");
        Items f;
        const QString folder = f.settings.databaseFolder;
        const QString catalog = folder + "/" + payrollCatalog + ".db";
        {
            const ReadOnlyDisk disk(folder);
            if (!disk.mounted)
                QSKIP("this test may not mount a disk");
            const QString message =
                failureOf([&] { Database(f.settings, hrCatalog).execute("delete from item"); });
            QCOMPARE(message.section(u'\n', 0, 0),
                     "数据库操作失败：数据库文件 " + folder + "/" + hrCatalog + ".db 不能写入。文件夹 " + folder +
                         " 所在的磁盘是只读的。请管理员换一个文件夹，或让这个磁盘可以写入。");
            QVERIFY2(message.section(u'\n', 1).contains("readonly database"), qPrintable(message));
        }
        // Emptied, SQLite takes it for a catalog without tables, and dbadmin init would make it a new one.
        writeFile(catalog, "");
        const QString emptied =
            "数据库操作失败：数据库文件 " + catalog +
            " 中没有任何数据表：它被清空了，或换成了另一个文件。请关闭所有客户端，用备份的文件替换它"
            "，然后再试。";
        QCOMPARE(failureOf([&] { Database(f.settings, payrollCatalog).count(Select("vupayroll")); }),
                 emptied + "\nno such table: vupayroll");
        QCOMPARE(failureOf([&] { Database(f.settings, payrollCatalog).columnsOf("vupayroll"); }), emptied);
        writeFile(catalog, QByteArray("SQLite format 3").leftJustified(4096, 'x'));
        QCOMPARE(
            failureOf([&] { Database(f.settings, payrollCatalog).hasTable("vupayroll"); }),
            "数据库操作失败：数据库文件 " + catalog +
                " 已损坏，无法使用。请关闭所有客户端，用备份的文件替换它，然后再试。\nfile is not a database");
    }

    // SQLite goes on writing into the log that it has open, where no client that opens the catalog afterwards
    // looks.
    void aCatalogWhoseLogWasDeletedStoresNothing() {
        if (onPostgres())
            QSKIP("the server keeps the files");
        Items f;
        f.station.insert("item", {{"code", "d"}, {"amount", 4}});
        const QString log = f.station.engine().fileOf(hrCatalog) + "-wal";
        const QString elsewhere = log + ".elsewhere";
        QVERIFY(link(QFile::encodeName(log), QFile::encodeName(elsewhere)) == 0 && QFile::remove(log));
        QCOMPARE(
            failureOf([&] {
                f.station.insert("item", {{"code", "e"}, {"amount", 5}});
            }),
            "数据库操作失败：数据库文件 " + log +
                " 已不在原处：它被删除、移走或换成了另一个文件，这次的操作没有保存。请关闭所有客户端，把它放回原处"
                "，或用备份的文件替换它，然后再试。");
        QVERIFY(QFile::rename(elsewhere, log));
        QCOMPARE(f.stored(), "a|1 b|2 c|3 d|4");
        f.station.insert("item", {{"code", "e"}, {"amount", 5}});
        QCOMPARE(f.stored(), "a|1 b|2 c|3 d|4 e|5");
    }

    void aRefusedServerIsNotRepeated() {
        for (const char* server :
             {"sa:hunter2@localhost", "postgresql://sa:hunter2@localhost/pelnor", "localhost:hunter2",
              "localhost:1/pelnor?password=hunter2", "localhost password=hunter2", "localhost:70000"}) {
            const QString message = failureOf([&] { Database({.server = server}, hrCatalog).hasTable("tus"); });
            QVERIFY2(message.contains("database/server") && !message.contains("hunter2"), qPrintable(message));
        }
    }

    void settingsAreReadOrRefused() {
        const Installation f;
        QCOMPARE(QFile::permissions(Settings::path()) & 0x77, 0);
        QVERIFY(Settings::load().attendanceClock.backup.endsWith("/kqred/ "));
        // QSettings does not read a file again that has the size and the time of the last one.
        auto write = [size = 100](const QByteArray& text) mutable {
            writeFile(Settings::path(), text.leftJustified(++size, '\n'));
        };
        for (const QByteArray start : {"", "\xEF\xBB\xBF", "\xEF\xBB\xBF; [remark]\r\n"}) {
            write(start + "[database]\r\nfolder=/srv/人事\r\n#login=old\r\n");
            QCOMPARE(Settings::load().databaseFolder, "/srv/人事");
            QCOMPARE(Settings::load().login, "sa");
        }
        write("[database]\nfolder=/srv/人事,二部\n"); // a list, to QSettings
        QCOMPARE(Settings::load().databaseFolder, "/srv/人事,二部");
        for (const QString password : {"@a\\b\"c", "@String(a)", " a@, b;#=\\"}) {
            // As the README says.
            QString written = QString(password).replace("\\", "\\\\").replace("\"", "\\\"");
            written = (password.startsWith(u'@') ? "\"@" : "\"") + written + "\"";
            write("[database]\npassword=" + written.toUtf8());
            QCOMPARE(Settings::load().password, password);
        }
        for (const auto& [text, named] : std::map<QByteArray, QString>{
                 {"[database\nno equals sign\n", "格式有误"},
                 {"[Database]\nserver=hunter2\n", "[Database]"},
                 {"[database]\nlogin=a\n[report]\n", "[report]"},
                 {"[database]\nsever=hunter2\n", "database/sever"},
                 {"[database]\npassword: hunter2=\n", "database/password"},
                 {"[database]\npassword\thunter2=\n", "database/password"},
                 {"[database]\npassword\u3000hunter2=\n", "database/password"},
                 {"[database]\npassword\uFF1Ahunter2=\n", "database/password"},
                 {"server=hunter2\n[database]\nlogin=a\n", "server"},
                 {"[database]\nfolder=\n", "database/folder"},
                 {"[reports]\nhrFolder=\" \"\n", "reports/hrFolder"},
                 {"[clocks]\ncanteen2Folder=\"\"\n", "clocks/canteen2Folder"},
                 {"[clocks]\nattendanceBackup=\n", "clocks/attendanceBackup"},
                 {"[database]\nfolder=rel/db\n", "database/folder 不是完整的路径"},
                 {"[database]\nfolder=\" /srv/人事\"\n", "database/folder 不是完整的路径"},
                 {"[reports]\npayrollFolder=~/vu\n", "reports/payrollFolder 不是完整的路径"},
                 {"[reports]\npdfFolder=\" \"\n", "reports/pdfFolder 是空的"},
                 {"[clocks]\ncanteen3Folder=ft3\n", "clocks/canteen3Folder 不是完整的路径"},
                 {"[clocks]\ncanteen1Backup=kqbak/ft1/\n", "clocks/canteen1Backup 不是完整的路径"},
                 {"[database]\nlogin=a\n[clocks]\n [database]\npassword=hunter2\n", "[database] 出现了两次"},
                 // QSettings would let the later one win, or take the value for another kind than text.
                 {"[database]\npassword=hunter2\nlogin=a\n password = \n", "database/password 出现了两次"},
                 {"[clocks]\nattendanceFolder=/a\n[database]\n[clocks]\n", "[clocks] 出现了两次"},
                 {"[database]\nserver=@ByteArray(hunter2)\n", "database/server 的值"},
                 {"[database]\npassword=@Variant(\\0\\0\\0\\x7fhunter2)\n", "database/password 的值"},
                 {"[database]\nlogin=@Rect(1 2 3 4)\n", "database/login 的值"},
                 {"[database]\npassword=\"@String(hunter2)\"\n", "database/password 的值"},
                 {"[database]\nfolder=/srv/\xb9\xa4\npassword=hunter2\n", "UTF-8"}}) {
            write(text);
            const QString message = failureOf(Settings::load);
            QVERIFY2(message.contains(named) && !message.contains("hunter2"), qPrintable(message + text));
        }
        write("[database]\nfolder=rel/db\n");
        QCOMPARE(failureOf(Settings::load),
                 "设置文件 " + Settings::path() +
                     " 中 database/folder 不是完整的路径：rel/db\n"
                     "请从根目录写起，如 /srv/pelnor，或删去这一行以使用默认的文件夹。");

        // As PostgreSQL ignores a password file that others may read.
        write("[database]\npassword=hunter2\n");
        for (const QFile::Permissions others : {QFile::ReadGroup, QFile::ReadOther, QFile::WriteOther}) {
            QVERIFY(QFile::setPermissions(Settings::path(), QFile::ReadOwner | QFile::WriteOwner | others));
            QCOMPARE(failureOf(Settings::load),
                     "设置文件 " + Settings::path() +
                         " 中有密码，它却不只是所有者能读写。\n请让它只有所有者能读写：chmod 600 " +
                         Settings::path());
        }
        write("[database]\nlogin=wang\n");
        QCOMPARE(Settings::load().login, "wang"); // without a password, as others may see it
        QVERIFY(QFile::setPermissions(Settings::path(), QFile::ReadOwner | QFile::WriteOwner));
        write("[database]\npassword=hunter2\n");
        QCOMPARE(Settings::load().password, "hunter2");

        QFile::remove(Settings::path());
        QVERIFY(failureOf(Settings::load).contains(Settings::path()));
        createFolder(Settings::path()); // not taken for a missing file, which dbadmin init would write
        QCOMPARE(failureOf(Settings::load),
                 "设置文件 " + Settings::path() + " 不是文件。\n请把它移走或改名，再运行 dbadmin init。");
        QVERIFY(QDir().rmdir(Settings::path()));
    }
};

PELNOR_TEST_MAIN(DataTest)
#include "data_test.moc"
