// Every run and every save of several rows is made to fail at its first statement, its second, and so on.

#include "tests/system/whole_firm.h"

using namespace firm;
using namespace firm::test;

namespace {

const QString fault = "故意的故障";

enum class Commits { Once, ReportByReport };

// Puts one catalog's tables back as they were when this was made.
class Checkpoint {
public:
    explicit Checkpoint(Database& database) : contents(contentsOf(database)), database_(database) {
        for (const auto& [table, rows] : contents) {
            database.execute("drop table if exists kept_" + table);
            database.execute(QString("create temp table kept_%1 as select * from %1").arg(table));
        }
    }

    void restore(const Contents& now) const {
        for (const auto& [table, rows] : contents) {
            if (rows == now.at(table))
                continue;
            database_.remove(Select(table));
            database_.execute(QString("insert into %1 select * from kept_%1").arg(table));
        }
    }

    const Contents contents;

private:
    Database& database_;
};

// A print commits department by department, so its archive may stop between two departments but never inside one.
bool endsBetweenDepartments(const Contents& part, const Contents& whole) {
    if (!whole.contains("vupayrollto"))
        return true;
    const QStringList& some = part.at("vupayrollto");
    const QStringList& all = whole.at("vupayrollto");
    const auto unit = [&](qsizetype row) { return all.value(row).section(u'|', 1, 1); };
    return some == all.mid(0, some.size()) && (some.isEmpty() || unit(some.size() - 1) != unit(some.size()));
}

class Saboteur {
public:
    // Watches the tables through `observer`, and strikes at the statements of the clients' own connections.
    Saboteur(Database& observer, const std::vector<Database*>& connections) : observer_(observer) {
        for (Database* connection : connections)
            connection->beforeStatement.add([this] {
                if (--countdown_ == 0)
                    throw Failure(fault);
            });
    }

    // `prepare` brings a window to the point where `press` starts the work.
    void tryEveryStatement(const QString& name, const Handler& prepare, const Handler& press,
                           Commits commits = Commits::Once) {
        const Checkpoint before(observer_);
        std::vector<Contents> halfWay;
        prepare();
        int statement = 1;
        for (; strikes(statement, press); ++statement) {
            if (messages_ != QStringList{fault})
                findings << QString("%1, statement %2: %3").arg(name).arg(statement).arg(messages_.join(" / "));
            const Contents now = contentsOf(observer_);
            // As long as nothing was written, the next attempt is made in the same window.
            if (now == before.contents)
                continue;
            halfWay.push_back(now);
            before.restore(now);
            prepare();
        }
        const Contents done = contentsOf(observer_);
        if (done == before.contents || messages_.size() > 1 || messages_.join("").contains("失败"))
            findings << name + " did not succeed in the end: " + messages_.join(" / ");
        for (const Contents& state : halfWay)
            if (commits == Commits::Once ? state != done : !endsBetweenDepartments(state, done))
                findings << name + " was left half done";
        qInfo().noquote() << name << "failed at each of" << statement - 1 << "statements";
    }

    QStringList findings;
    std::map<QString, std::function<void(const OpenWindow&)>> dialogs;

private:
    bool strikes(int statement, const Handler& press) {
        messages_.clear();
        countdown_ = statement;
        press();
        return std::exchange(countdown_, 0) <= 0;
    }

    void answer(QWidget& modal) {
        const auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box)
            dialogs.at(modal.objectName())(OpenWindow(&modal));
        else if (box->button(Yes))
            box->button(Yes)->click();
        else
            messages_ << box->text();
    }

    Database& observer_;
    int countdown_ = 0;
    QStringList messages_;
    Improviser improviser_{[this](QWidget& modal) { answer(modal); }};
};

struct HrStep {
    QString item;
    QString window;
    QString button;
    std::vector<std::pair<QString, QString>> entries; // a box and its keys, or a button and nothing
    Commits commits = Commits::Once;
};

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void hrRunsAreAllOrNothing() {
        WholeFirm f(WholeFirm::MonthOpen);
        const HrDesk desk(f);
        Saboteur saboteur(f.hr, {&f.client.database});
        const std::pair<QString, QString> from{"Textdate1", "2003-5-1"};
        const std::pair<QString, QString> to{"Textdate2", "2003-5-31"};
        const std::pair<QString, QString> month{"Textmonth", "5"};
        const std::vector<HrStep> steps{
            {"redin", "Fmkqread", "Command1", {}},
            {"mkqwrite",
             "Fmkqwrite",
             "Cmdaction3",
             {{"Cmdaction0", {}}, {"Textzgid", "0001\n2003-5-5\n2003-5-9\n\n17\n0\n20\n0\n3"}}},
            {"kqcl", "Fmkqfx", "Command1", {from, to}},
            {"kqcl", "Fmkqfx", "Command3", {from, to}},
            {"mlosskq", "Formlosskq", "Command1", {from, to, {"Texttimeh", "8"}}},
            {"mlosskq", "Formlosskq", "Command5", {}},
            {"mky", "Fmkqcount", "Command1", {month, {"Textpkq", "22"}}},
            {"mkqyrp", "Formkrp", "Command6", {month, {"Textbmname", f.department}}},
            {"mkqyrp", "Formkrp", "Command1", {month}, Commits::ReportByReport},
            {"cdateread", "Formftkq", "Command1", {}},
            {"mgcfx", "Formftfx", "Command1", {from, to}},
            {"mjc", "Formftcount", "Command1", {month}},
            {"mjcyrp", "Formftrp", "Command1", {month}},
            {"mftcount", "Formbmftc", "Command1", {month}},
            {"mbmk", "Formbmftk", "Command1", {month}},
            {"zgrep", "Formzgrep", "OKButton", {{"Textzgid", "0000\n9999"}}},
            {"ygd", "Formlz", "Command1", {{"Textzgid", "0001\n"}, {"Text1", "2003-6-1"}}},
        };
        for (const HrStep& step : steps) {
            const auto prepare = [&] {
                if (isOpen(step.window))
                    OpenWindow(step.window).closeByFrame();
                desk.menu.click(step.item);
                for (const auto& [control, keys] : step.entries)
                    keys.isEmpty() ? OpenWindow(step.window).click(control)
                                   : OpenWindow(step.window).type(control, keys);
            };
            saboteur.tryEveryStatement(
                step.window + u'.' + step.button, prepare, [&] { OpenWindow(step.window).click(step.button); },
                step.commits);
        }
        QCOMPARE(saboteur.findings.join(u'\n'), "");
    }

    void payrollRunsAreAllOrNothing() {
        WholeFirm f(WholeFirm::MonthClosed);
        f.payroll.execute("update vupayroll set total=1"); // a hand correction that a failed run must not lose
        PayrollDesk desk(f);
        Saboteur saboteur(f.payroll, {&desk.client.hr, &desk.client.database});
        const auto attack = [&](const OpenWindow& window, const QString& key, Commits commits = Commits::Once) {
            saboteur.tryEveryStatement(
                window.widget()->objectName() + u'.' + key, [] {}, [&] { window.click(key); }, commits);
        };
        saboteur.dialogs = {
            {"Form7",
             [](const OpenWindow& dialog) {
                 dialog.type("MaskEdBox1", "200305");
                 dialog.click("Command1");
             }},
            {"Form10",
             [&](const OpenWindow& dialog) {
                 dialog.type("MaskEdBox1", "200306");
                 dialog.type("Combo1", f.department);
                 dialog.click("exi");
             }},
            {"Form12",
             [](const OpenWindow& dialog) {
                 dialog.click("Option3");
                 dialog.click("exi");
             }},
            {"Form6", [](const OpenWindow& dialog) { dialog.click("exi"); }},
            {"Form5", [&](const OpenWindow& editor) { attack(editor, "cre"); }},
            {"Form8",
             [&](const OpenWindow& prints) {
                 for (const char* option : {"Option1", "Option2", "Option4"}) {
                     f.payroll.remove(Select("vupayrollto"));
                     attack(prints, option, Commits::ReportByReport);
                 }
             }},
            {"Form2",
             [&](const OpenWindow& sheet) {
                 attack(sheet, "loa");
                 sheet.click("prn");
                 attack(sheet, "suprn");
                 attack(sheet, "seold");
             }},
        };
        desk.menu.click("Option5");
        desk.menu.click("Option1");
        QCOMPARE(saboteur.findings.join(u'\n'), "");
    }
};

PELNOR_TEST_MAIN(FaultsTest)
#include "faults_test.moc"
