#include "platform/report/printing.h"

#include "platform/data/files.h"
#include "platform/report/pages.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUuid>
#include <algorithm>
#include <cups/cups.h>

namespace firm {
namespace {

// False if the device would not take the pages.
bool paintOn(QPagedPaintDevice& device, const Report& report) {
    Pages pages(report);
    device.setPageSize(QPageSize(report.form().paper));
    device.setPageOrientation(report.form().orientation);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A printer may hold other paper than the template asks for.
    const double scale =
        std::min(device.width() / pages.paper().width(), device.height() / pages.paper().height());
    painter.scale(scale, scale);
    for (int page = 0; page < pages.count(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        pages.paint(painter, page);
    }
    return painter.end();
}

// Later jobs get later names. The random part keeps apart the jobs of workstations that share the folder.
QString nextPdfName(const Report& report) {
    static QDateTime last = QDateTime::currentDateTime();
    last = std::max(QDateTime::currentDateTime(), last.addMSecs(1));
    return QString("%1-%2-%3.pdf")
        .arg(last.toString("yyyyMMdd-HHmmss-zzz"), report.name(),
             QUuid::createUuid().toString(QUuid::Id128).left(6));
}

void printToFolder(const Report& report, const QString& folder) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(report.title());
    writer.setPageMargins({});
    if (!paintOn(writer, report))
        throw Failure("无法生成报表 " + report.title());
    writeFile(QDir(folder).filePath(nextPdfName(report)), pdf.data());
}

void printOnPaper(const Report& report) {
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull())
        throw Failure("无法打印：没有默认打印机");
    QPrinter printer(standard, QPrinter::HighResolution);
    printer.setDocName(report.title());
    printer.setFullPage(true);
    if (!paintOn(printer, report) || printer.printerState() == QPrinter::Error)
        throw Failure("无法在打印机 " + standard.printerName() + " 上打印");
    // Qt hands the job to CUPS as the painting ends, and does not look at the answer.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw Failure("打印机 " + standard.printerName() +
                      " 没有接受打印任务，打印已停止。请检查打印机，然后再试。\n" +
                      QString::fromUtf8(cupsLastErrorString()));
}

} // namespace

void printReport(const Report& report, const Settings& settings) {
    if (settings.pdfFolder.isEmpty())
        printOnPaper(report);
    else
        printToFolder(report, settings.pdfFolder);
}

} // namespace firm
