#include "payroll/frame/entry_controls.h"

#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/layout.h"

namespace firm::payroll {

std::optional<Month> payMonthOf(const QString& text) {
    const Month month{text.left(4).toInt(), text.right(2).toInt()};
    if (!month.isValid() || month.payKey() != text)
        return {};
    return month;
}

bool isPayMonthOrEmpty(const QString& text) {
    return text == emptyMonth || payMonthOf(text);
}

std::optional<Value> savedAsPayMonth(const QString& text) {
    if (!isPayMonthOrEmpty(text))
        throw UnfitValue("yearmon", notAPayMonth(text));
    return Value(text);
}

QString notAPayMonth(const QString& text) {
    return quoted(text) + "不是有效的年月，请按 2002/01 的样式输入";
}

std::optional<double> amountIn(const QString& text) {
    try {
        return numberIn(text).value_or(0);
    } catch (const UnfitValue&) {
        return {};
    }
}

std::optional<Value> savedAsAmount(const QString& text) {
    return Value(numberIn(text).value_or(0));
}

SaveRule savedAsOneOf(const QStringList& answers) {
    return [answers](const QString& text) -> std::optional<Value> {
        const QString answer = trimBlanks(text);
        if (!answer.isEmpty() && !answers.contains(answer))
            throw UnfitValue({}, quoted(answer) + "不在可选之列，请选择" + quoted(answers.join("”或“")) +
                                     "，或者不填");
        return Value(answer);
    };
}

void giveEntryLook(QWidget* box, double points) {
    constexpr QColor lightYellow(255, 255, 128);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, lightYellow);
    colours.setColor(QPalette::Text, Qt::black);
    box->setPalette(colours);
    box->setFont(chineseFont(points, QFont::Bold));
}

TextBox* entryBox(const QString& name, int width) {
    return withEntryLook(new TextBox(nullptr, name, width));
}

TextBox* amountBox(const QString& name, int width) {
    return entryBox(name, width)->alignedRight();
}

MonthBox* monthBox(const QString& name) {
    return withEntryLook(new MonthBox(nullptr, name));
}

ComboBox* entryCombo(const QString& name, const QStringList& items, int width) {
    ComboBox* box = withEntryLook(new ComboBox(nullptr, name, width));
    box->setItems(items);
    return box;
}

DisplayLabel* displayLabel(const QString& name, int width) {
    DisplayLabel* box = withEntryLook(new DisplayLabel(nullptr, name, width));
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    return box;
}

TextBox* titleBox(const QString& title, double points) {
    auto* box = new TextBox(nullptr, "Text1", 2 * int(title.size()));
    box->setText(title);
    box->setFont(chineseFont(points));
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QWidget* hiddenInPlace(QWidget* control) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    control->hide();
    return control;
}

QGroupBox* frame(const QString& name, QLayout* content, const QString& title) {
    QGroupBox* box = group(title, content);
    box->setObjectName(name);
    box->setFont(chineseFont(12));
    return box;
}

QRadioButton* optionButton(const QString& name, const QString& caption, Handler chosen) {
    auto* option = new QRadioButton(caption);
    option->setObjectName(name);
    onClick(option, std::move(chosen));
    return option;
}

void clearOptions(const std::vector<QRadioButton*>& options) {
    for (QRadioButton* option : options) {
        // Qt does not let the last of an exclusive set go.
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(exclusive);
    }
}

} // namespace firm::payroll
