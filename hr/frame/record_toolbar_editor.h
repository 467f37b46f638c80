#pragma once

#include "hr/frame/find_dialog.h"

namespace firm::hr {

// The editors that show one row in boxes, under the toolbar Toolbar1.
class RecordToolbarEditor : public RowEditor {
protected:
    using RowEditor::RowEditor;

    // The twelve usual buttons.
    Toolbar* toolbar();
    Toolbar* toolbar(const std::vector<Command>& commands);
    // Another button at the end of the toolbar.
    QAction* addToolButton(Command command);
    // In place of its caption; an empty text for none.
    void setModifyTip(const QString& tip);

    template <class Dialog>
    void openFindDialog() {
        client.open<Dialog>().serve(*this);
    }

private:
    Toolbar* toolbar_ = nullptr;
};

} // namespace firm::hr
