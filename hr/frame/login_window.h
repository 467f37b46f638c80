#pragma once

#include "hr/frame/hr_window.h"

namespace firm::hr {

// 系统登录: the first window of the HR client.
class fmlog : public HrWindow {
public:
    fmlog(Client& hrClient, Handler showMainWindow);

private:
    void changeEvent(QEvent* event) override;
    void tryLogin();

    Handler showMainWindow_;
    bool afterOwnMessage_ = false;
    TextBox* Tusname = textBox("Tusname", 24);
    TextBox* Tuspwd = textBox("Tuspwd", 24);
};

} // namespace firm::hr
