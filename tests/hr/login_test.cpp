/*
 * Checks who gets past the login window fmlog, what the dbadmin tool stores or refuses, and how
 * the main window MDIFm opens and closes its windows. Most tests prepare the tus table through
 * dbadmin or by inserting rows, start a Program on a Client, and then type into fmlog. Enter moves
 * from the name to the password and on to Command1, and one more Enter presses that button, so the
 * number of line breaks in a typed string decides whether a login is attempted. The last tests run
 * dbadmin init against settings and catalogs that are already there, absent or mixed up.
 */
#include "hr/program.h"
#include "platform/data/files.h"
#include "platform/data/password.h"
#include "tests/support/hr_fixture.h"
#include "tests/support/programs.h"

#include <QMdiSubWindow>

using namespace firm;
using namespace firm::hr;
using namespace firm::test;
using namespace std::literals;

class LoginTest : public QObject {
    Q_OBJECT

private slots:
    void aUserOfDbadminLogsIn() {
        HrFixture f;
        // The second call for the same name replaces the password instead of adding a user: only
        // one row is found below, and "old" is among the logins refused. The quote in name and
        // password must survive the way into the table and back.
        QCOMPARE(dbadmin({"user", "o'王"}, "old\n").exitCode, 0);
        QCOMPARE(dbadmin({"user", "o'王"}, "pa ss'\n").exitCode, 0);
        // The passwords are string views because one holds a NUL character; as a plain C string it
        // would end at "ab". For the same reason the byte array below is built with an explicit
        // size.
        for (const auto& [name, password, refusal] :
             {std::tuple("o'王", "\n"sv, "密码不能为空"), std::tuple("o'王", " \t \n"sv, "密码不能为空"),
              std::tuple("", "x\n"sv, "用户名不能为空"), std::tuple("  ", "x\n"sv, "用户名不能为空"),
              // Nobody could type them at the login: bytes that are no UTF-8 would be stored as U+FFFD.
              std::tuple("o'王", "a\xff\n"sv, "密码不是 UTF-8"),
              std::tuple("o'王", "ab\0cd\n"sv, "密码中不能有控制字符"),
              std::tuple("o\t王", "x\n"sv, "用户名中不能有控制字符"),
              std::tuple("o\uFFFD王", "x\n"sv, "用户名中不能有控制字符")}) {
            const Outcome refused =
                dbadmin({"user", name}, QByteArray(password.data(), qsizetype(password.size())));
            QCOMPARE(refused.exitCode, 1);
            QVERIFY2(refused.output.contains(refusal), qPrintable(refused.output));
        }
        // One row is left, so none of the refused calls added a user.
        const QStringList stored = tableText(f.hr, "tus", "uspwd");
        QCOMPARE(stored.size(), 1);
        QVERIFY(stored[0].startsWith("pbkdf2-sha512$220000$"));

        const Program program(f.client);
        const OpenWindow login("fmlog");
        // Nothing here may log in: empty boxes, the replaced password, the stored hash typed as if
        // it were the password, and a name made of SQL text. Each string ends with the focus on
        // Command1, and the single Enter that follows makes the attempt.
        for (const QString& wrong :
             QStringList{"\n\n", "o'王\nold\n", "o'王\n" + stored[0] + '\n', "' or 1=1 --\npa ss'\n"}) {
            login.type("Tuspwd", "");
            login.type("Tusname", wrong);
            QCOMPARE(login.focus(), "Command1");
            expectNotice("错误");
            login.keys("\n");
            QCOMPARE(login.focus(), "Command1");
        }
        // The last refused password, pa ss', has six characters and is still in its box behind six
        // stars. The next line therefore types only the name: the first Enter enters the password
        // box, the second leaves it, and the third logs in.
        QCOMPARE(login.control<QLineEdit>("Tuspwd")->displayText(), "******");
        login.type("Tusname", "o'王\n\n\n");
        QVERIFY(!isOpen("fmlog"));
        QVERIFY(OpenWindow("MDIFm").widget()->isMaximized());
    }

    void aPlainPasswordIsHashedAtItsFirstLogin() {
        HrFixture f;
        // Two rows share the name a, one of them without a password. The null row must neither let
        // an empty password in nor keep the other row from being matched.
        insertRows(f.hr, "tus", "usid uspwd", {{"a", {}}, {"a", "plain"}});
        const Program program(f.client);
        const OpenWindow login("fmlog");
        // The trailing space counts: "plain " is not "plain".
        for (const QString wrong : {"a\n\n\n", "a\nplain \n\n"}) {
            expectNotice("错误");
            login.type("Tusname", wrong);
        }
        login.type("Tusname", "a\nplain\n\n");
        QVERIFY(isOpen("MDIFm"));
        // The successful login has replaced the plain text by its hash.
        QVERIFY(tableText(f.hr, "tus", "uspwd").last().startsWith("pbkdf2-sha512$"));
    }

    // Each would let anyone in: a row put into the table by hand, and what an earlier login stored for no
    // password.
    void aUserWithoutAPasswordIsToldToSetOne() {
        HrFixture f;
        insertRows(
            f.hr, "tus", "usid uspwd",
            {{"empty", ""}, {"blank", "  "}, {"none", {}}, {"earlier", hashPassword("")}, {"mine", "secret"}});
        const QStringList stored = tableText(f.hr, "tus");
        const Program program(f.client);
        const OpenWindow login("fmlog");
        // The notice is the same whatever is typed, an empty password included, so it depends on
        // the stored value alone. The name and password end on Command1, which is why the notice
        // can still be queued after the typing.
        for (const QString user : {"empty", "blank", "none", "earlier"})
            for (const QString password : {"", "  ", "x"}) {
                login.type("Tuspwd", "");
                login.type("Tusname", user + "\n" + password + "\n");
                expectNotice("用户 " + user + " 还没有密码，不能登录。\n请管理员用 dbadmin user " + user +
                             " 设定密码。");
                login.keys("\n");
            }
        // This user has a password, so leaving it out gives the ordinary error and not the advice
        // to set one.
        login.type("Tuspwd", "");
        login.type("Tusname", "mine\n\n");
        expectNotice("错误");
        login.keys("\n");
        // No refused login may rewrite a row; hashing happens only after a password has matched.
        QCOMPARE(tableText(f.hr, "tus"), stored);
        QVERIFY(isOpen("fmlog"));
    }

    void underTheReadmesGrantsAClerkLogsInButSetsNoPassword() {
        if (!onPostgres())
            QSKIP("the embedded catalogs have no logins");
        HrFixture f;
        // The grants are taken from the README itself, so that its text is what gets tested. The
        // outer cut takes what follows the first sql fence; the inner one stops before the switch
        // to the second catalog and drops the \c line, which is a psql command and not SQL.
        const QString grants = QString::fromUtf8(readFile(SOURCE_FOLDER "/README.md")).section("```sql", 1, 1);
        f.hr.execute(grants.section(R"(\c marlhouse)", 0, 0).remove(R"(\c pelnor)"));
        insertRows(f.hr, "tus", "usid uspwd", {{"a", "plain"}});
        f.settings.login = "wang";
        // The settings are saved because dbadmin reads them from the file, whereas the Client
        // below is handed them directly.
        f.settings.save();
        QVERIFY(dbadmin({"user", "a"}, "mine\n").output.contains("没有权限"));

        Client client(f.settings);
        const Program program(client);
        OpenWindow("fmlog").type("Tusname", "a\nplain\n\n");
        QVERIFY(isOpen("MDIFm"));
        // This login may read tus but not write it. The hash cannot be stored, so the plain
        // password stays and the user is let in all the same.
        QCOMPARE(tableText(f.hr, "tus", "uspwd"), QStringList{"plain"});
    }

    void aMissingCatalogIsReportedAtTheLogin() {
        const HrFixture f;
        Settings elsewhere = f.settings;
        elsewhere.databaseFolder = f.path("nowhere");
        elsewhere.server = onPostgres() ? "127.0.0.1:1" : "";
        Client client(elsewhere);
        const Program program(client);
        const OpenWindow login("fmlog");
        // The program starts without its catalog, and the failure appears only when Command1 tries
        // to log in. Command2 then closes the window, and the missing folder must not have been
        // created on the way.
        expectFailure(onPostgres() ? "无法连接数据库服务器 127.0.0.1:1" : "找不到数据库文件");
        login.click("Command1");
        login.click("Command2");
        QVERIFY(!isOpen("fmlog") && !QFile::exists(f.path("nowhere")));
    }

    void everyMenuItemOpensItsWindowOnce() {
        HrFixture f;
        // The user has an empty name, so typing the password alone is enough to log in.
        insertRows(f.hr, "tus", "usid uspwd", {{"", "x"}});
        const Program program(f.client);
        OpenWindow("fmlog").type("Tuspwd", "x");
        OpenWindow("fmlog").click("Command1");
        const OpenWindow main("MDIFm");
        const QStringList children{"fmzg", "Fmkqcount", "Fmbm", "Formbanset"};
        const QString items =
            "newg:fmzg ygd:Formlz ygkh:Formkh ygjc:Formjc mzs:Formzs zgrep:Formzgrep mbl:Fmbanl mbbset:Formbanset "
            "mjcfl:Formjcset bmda:Fmbm studyset:Fmstudy jobset:Fmjob mkbset:Fmkbset mkh:Fmkhmg redin:Fmkqread "
            "kqcl:Fmkqfx mkqwrite:Fmkqwrite kqfind:Formkqr myc:Formkqyc mlosskq:Formlosskq mjctime:Formfttime "
            "mkz:Formkzset cdateread:Formftkq mgcfx:Formftfx mky:Fmkqcount mkqyrp:Formkrp mjc:Formftcount "
            "mjcyrp:Formftrp mftcount:Formbmftc mbmk:Formbmftk mxzg:Formxz";
        // Each pair is a menu item and the window it opens. The windows named in children live
        // inside the main window and so are not top-level; a second click must bring back the same
        // widget, not another one.
        for (const QString& pair : items.split(u' ')) {
            const QString name = pair.section(u':', 1);
            main.click(pair.section(u':', 0, 0));
            const QWidget* window = OpenWindow(name).widget();
            QCOMPARE(window->isWindow(), !children.contains(name));
            main.click(pair.section(u':', 0, 0));
            QCOMPARE(OpenWindow(name).widget(), window);
            OpenWindow(name).closeByFrame();
            QVERIFY(!isOpen(name));
        }
        for (const char* idle : {"save", "update", "mht", "mjrset", "kqmdi", "mgctz"})
            main.click(idle);

        // Inside the main window a pick list or find dialog outlives its window, and serves the one opened next.
        insertRows(f.hr, "tbm", "bmid bmname", {{"02", "财务部"}});
        main.click("newg");
        OpenWindow("fmzg").click("Command1");
        OpenWindow("fmzg").click("查询");
        OpenWindow("fmzg").click("退出");
        const OpenWindow orphan("Dialogbm");
        const OpenWindow find("Dialogzgfind");
        // With its window gone, OK has no one to hand the choice to and must leave the dialog
        // usable, since the next fmzg picks its department and employee through it.
        orphan.click("OKButton");
        find.click("OKButton");
        main.click("newg");
        OpenWindow("fmzg").click("Command1");
        orphan.click("OKButton");
        QCOMPARE(OpenWindow("fmzg").texts("txtbmname txtbmid"), "财务部|02");
        insertRows(f.hr, "tzg", "zgid", {{"0001"}, {"0002"}});
        find.type("Textzgid", "0002");
        find.click("OKButton");
        QCOMPARE(OpenWindow("fmzg").texts("Textcount txtzgid"), "1|0002");
        OpenWindow("fmzg").click("退出");
        QVERIFY(main.widget()->findChildren<QMdiSubWindow*>().isEmpty());

        // Ending the program closes each window as its own exit button would: with 保存 on, it asks, and a save
        // that fails keeps its window, and so the program, open.
        main.click("jobset");
        OpenWindow("Fmjob").click("Cmdaction0");
        OpenWindow("Fmjob").keys("j9");
        main.click("newg");
        OpenWindow("fmzg").click("新建");
        refuseWrites(f.hr, "tjob");
        // The questions come in this order: fmzg is asked first and closes on No, then Fmjob is
        // told to save, which fails because writes to tjob are refused. Only Fmjob is left to ask
        // at the second exit, and No lets the program end.
        expectQuestion("data changed ,save it?", "update data?", No);
        expectQuestion("data changed ,save it?", "update data?", Yes);
        expectFailure("refused");
        main.click("exit");
        QVERIFY(!isOpen("fmzg") && isOpen("Fmjob") && isOpen("MDIFm"));
        expectQuestion("data changed ,save it?", "update data?", No);
        main.click("exit");
        QVERIFY(!isOpen("Fmjob") && !isOpen("MDIFm"));
    }

    void dbadminInitOverwritesNothing() {
        HrFixture f;
        // An emptied table and a dropped one tell two cases apart: init must leave tsex empty,
        // since it exists, but create marry again with its 4 rows.
        f.hr.execute("delete from tsex");
        f.hr.execute("drop table marry");
        const QByteArray settings = readFile(Settings::path());
        QCOMPARE(dbadmin({"init"}).exitCode, 0);
        QCOMPARE(readFile(Settings::path()), settings);
        QCOMPARE(f.hr.count(Select("tsex")), 0);
        QCOMPARE(f.hr.count(Select("marry")), 4);

        // Without a settings file the user command stops, while init writes a new one with the
        // default login.
        QFile::remove(Settings::path());
        QVERIFY(dbadmin({"user", "a"}, "x\n").output.contains("找不到设置文件"));
        QCOMPARE(dbadmin({"init"}).exitCode, 0);
        QCOMPARE(Settings::load().login, "sa");
        QCOMPARE(dbadmin({"user", "a"}).exitCode, 1); // no password was given

        // An empty folder is refused, not taken for the one that dbadmin was started in.
        writeFile(Settings::path(), "[database]\nfolder=\n");
        const Outcome refused = dbadmin({"init"});
        QVERIFY2(refused.exitCode == 1 && refused.output.contains("database/folder 是空的"),
                 qPrintable(refused.output));
        QVERIFY(!QFile::exists(QDir::current().filePath("pelnor.db")));
    }

    // The client asks for dbadmin init, which would add the HR tables beside the payroll's.
    void dbadminInitAddsNoTablesToAnotherCatalog() {
        if (onPostgres())
            QSKIP("the server keeps the files");
        HrFixture f;
        const QString catalog = f.hr.engine().fileOf(hrCatalog);
        // QFile::copy does not overwrite, so the old file has to go first. The -wal and -shm files
        // belong to the old SQLite database and must not be left beside the copy.
        for (const QString& file : {catalog, catalog + "-wal", catalog + "-shm"})
            QFile::remove(file);
        QVERIFY(QFile::copy(f.hr.engine().fileOf(payrollCatalog), catalog));
        const Outcome refused = dbadmin({"init"});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.output,
                 "dbadmin: 数据库 pelnor 中的数据表没有一个是它自己的，它可能换成了另一个数据库（文件 " + catalog +
                     "）。\n请检查设置和文件，用备份的文件替换它，然后再运行 dbadmin init。\n");
        QVERIFY(!Database(f.settings, hrCatalog).hasTable("tus"));
    }
};

PELNOR_TEST_MAIN(LoginTest)
#include "login_test.moc"
