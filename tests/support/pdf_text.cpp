/*
 * Reads back what was printed, through the external pdftotext, and finds the previews on screen.
 */
#include "tests/support/pdf_text.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

namespace firm::test {

QStringList pdfTexts(const QString& folder) {
    QStringList texts;
    // Sorted by file name, so the names must sort in the order of printing.
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.pdf"}, QDir::Files, QDir::Name)) {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-raw", "-enc", "UTF-8", file.filePath(), "-"});
        if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0)
            throw std::runtime_error("pdftotext could not read " + file.filePath().toStdString());
        texts.append(QString::fromUtf8(pdftotext.readAllStandardOutput()));
    }
    return texts;
}

std::vector<OpenWindow> openPreviews() {
    std::vector<OpenWindow> previews;
    // A preview may sit below several top-level widgets; counting it only under the one without a
    // parent lists it once.
    for (const QWidget* opener : QApplication::topLevelWidgets())
        for (QWidget* preview : opener->findChildren<QWidget*>("ReportPreview"))
            if (!opener->parent() && preview->isVisible())
                previews.emplace_back(preview);
    return previews;
}

} // namespace firm::test
