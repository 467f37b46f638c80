#pragma once

#include "payroll/frame/client.h"
#include "payroll/frame/list_editor.h"
#include "platform/ui/layout.h"

namespace firm::payroll {

// One tab of the settings window.
class SettingsTab : public QWidget {
public:
    // Where the tab stands among the others, and the names that go with the place.
    struct Place {
        int index;
        QString caption;
        QString toolbar;
        QString grid;
    };

    SettingsTab(Client& payrollClient, Place where) : place(std::move(where)), client(payrollClient) {}

    // When the window opens, and each time the clerk turns to this tab or clicks it again.
    virtual void load() {}
    virtual void comeOnShow() {}

    const Place place;

protected:
    bool isOnShow() const { return client.shared.currentTab == place.index; }
    // The toolbar with these keys and exi, the frames of boxes, and the grid, which is returned.
    Grid* layOut(PayrollListToolbar::Buttons buttons, const std::vector<QLayout*>& frames, DataControl& listed,
                 const GridColumns& listedColumns);

    Client& client;
};

// A tab that adds, changes and deletes the rows of a table.
class ListTab : public SettingsTab, protected ListEditor {
protected:
    ListTab(Client& payrollClient, Place where, const QString& tableName, const QStringList& key);

    using SettingsTab::layOut;
    // For a tab that has its entries and nothing else.
    void layOut() { layOut(keys({}), {entries.layout()}, rows, entries.gridColumns()); }
};

} // namespace firm::payroll
