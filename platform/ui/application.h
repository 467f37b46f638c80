#pragma once

#include "platform/ui/messages.h"

#include <QFont>

namespace firm {

// Look, font, Chinese standard buttons, and the rule that a double click or a held key stays in the window where
// it began. Call it once, after the QApplication exists.
void prepareApplication(MessageStyle messages);

// 宋体 where it is installed, else WenQuanYi Micro Hei; for windows and printed pages alike.
QFont chineseFont(double points, QFont::Weight weight = QFont::Normal);

// Closes every window, each as its own exit button would, and so ends the program. False if one stayed open, as
// after a refused save.
bool endProgram();

// The hourglass, for as long as this lives. What is clicked or typed meanwhile is dropped, and so is the second
// half of the double click that started it, so an impatient second click does not start the work again. Let it go
// before a message is shown.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    Q_DISABLE_COPY_MOVE(BusyCursor)
};

} // namespace firm
