/*
 * Puts up the program's message boxes and turns whatever a handler throws into one of them.
 * Notices, questions and failures go through one function that blocks until the box is answered,
 * and they share one mutable style for the default title. A refusal ends with the focus in the box
 * it names.
 */
#include "platform/ui/messages.h"

#include <QComboBox>

namespace firm {
namespace {

int showMessage(QWidget* source, QMessageBox::Icon icon, const QString& text, const QString& title,
                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset = QMessageBox::NoButton) {
    QMessageBox box(icon, title.isEmpty() ? messageStyle().title : title, text, buttons,
                    source ? source->window() : nullptr);
    // A message may quote typed text, which Qt could otherwise take for markup.
    box.setTextFormat(Qt::PlainText);
    if (preset != QMessageBox::NoButton)
        box.setDefaultButton(preset);
    return box.exec();
}

} // namespace

MessageStyle& messageStyle() {
    static MessageStyle style;
    return style;
}

void showNotice(QWidget* source, const QString& text, const QString& title) {
    showMessage(source, messageStyle().noticeIcon, text, title, QMessageBox::Ok);
}

bool askYesNo(QWidget* source, const QString& text, const QString& title, QMessageBox::StandardButton preset) {
    return showMessage(source, QMessageBox::NoIcon, text, title, QMessageBox::Yes | QMessageBox::No, preset) ==
           QMessageBox::Yes;
}

bool guarded(QWidget* source, const Handler& handler) {
    // Refusal derives from Failure, so it must be caught first, or it would appear as a critical
    // error and leave the focus where it was.
    try {
        handler();
        return true;
    } catch (const Refusal& refusal) {
        showNotice(source, refusal.message(), refusal.title());
        // Null if no box was named, or if it was destroyed while the notice was up.
        if (refusal.box())
            moveFocusTo(refusal.box());
    } catch (const Failure& failure) {
        showMessage(source, QMessageBox::Critical, failure.message(), {}, QMessageBox::Ok);
    } catch (const std::exception& error) {
        showMessage(source, QMessageBox::Critical, "程序内部错误：" + QString::fromUtf8(error.what()), {},
                    QMessageBox::Ok);
    }
    return false;
}

void moveFocusTo(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    // Right after a message the window is not active again yet, and Qt would select nothing.
    const auto* combo = qobject_cast<QComboBox*>(control);
    QLineEdit* box = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
    if (box)
        selectForTyping(box);
}

void selectForTyping(QLineEdit* box) {
    const int length = int(box->text().size());
    // For three characters this is setSelection(3, -3): anchor at 3, cursor at 0.
    if (box->inputMask().isEmpty())
        box->setSelection(length, -length);
    else
        box->setCursorPosition(0);
}

} // namespace firm
