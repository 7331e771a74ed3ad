#pragma once
// What a player does in the modal dialogs of a stage program run in the test's process: each step acts from
// inside the dialog's own event loop, once the dialog shows.

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace thornmere::test {

// The modal window on top, when it shows.
inline QWidget* ShownModal() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

// A modal window closed as its close button would: a dialog ends its loop, another window hides.
inline void CloseModal(QWidget& modal) {
    if (auto* dialog = qobject_cast<QDialog*>(&modal))
        dialog->done(0);
    else
        modal.hide();
}

// Why a player cannot reach that control (missing, not shown, disabled); empty when the player can.
inline std::string Unreachable(const QWidget* control, const std::string& name) {
    if (control == nullptr) return name + " is not there";
    if (!control->isVisible()) return name + " is not shown";
    if (!control->isEnabled()) return name + " is disabled";
    return {};
}

// Acts on the modal dialog the program opens next.
inline void OnNextModal(const std::function<void(QWidget&)>& act) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        poll->deleteLater();
        poll->stop();
        act(*modal);
    });
    poll->start(50);
}

// A click near the top left corner of the window's control of that name.
inline void ClickControl(QWidget& window, const char* name) {
    auto* control = window.findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
}

// The stage's start shows its objectives; the player closes them.
inline void CloseObjectivesNext() {
    OnNextModal([](QWidget& objectives) {
        EXPECT_EQ(objectives.objectName(), "TipsFrm");
        ClickControl(objectives, "Image1");
    });
}

// The load dialog: the named save is chosen and the loaded message acknowledged; at the start of a stage the
// objectives follow and are closed.
inline void LoadNext(const QString& save, bool& chosen, bool atStart = true) {
    OnNextModal([&chosen, save, atStart](QWidget& load) {
        EXPECT_EQ(load.objectName(), "LoadGameFrm");
        auto* list = load.findChild<QListWidget*>("FileLst");
        const auto found = list->findItems(save, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
        chosen = true;
        OnNextModal([atStart](QWidget& message) {
            EXPECT_EQ(message.objectName(), "MsgFrm");
            if (atStart) CloseObjectivesNext();
            ClickControl(message, "OkAniBtn");
        });
        ClickControl(load, "OkAniBtn");
    });
}

} // namespace thornmere::test
