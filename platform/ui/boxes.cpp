#include "platform/ui/boxes.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <limits>

namespace firm {
namespace {

int widthOfDigits(const QWidget& widget, int digits) {
    constexpr int frame = 12;
    return widget.fontMetrics().horizontalAdvance(u'0') * digits + frame;
}

} // namespace

void Box::setText(const QString& text) {
    const QString before = this->text();
    if (text == before)
        return;
    {
        const QScopedValueRollback guard(writing_, true);
        write(text);
    }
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
    if (!hasFocus() || !inputMask().isEmpty())
        setCursorPosition(0);
}

bool TextBox::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QLineEdit::event(event);
    const int start = selectionStart();
    const int length = selectionLength();
    if (handleKey(*event))
        return true;
    // A handler that moves the focus drops the selection, which the key was typed to replace.
    if (length > 0 && !hasSelectedText() && !static_cast<QKeyEvent*>(event)->text().isEmpty())
        setSelection(start, length);
    return QLineEdit::event(event);
}

MonthBox::MonthBox(QWidget* parent, const QString& name) : TextBox(parent, name, 9) {
    setInputMask("0000/00;_");
}

ComboBox::ComboBox(QWidget* parent, const QString& name, int width) : QComboBox(parent) {
    setObjectName(name);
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
    const QSignalBlocker quiet(this);
    const QString shown = text();
    clear();
    addItems(items);
    write(shown);
}

void ComboBox::write(const QString& text) {
    setCurrentIndex(findText(text));
    setEditText(text);
    lineEdit()->setCursorPosition(0);
}

bool ComboBox::event(QEvent* event) {
    return handleKey(*event) || QComboBox::event(event);
}

DisplayLabel::DisplayLabel(QWidget* parent, const QString& name, int width) : QLabel(parent), width_(width) {
    setObjectName(name);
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

void chainByEnter(const std::vector<Box*>& boxes) {
    for (size_t index = 1; index < boxes.size(); ++index)
        boxes[index - 1]->enterPressed.add([next = boxes[index]] { moveFocusTo(next->widget()); });
}

void clearBoxes(const std::vector<Box*>& boxes) {
    for (Box* box : boxes)
        box->display({});
}

} // namespace firm
