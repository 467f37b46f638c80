#include "platform/ui/application.h"

#include "platform/ui/pictures.h"

#include <QApplication>
#include <QFontDatabase>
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

} // namespace

void prepareApplication(MessageStyle messages) {
    messageStyle() = std::move(messages);
    QApplication::setStyle("Fusion");
    QApplication::setFont(chineseFont(10));
    QApplication::setWindowIcon(iconOf(Picture::Table));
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

void endProgram() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
}

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    InputDropper dropper;
    QApplication::instance()->installEventFilter(&dropper);
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
}

} // namespace firm
