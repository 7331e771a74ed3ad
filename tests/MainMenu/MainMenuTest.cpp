// lobbypack's windows on a demo game folder, with a recording system in place of the machine.

#include "MainMenu.h"
#include "CheckControls.h"
#include "DemoFolder.h"
#include "MainMenuExit.h"
#include "OptionsFrm.h"
#include "PictureControls.h"
#include "TimerFrm.h"
#include "VarnControls.h"
#include "VbColor.h"
#include "platform/system/QtTestApp.h"
#include "support/RecordingLauncherSystem.h"
#include "support/ScratchPath.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace thornmere::lobby {
namespace {

using test::RecordingSystem;
using thornmere::test::WaitUntil;

// Answers with which the start-up goes through, at 120 pixels per inch unless told otherwise. A
// test of a refusal takes this set and replaces one answer. The density is captured by value
// because the probes are called after this function has returned.
LauncherProbes GoodProbes(int ppi = 120) {
    return {[] { return false; }, [ppi] { return ppi; }, [] { return 0; }, [] { return true; },
            [] { return true; }};
}

// Every window test runs at both screen densities: 120 pixels per inch (the design's) and 96 (every window
// enlarged by 1.25).
class MainMenuTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("lobby_menu");
        std::filesystem::remove_all(root_);
        // An empty result means the folder was made; on failure the assertion ends the set-up and
        // the test body does not run.
        ASSERT_TRUE(demo::MakeDemoFolder(root_).empty());
        state_.AppPath = GameFolder(root_);
    }
    void TearDown() override {
        // The menu goes first, while the folder it works on still exists.
        menu_.reset();
        std::filesystem::remove_all(root_);
    }

    // Starts the menu at a campaign progress; with fades off the menu is usable after 2 s.
    void Start(uint8_t progress, bool fadesOff = true) {
        // Progress and display settings must be on disk before Form_Load, which starts the menu
        // from them. Only FadesOff is changed; the other settings are written back as they were
        // read.
        ASSERT_TRUE(WriteHandOverFile(state_.AppPath, HandOverFile::camp, progress));
        DisplaySettings settings = ReadDisplaySettings(state_.AppPath);
        settings.FadesOff = Bool16::From(fadesOff);
        ASSERT_TRUE(WriteDisplaySettings(state_.AppPath, settings));
        menu_ = std::make_unique<MainMenu>(state_, timers_, system_);
        ASSERT_TRUE(menu_->Form_Load(GoodProbes(GetParam()), "lobbypack"));
        menu_->show();
        // The limit leaves room for the slow opening with fades on. A failed assertion here leaves
        // only Start, not the test that called it.
        ASSERT_TRUE(WaitUntil([this] { return Find("Picture1")->isEnabled(); }, 9000));
    }
    QWidget* Find(std::string_view name) const { return menu_->Controls().Find(name); }
    void Click(std::string_view name) const {
        QWidget* control = Find(name);
        // An unknown name fails the test with that name in the message, instead of sending a click
        // to a null widget.
        ASSERT_NE(control, nullptr) << name;
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
    }
    // A file that cannot be read gives -1, which none of the tests expects, so a failed read shows
    // up as a wrong number.
    int Read(HandOverFile file) const {
        const HandOverNumber number = ReadHandOverFile(state_.AppPath, file);
        return number.ok() ? number.value : -1;
    }
    // For VarnLabel controls only, since the result of the cast is used directly.
    QString Caption(std::string_view name) const { return qobject_cast<VarnLabel*>(Find(name))->Caption(); }
    // Saves a picture only when the environment variable names a folder, so an ordinary run writes
    // none.
    void Snapshot(const char* name) const {
        if (const char* folder = std::getenv("THORNMERE_SCREENSHOT_DIR"))
            menu_->grab().save(QString(folder) + "/" + name + ".png");
    }

    std::filesystem::path root_;
    LauncherState state_;
    TimerFrm timers_;
    RecordingSystem system_;
    // Declared last and so destroyed first: the menu is built on the state, timers and system
    // above it.
    std::unique_ptr<MainMenu> menu_;
};

// A refusal ends the start-up with its message: the density's before the window is built, the font's and the
// display's once the title screen is made, before the display mode is asked for.
TEST_P(MainMenuTest, RefusalEndsTheStartUpWhereItComes) {
    struct Case {
        const char* refused;
        std::string message;
        bool windowBuilt;
    };
    // The table follows the order of the start-up: the density is refused while there are still no
    // controls, the other two when the title picture is already loaded.
    const Case cases[] = {{"density", "Error ID: 001", false},
                          {"font", "Error ID: 002", true},
                          {"display", "Error ID: 003", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        const std::string refused = c.refused;
        // 144 is neither of the two accepted densities. Start cannot be used here, as it asserts
        // that Form_Load succeeds.
        LauncherProbes probes = GoodProbes(refused == "density" ? 144 : GetParam());
        if (refused == "font") probes.TitleFontInstalled = [] { return false; };
        if (refused == "display") probes.DisplayReady = [] { return false; };
        // The recording system is shared by the three cases, so its list is emptied to compare
        // each case alone.
        system_.calls.clear();
        menu_ = std::make_unique<MainMenu>(state_, timers_, system_);
        EXPECT_FALSE(menu_->Form_Load(probes, "lobbypack"));
        // The whole list is compared, so a display mode request before the refusal would fail the
        // case too.
        EXPECT_EQ(system_.calls, (std::vector<std::string>{"message " + c.message, "end"}));
        EXPECT_EQ(menu_->Controls().Count() > 0, c.windowBuilt);
        if (c.windowBuilt) {
            EXPECT_FALSE(menu_->Controls().Get<PictureBox>("Picture1")->Picture().isNull());
        }
    }
}

TEST_P(MainMenuTest, TitleFadesInThenTheItemsAndCaptionsShow) {
    // Fades stay on here, unlike in the other tests, so this one waits for the complete opening.
    Start(10, false);
    Snapshot("lobbypack_title");
    EXPECT_EQ(Caption("VARN_Label1"), "New game");
    EXPECT_EQ(Caption("VARN_Label5"), "Exit");
    EXPECT_TRUE(Find("VARN_Label4a")->isVisible());
    // The numbers in the control names do not follow the stages: VARN_Label38 reads stage 7,
    // VARN_Label39 stage 1.
    EXPECT_EQ(Caption("VARN_Label38"), "Stage 7");
    EXPECT_EQ(Caption("VARN_Label39"), "Stage 1");
    EXPECT_EQ(Caption("VARN_Label48"), "Stage 4");
    // The display mode was asked for, 16 then 32 bits.
    EXPECT_NE(std::find(system_.calls.begin(), system_.calls.end(), "mode 800x600x16"), system_.calls.end());

    Click("NewGameLbl");
    Click("CampLbl");
    EXPECT_TRUE(Find("NewGameFrm1")->isVisible());
    EXPECT_TRUE(Find("NewGameFrm2")->isVisible());
    Snapshot("lobbypack_chapters");
    // Progress 10 offers chapters 1 to 4 and stages 1 to 10.
    EXPECT_TRUE(Find("CampLbl4")->isVisible());
    EXPECT_FALSE(Find("CampLbl5")->isVisible());
    // Opening the load panel must close both panels of the new game, as one main item's panels
    // replace another's.
    Click("LoadGameLbl");
    EXPECT_FALSE(Find("NewGameFrm1")->isVisible());
    EXPECT_FALSE(Find("NewGameFrm2")->isVisible());
    EXPECT_TRUE(Find("LevelLbl10")->isVisible());
    EXPECT_FALSE(Find("LevelLbl11")->isVisible());
    Snapshot("lobbypack_load");
}

TEST_P(MainMenuTest, ChapterAndDifficultyHandTheChapterOver) {
    Start(10);
    Click("NewGameLbl");
    Click("CampLbl");
    // Queued before the click on CampLbl4, because that click stays in the dialog's own event loop
    // until the dialog closes. The timer fires inside that loop, when ChapterDialog has a dialog
    // to return.
    QTimer::singleShot(100, [this] {
        OptionsFrm* dialog = menu_->ChapterDialog();
        ASSERT_NE(dialog, nullptr);
        // The dialog opens at difficulty 2. After Label2 and then Label3 the caption reads Easy,
        // and the confirmed choice reaches the Options file as 1.
        EXPECT_EQ(dialog->ChosenDifficulty(), 2);
        QTest::mouseClick(dialog->Controls().Find("Label2"), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(dialog->Controls().Find("Label3"), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(qobject_cast<VarnLabel*>(dialog->Controls().Find("Label5"))->Caption(), "Easy");
        EXPECT_EQ(qobject_cast<VarnLabel*>(dialog->Controls().Find("VARN_Label2"))->ForeColor(),
                  VbRgb(0, 0, 150));
        if (const char* folder = std::getenv("THORNMERE_SCREENSHOT_DIR"))
            dialog->grab().save(QString(folder) + "/lobbypack_difficulty.png");
        QTest::mouseClick(dialog->Controls().Find("OkAniBtn"), Qt::LeftButton, {}, QPoint(4, 4));
    });
    Click("CampLbl4");
    EXPECT_EQ(Read(HandOverFile::levelinfo), 8);
    EXPECT_EQ(Read(HandOverFile::Options), 1);
    EXPECT_EQ(Read(HandOverFile::LGame), 0);
    // Starting chapter 4 hands over stage 8 but leaves the progress at 10, so replaying an earlier
    // chapter costs the player nothing.
    EXPECT_EQ(Read(HandOverFile::camp), 10);
    const std::vector<std::string> handOver = {"display back", "start \\splash.vx", "start \\openingpack.vx",
                                               "end"};
    // The start-up has recorded calls of its own, so only the last four are compared. This check
    // keeps the step back from the end inside the list.
    ASSERT_GE(system_.calls.size(), handOver.size());
    EXPECT_TRUE(std::equal(handOver.begin(), handOver.end(), system_.calls.end() - 4));
}

TEST_P(MainMenuTest, NoWritesNothingAndEnterStartsTheChapter) {
    Start(1);
    Click("NewGameLbl");
    Click("CampLbl");
    // Each click on a chapter opens the dialog anew, so each needs its own queued answer: first
    // No, then Enter.
    QTimer::singleShot(100, [this] {
        QTest::mouseClick(menu_->ChapterDialog()->Controls().Find("Noanibtn"), Qt::LeftButton, {},
                          QPoint(4, 4));
    });
    Click("CampLbl1");
    EXPECT_EQ(Read(HandOverFile::levelinfo), 13); // the demo folder's
    // After No the menu is still running and the same chapter can be clicked again.
    EXPECT_FALSE(system_.ended);
    QTimer::singleShot(100, [this] { QTest::keyClick(menu_->ChapterDialog(), Qt::Key_Return); });
    Click("CampLbl1");
    EXPECT_EQ(Read(HandOverFile::levelinfo), 1);
    // Enter confirms the dialog as it opened, with the difficulty at 2 and chapter 1 giving stage
    // 1.
    EXPECT_EQ(Read(HandOverFile::Options), 2);
    EXPECT_TRUE(system_.ended);
}

TEST_P(MainMenuTest, SavedStageLaunchWritesTheLoadFlag) {
    // Progress 13 is just enough to show LevelLbl13.
    Start(13);
    Click("LoadGameLbl");
    Click("LevelLbl13");
    EXPECT_EQ(Read(HandOverFile::LGame), 1);
    EXPECT_EQ(Read(HandOverFile::levelinfo), 13);
    // A saved stage needs no difficulty dialog, so the click returns by itself. The splash is
    // followed directly by the stage's program, where a new chapter starts the opening program
    // instead.
    const std::vector<std::string> tail = {"display back", "start \\splash.vx", "start \\stage13pack.vx",
                                           "end"};
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), system_.calls.end() - 4));
}

TEST_P(MainMenuTest, HiddenPanelOpensEveryChapterAndSaves) {
    Start(1);
    // isHidden asks about the item's own state. isVisible would be false for every item here,
    // because the panel around them is closed.
    EXPECT_TRUE(Find("CampLbl6")->isHidden());
    QTest::keyClick(menu_.get(), Qt::Key_Insert);
    EXPECT_TRUE(Find("Text1")->isVisible());
    EXPECT_TRUE(Find("Command2")->isVisible());
    // The word is case-sensitive: with a capital first letter the buttons stay hidden. The box is
    // cleared before the second try because typed keys are added to its text.
    QTest::keyClicks(Find("Text1"), "Vorte");
    EXPECT_FALSE(Find("Image1")->isVisible());
    qobject_cast<QLineEdit*>(Find("Text1"))->clear();
    QTest::keyClicks(Find("Text1"), "vorte");
    EXPECT_TRUE(Find("Image1")->isVisible());
    QTest::mouseClick(Find("Command2"), Qt::LeftButton);
    // Command2 raises the progress and the stage to 17 and shows the new items at once, without a
    // restart.
    EXPECT_EQ(Read(HandOverFile::camp), 17);
    EXPECT_EQ(Read(HandOverFile::levelinfo), 17);
    EXPECT_FALSE(Find("CampLbl6")->isHidden());
    EXPECT_FALSE(Find("LevelLbl17")->isHidden());
    QTest::mouseClick(Find("Command1"), Qt::LeftButton);
    // Command1 puts the progress on disk back to 1.
    EXPECT_EQ(Read(HandOverFile::camp), 1);
    EXPECT_FALSE(Find("CampLbl6")->isHidden()); // shown items stay until the next start
    // Insert pressed in the box still toggles the panel (the box's own key handling then finds the access
    // word and shows the buttons again, as the window's key comes first).
    QTest::keyClick(Find("Text1"), Qt::Key_Insert);
    EXPECT_FALSE(Find("Text1")->isVisible());
    EXPECT_TRUE(Find("Image1")->isVisible());
    QTest::keyClick(menu_.get(), Qt::Key_Insert);
    EXPECT_TRUE(Find("Text1")->isVisible());
}

TEST_P(MainMenuTest, EscapeAsksAndNoReturns) {
    Start(1);
    // Escape opens a dialog that holds up the key press until it is answered, so the answer is
    // queued first. The handlers are called directly in place of clicks on the buttons.
    QTimer::singleShot(100, [this] {
        MainMenuExit* exit = menu_->QuitDialog();
        ASSERT_NE(exit, nullptr);
        exit->Noanibtn_Click();
    });
    QTest::keyClick(menu_.get(), Qt::Key_Escape);
    // No must leave the program running; only the second Escape, answered with OK, ends it.
    EXPECT_FALSE(system_.ended);
    QTimer::singleShot(100, [this] { menu_->QuitDialog()->OkAniBtn_Click(); });
    QTest::keyClick(menu_.get(), Qt::Key_Escape);
    EXPECT_TRUE(system_.ended);
    EXPECT_EQ(system_.calls.back(), "end");
}

TEST_P(MainMenuTest, HoverShowsHintsHighlightsAndTheSelectorBar) {
    // Progress 17 makes LevelLbl17 available for the hover further down.
    Start(17);
    QTest::mouseMove(Find("LoadGameLbl"), QPoint(5, 5));
    EXPECT_EQ(Caption("Helper2"), "Continue a saved stage");
    EXPECT_FALSE(qobject_cast<ImageControl*>(Find("LoadGameLbl"))->Picture().isNull());
    QTest::mouseMove(Find("NewGameLbl"), QPoint(5, 5));
    // Hovering another item must take the highlight off the one before, so its picture is empty
    // again.
    EXPECT_TRUE(qobject_cast<ImageControl*>(Find("LoadGameLbl"))->Picture().isNull());
    Click("LoadGameLbl");
    QTest::mouseMove(Find("LevelLbl17"), QPoint(5, 5));
    QWidget* bar = Find("CommandSelectorImg2");
    EXPECT_TRUE(bar->isVisible());
    // The bar has the item's left edge and lies 2 pixels higher: an item at (40, 100) puts it at
    // (40, 98).
    EXPECT_EQ(bar->geometry().topLeft(), Find("LevelLbl17")->geometry().topLeft() - QPoint(0, 2));
    EXPECT_EQ(Caption("Helper"), "Third part, stage 4: a county to rule and to hold.");
    // The panel's own background hides the bar and keeps the description.
    QTest::mouseMove(Find("LoadGameFrm"), QPoint(390, 10));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(Caption("Helper"), "Third part, stage 4: a county to rule and to hold.");
    // The title screen empties both hints.
    QTest::mouseMove(Find("Picture1"), QPoint(700, 150));
    EXPECT_TRUE(Caption("Helper").isEmpty());
    EXPECT_TRUE(Caption("Helper2").isEmpty());
}

TEST_P(MainMenuTest, OptionsPanelWritesTheOptionsOnBack) {
    Start(1);
    // Read before the panel is opened, to tell what the back button changed from what was there
    // already.
    const GameOptions before = ReadGameOptions(state_.AppPath);
    Click("OptionsLbl");
    EXPECT_TRUE(Find("OptionsFrm1")->isVisible());
    Snapshot("lobbypack_options");
    qobject_cast<GameCheckBox*>(Find("AutoSaveOption"))->SetValue(false);
    Click("BackBtn7");
    EXPECT_FALSE(Find("OptionsFrm1")->isVisible());
    const GameOptions after = ReadGameOptions(state_.AppPath);
    EXPECT_EQ(after.AutoSaveOn, Bool16::False());
    // Without sound the start-up unticked the music box, and the back button stores full volume with the
    // music switched off.
    EXPECT_EQ(before.MusicOn, Bool16::True());
    EXPECT_FALSE(qobject_cast<GameCheckBox*>(Find("MusicOption"))->Value());
    EXPECT_EQ(after.MusicOn, Bool16::False());
    EXPECT_EQ(after.MusicLevel, 10);
    // An option nobody touched must come through the rewrite unchanged.
    EXPECT_EQ(after.MapAnimations, before.MapAnimations);
}

// The focus alone never clicks a main item: it comes to a caption whenever a panel that held it is hidden.
// Tab brings it there on purpose, and then Enter clicks.
TEST_P(MainMenuTest, FocusAloneNeverClicksAMainItem) {
    Start(1);
    // A widget has the keyboard focus only in the active window, so the hasFocus checks below
    // depend on this.
    QApplication::setActiveWindow(menu_.get());
    // Lists the open panels by name. Clicking a main item opens a panel, so an empty list shows
    // that none was clicked.
    const auto panelsShown = [this] {
        QStringList shown;
        for (const char* panel :
             {"NewGameFrm1", "NewGameFrm2", "LoadGameFrm", "BattleFrm1", "TutorialFrm1", "OptionsFrm1"})
            if (Find(panel)->isVisible()) shown << panel;
        return shown;
    };
    // A box ticked on the options panel, then its back button.
    Click("OptionsLbl");
    QTest::mouseClick(Find("AutoSaveOption"), Qt::LeftButton);
    // The box must hold the focus when its panel closes, because that is what makes Qt pass the
    // focus on to another widget.
    Find("AutoSaveOption")->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(Find("AutoSaveOption")->hasFocus());
    Click("BackBtn7");
    EXPECT_EQ(panelsShown(), QStringList());
    // The access word typed, then Insert hides the box that holds the focus.
    QTest::keyClick(menu_.get(), Qt::Key_Insert);
    Find("Text1")->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(Find("Text1"), "vorte");
    // The key goes to the box itself, so the box disappears while it has the focus, the second way
    // for the focus to move on.
    QTest::keyClick(Find("Text1"), Qt::Key_Insert);
    EXPECT_FALSE(Find("Text1")->isVisible());
    EXPECT_EQ(panelsShown(), QStringList());
    EXPECT_FALSE(system_.ended);

    // Tab's focus shows the item as hovered; Enter presses and clicks it.
    QWidget* caption = Find("VARN_Label2");
    // The reason passed here matters: it marks the focus as brought by Tab, which shows the hint
    // but opens nothing until Enter is pressed.
    caption->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(caption->hasFocus());
    EXPECT_EQ(panelsShown(), QStringList());
    EXPECT_EQ(Caption("Helper2"), "Continue a saved stage");
    QTest::keyClick(caption, Qt::Key_Return);
    EXPECT_EQ(panelsShown(), QStringList{"LoadGameFrm"});
    // VARN_Label2 is the caption of LoadGameLbl, so Enter on the caption highlights that item and
    // opens its panel.
    EXPECT_FALSE(qobject_cast<ImageControl*>(Find("LoadGameLbl"))->Picture().isNull());
}

// Runs each TEST_P once for each density. The suffix, 120ppi or 96ppi, tells in the test's name
// which one failed; such names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Densities, MainMenuTest, ::testing::Values(120, 96),
                         [](const ::testing::TestParamInfo<int>& density) {
                             return std::to_string(density.param) + "ppi";
                         });

} // namespace
} // namespace thornmere::lobby
