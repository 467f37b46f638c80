// Printing through a CUPS server of the test's own.

#include "platform/data/files.h"
#include "tests/support/failures.h"
#include "tests/support/pdf_text.h"
#include "tests/system/whole_firm.h"

#include <QDir>
#include <QLocalSocket>
#include <csignal>
#include <sys/prctl.h>

using namespace firm;
using namespace firm::test;

namespace {

// Its one queue is the default printer. The queue is paused, so the jobs stay in the spool folder.
class PrintServer {
public:
    // Builds a complete server inside the temporary folder: first its folders and configuration,
    // then the environment that leads clients to it, then the process, and last the queue, which
    // can be added only once the server answers.
    PrintServer() {
        const QString socket = folder_.filePath("socket");
        QString files;
        for (const char* name : {"ServerRoot", "RequestRoot", "StateDir", "CacheDir", "TempDir"}) {
            createFolder(folder_.filePath(name));
            files += QString("%1 %2\n").arg(name, folder_.filePath(name));
        }
        for (const char* name : {"AccessLog", "ErrorLog", "PageLog", "Printcap"})
            files += QString("%1 %2\n").arg(name, folder_.filePath(name));
        const QString configuration = folder_.filePath("ServerRoot/cupsd.conf");
        writeFile(folder_.filePath("ServerRoot/cups-files.conf"), files.toUtf8());
        // The server listens on a local socket only. The policy admits every operation without a
        // login, which lets the administration commands below run unattended.
        writeFile(configuration,
                  "Listen " + socket.toUtf8() +
                      "\nBrowsing No\n<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
        // The CUPS library and the commands started from here read these variables. LPDEST would
        // take precedence over PRINTER, so it has to go.
        qputenv("CUPS_SERVER", socket.toUtf8());
        qputenv("PRINTER", "office");
        qunsetenv("LPDEST");
        // Runs in the child before cupsd starts. The kernel then ends the server if the test dies
        // without reaching the destructor.
        cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // With -f the server stays in the foreground, so cupsd_ is the server itself and
        // terminate() reaches it.
        cupsd_.start("/usr/sbin/cupsd", {"-f", "-c", configuration});
        const auto listens = [&] {
            QLocalSocket probe;
            probe.connectToServer(socket);
            return probe.waitForConnected();
        };
        if (!QTest::qWaitFor(listens, 120'000))
            throw Failure("cupsd did not start: " + cupsd_.errorString() + cupsd_.readAllStandardError());
        // Without -E a new queue is paused and refuses jobs. cupsaccept later lets jobs in, but
        // the queue stays paused.
        run("lpadmin", {"-p", "office", "-v", "file:///dev/null"});
    }

    ~PrintServer() {
        // The server must be gone before the members are destroyed, as folder_ removes the files
        // it works with.
        cupsd_.terminate();
        cupsd_.waitForFinished();
    }

    static void run(const QString& command, const QStringList& arguments) {
        if (QProcess::execute("/usr/sbin/" + command, arguments) != 0)
            throw Failure(command + " failed");
    }

    // CUPS spools each document in a file whose name starts with d, beside control files starting
    // with c. The documents are copied under a .pdf name and their texts read from there.
    QStringList jobs() const {
        for (const QFileInfo& job : QDir(folder_.filePath("RequestRoot")).entryInfoList({"d*"}, QDir::Files))
            copyFile(job.filePath(), folder_.filePath("jobs/" + job.fileName() + ".pdf"));
        return pdfTexts(folder_.filePath("jobs"));
    }

private:
    QTemporaryDir folder_;
    QProcess cupsd_;
};

} // namespace

class PrinterTest : public QObject {
    Q_OBJECT

private slots:
    void aRefusedJobStopsThePrint() {
        const PrintServer server;
        WholeFirm f(WholeFirm::MonthClosed);
        // Only 0001 is in the first department, so a full print makes two jobs, one for each
        // department.
        f.payroll.execute("update vupayroll set unit=case when num='0001' then '一部' else '二部' end");
        // With no PDF folder set, the print goes to the printer.
        f.settings.pdfFolder.clear();
        const PayrollDesk desk(f);
        const auto printTwice = [&](const OpenWindow& prints) {
            PrintServer::run("cupsreject", {"office"});
            expectFailure("打印机 office 没有接受");
            prints.click("Option1");
            // The refused print must archive nothing and leave no job. The same window then prints
            // again once the queue accepts.
            QCOMPARE(tableText(f.payroll, "vupayrollto", "unit"), QStringList());
            QCOMPARE(server.jobs().size(), 0);

            PrintServer::run("cupsaccept", {"office"});
            prints.click("Option1");
        };
        // Each window is expected before the click that opens it, so the handlers nest: the menu
        // opens Form2, whose prn button opens Form8.
        expectModal("Form2", [&](const OpenWindow& sheet) {
            expectModal("Form8", printTwice);
            sheet.click("prn");
        });
        desk.menu.click("Option1");
        const QStringList jobs = server.jobs();
        QCOMPARE(jobs.size(), 2);
        QVERIFY(jobs[0].contains("一部") && jobs[1].contains("二部"));
    }

    void aReadOnlyPdfFolderArchivesNothing() {
        WholeFirm f(WholeFirm::MonthClosed);
        // Mounting may need rights the test lacks, in which case it is skipped. Declared after the
        // firm, the disk goes away before the firm does.
        const ReadOnlyDisk disk(f.settings.pdfFolder);
        if (!disk.mounted)
            QSKIP("this test may not mount a disk");
        const PayrollDesk desk(f);
        expectModal("Form2", [&](const OpenWindow& sheet) {
            expectModal("Form8", [&](const OpenWindow& prints) {
                expectFailure("：文件夹 " + f.settings.pdfFolder +
                              " 所在的磁盘是只读的。请管理员换一个文件夹，或让这个磁盘可以写入。\n");
                prints.click("Option1");
                QCOMPARE(tableText(f.payroll, "vupayrollto"), QStringList());
            });
            sheet.click("prn");
        });
        desk.menu.click("Option1");
    }
};

PELNOR_TEST_MAIN(PrinterTest)
#include "printer_test.moc"
