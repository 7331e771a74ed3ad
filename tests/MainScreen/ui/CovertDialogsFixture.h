/*
 * Gives tests of the covert dialogs a fresh temporary game folder and a few static helpers that
 * find a window's controls by object name. Setup fills the folder first and then loads the text
 * tables from it into the state, so captions can be checked by their numbers. Steps meant for a
 * modal dialog have to be queued before the call that opens it, since that call blocks.
 */
#pragma once
// A game folder with numbered text tables, a game state at the covert units' start values, and the covert
// units' recording host.

#include "NumberedTables.h"

#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "platform/system/QtTestApp.h"
#include "rivals/CovertHost.h"
#include "support/FakeDialogServices.h"
#include "support/RecordingCovertHost.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere::test {

class CovertDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name plus process id keeps test processes running side by side out of each other's
        // folders.
        root_ = std::filesystem::temp_directory_path() /
                (std::string("thornmere-covert-") + info->name() + "-" + std::to_string(::getpid()));
        // A run that was killed skips TearDown, and process ids come round again; on a missing
        // folder this does nothing.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        WriteNumberedTables(root_);
        state_.AppPath = GameFolder(root_);
        state_.TextTables.LoadStageTables(state_.AppPath);
        state_.SoundAvailable = Bool16::True();
        state_.StageNumber = 13;
        ApplyDifficultyConstants(state_.RulesTable, 2);
        state_.Guards = 1;
        state_.GuardTraining = 200;
        state_.ScoutState = 200;
        state_.AssassinState = 200;
        state_.AssassinLevel = 1;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // A missing control is recorded as a failure without ending the test, so callers must still
    // check for null.
    static QWidget* Control(QWidget& window, const char* name) {
        auto* control = window.findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static void Click(QWidget& window, const char* name) {
        if (QWidget* control = Control(window, name)) QTest::mouseClick(control, Qt::LeftButton);
    }
    static QString Caption(QWidget& window, const char* name) {
        auto* label = window.findChild<VarnLabel*>(name);
        return label ? label->Caption() : QString("<none>");
    }
    // Tests isHidden, not isVisible, so a control not itself hidden counts as visible even before
    // its window is shown.
    static bool Visible(QWidget& window, const char* name) {
        QWidget* control = Control(window, name);
        return control && !control->isHidden();
    }
    // Runs a step inside the modal loop of the caller's next ShowModal.
    static void InModal(const std::function<void()>& step) { QTimer::singleShot(0, step); }

    std::filesystem::path root_;
    GameState state_;
    RecordingCovertHost host_;
};

} // namespace thornmere::test
