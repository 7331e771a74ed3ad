#include "GameWindow.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace thornmere {

namespace {

// The program's own idea of which window is active. The window system's activation cannot serve: it also
// comes when the player returns from another application, and some platforms never give it back to the window
// below a closed dialog.
struct Activation {
    QPointer<GameWindow> active;
    QList<QPointer<GameWindow>> order; // least recently active first

    void MakeActive(GameWindow* window) {
        if (active == window) return;
        QPointer<GameWindow> previous = active;
        active = window;
        order.removeAll(window);
        order.append(window);
        if (previous) emit previous->Deactivated();
        if (active == window) emit window->Activated();
    }

    void Leave(GameWindow* window, bool tellWindow) {
        order.removeAll(window);
        order.removeAll(nullptr);
        if (active != window) return;
        active = nullptr;
        if (tellWindow) emit window->Deactivated();
        // The most recently active window still on the screen.
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            if (order[i] && order[i]->isVisible()) {
                MakeActive(order[i]);
                return;
            }
        }
    }
};

Activation& ProgramActivation() {
    static Activation activation;
    return activation;
}

} // namespace

GameWindow::GameWindow(QWidget* parent) : QDialog(parent) {}

GameWindow::~GameWindow() {
    if (modalLoop_ != nullptr) modalLoop_->quit();
    ProgramActivation().Leave(this, false);
}

DrawingSurface& GameWindow::Surface() {
    surface_.Resize(size());
    return surface_;
}

int GameWindow::ShowModal() {
    // Not QDialog::exec(): it shows the window and only then starts the loop that waits for it to close, so a
    // window that closes itself while it is being shown (one whose activation finds nothing to offer) would
    // leave the loop waiting for a close that already came, and the player's click that opened it would never
    // return. Such a close is held back until the showing is complete (the window system has taken it as
    // the modal window by then, and lets it go again), and the showing returns at once.
    setResult(0);
    const bool wasModal = testAttribute(Qt::WA_ShowModal);
    setAttribute(Qt::WA_ShowModal, true);
    const QPointer<GameWindow> alive(this);
    showingModal_ = true;
    hideAfterShowing_ = false;
    show();
    if (!alive) return 0;
    showingModal_ = false;
    if (hideAfterShowing_) {
        hideAfterShowing_ = false;
        hide();
    } else if (isVisible()) {
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        if (!alive) return 0;
        modalLoop_ = nullptr;
    }
    setAttribute(Qt::WA_ShowModal, wasModal);
    return result();
}

void GameWindow::setVisible(bool visible) {
    if (!visible && showingModal_) {
        hideAfterShowing_ = true;
        return;
    }
    QDialog::setVisible(visible);
}

GameWindow* GameWindow::ActiveWindow() {
    return ProgramActivation().active;
}

bool OnBareSurface(const QWidget& holder, QPoint at) {
    // The mouse goes to the control under the pointer, or past a disabled one to its nearest enabled
    // container.
    for (const QWidget* under = holder.childAt(at); under != nullptr && under != &holder;
         under = under->parentWidget()) {
        if (under->isEnabled()) return false;
    }
    return true;
}

bool IsWindowBackgroundMove(const QWidget& window, const QMouseEvent& move) {
    if (move.buttons() == Qt::NoButton) return OnBareSurface(window, move.position().toPoint());
    const auto* game = qobject_cast<const GameWindow*>(&window);
    return game == nullptr || game->pressedOnSurface_;
}

bool GameWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The first button down decides; a press that a control passed on gives the window no mouse.
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.buttons() == mouse.button())
            pressedOnSurface_ = OnBareSurface(*this, mouse.position().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent&>(*event).buttons() == Qt::NoButton) pressedOnSurface_ = false;
        break;
    case QEvent::MouseMove:
        if (!IsWindowBackgroundMove(*this, static_cast<const QMouseEvent&>(*event))) {
            // Taken, so that it goes no further; the window's own handler never sees it.
            event->accept();
            return true;
        }
        break;
    case QEvent::Show:
        // A show that the window system reports (a restore from the task bar) is a return, not a showing.
        if (!event->spontaneous()) {
            PlaceWindow(*this, placement_);
            ProgramActivation().MakeActive(this);
        }
        break;
    case QEvent::Hide:
        if (!event->spontaneous()) {
            ProgramActivation().Leave(this, true);
            if (modalLoop_ != nullptr) modalLoop_->quit();
        }
        break;
    case QEvent::WindowActivate:
        // Decided once the window system's queued activations are all through: when windows are shown in
        // quick succession their activations arrive late, and only the one that is still active counts. A
        // window that a modal dialog blocks is not activated by the game.
        QTimer::singleShot(0, this, [this] {
            const QWidget* modal = QApplication::activeModalWidget();
            if (QApplication::activeWindow() == this && (modal == nullptr || modal == this)) {
                ProgramActivation().MakeActive(this);
            }
        });
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

void GameWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    surface_.Paint(painter);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    surface_.Resize(size());
    QDialog::resizeEvent(event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // Skips the dialog's own handling of Escape (close) and Enter (default button).
    QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace thornmere
