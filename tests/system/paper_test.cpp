// The shipped templates, each over one row in which every figure has a value of its own.

#include "platform/report/printing.h"
#include "tests/support/installation.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_main.h"

#include <QRegularExpression>

using namespace firm;
using namespace firm::test;

namespace {

// Columns with their captions, in the order of the page: "seaple=本薪 sea2=岗位".
const QString payColumns =
    "seaple=本薪 sea2=岗位 semanag=主管 sehou=住房 seoth=其他 chapp=辅助 chtc=绩效 chtd=件资 chte=奖励 chadd=加班 "
    "subple=本薪 sub2=岗位 submanag=主管 subhou=住房 bh1=全勤 bhtot=应发工资 yespay=有薪假 nopay=无薪假 "
    "delay=迟到 "
    "decs=旷工 bh2=税金 bhsu=罚款 bh3=保险 bhsb=借支 bh4=餐费 bhst=代缴 bhhot=住宿 bhoth=其他 bhsutot=应扣合计 "
    "bhtt=异常工资 total=实发工资";

// These columns keep their three decimals. The anchors matter: zc matches, while the amount zcm
// does not.
const QRegularExpression notMoney("^(yespay|nopay|delay|decs|[xzwy]c)$");

} // namespace

class PaperTest : public QObject {
    Q_OBJECT

private slots:
    // Each row's tag is also the template's file name, from which the test builds the path. The
    // columns must be listed in page order, because captions and figures are compared by position.
    void eachAmountStandsUnderItsCaptionWithTwoDecimals_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        QTest::newRow("vu.rpt") << "vupayrollprn" << payColumns;
        QTest::newRow("vuse.rpt") << "vupayrollprn" << payColumns;
        QTest::newRow("zgftrp.rpt") << "ftcrp"
                                    << "xgf=早餐免 xzf=早餐扣 zgf=中餐免 zzf=中餐扣 wgf=晚餐免 wzf=晚餐扣 "
                                       "ygf=夜餐免 yzf=夜餐扣";
        QTest::newRow("bmftcrp.rpt") << "bmftc"
                                     << "xc=宵夜次数 xcm=宵夜金额 zc=中餐次数 zcm=中餐金额 wc=晚餐次数 "
                                        "wcm=晚餐金额 yc=夜餐次数 ycm=夜餐金额 cm=合计金额";
        QTest::newRow("bmftkrp.rpt") << "bmftk"
                                     << "cxm=早餐扣款 czm=中餐扣款 cwm=晚餐扣款 cym=夜餐扣款";
    }

    // No cell is empty, so the nth figure stands under the nth caption.
    void eachAmountStandsUnderItsCaptionWithTwoDecimals() {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        Installation f;
        Record row;
        QStringList captions;
        QStringList figures;
        for (const QString& column : columns.split(u' ')) {
            const QString name = column.section(u'=', 0, 0);
            // Whole parts count up from 10, so the first column holds 10.126 and the second
            // 11.126. A figure printed in the wrong place is therefore recognised.
            const QString whole = QString::number(10 + figures.size());
            row[name] = whole + ".126";
            captions << column.section(u'=', 1);
            // The third decimal tells rounding from cutting off: 10.126 must print as 10.13, not
            // 10.12. Columns that are not money must show 10.126 unchanged.
            figures << whole + (name.contains(notMoney) ? ".126" : ".13");
        }
        // The table decides the database, and the database decides which report folder holds the
        // template.
        Database& database = f.hr.hasTable(table) ? f.hr : f.payroll;
        const QString folder = &database == &f.hr ? f.settings.hrReportFolder : f.settings.payrollReportFolder;
        database.insert(table, row);
        printReport(Report(database, folder + u'/' + QTest::currentDataTag(),
                           {{"months", ""}, {"department", ""}, {"month", ""}}),
                    f.settings);

        // Line breaks and runs of spaces become single spaces, so the split yields the page's
        // words in reading order.
        const QStringList words = pdfTexts(f.settings.pdfFolder).first().simplified().split(u' ');
        // Keeps the words that equal a caption exactly, repeats included, so a missing, extra or
        // misplaced caption changes the list.
        QCOMPARE(words.filter(QRegularExpression("^(" + captions.join(u'|') + ")$")), captions);
        // This filter looks for a plain dot, not a pattern. Any word with a dot counts as a
        // figure, so a stray one fails the comparison too.
        QCOMPARE(words.filter("."), figures);
    }
};

PELNOR_TEST_MAIN(PaperTest)
#include "paper_test.moc"
