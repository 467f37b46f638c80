#pragma once

#include "platform/data/database.h"

namespace firm::hr {

// A table that gives names to codes. Where several rows carry a code or a name, the first one counts.
struct CodeTable {
    QString table;
    QString codeColumn;
    QString nameColumn;

    std::optional<QString> nameOf(Database& database, const QString& code) const;
    std::optional<QString> codeOf(Database& database, const QString& name) const;
    QStringList names(Database& database) const;
};

inline const CodeTable departments{"tbm", "bmid", "bmname"};
inline const CodeTable positions{"tjob", "jobid", "jobname"};
inline const CodeTable educationLevels{"tstudy", "studyid", "studyname"};
inline const CodeTable sexes{"tsex", "sexid", "sexname"};
inline const CodeTable maritalStatuses{"marry", "marryid", "marryname"};
inline const CodeTable shiftClasses{"tbanl", "banlid", "banlname"};
inline const CodeTable attendanceCategories{"kbset", "kqlid", "kqlname"};
inline const CodeTable rewardCategories{"jcset", "jcid", "jcname"};
inline const CodeTable employeeNames{"tzg", "zgid", "zgname"};

// A whole code table read once, for a run that needs many names.
class CodeNames {
public:
    CodeNames(Database& database, const CodeTable& table);

    // The empty text for a null or unknown code.
    QString operator[](const Value& code) const { return code.isNull() ? QString() : names_.value(code.key()); }

private:
    QHash<QString, QString> names_;
};

} // namespace firm::hr
