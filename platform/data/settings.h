#pragma once

#include <QString>
#include <array>

namespace firm {

// Where one time clock's punch file lies and where its copies go.
struct ClockFolders {
    QString folder; // holds timer.dat
    QString backup; // the text put directly before a backup's date
};

// The installation settings that both clients and dbadmin share.
struct Settings {
    QString server; // empty: the embedded catalogs; "host" or "host:port": PostgreSQL
    QString databaseFolder;
    QString login;
    QString password;
    QString hrReportFolder;
    QString payrollReportFolder;
    QString pdfFolder; // empty: print on the default printer
    ClockFolders attendanceClock;
    std::array<ClockFolders, 3> canteenClocks;

    static QString path();
    static QString dataFolder();
    static Settings defaults();

    // A key that the file lacks takes its default. Throws Failure if the file is missing or broken, or holds an
    // unknown section or key.
    static Settings load();
    void save() const;
};

} // namespace firm
