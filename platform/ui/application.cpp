#include "platform/ui/application.h"

#include "platform/ui/pictures.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace firm {
namespace {

class InputDropper : public QObject {
protected:
    bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress || type == QEvent::KeyRelease ||
               type == QEvent::InputMethod;
    }
};

// Set by a job long enough to show the busy cursor, such as a print or a run; a press clears it.
bool jobSincePress = false;

// One press does one thing. When a click or a key opens or closes a window, the second half of that double click
// and the repeats of that key would work whatever comes next. A click that started a job would start it again.
class OnePressOneWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Each press reaches the window before its widget, and the press that makes a double click reaches only
        // the window.
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (type == QEvent::MouseButtonPress && widget) {
            jobSincePress = false;
            pressed_ = widget;
        }
        if (type == QEvent::MouseButtonDblClick && jobSincePress && widget && widget == pressed_)
            return true;
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            return carriesOn(clicked_, receiver, type == QEvent::MouseButtonDblClick);
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && key.key() != Qt::Key_Space)
            return false;
        if (type == QEvent::KeyRelease) {
            released_ = {key.key(), key.timestamp()};
            return false;
        }
        return isUnmarkedRepeat(key) || carriesOn(keyed_, receiver, key.isAutoRepeat());
    }

private:
    // X repeats a key as a release and a press of the same instant, and Qt fails to mark some of these as repeats.
    bool isUnmarkedRepeat(const QKeyEvent& press) const {
        return !press.isAutoRepeat() && press.timestamp() != 0 &&
               released_ == std::pair(press.key(), press.timestamp());
    }

    static bool carriesOn(QPointer<QWidget>& begunIn, QObject* receiver, bool repeated) {
        const auto* widget = qobject_cast<QWidget*>(receiver);
        if (widget && !repeated)
            begunIn = widget->window();
        return widget && begunIn != widget->window();
    }

    QPointer<QWidget> clicked_;
    QPointer<QWidget> pressed_;
    QPointer<QWidget> keyed_;
    std::pair<int, quint64> released_; // which key, and when
};

} // namespace

void prepareApplication(MessageStyle messages) {
    messageStyle() = std::move(messages);
    QApplication::setStyle("Fusion");
    QApplication::setFont(chineseFont(10));
    QApplication::setWindowIcon(iconOf(Picture::Table));
    QApplication::instance()->installEventFilter(new OnePressOneWindow(QApplication::instance()));
    auto* translator = new QTranslator(QApplication::instance());
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

QFont chineseFont(double points, QFont::Weight weight) {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : {"宋体", "SimSun"})
            if (installed.contains(name))
                return QString(name);
        return QString("WenQuanYi Micro Hei");
    }();
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

bool endProgram() {
    bool allClosed = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            allClosed = window->close() && allClosed;
    return allClosed;
}

BusyCursor::BusyCursor() {
    jobSincePress = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    InputDropper dropper;
    QApplication::instance()->installEventFilter(&dropper);
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
}

} // namespace firm
