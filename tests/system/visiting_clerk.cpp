// A clerk who visits the real executables: started with "-plugin clerk:hr" or "-plugin clerk:payroll", a client
// loads this plug-in, which works its windows through one month and ends it by its own menu.

#include "platform/text/dates.h"
#include "platform/ui/messages.h"
#include "tests/support/hr_fixture.h"
#include "tests/support/payroll_fixture.h"
#include "tests/system/small_month.h"

#include <QApplication>
#include <QGenericPlugin>
#include <QTimer>
#include <iostream>

using namespace firm;
using namespace firm::test;

namespace {

void closeTheMonthInHr() {
    messageStyle() = hr::messages;
    const SmallMonth month;
    const QString number = QString::number(month.month.number);
    // These are the name and password the test gave to dbadmin. Each line feed moves the typing
    // on, so one call fills in the login and finishes it.
    OpenWindow("fmlog").type("Tusname", "clerk\nsecret\n\n");
    const OpenWindow menu("MDIFm");
    const auto open = [&](const QString& item, const QString& window) {
        menu.click(item);
        return OpenWindow(window);
    };
    const auto typeTheMonthsDates = [&](const OpenWindow& window) {
        window.type("Textdate1", dateText(month.month.days().first));
        window.type("Textdate2", dateText(month.month.days().last));
    };

    const OpenWindow reader = open("redin", "Fmkqread");
    // An expected message is announced before the click that brings it up, here and below, because
    // a modal box holds up the click until somebody answers it.
    expectNotice("数据读取完毕");
    reader.click("Command1");

    const OpenWindow entries = open("mkqwrite", "Fmkqwrite");
    entries.click("Cmdaction0");
    // The third day's overtime: after the date two fields are passed over as they stand, then come
    // 17:30, 20:30 and 3 hours. The punch at 20:35 covers that time.
    entries.keys("0001\n" + dateText(month.monday.addDays(2)) + "\n\n\n17\n30\n20\n30\n3");
    expectSaveQuestion(Yes);
    entries.click("Cmdaction3");

    // Processing needs both the punches read and the entry saved above, and the summary after it
    // needs the processed days.
    const OpenWindow processing = open("kqcl", "Fmkqfx");
    typeTheMonthsDates(processing);
    processing.click("Command1");
    processing.click("Command3");

    const OpenWindow summary = open("mky", "Fmkqcount");
    summary.type("Textmonth", number);
    summary.type("Textpkq", "3");
    summary.click("Command1");

    const OpenWindow canteenReader = open("cdateread", "Formftkq");
    expectNotice("数据读取完毕");
    canteenReader.click("Command1");
    const OpenWindow analysis = open("mgcfx", "Formftfx");
    typeTheMonthsDates(analysis);
    analysis.click("Command1");
    const OpenWindow meals = open("mjc", "Formftcount");
    meals.type("Textmonth", number);
    meals.click("Command1");

    menu.click("exit");
}

// Read this from the bottom: the click on Option1 opens Form2, and only then does the outer
// function run. Each inner expectation likewise stands ready before the click that opens its
// window.
void payTheMonth() {
    messageStyle() = payroll::messages;
    const OpenWindow menu("Form1");
    expectModal("Form2", [](const OpenWindow& sheet) {
        expectModal("Form7", [](const OpenWindow& dialog) {
            // The key is typed without its slash, so 2003/05 goes in as 200305.
            dialog.type("MaskEdBox1", SmallMonth().month.payKey().remove(u'/'));
            dialog.click("Command1");
        });
        sheet.click("loa");
        expectModal("Form8", [](const OpenWindow& prints) { prints.click("Option1"); });
        sheet.click("prn");

        // The row is deleted, so that what the test finds afterwards can only have come back from the archive.
        sheet.click("al");
        expectDeletionQuestion(Yes);
        sheet.click("del");
        if (!sheet.rows("DataGrid1").isEmpty())
            throw Failure("the row was not deleted");
        // Both expectations belong to the click on seold: Form6 is left without a choice, and the
        // question that follows is answered with Yes.
        expectModal("Form6", [](const OpenWindow& dialog) { dialog.click("exi"); });
        expectWholeArchiveQuestion(Yes);
        sheet.click("seold");
        sheet.click("exi");
    });
    menu.click("Option1");
    menu.click("Option3");
}

} // namespace

class VisitingClerk : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "visiting_clerk.json")

public:
    // Qt calls this while the application object is still being set up, before the client has any
    // windows. The timer puts the work off until the event loop runs. On success nothing here ends
    // the client, since the work has already used its menu; on failure the reason is printed and
    // the exit code becomes 1. An errand other than "hr" means payroll.
    QObject* create(const QString& /*key*/, const QString& errand) override {
        auto* visit = new QObject;
        QTimer::singleShot(0, visit, [work = errand == "hr" ? closeTheMonthInHr : payTheMonth] {
            try {
                work();
                std::cout << "all done\n";
            } catch (const std::exception& error) {
                std::cout << error.what() << '\n';
                QApplication::exit(1);
            }
        });
        return visit;
    }
};

#include "visiting_clerk.moc"
