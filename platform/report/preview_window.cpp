/*
 * Shows a report on the screen one page at a time, with buttons to turn, zoom and print. The
 * buttons go through turnTo() and zoomTo(), which keep the state, the labels and the enabled
 * buttons in step. The sheet refers to the window's layout and page number, so turning needs no
 * more than a repaint, while zooming resizes the sheet and the painting follows its width.
 */
#include "platform/report/preview_window.h"

#include "platform/report/pages.h"
#include "platform/report/printing.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"

#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <array>

namespace firm {
namespace {

constexpr std::array zoomPercents{50, 75, 100, 125, 150, 200, 300};
// At 100% a paper 595 points wide is about 793 pixels wide.
constexpr double pixelsPerPoint = 96.0 / 72;

// Paints one page, as large as it is itself.
class Sheet : public QWidget {
public:
    Sheet(Pages& pages, const int& page) : pages_(pages), page_(page) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        // Pages paints in points, so the sheet's width alone sets the scale: 1190 pixels for 595
        // points doubles everything.
        const double scale = width() / pages_.paper().width();
        painter.scale(scale, scale);
        pages_.paint(painter, page_);
    }

private:
    Pages& pages_;
    const int& page_;
};

class PreviewWindow : public Window {
public:
    // The layout is built from the member and not from the parameter, which has been moved from by
    // then. A report that cannot be laid out throws Failure here, before a window is shown.
    PreviewWindow(Report report, Settings settings)
        : Window("ReportPreview", "打印预览 - " + report.title()), report_(std::move(report)),
          settings_(std::move(settings)), pages_(report_) {
        previous_->setShortcut(Qt::Key_PageUp);
        next_->setShortcut(Qt::Key_PageDown);
        first_->setShortcut(Qt::Key_Home);
        last_->setShortcut(Qt::Key_End);
        toolbar_->add("print", "打印", Picture::Printer, [this] { print(); });
        toolbar_->add("close", "关闭", Picture::Door, [this] { close(); })->setShortcut(Qt::Key_Escape);
        desk_->setBackgroundRole(QPalette::Dark);
        desk_->setAlignment(Qt::AlignCenter);
        desk_->setWidget(sheet_);
        setContent({row({toolbar_, stretch, pageLabel_, zoomLabel_}), desk_});
        // Both calls are needed before the window is sized: they set the buttons and labels, and
        // the sheet has no size of its own until zoomTo() gives it one.
        turnTo(0);
        zoomTo(2);
        const QSize room = screen()->availableSize() - QSize(40, 70);
        // A page larger than the screen allows is scrolled inside the desk.
        resize((sheet_->size() + QSize(60, 100)).boundedTo(room));
    }

private:
    // Expects a page from 0 to count() - 1. Disabling the buttons at both ends keeps page_ - 1 and
    // page_ + 1 within that, and it stops their shortcuts too.
    void turnTo(int page) {
        page_ = page;
        for (QAction* back : {first_, previous_})
            back->setEnabled(page > 0);
        for (QAction* forward : {next_, last_})
            forward->setEnabled(page + 1 < pages_.count());
        pageLabel_->setText(QString("第 %1 页  共 %2 页").arg(page + 1).arg(pages_.count()));
        desk_->verticalScrollBar()->setValue(0);
        sheet_->update();
    }

    void zoomTo(size_t step) {
        zoom_ = step;
        // The step is unsigned, so zooming out from 0 would wrap round; the disabled button
        // prevents that.
        zoomOut_->setEnabled(step > 0);
        zoomIn_->setEnabled(step + 1 < zoomPercents.size());
        zoomLabel_->setText(QString("缩放 %1%").arg(zoomPercents.at(step)));
        sheet_->resize((pages_.paper() * pixelsPerPoint * zoomPercents.at(step) / 100).toSize());
    }

    void print() {
        const BusyCursor busy;
        printReport(report_, settings_);
    }

    // The order of these members matters: pages_ keeps a reference to report_, and the buttons and
    // the sheet below use what is declared above them.
    const Report report_;
    const Settings settings_;
    Pages pages_;
    int page_ = 0;
    size_t zoom_ = 0;

    Toolbar* const toolbar_ = new Toolbar(this, "toolbar");
    QAction* const first_ = toolbar_->add("first", "首页", Picture::First, [this] { turnTo(0); });
    QAction* const previous_ =
        toolbar_->add("previous", "上一页", Picture::Previous, [this] { turnTo(page_ - 1); });
    QAction* const next_ = toolbar_->add("next", "下一页", Picture::Next, [this] { turnTo(page_ + 1); });
    QAction* const last_ = toolbar_->add("last", "末页", Picture::Last, [this] { turnTo(pages_.count() - 1); });
    QAction* const zoomOut_ = toolbar_->add("zoomOut", "缩小", Picture::ZoomOut, [this] { zoomTo(zoom_ - 1); });
    QAction* const zoomIn_ = toolbar_->add("zoomIn", "放大", Picture::ZoomIn, [this] { zoomTo(zoom_ + 1); });
    QLabel* const pageLabel_ = label("", "page");
    QLabel* const zoomLabel_ = label("", "zoom");
    QScrollArea* const desk_ = new QScrollArea(this);
    Sheet* const sheet_ = new Sheet(pages_, page_);
};

} // namespace

void previewReport(Report report, const Settings& settings, QWidget* opener) {
    auto* preview = new PreviewWindow(std::move(report), settings);
    // As a dialog it is transient for its opener, so the window manager keeps it above: a click on the opener,
    // such as the second half of the double click that opened it, would otherwise raise that over it. It keeps the
    // buttons of a window.
    preview->setParent(opener->window(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Nobody else keeps the pointer: closing the window deletes it, and so does the end of the
    // opener's window, its parent.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // Must follow setParent(), which hides a widget. It returns at once, so the caller goes on
    // while the preview is open.
    preview->show();
}

} // namespace firm
