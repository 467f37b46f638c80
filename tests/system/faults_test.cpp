// Every run and every save of several rows is made to fail at its first statement, its second, and so on.

#include "tests/system/whole_firm.h"

using namespace firm;
using namespace firm::test;

namespace {

const QString fault = "故意的故障";
// A row of an earlier print. Without it a staging table that was emptied and not filled would look untouched.
const QString leftOver = "old";

// Whether a run that commits report by report may leave the tables so when it stops on its way to `whole`.
using MayStopAt = std::function<bool(const Contents& part, const Contents& whole)>;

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

QString cell(const QString& row, int column) {
    return row.section(u'|', column, column);
}

// The employee numbers of those rows whose second column, the department or the payment category, is `group`.
QStringList membersOf(const QStringList& rows, const QString& group) {
    QStringList members;
    for (const QString& row : rows)
        if (cell(row, 1) == group)
            members << cell(row, 2);
    return members;
}

bool listsWithTotal(const QStringList& staged, int numberColumn, const QStringList& members) {
    return !members.isEmpty() && staged.size() == members.size() + 1 &&
           std::ranges::equal(staged.first(members.size()), members, {},
                              [&](const QString& row) { return cell(row, numberColumn); });
}

// The salary table: the archive holds whole departments, and the last of them is staged.
bool endsBetweenDepartments(const Contents& part, const Contents& whole) {
    const QStringList& some = part.at("vupayrollto");
    const QStringList& all = whole.at("vupayrollto");
    if (some.isEmpty() || some != all.mid(0, some.size()))
        return false;
    const QString unit = cell(some.last(), 1);
    return unit != cell(all.value(some.size()), 1) &&
           listsWithTotal(part.at("vupayrollprn"), 3, membersOf(all, unit));
}

// The bank list: every transfer is collected, and either one whole category is staged or still the old list.
bool endsBetweenCategories(const Contents& part, const Contents& whole) {
    const QStringList& transfers = whole.at("vubankprn1");
    const QStringList& staged = part.at("vubankprn");
    const auto isStaged = [&](const QString& transfer) {
        return listsWithTotal(staged, 1, membersOf(transfers, cell(transfer, 1)));
    };
    return part.at("vubankprn1") == transfers &&
           (std::ranges::any_of(transfers, isStaged) || (staged.size() == 1 && cell(staged[0], 1) == leftOver));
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
                           const MayStopAt& mayStopAt = {}) {
        const Checkpoint before(observer_);
        std::vector<Contents> halfWay;
        prepare();
        int statement = 1;
        for (; strikes(statement, press); ++statement) {
            // A print that archives says below the failure what the archive holds.
            if (messages_.size() != 1 || messages_[0].section(u'\n', 0, 0) != fault)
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
            if (state != done && !(mayStopAt && mayStopAt(state, done)))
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
    Handler openWindow;                               // where the menu item alone does not
};

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void hrRunsAreAllOrNothing() {
        WholeFirm f(WholeFirm::MonthOpen);
        f.hr.insert("khcrp", {{"zgid", leftOver}});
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
            {"mkqyrp", "Formkrp", "Command1", {month}},
            {"cdateread", "Formftkq", "Command1", {}},
            {"mgcfx", "Formftfx", "Command1", {from, to}},
            {"mjc", "Formftcount", "Command1", {month}},
            {"mjcyrp", "Formftrp", "Command1", {month}},
            {"mftcount", "Formbmftc", "Command1", {month}},
            {"mbmk", "Formbmftk", "Command1", {month}},
            {"zgrep", "Formzgrep", "OKButton", {{"Textzgid", "0000\n9999"}}},
            {"ygkh",
             "Formkhrp",
             "Command1",
             {{"Text1", "0000"}, {"Text2", "9999"}},
             [] { OpenWindow("Formkh").click("打印"); }},
            {"ygd", "Formlz", "Command1", {{"Textzgid", "0001\n"}, {"Text1", "2003-6-1"}}},
        };
        for (const HrStep& step : steps) {
            const auto prepare = [&] {
                if (isOpen(step.window))
                    OpenWindow(step.window).closeByFrame();
                desk.menu.click(step.item);
                if (step.openWindow)
                    step.openWindow();
                for (const auto& [control, keys] : step.entries)
                    keys.isEmpty() ? OpenWindow(step.window).click(control)
                                   : OpenWindow(step.window).type(control, keys);
            };
            saboteur.tryEveryStatement(step.window + u'.' + step.button, prepare,
                                       [&] { OpenWindow(step.window).click(step.button); });
        }
        QCOMPARE(saboteur.findings.join(u'\n'), "");
    }

    void payrollRunsAreAllOrNothing() {
        WholeFirm f(WholeFirm::MonthClosed);
        f.payroll.execute("update vupayroll set total=1"); // a hand correction that a failed run must not lose
        PayrollDesk desk(f);
        Saboteur saboteur(f.payroll, {&desk.client.hr, &desk.client.database});
        const auto attack = [&](const OpenWindow& window, const QString& key, const MayStopAt& mayStopAt = {}) {
            saboteur.tryEveryStatement(
                window.widget()->objectName() + u'.' + key, [] {}, [&] { window.click(key); }, mayStopAt);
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
                 for (const char* staging : {"vupayrollprn", "vubankprn1", "vubankprn"})
                     f.payroll.insert(staging, {{"num", leftOver}});
                 f.payroll.remove(Select("vupayrollto"));
                 attack(prints, "Option1", endsBetweenDepartments);
                 attack(prints, "Option2", endsBetweenCategories);
                 f.payroll.remove(Select("vupayrollto"));
                 attack(prints, "Option4");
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
