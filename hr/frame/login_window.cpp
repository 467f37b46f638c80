/*
 * Shows the login form, checks what was typed with logIn() and, on success, calls the handler for
 * the main window and hides itself. A failed login throws a Refusal. The flag afterOwnMessage_
 * tells changeEvent() that the next activation follows such a message, so that it leaves the focus
 * alone.
 */
#include "hr/frame/login_window.h"

#include "hr/frame/login.h"
#include "platform/ui/application.h"

#include <QEvent>
#include <QFormLayout>

namespace firm::hr {

fmlog::fmlog(Client& hrClient, Handler showMainWindow)
    : HrWindow(hrClient, "fmlog", "系统登录"), showMainWindow_(std::move(showMainWindow)) {
    QLabel* banner = label("岚禾公司人事管理系统V2.0", "Label3");
    banner->setFont(chineseFont(18, QFont::Bold));
    banner->setAlignment(Qt::AlignCenter);
    banner->setMargin(20);
    Tuspwd->setEchoMode(QLineEdit::Password);
    Tuspwd->setStyleSheet("lineedit-password-character: 42"); // "*"
    QPushButton* Command1 = button("Command1", "确定", [this] { tryLogin(); });

    chainByEnter({Tusname, Tuspwd});
    // Enter in the password box only moves the focus to the button.
    Tuspwd->enterPressed.add([Command1] { moveFocusTo(Command1); });

    auto* boxes = new QFormLayout;
    boxes->addRow(label("用户名", "Label1"), Tusname);
    boxes->addRow(label("密  码", "Label2"), Tuspwd);
    boxes->setContentsMargins(40, 0, 40, 16);
    setContent({banner, boxes, row({stretch, Command1, button("Command2", "取消", endProgram), stretch})});
    useFixedFrame();
}

void fmlog::changeEvent(QEvent* event) {
    HrWindow::changeEvent(event);
    // ActivationChange also arrives when the window loses activation; isActiveWindow() filters
    // that out.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Coming back from the message about a failed login leaves the focus where it was.
    if (!std::exchange(afterOwnMessage_, false))
        Tusname->setFocus();
}

void fmlog::tryLogin() {
    // Set before logIn(), so that it already holds when a refusal's message takes the activation
    // away and gives it back.
    afterOwnMessage_ = true;
    const QString user = Tusname->text();
    switch (logIn(database, user, Tuspwd->text())) {
    case LoginOutcome::LoggedIn:
        break;
    case LoginOutcome::WithoutPassword:
        throw Refusal("用户 " + user + " 还没有密码，不能登录。\n请管理员用 dbadmin user " + user + " 设定密码。");
    case LoginOutcome::Refused:
        throw Refusal("错误");
    }
    // Only LoggedIn gets here, as the other two outcomes throw.
    Tuspwd->setText("");
    showMainWindow_();
    hide();
}

} // namespace firm::hr
