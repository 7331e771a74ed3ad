// The map's sites on Qt's offscreen platform, with the real dialogs over the map: a production site opens
// its dialog, a worked plot its report, a right click on a plot its menu, a site its info panel, the castle
// site its report; and, with THORNMERE_SNAPSHOTS and THORNMERE_GAME_FOLDER set, a picture of the map with the
// info panel filled.

#include "map/MapSitesWiring.h"
#include "../../platform/system/QtTestApp.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"
#include "support/NoRivalLords.h"
#include "turn/TurnHost.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>
#include <memory>

namespace thornmere {
namespace {

using test::NoRivalLords;

// The stage-13 map with the real dialogs attached, over an empty game folder or the demo folder.
class SitesHarness {
  public:
    explicit SitesHarness(const char* gameFolder = nullptr) {
        root_ = std::filesystem::temp_directory_path() /
                ("thornmere_sites_" + std::to_string(QCoreApplication::applicationPid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        state.AppPath = GameFolder(gameFolder ? std::filesystem::path(gameFolder) : root_);
        state.StageNumber = 13;
        state.SaveExtension = ".s13";
        state.ScrollSpeed = 1.0F;
        state.DisplaySettings.Resolution = 2;
        state.DisplaySettings.FadesOff = Bool16::True();
        state.GraphicsFolder = "\\graphics\\high\\";
        if (gameFolder) {
            state.TextTables.LoadStageTables(state.AppPath);
            resources = std::make_unique<ResourceFrm>(state.AppPath, state.GraphicsFolder, 16,
                                                      ResourceFrm::WidenLoadingBar{});
        }
        timers = std::make_unique<TimerFrm>(state);
        map = std::make_unique<Camp1Frm>(state, scenario, tutorial, dialogs, *timers, resources.get());
        dialogs.Attach(state, scenario, tutorial, *timers, resources.get(), *map, 2);
        map->Form_Load();
        map->Views().PlaceDesign(Stage13Data());
        for (const char* part : {"MapSurface", "MenuTop", "MenuBottom"}) map->Controls().Find(part)->show();
    }
    ~SitesHarness() {
        map.reset();
        timers.reset();
        std::filesystem::remove_all(root_);
    }
    SitesHarness(const SitesHarness&) = delete;
    SitesHarness& operator=(const SitesHarness&) = delete;

    ImageControl& Image(const char* name) {
        ImageControl* image = map->Views().Object(name);
        image->show();
        image->raise();
        return *image;
    }
    // The modal windows that open while `act` runs, each closed as soon as it shows.
    std::vector<QString> OpenedBy(const std::function<void()>& act) {
        std::vector<QString> opened;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened.push_back(modal->objectName());
                modal->done(0);
            }
        });
        poll.start(5);
        act();
        poll.stop();
        return opened;
    }
    QString Caption(const char* label) { return map->Controls().Get<VarnLabel>(label)->Caption(); }
    bool Shown(const char* name) {
        const QWidget* w = map->Controls().Find(name);
        if (w == nullptr) w = map->Views().Object(name, false);
        return w != nullptr && !w->isHidden();
    }

    GameState state;
    NoRivalLords rivals;
    StageData data = Stage13Data(); // a test may give the stage other rules
    Stage13Scenario scenario{data, rivals};
    StageTutorialHooks tutorial;
    MapDialogWindows dialogs;
    std::unique_ptr<ResourceFrm> resources;
    std::unique_ptr<TimerFrm> timers;
    std::unique_ptr<Camp1Frm> map;

  private:
    std::filesystem::path root_;
};

TEST(MapSitesWiring, ProductionSitesOpenTheirDialogs) {
    SitesHarness h;
    h.state.RestrictionsOn = Bool16::True();
    h.state.Rival2.RivalAlive = Bool16::True();
    struct Row {
        const char* site;
        std::vector<QString> opened;
    };
    const Row rows[] = {{"WoodCutterImg1", {"WoodFrm"}},
                        {"StoneCutterImg1", {"Stonefrm"}},
                        {"OreCutterImg1", {}}}; // shut while rival lord 2 is in the game
    for (const Row& row : rows)
        EXPECT_EQ(h.OpenedBy([&] { QTest::mouseClick(&h.Image(row.site), Qt::LeftButton); }), row.opened)
            << row.site;
    h.state.Rival2.RivalAlive = Bool16::False();
    EXPECT_EQ(h.OpenedBy([&] { QTest::mouseClick(&h.Image("OreCutterImg1"), Qt::LeftButton); }),
              std::vector<QString>{"OreFrm"});
}

// Over rival lord 1's castle his flag follows the pointer, and his crown too where the stage shows it. The
// castle takes the pointer's moves without a button held, or no hover would ever reach it.
TEST(MapSitesWiring, RivalLord1sFlagAndCrownFollowThePointerOverHisCastle) {
    SitesHarness h;
    ImageControl& castle = h.Image("WarBuilding2");
    EXPECT_TRUE(castle.hasMouseTracking());
    for (const bool crown : {true, false}) {
        SCOPED_TRACE(crown ? "with the crown" : "without the crown");
        h.data.RivalCastleCrown = crown;
        ImageControl& flag = *h.map->Views().Object("EFlagImg1(0)");
        ImageControl& crownImage = *h.map->Views().Object("CrownImg");
        flag.hide();
        crownImage.hide();
        QMouseEvent move(QEvent::MouseMove, QPointF(12, 6), castle.mapToGlobal(QPointF(12, 6)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&castle, &move);
        EXPECT_FALSE(flag.isHidden());
        EXPECT_EQ(flag.pos(), castle.pos() + QPoint(12 + 15, 6 + 15));
        EXPECT_EQ(crownImage.isHidden(), !crown);
    }
}

// A stage with the other versions of the map's handlers: its quarry waits for rival lord 1, its special-units
// button only sounds, its "x" ends the debug mode and the pointer over its castle writes no hint.
TEST(MapSitesWiring, AStagesOwnVersionsOfTheMapHandlers) {
    SitesHarness h;
    h.data.QuarryShutWhileRival1Lives = true;
    h.data.SpecialButton = SpecialUnitsButton::SoundOnly;
    h.data.DebugCloseButton = true;
    h.data.CastleHoverHint = false;
    // The pointer over the castle: the flag follows it; the hint line stays empty where the stage has no
    // hint.
    ImageControl& castle = h.Image("WarBuilding1_2");
    const auto hover = [&] {
        h.map->Controls().Get<VarnLabel>("Helper")->Clear();
        QMouseEvent move(QEvent::MouseMove, QPointF(12, 6), castle.mapToGlobal(QPointF(12, 6)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&castle, &move);
    };
    h.data.CastleHoverHint = true;
    hover();
    EXPECT_EQ(h.Caption("Helper"), "General ");
    h.data.CastleHoverHint = false;
    hover();
    EXPECT_TRUE(h.Caption("Helper").isEmpty());
    EXPECT_FALSE(h.map->Views().Object("FlagImg(0)")->isHidden()) << "the flag still follows the pointer";

    h.state.RestrictionsOn = Bool16::True();
    h.state.Rival1.RivalAlive = Bool16::True();
    const auto quarry = [&] { QTest::mouseClick(&h.Image("StoneCutterImg1"), Qt::LeftButton); };
    EXPECT_TRUE(h.OpenedBy(quarry).empty());
    h.state.Rival1.RivalAlive = Bool16::False();
    EXPECT_EQ(h.OpenedBy(quarry), std::vector<QString>{"Stonefrm"});
    EXPECT_TRUE(h.OpenedBy([&] { h.map->ClickButton(MapButton::SpecialBtn); }).empty());

    h.state.RestrictionsOn = Bool16::False();
    for (int i = 1; i <= 8; ++i) h.map->Controls().Find("Command" + std::to_string(i))->show();
    QTest::mouseClick(h.map->Controls().Find("Command6"), Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(h.map->Controls().Find("Command" + std::to_string(i))->isHidden()) << i;
    EXPECT_TRUE(h.state.RestrictionsOn.isTrue());

    // The shared versions: "x" does nothing.
    h.data.DebugCloseButton = false;
    h.state.RestrictionsOn = Bool16::False();
    h.map->Controls().Find("Command6")->show();
    QTest::mouseClick(h.map->Controls().Find("Command6"), Qt::LeftButton);
    EXPECT_FALSE(h.map->Controls().Find("Command6")->isHidden());
    EXPECT_FALSE(h.state.RestrictionsOn.isTrue());
}

TEST(MapSitesWiring, WorkedPlotsOpenTheirReportsAndARightClickItsMenu) {
    SitesHarness h;
    h.state.FieldState = {kPlotCrops, kPlotCattle, kPlotEmpty};
    EXPECT_EQ(h.OpenedBy([&] { QTest::mouseClick(&h.Image("FieldImg1"), Qt::LeftButton); }),
              std::vector<QString>{"CropsFrm"});
    EXPECT_EQ(h.OpenedBy([&] { QTest::mouseClick(&h.Image("FieldImg2"), Qt::LeftButton); }),
              std::vector<QString>{"CattleFrm"});
    EXPECT_TRUE(h.OpenedBy([&] { QTest::mouseClick(&h.Image("FieldImg3"), Qt::LeftButton); }).empty());

    h.state.Season = 2;
    QTest::mousePress(&h.Image("FieldImg3"), Qt::RightButton);
    EXPECT_EQ(h.state.SelectedField, 3);
    EXPECT_TRUE(h.Shown("Field1Pic"));
    EXPECT_FALSE(h.Shown("Field2Pic"));
    EXPECT_TRUE(h.Shown("Field3Pic"));
    EXPECT_TRUE(h.Shown("Field4Pic"));
    EXPECT_EQ(h.map->Views().Object("Field1Pic")->pos(), h.Image("FieldImg3").pos() - QPoint(30, 30));
    // The map's click takes the menu away again.
    QTest::mouseClick(h.map->Controls().Find("MapSurface"), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(h.Shown("Field1Pic"));
}

TEST(MapSitesWiring, SitesFillTheInfoPanelAndTheMapRestoresTheLegend) {
    SitesHarness h;
    EXPECT_TRUE(h.Shown("SmallMenu"));
    QTest::mouseClick(&h.Image("DolmenImg1"), Qt::LeftButton);
    EXPECT_FALSE(h.Shown("SmallMenu"));
    EXPECT_FALSE(h.Shown("CHireLbl"));
    EXPECT_TRUE(h.Shown("Helper4")) << "the lines stay visible without the legend";
    QTest::mouseClick(h.map->Controls().Find("MapSurface"), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(h.Shown("SmallMenu"));
}

TEST(MapSitesWiring, CastleSiteOpensTheReportWhileAFortificationIsBuilt) {
    SitesHarness h;
    h.state.ConstructionIndex = 6;
    h.state.ConstructionTurns = 3;
    ImageControl& castle = h.Image("WarBuilding");
    castle.resize(40, 40);
    EXPECT_EQ(h.OpenedBy([&] { QTest::mouseClick(&castle, Qt::LeftButton); }),
              std::vector<QString>{"BuildingFrm"});
}

TEST(MapSitesWiring, PlunderThroughTheEndOfTurnsHook) {
    SitesHarness h;
    h.state.VillageState = {200, 200, 200};
    h.state.People = 400;
    h.state.Gold = 0;
    h.state.SelectedVillage = 1;
    static_cast<TurnHost&>(h.map->Views()).PlunderSelectedVillage();
    EXPECT_EQ(h.state.Gold, 100);
    EXPECT_EQ(h.state.VillageState[0], 3);
    EXPECT_EQ(h.Caption("GoldLbl"), "100");
}

TEST(MapSitesWiring, ArmyChoiceStartsOneBattleFromTheChosenCamp) {
    SitesHarness h;
    std::vector<BattleLaunch> battles;
    h.map->Views().StartBattleHook = [&](const BattleLaunch& launch) { battles.push_back(launch); };
    h.state.Rival1SiegeCountdown = h.state.Rival2SiegeCountdown = 200;
    h.state.ArmyExists2 = Bool16::True();
    h.state.Rival1.RivalArmyState = {0, 2, 2};
    h.state.Rival2.RivalArmyState = {0, 3};
    ShowGoToList(h.map->Views(), Bool16::True());
    auto* list = h.map->Controls().Get<VarnListBox>("ArmyLst");
    for (const char16_t code : std::u16string(u"Camp 1\rCamp 2\rCamp 3")) list->AppendCode(code);
    QWidget* ok = h.map->Controls().Find("Okanibtn2");
    ok->resize(23, 23);
    // Camp 1 does not exist: OK shows but does nothing.
    list->SetListIndex(0);
    EXPECT_TRUE(h.Shown("Okanibtn2"));
    EXPECT_EQ(h.state.SelectedArmy, 0);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(battles.empty());
    EXPECT_TRUE(h.Shown("GoToPic")) << "the panel stays open";
    list->SetListIndex(1);
    EXPECT_EQ(h.state.SelectedArmy, 2);
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(battles.size(), 1U) << "three rival armies engaged, one battle";
    EXPECT_EQ(battles[0].EnemyKind, 8);
    EXPECT_EQ(battles[0].PlayerArmy, 2);
    EXPECT_FALSE(h.Shown("GoToPic"));
    EXPECT_FALSE(h.Shown("Okanibtn2"));
}

// Not a test but pictures for a person to look at (the stage_screenshots target runs it).
TEST(MapSitesWiring, DISABLED_Snapshot) {
    const char* folder = std::getenv("THORNMERE_SNAPSHOTS");
    const char* game = std::getenv("THORNMERE_GAME_FOLDER");
    if (folder == nullptr || game == nullptr) GTEST_SKIP() << "no snapshot folder";
    SitesHarness h(game);
    h.state.NeutralUnits.Force[kRuinsGuardians].Archer = 650;
    h.map->show();
    QApplication::processEvents();
    QTest::mouseClick(&h.Image("DolmenImg1"), Qt::LeftButton);
    QApplication::processEvents();
    h.map->grab().save(QString::fromUtf8(folder) + "/MapInfoPanel.png");
    h.state.Season = 1;
    QTest::mousePress(&h.Image("FieldImg1"), Qt::RightButton);
    QApplication::processEvents();
    h.map->grab().save(QString::fromUtf8(folder) + "/MapPlotMenu.png");
}

} // namespace
} // namespace thornmere
