#pragma once

#include "platform/ui/boxes.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/layout.h"

#include <QEventLoop>

namespace firm {

// One window of either client. Its constructor declares and lays out the controls; load() then reads the data.
// Closing it by its frame is closing it by its own exit button.
class Window : public QWidget {
public:
    Window(const QString& name, const QString& title);

    // Runs once, before the window is first shown. If it throws, the window is not shown.
    virtual void load() {}

    // Loads and shows the window, and returns when it has closed. Nothing else takes input meanwhile.
    void runModal(QWidget* opener);

    bool isClosed() const { return closed_; }

protected:
    // Widths count digits.
    TextBox* textBox(const QString& name, int width = 14) { return new TextBox(this, name, width); }
    TextBox* numberBox(const QString& name, int width = 9) { return textBox(name, width)->alignedRight(); }
    TextBox* hiddenBox(const QString& name);
    ComboBox* comboBox(const QString& name, int width = 12) { return new ComboBox(this, name, width); }
    // Without a handler the button is shown disabled.
    QPushButton* button(const QString& name, const QString& caption, Handler handler = {});
    QPushButton* closeButton(const QString& name, const QString& caption);
    ProgressBar* progressBar(const QString& name) { return new ProgressBar(this, name); }
    Grid* grid(const QString& name, DataControl& rows, GridColumns columns);

    // The window's content from top to bottom. The Tab key follows it, and its first control gets the focus.
    void setContent(const std::vector<Item>& items);
    // A dialog frame: no resizing, no minimise or maximise button.
    void useFixedFrame();
    // The same for a modeless helper of the active window: it stays above that one, out of the task bar, and
    // closes with it.
    void useToolFrame();
    void openMaximised();
    // For a modal window, which otherwise opens over its opener.
    void openCentredOnScreen() { centred_ = true; }

    void notify(const QString& text, const QString& title = {}) { showNotice(this, text, title); }
    bool confirm(const QString& text, const QString& title) { return askYesNo(this, text, title); }

    // What the window does before it closes, however it is closed: ask whether to save, or store what is being
    // typed. A Refusal or a failure keeps it open.
    virtual void beforeClosing() {}

    void closeEvent(QCloseEvent* event) override;

private:
    void centreOn(const QRect& area);

    QEventLoop* modalLoop_ = nullptr;
    bool closed_ = false;
    bool centred_ = false;
};

} // namespace firm
