#pragma once

#include "platform/data/event.h"

#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTest>

// Working the windows as a clerk does: real clicks and key presses, and every message box read and answered.
//
//     expectQuestion("Are you sure", "delete record", Yes);
//     window.click("Cmdaction1");
//
// What is expected must appear, in order, during the next click or key press; a message that was not expected
// fails the test. With PELNOR_TEST_SCREENSHOTS set to a folder, each window is saved there as it last looked.
namespace firm::test {

inline constexpr auto Yes = QMessageBox::Yes;
inline constexpr auto No = QMessageBox::No;

class OpenWindow;

// An OK box with exactly this text; without a title, the program's own. It has the program's icon for notices.
void expectNotice(const QString& text, const QString& title = {});
// A question whose Enter answers the preset button.
void expectQuestion(const QString& text, const QString& title, QMessageBox::StandardButton answer,
                    QMessageBox::StandardButton preset = QMessageBox::Yes);
// What an editor says when there is no row to write into.
void expectNoCurrentRow();
// An OK box whose text contains this.
void expectFailure(const QString& partOfText);
// A modal window. The steps run while it is up; if they leave it open it is closed by its frame.
void expectModal(const QString& name, std::function<void(OpenWindow)> steps);

// While this lives, messages and modal windows that were not expected go to the responder instead of failing the
// test.
class Improviser {
public:
    explicit Improviser(std::function<void(QWidget&)> respond);
    ~Improviser();
    Q_DISABLE_COPY_MOVE(Improviser)
};

// Runs something that is no click or key press, with the same watch on messages.
void act(const Handler& action);

bool isOpen(const QString& windowName);

// Controls go by their object names, toolbar buttons and menu items also by their captions. A window or control
// that is missing, or cannot be used at the moment, fails the test.
class OpenWindow {
public:
    explicit OpenWindow(const QString& name);
    explicit OpenWindow(QWidget* window);

    QWidget* widget() const;
    QString title() const { return widget()->windowTitle(); }

    void click(const QString& name) const;
    // Both clicks of a double click, as the window system delivers them.
    void doubleClick(const QString& name) const;
    // Puts the focus into the box and types over its text. "\n" is Enter and "\t" is Tab.
    void type(const QString& name, const QString& keys) const;
    // Types on wherever the focus is.
    void keys(const QString& keys) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void clickCell(const QString& grid, int row, int column = 0) const;
    void clickTab(const QString& tabWidget, int index) const;
    void closeByFrame() const;

    QString text(const QString& name) const;
    // texts("Text1 Text2") gives "first|second".
    QString texts(const QString& names) const;
    QString focus() const;
    // Those of the names that are enabled: enabled("新建 保存") may give "新建".
    QString enabled(const QString& names) const;

    // One text per row, its cells parted by "|".
    QStringList rows(const QString& grid) const;
    QString captions(const QString& grid) const;
    int currentRow(const QString& grid) const; // -1 for none; fails unless it is the marked one

    template <class Control>
    Control* control(const QString& name) const {
        auto* found = dynamic_cast<Control*>(find(name));
        if (!found)
            throw std::runtime_error("a control of another kind: " + name.toStdString());
        return found;
    }

private:
    QObject* find(const QString& name) const;
    void activate() const;
    void work(const Handler& action) const;

    QPointer<QWidget> window_;
};

} // namespace firm::test
