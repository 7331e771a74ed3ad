// The custom battle window and the battle panel on Qt's offscreen platform, over a demo game folder, with a
// recording system in place of the machine.

#include "CustomBattleFrm.h"
#include "BattleHandOver.h"
#include "DemoFolder.h"
#include "MainMenu.h"
#include "PictureControls.h"
#include "TimerFrm.h"
#include "VarnControls.h"
#include "VbColor.h"
#include "platform/system/QtTestApp.h"
#include "support/RecordingLauncherSystem.h"
#include "support/ScratchPath.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace thornmere::lobby {
namespace {

using test::RecordingSystem;
namespace fs = std::filesystem;

constexpr uint32_t kBlue = VbRgb(0, 0, 150);
constexpr uint32_t kBlack = VbRgb(0, 0, 0);

// Run at both screen densities: 120 pixels per inch (the design's) and 96 (the window enlarged by 1.25).
class CustomBattleFrmTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("lobby_battlefrm");
        fs::remove_all(root_);
        ASSERT_TRUE(demo::MakeDemoFolder(root_).empty());
        state_.AppPath = GameFolder(root_);
        menu_ = std::make_unique<MainMenu>(state_, timers_, system_);
        const int ppi = GetParam();
        LauncherProbes probes{[] { return false; }, [ppi] { return ppi; }, [] { return 0; },
                              [] { return true; }, [] { return true; }};
        ASSERT_TRUE(menu_->Form_Load(probes, "lobbypack"));
        handOver_ = std::make_unique<BattleHandOver>(state_, timers_, system_);
        panel_ = new BattlePanel(*menu_, state_, timers_, *handOver_);
        menu_->show();
        system_.calls.clear();
    }
    void TearDown() override {
        menu_.reset();
        handOver_.reset();
        fs::remove_all(root_);
    }

    // Opens the window from the battle panel and runs actions inside it; the window is closed afterwards in
    // any case, so that a failed step never leaves the test waiting.
    void WithBattleFrm(const std::function<void(BattleFrm&)>& actions) {
        QTest::mouseClick(menu_->Controls().Find("BattleLbl"), Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_TRUE(menu_->Controls().Find("BattleFrm1")->isVisible());
        QTimer::singleShot(100, [this, actions] {
            BattleFrm* window = panel_->Window();
            if (window == nullptr) return;
            actions(*window);
            if (panel_->Window() != nullptr && panel_->Window()->isVisible()) panel_->Window()->hide();
        });
        QTest::mouseClick(menu_->Controls().Find("BattleLbl1"), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(panel_->Window(), nullptr); // unloaded
    }

    static void Click(BattleFrm& window, std::string_view name) {
        QTest::mouseClick(window.Controls().Find(name), Qt::LeftButton, {}, QPoint(4, 4));
    }
    static void ChooseRow(BattleFrm& window, int row) {
        window.Controls().Get<VarnListBox>("BattleLst")->SetListIndex(row);
    }
    static uint32_t Colour(BattleFrm& window, std::string_view label) {
        return window.Controls().Get<VarnLabel>(label)->ForeColor();
    }

    fs::path root_;
    LauncherState state_;
    TimerFrm timers_;
    RecordingSystem system_;
    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<BattleHandOver> handOver_;
    BattlePanel* panel_ = nullptr; // owned by the menu
};

// The window opens with nothing chosen and OK disabled; the rows decide kind, side and picture; the side
// resets to the attacker at every castle; No writes nothing.
TEST_P(CustomBattleFrmTest, ChoicesFollowTheRowsAndNoWritesNothing) {
    bool ran = false;
    WithBattleFrm([&](BattleFrm& window) {
        ran = true;
        auto* list = window.Controls().Get<VarnListBox>("BattleLst");
        EXPECT_EQ(list->ListCount(), kBattlefieldRows);
        EXPECT_EQ(window.Controls().Get<VarnLabel>("VARN_Label1")->Caption(), "Attacker");
        EXPECT_EQ(window.BattleMapName(), "");
        EXPECT_EQ(window.ChosenBattleKind(), kAttackCastle);
        EXPECT_EQ(window.ChosenWeather(), kFineWeather);
        EXPECT_EQ(Colour(window, "VARN_Label1"), kBlue);
        EXPECT_EQ(Colour(window, "VARN_Label8"), kBlue);
        EXPECT_FALSE(window.Controls().Find("OkAniBtn")->isEnabled());
        Click(window, "OkAniBtn");
        EXPECT_TRUE(window.isVisible());

        struct Step {
            int row;
            std::string_view clicked; // a hot spot clicked after the row, or nothing
            std::string name;
            uint8_t kind;
            bool sideShown;
            std::string_view picture;
        };
        const Step steps[] = {
            {35, "", "keep1", kAttackCastle, true, kCastlePicture},
            {35, "Label4", "keep1", kDefendCastle, true, kCastlePicture},
            {34, "", "outpost1", kOpenBattle, false, kVillagePicture},
            {39, "", "castle1", kAttackCastle, true, kCastlePicture},
            {22, "", "ruins2", kOpenBattle, false, kOpenFieldPicture},
        };
        for (const Step& step : steps) {
            ChooseRow(window, step.row);
            if (!step.clicked.empty()) Click(window, step.clicked);
            EXPECT_EQ(window.BattleMapName(), step.name);
            EXPECT_EQ(window.ChosenBattleKind(), step.kind) << step.row << " " << step.clicked;
            EXPECT_EQ(window.Controls().Find("VARN_Label2")->isVisible(), step.sideShown) << step.row;
            EXPECT_EQ(window.Controls().Find("Label4")->isEnabled(), step.sideShown) << step.row;
            EXPECT_EQ(window.Controls().Get<ImageControl>("Image1")->Picture(),
                      menu_->Resources().Picture(step.picture))
                << step.row;
            EXPECT_TRUE(window.Controls().Find("OkAniBtn")->isEnabled());
        }
        ChooseRow(window, 37);
        EXPECT_EQ(Colour(window, "VARN_Label1"), kBlue);
        EXPECT_EQ(Colour(window, "VARN_Label2"), kBlack);

        const std::pair<std::string_view, uint8_t> weathers[] = {
            {"Label7", kSnow}, {"Label6", kRain}, {"Label8", kFineWeather}};
        for (const auto& [spot, weather] : weathers) {
            Click(window, spot);
            EXPECT_EQ(window.ChosenWeather(), weather);
        }
        EXPECT_EQ(Colour(window, "VARN_Label8"), kBlue);
        EXPECT_EQ(Colour(window, "VARN_Label6"), kBlack);
        EXPECT_EQ(Colour(window, "VARN_Label7"), kBlack);

        // The scroll bar sets the first row shown; seven rows show, so 33 shows the last seven.
        window.findChild<QScrollBar*>("VScroll1")->setValue(33);
        EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), 33);
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(39)).center()));
        if (const char* folder = std::getenv("THORNMERE_SCREENSHOT_DIR"))
            window.grab().save(QString(folder) + "/lobbypack_custom_battle.png");
        Click(window, "Noanibtn");
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(fs::exists(root_ / "Fight_in.vx"));
    EXPECT_FALSE(fs::exists(root_ / "fight_status.vx"));
    EXPECT_EQ(state_.BattleRunning, Bool16::False());
    EXPECT_TRUE(system_.calls.empty());
    EXPECT_FALSE(timers_.RunBattleTimer.Enabled());
}

// OK on a castle with the defender and snow: kind 2, the winter map, the player's army holds the defending
// roster; the battle is running and its start is due.
TEST_P(CustomBattleFrmTest, OkHandsOverTheCastleDefence) {
    WithBattleFrm([&](BattleFrm& window) {
        ChooseRow(window, 39);
        Click(window, "Label4");
        Click(window, "Label7");
        Click(window, "OkAniBtn");
    });
    const auto read = ReadBattleSetupFile(state_.AppPath);
    ASSERT_TRUE(read.ok());
    const auto& setup = std::get<BattleSetupFile>(read.record);
    EXPECT_EQ(setup.BattlefieldPath, "\\singleplay\\castle1_winter.cbf");
    EXPECT_EQ(setup.BattleKind, kDefendCastle);
    EXPECT_EQ(setup.ArmyCount, 2);
    const auto templar = static_cast<std::size_t>(UnitSlot::Templar);
    EXPECT_GE(setup.Armies[0].UnitCounts[templar], 20);
    EXPECT_LE(setup.Armies[0].UnitCounts[templar], 69);
    EXPECT_GE(setup.Armies[1].UnitCounts[templar], 20);
    EXPECT_LE(setup.Armies[1].UnitCounts[templar], 169);
    EXPECT_GE(setup.Armies[1].Morale, 40);
    EXPECT_LE(setup.Armies[1].Morale, 99);
    const auto status = ReadBattleStatusFile(state_.AppPath);
    ASSERT_TRUE(status.ok());
    EXPECT_EQ(status.record.BattleStatus, 1);
    EXPECT_EQ(state_.BattleRunning, Bool16::True());
    EXPECT_TRUE(timers_.RunBattleTimer.Enabled());
    EXPECT_FALSE(timers_.BattleTimer.Enabled());
    EXPECT_EQ(system_.calls.back(), "start \\splash.vx");
}

// At both densities the window has its design size in pixels and every control its design place: the scroll
// bar lies on its frame beside the list, clear of the weather captions, inside the window.
TEST_P(CustomBattleFrmTest, ControlsKeepTheirDesignPlaceAtBothDensities) {
    bool ran = false;
    WithBattleFrm([&](BattleFrm& window) {
        ran = true;
        EXPECT_EQ(window.size(), QSize(500, 251));
        auto* scroll = window.findChild<QScrollBar*>("VScroll1");
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->geometry(), QRect(234, 85, 21, 125)); // 2808, 1020; 252 x 1500 twips
        EXPECT_EQ(window.Controls().Find("BattleLst")->geometry(), QRect(59, 84, 170, 126));
        EXPECT_FALSE(scroll->geometry().intersects(window.Controls().Find("VARN_Label6")->geometry()));
        EXPECT_FALSE(scroll->geometry().intersects(window.Controls().Find("Label6")->geometry()));
        EXPECT_TRUE(window.Controls().Find("Picture1")->geometry().contains(scroll->geometry()));
        for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->objectName().isEmpty() || control->isWindow()) continue;
            EXPECT_TRUE(window.rect().contains(control->geometry()))
                << control->objectName().toStdString() << " at " << control->x() << "," << control->y();
        }
        Click(window, "Noanibtn");
    });
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Densities, CustomBattleFrmTest, ::testing::Values(120, 96),
                         [](const ::testing::TestParamInfo<int>& density) {
                             return std::to_string(density.param) + "ppi";
                         });

} // namespace
} // namespace thornmere::lobby
