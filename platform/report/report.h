#pragma once

#include "platform/data/database.h"
#include "platform/report/report_template.h"

namespace firm {

// A template with the rows that its staging table held when the report was made. Make it in the transaction that
// staged the rows, and send it out after the commit: see printReport() and previewReport().
class Report {
public:
    // Fields are what the title and the heading need and the table does not hold. Throws a Failure that names the
    // template if it is missing or broken, or asks for a column that the table lacks.
    Report(Database& database, const QString& templatePath, Record fields = {});

    const QString& name() const { return name_; } // of the template, without folder and ending
    const ReportTemplate& form() const { return form_; }
    QString title() const { return filledIn(form_.title, 0); }

    int rowCount() const { return int(rows_.size()); }
    // As it goes on the page; empty for a column without a name.
    QString cell(int row, const QString& column) const;
    bool isTotal(int row) const;
    bool startsPage(int row) const;
    // The text with each {name} replaced; a field of a column's name stands in where that column is empty. A row
    // that does not exist gives empty texts.
    QString filledIn(const QString& text, int row) const;

private:
    void checkNames(const Columns& columns) const;

    QString name_;
    ReportTemplate form_;
    Record fields_;
    Rows rows_;
};

} // namespace firm
