#pragma once
// The real map window with the real in-game dialogs as its host, over a game folder of numbered text tables,
// on Qt's offscreen platform; and the helpers that act inside a modal dialog's loop.

#include "NumberedTables.h"

#include "GameTimer.h"
#include "core/GameState.h"
#include "map/ArmyMoves.h"
#include "platform/system/QtTestApp.h"
#include "scenario/ScenarioShared.h"
#include "support/ScratchPath.h"
#include "support/StageOnMap.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace thornmere::test {

inline QWidget* ShownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible()) return window;
    return nullptr;
}

// Runs the step once the named window shows (inside its modal loop).
inline void WhenShown(const char* name, std::function<void(QWidget&)> step) {
    auto* poll = new QTimer();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name, step = std::move(step)] {
        if (QWidget* window = ShownWindow(name)) {
            poll->stop();
            poll->deleteLater();
            step(*window);
        }
    });
    poll->start();
}

// Closes every modal window that shows while it lives (the end of turn's reports and objectives).
class ModalCloser {
  public:
    ModalCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
        });
        timer_.start(20);
    }

  private:
    QTimer timer_;
};

inline QWidget& Control(QWidget& window, const char* name) {
    auto* control = window.findChild<QWidget*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control != nullptr ? *control : window;
}

inline void Click(QWidget& window, const char* name) {
    QTest::mouseClick(&Control(window, name), Qt::LeftButton);
}

inline void Hold(QWidget& window, const char* button, GameTimer& timer, int ticks) {
    QTest::mousePress(&Control(window, button), Qt::LeftButton);
    for (int i = 0; i < ticks; ++i) emit timer.Tick();
    QTest::mouseRelease(&Control(window, button), Qt::LeftButton);
}

// Stage 13's map at 1024 x 768 with its dialogs attached; the map's parts shown, nothing set up.
class MapRun : public ::testing::Test, protected StageOnMap {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("thornmere-maprun");
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        WriteNumberedTables(root_);
        state.AppPath = GameFolder(root_);
        state.TextTables.LoadStageTables(state.AppPath);
        state.StageNumber = 13;
        state.SaveExtension = ".s13";
        state.ScrollSpeed = 1.0F;
        state.DisplaySettings.Resolution = 2;
        state.DisplaySettings.FadesOff = Bool16::True();
        state.People = state.IdlePeople = 2000;
        state.ArmouryStock.BowStock = 500;
        state.BuiltFlags[1] = Bool16::True(); // barracks
        state.TurnNumber = 5;
        for (uint8_t camp = 1; camp <= 3; ++camp) Camp(state, camp).Marker = MapMarker::EmptyOf(camp);
        OpenMap(nullptr);
    }
    void TearDown() override {
        CloseMap();
        std::filesystem::remove_all(root_);
    }

    bool OnMap(const char* image) {
        auto* widget = map->findChild<QWidget*>(image);
        return widget != nullptr && !widget->isHidden();
    }
    void WalkToEnd() {
        for (int i = 0; i < 5000 && timers->ArmyTimer.Enabled(); ++i) emit timers->ArmyTimer.Tick();
        EXPECT_FALSE(timers->ArmyTimer.Enabled());
    }

    std::filesystem::path root_;
};

} // namespace thornmere::test
