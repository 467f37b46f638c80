// Sets an installation up and keeps the HR client's users.

#include "platform/data/database.h"
#include "platform/data/password.h"
#include "tools/setup/set_up.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QUtf8StringView>
#include <algorithm>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace firm;

void say(const QString& text) {
    std::cout << text.toStdString() << '\n';
}

// Can be repeated: a settings file that exists is kept as it is, and only the set-up runs again.
// The settings are loaded back even when they have just been saved, so both cases work from what
// is on disk.
void init() {
    if (!QFile::exists(Settings::path())) {
        Settings settings = Settings::defaults();
        if (QPrinterInfo::defaultPrinterName().isEmpty())
            settings.pdfFolder = Settings::dataFolder() + "/pdf";
        settings.save();
    }
    setUpInstallation(Settings::load());
    say("数据库已就绪。设置文件：" + Settings::path());
}

// Nobody could type one at the login: a NUL, a tab or a line feed moves on or ends the typing.
bool holdsControls(const QString& text) {
    return std::ranges::any_of(text, [](QChar each) { return each.category() == QChar::Other_Control; });
}

QString readLine() {
    std::string line;
    if (!std::getline(std::cin, line))
        throw Failure("没有读到密码。");
    // A line that ends in CR LF must give the same password as one that ends in LF alone. An empty
    // line passes here and is turned down by setUser.
    if (line.ends_with('\r'))
        line.pop_back();
    // Other bytes would become U+FFFD, and so would differ from the password given.
    if (!QUtf8StringView(line).isValidUtf8())
        throw Failure("密码不是 UTF-8 编码的文字。");
    return QString::fromStdString(line);
}

QString askWithoutEcho(const char* prompt, const termios& normal) {
    termios silent = normal;
    // ECHONL still shows the line feed while the other characters stay hidden, so the next prompt
    // starts on a new line.
    silent.c_lflag = (silent.c_lflag & ~tcflag_t(ECHO)) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    // Restores the terminal even if readLine throws; without this the user's shell would be left
    // without echo.
    const auto restore = qScopeGuard([&] { tcsetattr(STDIN_FILENO, TCSANOW, &normal); });
    std::cerr << prompt;
    return readLine();
}

// When standard input is not a terminal, tcgetattr fails and one line is taken without prompt or
// repetition. This lets a script or a test pipe the password in.
QString readPassword() {
    termios terminal{};
    if (tcgetattr(STDIN_FILENO, &terminal) != 0)
        return readLine();
    QString password = askWithoutEcho("密码：", terminal);
    if (password != askWithoutEcho("再输入一次：", terminal))
        throw Failure("两次输入的密码不一致。");
    return password;
}

// Adds the user or, if the name exists, replaces the password. Trimming serves only the test for
// emptiness: name and password are used with their spaces as typed.
void setUser(const QString& name) {
    if (name.trimmed().isEmpty())
        throw Failure("用户名不能为空。");
    // U+FFFD stands for bytes of the name that are no UTF-8.
    if (holdsControls(name) || name.contains(QChar::ReplacementCharacter))
        throw Failure("用户名中不能有控制字符或无法识别的字节。");
    Database database(Settings::load(), hrCatalog);
    database.columnsOf("tus"); // fail before the password is asked for, not after
    const QString password = readPassword();
    if (password.trimmed().isEmpty())
        throw Failure("密码不能为空，也不能只有空格。");
    if (holdsControls(password))
        throw Failure("密码中不能有控制字符。");
    const QString hash = hashPassword(password);
    // The insertion depends on the update having found no row. Both happen under one lock, so that
    // two runs for the same new name cannot both find none and insert it twice.
    database.underRunLock([&] {
        if (database.execute("update tus set uspwd=? where usid=?", {hash, name}) == 0)
            database.insert("tus", {{"usid", name}, {"uspwd", hash}});
    });
    say("用户 " + name + " 的密码已设定。");
}

} // namespace

// The exit code is 0 on success, 1 when the work failed and 2 when the arguments were not
// understood.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    try {
        if (arguments == QStringList{"init"}) {
            init();
        } else if (arguments.size() == 2 && arguments[0] == "user") {
            setUser(arguments[1]);
        } else {
            std::cerr << "用法：dbadmin init        建立设置文件、数据库和报表模板\n"
                         "      dbadmin user NAME   增加用户或修改其密码\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "dbadmin: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
