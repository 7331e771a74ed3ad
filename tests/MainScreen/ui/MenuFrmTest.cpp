// The in-game menu offscreen: options that act at once and the record OK writes, the tutorial's menu, the
// quit confirmation (to the desktop, back to the title with the real program starts, cancelled), Save and
// Exit in a scratch game folder including a failed save, and the title's fade.

#include "dialogs/MenuFrm.h"

#include "AniPushButton.h"
#include "CheckControls.h"
#include "GameTimer.h"
#include "NumberedTables.h"
#include "PictureControls.h"
#include "Programs.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "core/SaveRecord.h"
#include "dialogs/MainScreenExit.h"
#include "platform/system/QtTestApp.h"
#include "support/RecordingMenuHost.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace thornmere {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class MenuFrmTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                (std::string("thornmere-menu-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        WriteNumberedTables(root_);
        state_.AppPath = GameFolder(root_);
        state_.TextTables.LoadStageTables(state_.AppPath);
        state_.StageNumber = 13;
        state_.SaveExtension = SaveExtensionFor(13);
        state_.SoundAvailable = Bool16::True();
        state_.DisplaySettings.FadesOff = Bool16::True();
    }
    void TearDown() override { fs::remove_all(root_); }

    static void Show(QWidget& window) {
        window.show();
        QCoreApplication::processEvents();
    }
    static void Click(QWidget& window, const char* name) {
        auto* control = window.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        QTest::mouseClick(control, Qt::LeftButton);
    }
    static void Check(QWidget& window, const char* box) { window.findChild<GameCheckBox*>(box)->click(); }
    static bool Shown(QWidget& window, const char* name) {
        return !window.findChild<QWidget*>(name)->isHidden();
    }
    // Clicks a button of the modal window that the caller's next click opens.
    static void ClickInModal(const char* window, const char* button) {
        QTimer::singleShot(0, [window, button] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == window && top->isVisible()) Click(*top, button);
        });
    }
    [[nodiscard]] std::vector<uint8_t> Bytes(const fs::path& file) const {
        std::ifstream in(root_ / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path root_;
    GameState state_;
    test::RecordingMenuHost host_;
};

TEST_F(MenuFrmTest, OptionsActAtOnceAndOkWritesTheRecord) {
    MenuFrm menu(state_, host_);
    Show(menu);
    // The options read as zeros: the music box, checked by design, is cleared and its action silences all.
    EXPECT_EQ(host_.Trace, Strings{"music off"});
    EXPECT_EQ(state_.GameOptions.MusicVolume, -10000);
    EXPECT_EQ(state_.GameOptions.SoundLevel, 0);
    EXPECT_TRUE(menu.findChild<GameCheckBox*>("DisableMsgSOption")->isChecked()); // message sound on
    EXPECT_EQ(menu.findChild<VarnLabel*>("VARN_Label9")->Caption(), "3/44");
    EXPECT_EQ(menu.findChild<VarnLabel*>("Label11")->Caption(), "3/47");

    Click(menu, "OptionsLbl");
    EXPECT_TRUE(Shown(menu, "OptionsFrm"));
    EXPECT_FALSE(Shown(menu, "MainMenuFrm"));
    host_.Trace.clear();
    Check(menu, "MusicOption");
    EXPECT_EQ(state_.GameOptions.MusicOn.raw, -1);
    EXPECT_EQ(menu.findChild<QWidget*>("MusicVolumeCtrl")->width(), 300);
    for (int i = 0; i < 3; ++i) Click(menu, "MusicDown");
    Click(menu, "SoundsDown");
    EXPECT_EQ(menu.findChild<QWidget*>("MusicVolumeCtrl")->width(), 210);
    Check(menu, "AutoSaveOption");
    Click(menu, "MoreOptionsLbl");
    Check(menu, "TooltipOption");
    Check(menu, "MapAnimOption");
    EXPECT_EQ(host_.Trace, (Strings{"music on", "music volume -350", "music volume -700",
                                    "music volume -1050", "sound volume -350", "animations on"}));
    // Each change is live at once; only OK writes them.
    EXPECT_EQ(state_.GameOptions.ShowTooltips.raw, -1);
    EXPECT_EQ(state_.GameOptions.AutoSaveOn.raw, -1);
    EXPECT_FALSE(fs::exists(root_ / "Advanced.vx"));

    Click(menu, "Okanibtn");
    EXPECT_TRUE(menu.isHidden());
    EXPECT_EQ(host_.Trace.back(), "tooltips on");
    EXPECT_EQ(
        Bytes("Advanced.vx"),
        (std::vector<uint8_t>{0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00,
                              0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xE6, 0xFB, 0xA2, 0xFE, 0x07, 0x09}));

    // The menu was only hidden: it opens on the same page and its boxes run nothing again.
    host_.Trace.clear();
    Show(menu);
    EXPECT_TRUE(Shown(menu, "AdvancedFrm"));
    EXPECT_TRUE(menu.findChild<GameCheckBox*>("TooltipOption")->isChecked());
    EXPECT_TRUE(host_.Trace.empty());
}

TEST_F(MenuFrmTest, WithoutSoundTheMusicBoxIsOffAndOkStoresFullVolume) {
    state_.SoundAvailable = Bool16::False();
    state_.GameOptions.MusicOn = Bool16::True();
    state_.GameOptions.MusicLevel = 4;
    state_.GameOptions.MusicVolume = -2100;
    MenuFrm menu(state_, host_);
    Show(menu);
    EXPECT_FALSE(menu.findChild<QWidget*>("MusicOption")->isEnabled());
    EXPECT_FALSE(menu.findChild<GameCheckBox*>("MusicOption")->isChecked());
    for (const char* button : {"MusicUp", "MusicDown", "SoundsUp", "SoundsDown"})
        EXPECT_FALSE(Shown(menu, button));
    // The pointer on the Options tab, then on each box, with the moves the window system sends (entering,
    // then moving inside; a move the box does not take goes on to its page): the disabled box shows no frame
    // behind it and no hint, a live box shows both, also straight from the tab or from another box.
    QTest::mouseMove(menu.findChild<QWidget*>("OptionsLbl"));
    Click(menu, "OptionsLbl");
    for (const auto& [box, hovers] : {std::pair{"MusicOption", false}, std::pair{"AutoSaveOption", true},
                                      std::pair{"AnimatedSOption", true}}) {
        SCOPED_TRACE(box);
        auto* control = menu.findChild<QWidget*>(box);
        QTest::mouseMove(control);
        QTest::mouseMove(control, control->rect().center() + QPoint(1, 1));
        EXPECT_EQ(Shown(menu, "OptionSelect"), hovers);
        if (hovers) {
            EXPECT_EQ(menu.findChild<QWidget*>("OptionSelect")->geometry().center(),
                      control->geometry().center());
        }
        EXPECT_EQ(menu.findChild<QLabel*>("HelperLbl")->text().isEmpty(), !hovers);
    }
    Click(menu, "Okanibtn");
    const std::vector<uint8_t> bytes = Bytes("Advanced.vx");
    ASSERT_EQ(bytes.size(), GameOptionsSize);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 14, bytes.end()),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x0A}));
}

// A tab's hover bar goes out once the pointer moves on over the window's bare surface, also when it left the
// tab for another item or a page first (leaving an item ends that item's hover, never the bar's way out).
TEST_F(MenuFrmTest, ATabsHoverBarGoesOutOverTheWindowsBareSurface) {
    MenuFrm menu(state_, host_);
    Show(menu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QPoint bare(-1, -1);
    for (int y = menu.height() - 5; y > 0 && bare.x() < 0; y -= 5)
        for (int x = 5; x < menu.width() && bare.x() < 0; x += 5)
            if (menu.childAt(x, y) == nullptr) bare = QPoint(x, y);
    ASSERT_GE(bare.x(), 0) << "no bare surface";
    const auto centre = [&menu](const char* name) {
        auto* control = menu.findChild<QWidget*>(name);
        return control->mapTo(&menu, control->rect().center());
    };
    const auto pageBare = [&menu] {
        auto* page = menu.findChild<QWidget*>("MainMenuFrm");
        return page->mapTo(&menu, QPoint(page->width() - 20, page->height() - 20));
    };
    struct Case {
        const char* path;
        std::vector<QPoint> via;
    };
    const Case cases[] = {
        {"straight to the window", {}},
        {"over the other tab", {centre("MenuLbl")}},
        {"over a main-page item", {centre("ExitLbl")}},
        {"over the page's bare surface", {pageBare()}},
    };
    auto* bar = menu.findChild<QWidget*>("SelectorImg2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QTest::mouseMove(menu.windowHandle(), bare);
        QTest::mouseMove(menu.windowHandle(), centre("OptionsLbl"));
        QTest::mouseMove(menu.windowHandle(), centre("OptionsLbl") + QPoint(1, 0));
        ASSERT_TRUE(bar->isVisible());
        for (const QPoint at : c.via) {
            QTest::mouseMove(menu.windowHandle(), at);
            QTest::mouseMove(menu.windowHandle(), at + QPoint(1, 0));
        }
        QTest::mouseMove(menu.windowHandle(), bare + QPoint(1, 0));
        QTest::mouseMove(menu.windowHandle(), bare + QPoint(2, 0));
        EXPECT_FALSE(bar->isVisible());
    }
}

TEST_F(MenuFrmTest, TheTutorialsMenuOffersNoSavingOrLoading) {
    struct Case {
        uint8_t stage;
        bool saving;
    };
    for (const Case c : {Case{13, true}, Case{18, false}}) {
        SCOPED_TRACE(c.stage);
        state_.StageNumber = c.stage;
        MenuFrm menu(state_, host_);
        Show(menu);
        for (const char* name :
             {"SaveGameLbl", "LoadGameLbl", "SaveExitLbl", "Label11", "VARN_Label1", "VARN_Label4"})
            EXPECT_EQ(Shown(menu, name), c.saving) << name;
        for (const char* name :
             {"ExitLbl", "ExitTitlelbl", "AboutLbl", "VARN_Label2", "VARN_Label3", "VARN_Label5"})
            EXPECT_TRUE(Shown(menu, name)) << name;
    }
}

TEST_F(MenuFrmTest, ExitAsksAndEndsTheProgramStartingNothing) {
    MenuFrm menu(state_, host_);
    Show(menu);
    ClickInModal("MainScreenExit", "OkAniBtn");
    Click(menu, "ExitLbl");
    EXPECT_EQ(state_.PendingEvent, 105);
    EXPECT_EQ(host_.DialogsHost.Trace, (Strings{"click", "click", "display back", "end"}));
}

TEST_F(MenuFrmTest, ExitToTitleStartsTheSplashAndTheMainMenuProgram) {
    fs::copy_file(THORNMERE_SPLASH, root_ / "splash.vx");
    // The main menu program's stand-in notes that it started.
    std::ofstream(root_ / "lobbypack.vx") << "#!/bin/sh\nprintf '%s' \"$(basename \"$0\")\" > started\n";
    fs::permissions(root_ / "lobbypack.vx", fs::perms::owner_all);
    host_.DialogsHost.Start = [this](std::string_view file) {
        return StartGameProgram(state_.AppPath, file).has_value();
    };
    MenuFrm menu(state_, host_);
    Show(menu);

    // No first: the game goes on, the menu stays open and the code is kept for the map's Esc.
    ClickInModal("MainScreenExit", "Noanibtn");
    Click(menu, "ExitTitlelbl");
    EXPECT_EQ(host_.DialogsHost.Trace, (Strings{"click", "click"}));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(state_.PendingEvent, 106);

    ClickInModal("MainScreenExit", "OkAniBtn");
    Click(menu, "ExitTitlelbl");
    EXPECT_EQ(host_.DialogsHost.Trace, (Strings{"click", "click", "click", "click", "display back",
                                                "start \\splash.vx", "start \\lobbypack.vx", "end"}));
    std::string started;
    EXPECT_TRUE(test::WaitUntil([&] {
        std::ifstream(root_ / "started") >> started;
        return !started.empty();
    }));
    EXPECT_EQ(started, "lobbypack.vx");
}

TEST_F(MenuFrmTest, SaveAndExitEndsOnlyAfterASuccessfulSave) {
    state_.Gold = 777;
    {
        // A file where the save folder belongs: the save fails, the player is told, the game goes on.
        std::ofstream(root_ / "Save Game") << "in the way";
        MenuFrm menu(state_, host_);
        Show(menu);
        Click(menu, "SaveExitLbl");
        EXPECT_EQ(host_.SaveLoadHost_.Messages, std::vector<int16_t>{kSaveFailedText});
        EXPECT_EQ(host_.DialogsHost.Trace, Strings{"click"});
        EXPECT_TRUE(menu.isVisible());
    }
    fs::remove(root_ / "Save Game");
    host_.SaveLoadHost_.Messages.clear();
    MenuFrm menu(state_, host_);
    Show(menu);
    Click(menu, "SaveExitLbl");
    EXPECT_TRUE(host_.SaveLoadHost_.Messages.empty());
    EXPECT_EQ(host_.DialogsHost.Trace, (Strings{"click", "click", "end"}));
    const SaveRecord record = CopyStateToSaveRecord(state_);
    EXPECT_EQ(Bytes(fs::path("Save Game") / "Save and Exit.s13"),
              std::vector<uint8_t>(record.begin(), record.end()));
}

TEST_F(MenuFrmTest, TheTitleFadesInOnTheTimerWindowsTimerAtTheFirstOpening) {
    state_.DisplaySettings.FadesOff = Bool16::False();
    GameTimer fade(10, false);
    host_.FadeTimer = &fade;
    MenuFrm menu(state_, host_);
    EXPECT_TRUE(fade.Enabled());
    EXPECT_TRUE(menu.findChild<ImageControl*>("Image1")->Picture().isNull());
    Show(menu);
    EXPECT_TRUE(test::WaitUntil([&] { return !fade.Enabled(); }));
    EXPECT_FALSE(menu.findChild<ImageControl*>("Image1")->Picture().isNull());
}

} // namespace
} // namespace thornmere
