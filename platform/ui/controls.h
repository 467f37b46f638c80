#pragma once

#include "platform/ui/messages.h"
#include "platform/ui/pictures.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>

namespace firm {

// Runs the handler, guarded, at every click; Enter presses the button while it has the focus.
void onClick(QAbstractButton* button, Handler handler);

// A menu item or toolbar button that runs the handler, guarded.
QAction* makeAction(QWidget* owner, const QString& name, const QString& caption, Handler handler);

// A row of picture buttons that the Tab key reaches too.
class Toolbar : public QToolBar {
public:
    Toolbar(QWidget* parent, const QString& name);

    QAction* add(const QString& key, const QString& caption, Picture picture, Handler handler);
};

class ProgressBar : public QProgressBar {
public:
    ProgressBar(QWidget* parent, const QString& name);

    // For handing to a run. It repaints the bar about twenty times a second at most, and takes no input. A
    // run that fails leaves the bar empty.
    Progress reporter();
    // For a run that does all steps of an item at once: `steps` shows them done as soon as one item is.
    Progress reporterWith(ProgressBar* steps, int stepsPerItem);
    void report(int done, int total);

private:
    QElapsedTimer sinceRepaint_;
};

} // namespace firm
