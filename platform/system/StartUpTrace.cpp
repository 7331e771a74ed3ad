#include "StartUpTrace.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace thornmere {

namespace {

void WriteMark(const std::string& mark) {
    const std::string line = std::string(kStartUpTracePrefix) + mark + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

// Watches paint events until the first one of a window it is waiting for; the mark is written from the next
// pass of the event loop, once the window and its controls are all drawn.
class PaintWatcher final : public QObject {
  public:
    PaintWatcher(QObject* watched, std::string mark) : QObject(qApp), mark_(std::move(mark)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_ && Counts(watched)) {
            done_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                WriteMark(mark_);
                deleteLater();
            });
        }
        return false;
    }

  private:
    // A window that takes input: the open modal dialog, or any window while none is open.
    static bool Counts(QObject* watched) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow()) return false;
        const QWidget* modal = QApplication::activeModalWidget();
        return modal == nullptr || modal == widget;
    }

    std::string mark_;
    bool done_ = false;
};

} // namespace

bool StartUpTraceOn() {
    static const bool on = std::getenv("THORNMERE_STARTUP_TRACE") != nullptr;
    return on;
}

void MarkWhenPainted(QWidget& window, std::string_view mark) {
    if (StartUpTraceOn()) new PaintWatcher(&window, std::string(mark));
}

void MarkWhenInputWindowPainted(std::string_view mark) {
    if (StartUpTraceOn()) new PaintWatcher(qApp, std::string(mark));
}

} // namespace thornmere
