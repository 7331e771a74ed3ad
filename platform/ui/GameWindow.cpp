#include "GameWindow.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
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
    ProgramActivation().Leave(this, false);
}

DrawingSurface& GameWindow::Surface() {
    surface_.Resize(size());
    return surface_;
}

int GameWindow::ShowModal() {
    return exec();
}

GameWindow* GameWindow::ActiveWindow() {
    return ProgramActivation().active;
}

bool GameWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        // A show that the window system reports (a restore from the task bar) is a return, not a showing.
        if (!event->spontaneous()) {
            PlaceWindow(*this, placement_);
            ProgramActivation().MakeActive(this);
        }
        break;
    case QEvent::Hide:
        if (!event->spontaneous()) ProgramActivation().Leave(this, true);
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
