#pragma once
// Answers the game's message boxes while a test clicks through a window: each box that opens modal is read
// and closed with its OK button, as a player would.

#include "ErrorFrm.h"
#include "VarnControls.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace thornmere::test {

class MessageBoxes {
  public:
    MessageBoxes() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    struct Shown {
        QString title;
        QString message;
        bool ownerBlocked = false; // the window below could not be used while the box was open
    };
    std::vector<Shown> shown;

  private:
    void Answer() {
        auto* box = qobject_cast<ErrorFrm*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        QWidget* owner = box->parentWidget();
        shown.push_back({box->findChild<VarnLabel*>("FrmTitleLbl")->Caption(), box->ErrorLabel().Caption(),
                         owner != nullptr && QApplication::activeModalWidget() != owner});
        box->findChild<QPushButton*>("Command1")->click();
    }

    QTimer timer_;
};

} // namespace thornmere::test
