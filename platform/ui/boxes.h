#pragma once

#include "platform/data/value.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace firm {

// Anything in a window that holds one text: a text box, a combo box, a display label.
class Box {
public:
    virtual ~Box() = default;

    virtual QWidget* widget() = 0;
    virtual QString text() const = 0;
    // Raises `changed` before it returns, unless the box already held that text.
    void setText(const QString& text);
    bool isEmpty() const { return text().isEmpty(); }

    // How a stored value is shown, and the text that would be stored. They differ where a name stands for a code;
    // a text that stands for nothing is then answered with a Refusal.
    virtual void display(const Value& value) { setText(value.text()); }
    virtual QString content() { return text(); }

    // For a handler of keyDown: whether that key is Enter or Tab.
    bool keyMovesOn() const { return keyMovesOn_; }

    Event changed;      // typed, or written by the program
    Event keyDown;      // any key, before it changes the text
    Event enterPressed; // after keyDown

protected:
    virtual void write(const QString& text) = 0;
    void noticeTyping();
    // Raises the key's events; true if the key is used up.
    bool handleKey(const QEvent& event);

private:
    bool writing_ = false;
    bool keyMovesOn_ = false;
};

class TextBox : public QLineEdit, public Box {
public:
    // Wide enough for that many digits.
    TextBox(QWidget* parent, const QString& name, int width);

    using Box::setText;
    QWidget* widget() override { return this; }
    QString text() const override { return QLineEdit::text(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // These return the box, so that they can follow its declaration.
    TextBox* inColour(const QColor& colour);
    TextBox* alignedRight();
    TextBox* stretching(); // takes up the rest of its line

protected:
    void write(const QString& text) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool overflows() const;

    int width_;
};

// A pay month under the mask ####/##; its text is "____/__" while nothing is typed.
class MonthBox : public TextBox {
public:
    MonthBox(QWidget* parent, const QString& name);

    QString text() const override { return displayText(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
};

// A drop-down list whose text may also be typed.
class ComboBox : public QComboBox, public Box {
public:
    ComboBox(QWidget* parent, const QString& name, int width);

    QWidget* widget() override { return this; }
    QString text() const override { return currentText(); }
    // The text stays as it is.
    void setItems(const QStringList& items);

protected:
    void write(const QString& text) override;
    bool event(QEvent* event) override;
};

// A bordered label that only the program writes.
class DisplayLabel : public QLabel, public Box {
public:
    DisplayLabel(QWidget* parent, const QString& name, int width);

    using Box::setText;
    QWidget* widget() override { return this; }
    QString text() const override { return QLabel::text(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void write(const QString& text) override;

private:
    int width_;
};

// Enter in each box moves the focus to the next one.
void chainByEnter(const std::vector<Box*>& boxes);

// Displays each value in its box, in this order. A lookup that fails is thrown only when every box has its value,
// so that the boxes never hold halves of two rows.
using BoxValues = std::vector<std::pair<Box*, Value>>;
void displayAll(const BoxValues& values);

// Empties the boxes, and the code behind a name.
void clearBoxes(const std::vector<Box*>& boxes);

} // namespace firm
