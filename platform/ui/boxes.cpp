/*
 * Gives text boxes, combo boxes and labels one way to report changes and keys. Typing arrives
 * through the widgets' signals in noticeTyping, and key presses go through handleKey first. The
 * program writes through setText, which silences those signals with writing_ and then raises
 * changed itself. displayAll and clearBoxes build on display to fill or empty several boxes
 * together.
 */
#include "platform/ui/boxes.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <limits>

namespace firm {
namespace {

constexpr int frameRoom = 12;

int widthOfDigits(const QWidget& widget, int digits) {
    return widget.fontMetrics().horizontalAdvance(u'0') * digits + frameRoom;
}

} // namespace

void Box::setText(const QString& text) {
    const QString before = this->text();
    if (text == before)
        return;
    {
        // A widget may signal more than once during one write, and those signals reach
        // noticeTyping. The flag keeps them quiet, and the rollback restores it even if write
        // throws.
        const QScopedValueRollback guard(writing_, true);
        write(text);
    }
    // Compares what the box now holds, since an input mask may turn the written text into what was
    // there before.
    if (this->text() != before)
        changed.raise();
}

void Box::noticeTyping() {
    if (!writing_)
        guarded(widget(), [this] { changed.raise(); });
}

bool Box::handleKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Set before the events are raised, because handlers of keyDown read it through keyMovesOn.
    keyMovesOn_ = enter || key == Qt::Key_Tab;
    const QWidget* focused = widget()->window()->focusWidget();
    guarded(widget(), [&] {
        keyDown.raise();
        if (enter)
            enterPressed.raise();
    });
    // Tab must not carry on from where a handler has just put the focus.
    return enter || (key == Qt::Key_Tab && widget()->window()->focusWidget() != focused);
}

TextBox::TextBox(QWidget* parent, const QString& name, int width) : QLineEdit(parent), width_(width) {
    setObjectName(name);
    setMaxLength(std::numeric_limits<int>::max());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QLineEdit::textChanged, this, [this] { noticeTyping(); });
}

QSize TextBox::sizeHint() const {
    return {widthOfDigits(*this, width_), QLineEdit::sizeHint().height()};
}

QSize TextBox::minimumSizeHint() const {
    return sizeHint();
}

TextBox* TextBox::inColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colour);
    setPalette(colours);
    return this;
}

TextBox* TextBox::alignedRight() {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return this;
}

TextBox* TextBox::stretching() {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return this;
}

void TextBox::write(const QString& text) {
    QLineEdit::setText(text);
    // Typing goes on at the end, unless that would scroll the start of the text out of sight.
    if (!hasFocus() || !inputMask().isEmpty() || overflows())
        setCursorPosition(0);
}

bool TextBox::event(QEvent* event) {
    // Caught here and not in keyPressEvent, because QWidget::event turns Tab into a focus change
    // before keyPressEvent is called.
    return handleKey(*event) || QLineEdit::event(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A mouse click places the cursor itself, so only Tab and Shift+Tab select.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectForTyping(this);
}

// A text too long for its box shows its start. Typing that a message or a menu interrupts goes on where it was.
void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool interrupted = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                             reason == Qt::MenuBarFocusReason;
    if (!interrupted && overflows())
        setCursorPosition(0);
}

bool TextBox::overflows() const {
    return fontMetrics().horizontalAdvance(text()) + frameRoom > width();
}

MonthBox::MonthBox(QWidget* parent, const QString& name) : TextBox(parent, name, 9) {
    setInputMask("0000/00;_");
}

// Qt would put the cursor behind the mask, where no digit is taken.
void MonthBox::mousePressEvent(QMouseEvent* event) {
    TextBox::mousePressEvent(event);
    setCursorPosition(0);
}

ComboBox::ComboBox(QWidget* parent, const QString& name, int width) : QComboBox(parent) {
    setObjectName(name);
    // The line edit exists only once the combo box is editable, so this comes before the calls
    // that set the completer and use lineEdit().
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(20);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(width);
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QComboBox::editTextChanged, this, [this] { noticeTyping(); });
}

void ComboBox::setItems(const QStringList& items) {
    // clear empties the text and addItems selects the first entry, so the old text is written
    // back, with signals blocked to keep changed from being raised.
    const QSignalBlocker quiet(this);
    const QString shown = text();
    clear();
    addItems(items);
    write(shown);
}

void ComboBox::write(const QString& text) {
    // Selecting an entry, or none when findText gives -1, overwrites the typed text, so
    // setEditText has to follow.
    setCurrentIndex(findText(text));
    setEditText(text);
    lineEdit()->setCursorPosition(0);
}

bool ComboBox::event(QEvent* event) {
    return handleKey(*event) || QComboBox::event(event);
}

DisplayLabel::DisplayLabel(QWidget* parent, const QString& name, int width) : QLabel(parent), width_(width) {
    setObjectName(name);
    // Keeps a value with angle brackets from being read as rich text.
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::StyledPanel);
    setMargin(2);
}

QSize DisplayLabel::sizeHint() const {
    return {widthOfDigits(*this, width_), fontMetrics().height() + 8};
}

void DisplayLabel::write(const QString& text) {
    QLabel::setText(text);
}

// The handlers keep bare pointers, so the boxes must live as long as the chain is used. Counting
// from 1 lets an empty list pass.
void chainByEnter(const std::vector<Box*>& boxes) {
    for (size_t index = 1; index < boxes.size(); ++index)
        boxes[index - 1]->enterPressed.add([next = boxes[index]] { moveFocusTo(next->widget()); });
}

void displayAll(const BoxValues& values) {
    std::exception_ptr firstFailure;
    for (const auto& [box, value] : values) {
        try {
            box->display(value);
        } catch (const Failure&) {
            // Only the first Failure is kept and later ones are dropped; an exception of another
            // type leaves the loop at once.
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void clearBoxes(const std::vector<Box*>& boxes) {
    BoxValues nothing;
    for (Box* box : boxes)
        nothing.emplace_back(box, Value());
    // Goes through display rather than setText, so a box that overrides display can also reset
    // what it keeps besides the text.
    displayAll(nothing);
}

} // namespace firm
