#pragma once

#include "platform/data/event.h"

#include <QMainWindow>
#include <QMdiArea>

namespace firm::hr {

// The main window. Its menu items do nothing until they are given something to open.
class MDIFm : public QMainWindow {
public:
    MDIFm();

    void onItem(const QString& name, Handler handler) { items_.at(name) = std::move(handler); }
    QMdiArea* area() const { return area_; }

private:
    void closeEvent(QCloseEvent* event) override;

    QMdiArea* area_;
    std::map<QString, Handler> items_;
};

} // namespace firm::hr
