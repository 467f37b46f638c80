#pragma once

#include "platform/text/dates.h"
#include "platform/ui/application.h"
#include "platform/ui/boxes.h"
#include "platform/ui/fields.h"

#include <QGroupBox>
#include <QRadioButton>

// The controls of the payroll windows. Each belongs to the window into whose layout it is put; widths count
// digits.
namespace firm::payroll {

inline const QString emptyMonth = "____/__";

// The month, if the text is one whole pay month such as 2003/05.
std::optional<Month> payMonthOf(const QString& text);
// A pay month is stored whole, or as the empty mask while nothing is typed: one typed by half would never be paid.
bool isPayMonthOrEmpty(const QString& text);
// The save rule of a month box, which refuses any other text.
std::optional<Value> savedAsPayMonth(const QString& text);
// What is said of such a text.
QString notAPayMonth(const QString& text);

// An amount box holds a number as `numberIn` reads it, and 0 while it is empty. These give nothing, or refuse,
// while it holds no number: the save and the totals on show read it so.
std::optional<double> amountIn(const QString& text);
std::optional<Value> savedAsAmount(const QString& text);
// The save rule of a box that takes one of these answers or nothing, trimmed; any other text is refused, since
// the runs would read it as no answer at all.
SaveRule savedAsOneOf(const QStringList& answers);

// Bold on light yellow, as every box of this client is.
void giveEntryLook(QWidget* box, double points = 12);

template <class B>
B* withEntryLook(B* box, double points = 12) {
    giveEntryLook(box, points);
    return box;
}

TextBox* entryBox(const QString& name, int width = 11);
TextBox* amountBox(const QString& name, int width = 11);
MonthBox* monthBox(const QString& name);
ComboBox* entryCombo(const QString& name, const QStringList& items = {}, int width = 12);
DisplayLabel* displayLabel(const QString& name, int width = 11);
// Text1, a locked box without a border that only shows the window's title.
TextBox* titleBox(const QString& title, double points);

// Hides the control but keeps its room, so that nothing moves under the mouse when it appears.
QWidget* hiddenInPlace(QWidget* control);

QGroupBox* frame(const QString& name, QLayout* content, const QString& title = {});

// One of several settings. Those in the same frame exclude each other, and the arrow keys choose among them.
QRadioButton* optionButton(const QString& name, const QString& caption, Handler chosen);
// Leaves none of them selected; no handler runs.
void clearOptions(const std::vector<QRadioButton*>& options);

} // namespace firm::payroll
