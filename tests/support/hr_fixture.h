/*
 * Sets up an HR client on a fresh installation, opens its windows under the watch of act(), and
 * queues the questions its editors ask. Call the question helpers before the click that raises the
 * question.
 */
#pragma once

#include "hr/frame/client.h"
#include "tests/support/clerk.h"
#include "tests/support/installation.h"
#include "tests/support/test_main.h"

namespace firm::test {

// A new installation with an HR client on it. Today is Tuesday, 10 June 2003, until a test says otherwise.
struct HrFixture : Installation {
    HrFixture() {
        messageStyle() = firm::hr::messages;
        // Reads the member at each call, so a test may assign today at any time.
        client.today = [this] { return today; };
    }

    template <class W>
    OpenWindow open() {
        QWidget* window = nullptr;
        // Messages shown while the window opens must be expected too.
        act([&] { window = &client.open<W>(); });
        return OpenWindow(window);
    }

    QDate today{2003, 6, 10};
    firm::hr::Client client{settings};
};

inline void expectSaveQuestion(QMessageBox::StandardButton answer) {
    expectQuestion("你确信要更新", "更新数据", answer);
}

inline void expectDeleteQuestion(QMessageBox::StandardButton answer) {
    expectQuestion("Are you sure", "delete record", answer);
}

inline void expectCancelQuestion(QMessageBox::StandardButton answer) {
    expectQuestion("你确信取消操作", "取消操作", answer);
}

inline void expectClosingQuestion(QMessageBox::StandardButton answer) {
    expectQuestion("data changed ,save it?", "update data?", answer);
}

} // namespace firm::test
