#pragma once

#include "platform/data/event.h"
#include "platform/data/failure.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

namespace firm {

// What a program's messages look like when they do not say otherwise.
struct MessageStyle {
    QString title;
    QMessageBox::Icon noticeIcon = QMessageBox::NoIcon;
};
MessageStyle& messageStyle();

// A message with an OK button.
void showNotice(QWidget* source, const QString& text, const QString& title = {});
// A Yes/No question; true only for Yes. Enter answers the preset button: No where Yes gives up data wholesale.
bool askYesNo(QWidget* source, const QString& text, const QString& title,
              QMessageBox::StandardButton preset = QMessageBox::Yes);

// A check turned down what the clerk typed. The guard shows it as a notice, then puts the focus into the box.
class Refusal : public Failure {
public:
    explicit Refusal(const QString& message, QWidget* box = nullptr, QString title = {})
        : Failure(message), box_(box), title_(std::move(title)) {}

    QWidget* box() const { return box_; }
    const QString& title() const { return title_; }

private:
    QPointer<QWidget> box_;
    QString title_;
};

// Runs a handler and turns any exception into one message; false if there was one. Every control of the platform
// runs its handlers through this, so that no exception reaches Qt.
bool guarded(QWidget* source, const Handler& handler);

// Gives the focus as the Tab key would, so that typing replaces a box's text.
void moveFocusTo(QWidget* control);
// Selects the text from its end to its start, which thus stays in sight.
void selectForTyping(QLineEdit* box);

} // namespace firm
