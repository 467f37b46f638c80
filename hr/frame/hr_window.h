#pragma once

#include "hr/frame/lookups.h"
#include "hr/frame/pick_list_dialog.h"

namespace firm::hr {

inline constexpr QColor red(200, 0, 0);
inline constexpr QColor blue(0, 0, 200);

// The minute of the day that an hour box and a minute box give, read as they are stored.
double minuteOfDay(const Fields& fields, const Box* hour, const Box* minute);

// A window of the HR client, with the controls that only this client has.
class HrWindow : public Window {
protected:
    HrWindow(Client& hrClient, const QString& name, const QString& title)
        : Window(name, title), client(hrClient), database(hrClient.database) {}

    CodedBox* codedBox(const QString& name, const QString& hiddenCodeName, const CodeTable& table);
    NameBox* nameBox(const QString& name, const QString& hiddenCodeName, const CodeTable& table);
    // The hour or the minute of a time of day, under this name in its refusals: the form's caption stands
    // before both.
    TextBox* timeBox(const QString& name, const QString& caption);
    // The "…" beside a box.
    QPushButton* pickButton(const QString& name, const PickList& list, const PickTarget& target);
    // 合计 [Textcount] 记录
    QLayout* countLine();
    // Does nothing in a window without that line.
    void showCountOf(DataControl& rows);

    Client& client;
    Database& database;

private:
    TextBox* count_ = nullptr;
};

} // namespace firm::hr
