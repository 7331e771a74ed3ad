// The map's sites on Qt's offscreen platform, with the real dialogs over the map: a production site opens
// its dialog, a worked plot its report, a right click on a plot its menu, a site its info panel, the castle
// site its report; and, with THORNMERE_SNAPSHOTS and THORNMERE_GAME_FOLDER set, a picture of the map with the
// info panel filled.

#include "map/MapSitesWiring.h"
#include "../../platform/system/QtTestApp.h"
#include "Level_1/Stage1Data.h"
#include "Level_1/Stage1Scenario.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "Level_3/Stage3Data.h"
#include "Level_3/Stage3Scenario.h"
#include "Level_4/Stage4Data.h"
#include "Level_4/Stage4Scenario.h"
#include "Level_7/Stage7Data.h"
#include "Level_7/Stage7Scenario.h"
#include "NumberedTables.h"
#include "PictureControls.h"
#include "SoundChannel.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "scenario/MapTableRows.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioShared.h"
#include "support/ScratchPath.h"
#include "support/StageOnMap.h"
#include "turn/TurnHost.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>

#include <array>
#include <filesystem>
#include <memory>

namespace thornmere {
namespace {

// The sites whose handlers the tests try on every stage's map, placed where the stage's own layout has none
// of them (stage 13's map has no production sites, stage 4's no castle image and no rival castle).
constexpr std::array<MapPlacement, 6> kHandlerSites = {
    map_rows::Site(StageObject("WoodCutterImg1"), {100, 100, 40, 40}, 0),
    map_rows::Site(StageObject("StoneCutterImg1"), {160, 100, 40, 40}, 0),
    map_rows::Site(StageObject("OreCutterImg1"), {220, 100, 40, 40}, 0),
    map_rows::Site(StageObject("GarryImg"), {280, 100, 40, 40}, 0),
    map_rows::Site(StageObject("WarBuilding1_2"), {340, 100, 40, 40}, 0),
    map_rows::Site(MapControl::WarBuilding2, {400, 100, 40, 40}, 0),
};

// A stage's map with the real dialogs attached and its design placed, over a game folder whose text tables
// name their entries ("4/83") or over the demo folder.
template <class StageScenario> class SitesOn : public test::StageOnMapOf<StageScenario> {
  public:
    explicit SitesOn(const StageData& stageData, const char* gameFolder = nullptr,
                     std::span<const MapPlacement> testSites = kHandlerSites)
        : test::StageOnMapOf<StageScenario>(stageData) {
        root_ = ::thornmere::test::ScratchPath("thornmere_sites");
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        if (gameFolder == nullptr) WriteNumberedTables(root_);
        GameState& s = this->state;
        s.AppPath = GameFolder(gameFolder ? std::filesystem::path(gameFolder) : root_);
        s.TextTables.LoadStageTables(s.AppPath);
        s.StageNumber = stageData.Start.StageNumber;
        s.SaveExtension = std::string(stageData.Map.SaveExtension);
        s.ScrollSpeed = 1.0F;
        s.DisplaySettings.Resolution = 2;
        s.DisplaySettings.FadesOff = Bool16::True();
        s.GraphicsFolder = "\\graphics\\high\\";
        if (gameFolder) {
            resources = std::make_unique<ResourceFrm>(s.AppPath, s.GraphicsFolder, 16,
                                                      ResourceFrm::WidenLoadingBar{});
        }
        this->OpenMap(resources.get());
        this->PlaceDesign(testSites);
    }
    ~SitesOn() {
        this->CloseMap();
        std::filesystem::remove_all(root_);
    }
    SitesOn(const SitesOn&) = delete;
    SitesOn& operator=(const SitesOn&) = delete;

    ImageControl& Image(const char* name) {
        ImageControl* image = this->map->Views().Object(name);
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
    QString Caption(const char* label) {
        return this->map->Controls().template Get<VarnLabel>(label)->Caption();
    }
    bool Shown(const char* name) {
        const QWidget* w = this->map->Controls().Find(name);
        if (w == nullptr) w = this->map->Views().Object(name, false);
        return w != nullptr && !w->isHidden();
    }
    // The pointer moved over an image with no button held, the hint line emptied first.
    void Hover(QWidget& image, QPoint at) {
        this->map->Controls().template Get<VarnLabel>("Helper")->Clear();
        QMouseEvent move(QEvent::MouseMove, QPointF(at), image.mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&image, &move);
    }

    std::unique_ptr<ResourceFrm> resources;

  private:
    std::filesystem::path root_;
};

// Stage 13's map, whose rules a test may change through `data`.
class SitesHarness : public SitesOn<Stage13Scenario> {
  public:
    explicit SitesHarness(const char* gameFolder = nullptr) : SitesOn(Stage13Data(), gameFolder) {}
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
        // Stage 13 has the crown; the shared rows have none.
        h.data.CastleSites = crown ? Stage13Data().CastleSites : std::span<const CastleSite>{};
        ImageControl& flag = *h.map->Views().Object("EFlagImg1(0)");
        ImageControl& crownImage = *h.map->Views().Object("CrownImg");
        flag.hide();
        crownImage.hide();
        QMouseEvent move(QEvent::MouseMove, QPointF(12, 6), castle.mapToGlobal(QPointF(12, 6)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&castle, &move);
        EXPECT_FALSE(flag.isHidden());
        EXPECT_EQ(flag.pos(), castle.pos() + QPoint(1 + 15, 0 + 15));
        EXPECT_EQ(crownImage.isHidden(), !crown);
        if (crown) {
            EXPECT_EQ(crownImage.pos(), castle.pos() + QPoint(1 + 5, 0 - 30));
        }
    }
}

// Over a castle the flag moves a pixel for every twelve the pointer moves (the event's pixels divided by 12),
// so it stays near the castle's top left corner, 15 pixels in: rival lord 1's castle on stage 7's map. The
// flag often lies under the pointer then; the castle still takes the pointer (its hint stays, a click is the
// castle's).
TEST(MapSitesWiring, TheFlagOverACastleMovesATwelfthOfThePointersWay) {
    SitesOn<Stage7Scenario> h(Stage7Data());
    const QWidget* surface = h.map->Controls().Find("MapSurface");
    ImageControl& castle = h.Image("WarBuilding2");
    ImageControl& flag = *h.map->Views().Object("EFlagImg1(0)");
    ImageControl& crown = *h.map->Views().Object("CrownImg");
    struct Row {
        QPoint pointer;
        QPoint flag; // from the castle's top left corner
    };
    for (const Row& r :
         {Row{{0, 0}, {15, 15}}, Row{{11, 11}, {15, 15}}, Row{{12, 24}, {16, 17}}, Row{{34, 37}, {17, 18}}}) {
        flag.hide();
        crown.hide();
        h.Hover(castle, r.pointer);
        EXPECT_EQ(h.Caption("Helper"), "4/84");
        EXPECT_FALSE(flag.isHidden());
        EXPECT_EQ(flag.pos() - castle.pos(), r.flag) << r.pointer.x() << ", " << r.pointer.y();
        EXPECT_TRUE(crown.isHidden()) << "stage 7's castle shows no crown";
        EXPECT_EQ(surface->childAt(flag.pos() + QPoint(2, 2)), &castle) << "the flag takes the pointer";
    }
}

// A stage with the other versions of the map's handlers: its quarry waits for rival lord 1, its special-units
// button only sounds, its "x" ends the debug mode and the pointer over its castle writes no hint.
TEST(MapSitesWiring, AStagesOwnVersionsOfTheMapHandlers) {
    SitesHarness h;
    h.data.QuarryShutWhileRival1Lives = true;
    h.data.SpecialButton = SpecialUnitsButton::SoundOnly;
    h.data.DebugCloseButton = true;
    // The pointer over the castle: the flag follows it; the hint line stays empty where the stage has no
    // hint.
    static constexpr std::array<CastleSite, 1> kNoHint = {
        {{"WarBuilding1_2", CastleHint::None, {}, "FlagImg(0)", false, CastleClick::None}}};
    ImageControl& castle = h.Image("WarBuilding1_2");
    const auto hover = [&] { h.Hover(castle, QPoint(12, 6)); };
    h.data.CastleSites = {};
    hover();
    EXPECT_EQ(h.Caption("Helper"), "General ");
    h.data.CastleSites = kNoHint;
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

// The castle sites by the stage's rows: what the pointer over each writes and which flag follows it, what a
// click gives and whether the flag stays after it. Stage 4 has its own texts and the manor's sound on the
// castle image; stage 1 its own castle image's text and a town for the castle; stages 3 and 13 the shared
// rows.
TEST(MapSitesWiring, CastleSitesHoverAndClickByTheStagesRows) {
    struct Row {
        const char* site;
        QString hint;       // the hint line, an entry of the numbered tables or "General "
        const char* flag;   // follows the pointer; nullptr: none does
        QString clickSound; // on the fourth environment channel (the report's own "build01.wav"); empty: none
    };
    const auto check = [](auto& h, const Row& r) {
        SCOPED_TRACE(r.site);
        h.state.SoundAvailable = Bool16::True();
        h.state.ConstructionIndex = 6; // a fortification under way: the castle's report is the building's
        h.state.ConstructionTurns = 3;
        SoundChannel& channel = h.timers->Channels.EnvChanel04;
        channel.SetFileName({});
        ImageControl& site = h.Image(r.site);
        ImageControl& flag = *h.map->Views().Object(r.flag != nullptr ? r.flag : "FlagImg(0)");
        flag.hide();
        h.Hover(site, QPoint(12, 6));
        EXPECT_EQ(h.Caption("Helper"), r.hint);
        EXPECT_EQ(flag.isHidden(), r.flag == nullptr);
        if (r.flag != nullptr) {
            EXPECT_EQ(flag.pos(), site.pos() + QPoint(1 + 15, 0 + 15));
        }
        std::vector<QString> opened = h.OpenedBy([&] { QTest::mouseClick(&site, Qt::LeftButton); });
        EXPECT_EQ(QFileInfo(channel.FileName()).fileName(), r.clickSound);
        // A screen opened over the castle takes the pointer, and its flag goes with it (a release walks the
        // camp out with the map shut to the pointer); a click that opens none leaves the flag under it.
        if (r.flag != nullptr) {
            EXPECT_EQ(flag.isHidden(), !opened.empty()) << "the flag after the click";
        }
        return opened;
    };
    {
        SitesOn<Stage4Scenario> h(Stage4Data());
        // The castle site is the design's, over the castle's marker, not an image made on first use.
        const ImageControl* placed = h.map->Views().Object("WarBuilding1_2", false);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->geometry(), QRect(818, 1001, 35, 38));
        EXPECT_FALSE(placed->isHidden());
        check(h, {"WarBuilding1_2", "4/83", "FlagImg(0)", "manor01.wav"});
        EXPECT_EQ(check(h, {"WarBuilding", "5/141", "FlagImg(0)", "build01.wav"}),
                  std::vector<QString>{"BuildingFrm"});
        check(h, {"WarBuilding2", "4/84", "EFlagImg1(0)", "manor01.wav"});
    }
    {
        // Stage 1's town stands for its castle: its own hint, no flag, the castle's report on a click.
        SitesOn<Stage1Scenario> h(Stage1Data());
        check(h, {"WarBuilding1_2", "4/83", "FlagImg(0)", ""});
        EXPECT_EQ(check(h, {"aachen", "5/155", nullptr, "build01.wav"}), std::vector<QString>{"BuildingFrm"});
    }
    {
        // Stage 3's castle image has the shared hover.
        SitesOn<Stage3Scenario> h(Stage3Data());
        check(h, {"WarBuilding1_2", "General ", "FlagImg(0)", ""});
    }
    {
        SitesHarness h;
        check(h, {"WarBuilding1_2", "General ", "FlagImg(0)", ""});
        EXPECT_EQ(check(h, {"WarBuilding", "4/83", "FlagImg(0)", "build01.wav"}),
                  std::vector<QString>{"BuildingFrm"});
    }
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

// Rebels who burn a rival's village during the rival lords' turn take the plot menu away, as the map's own
// plunder does.
TEST(MapSitesWiring, AVillageBurntByRebelsTakesThePlotMenuAway) {
    SitesHarness h;
    h.state.Season = 2;
    QTest::mousePress(&h.Image("FieldImg3"), Qt::RightButton);
    ASSERT_TRUE(h.Shown("Field1Pic"));
    TurnHost& turn = h.map->Views();
    turn.ShowVillagePlundered(2);
    for (const char* button : {"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic"})
        EXPECT_FALSE(h.Shown(button)) << button;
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

// What stage 3's layout does not place is out of play, whatever the logic does to it: the restore's steps on
// village 3, windmill 3 and chest 1 show nothing, and neither the pointer over such an image nor a click on
// it does anything. What the logic makes on purpose shows where it puts it: a flag over a site, a skull over
// a village, a rival lord's camp.
TEST(MapSitesWiring, AnImageTheLayoutDoesNotPlaceIsOutOfPlay) {
    SitesOn<Stage3Scenario> h(Stage3Data(), nullptr, {});
    MapViews& views = h.map->Views();
    h.state.VillageState = {100, 100, 100};
    h.state.WindmillState = {100, 100, 100};
    h.state.ChestState = {1, 1, 1};
    views.ShowStateOnMap(h.state);
    const MapObject outOfPlay[] = {Map(MapControl::VillageImg, 3), Map(MapControl::WindmillImg, 3),
                                   Map(MapControl::ChestImg, 1), StageObject("CaveImg1")};
    for (const MapObject object : outOfPlay) {
        const std::string name = MapObjectName(object);
        SCOPED_TRACE(name);
        views.SetObjectVisible(object, true);
        ImageControl& image = *views.Object(name);
        EXPECT_FALSE(image.isVisible());
        EXPECT_FALSE(views.IsObjectVisible(object));
        EXPECT_EQ(views.ObjectOnMap(name), nullptr);
        h.Hover(image, QPoint(5, 5));
        EXPECT_TRUE(h.Caption("Helper").isEmpty());
        EXPECT_TRUE(h.OpenedBy([&] { QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(5, 5)); }).empty());
        EXPECT_TRUE(h.Caption("Helper4").isEmpty()) << "no info panel";
    }

    RaiseFlag(views, MapControl::FlagImg, 1, Map(MapControl::VillageImg, 1));
    views.PlaceSkull(2);
    views.MoveObject(Map(MapControl::EnemyCampImg, 1), 300, 200);
    views.SetObjectVisible(Map(MapControl::EnemyCampImg, 1), true);
    const QRect village1 = views.Object("VillageImg1")->geometry();
    const QRect village2 = views.Object("VillageImg2")->geometry();
    for (const auto& [name, at] : {std::pair{"FlagImg(1)", QPoint(village1.left(), village1.top() - 35)},
                                   std::pair{"ScullImg(2)", QPoint(village2.center().x(), village2.top())},
                                   std::pair{"EnemyCamp1Img", QPoint(300, 200)}}) {
        ImageControl* image = views.ObjectOnMap(name);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_TRUE(image->isVisible()) << name;
        EXPECT_LE((image->pos() - at).manhattanLength(), 1) << name;
    }
}

// Stage 1's own design has the trading post, the wood-cutter and the ruins on the map, each with its hint and
// its click: the trading post is where stage 1's player buys the stone the goal asks for.
TEST(MapSitesWiring, Stage1sTradingPostWoodCutterAndRuinsTakeTheirClicks) {
    SitesOn<Stage1Scenario> h(Stage1Data(), nullptr, {});
    struct Row {
        const char* site;
        QRect place;
        QString hint;
        std::vector<QString> opened;
        QString info; // the info panel's title line
    };
    const Row rows[] = {{"GarryImg", {214, 631, 50, 42}, "4/104", {"GarryFrm"}, "4/104"},
                        {"WoodCutterImg1", {589, 381, 73, 50}, "4/109", {"WoodFrm"}, ""},
                        {"RuinsImg1", {706, 140, 135, 88}, "4/101", {}, "4/101"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.site);
        ImageControl* site = h.map->Views().ObjectOnMap(row.site);
        ASSERT_NE(site, nullptr);
        EXPECT_FALSE(site->isHidden());
        EXPECT_EQ(site->geometry(), row.place);
        h.Hover(*site, QPoint(5, 5));
        EXPECT_EQ(h.Caption("Helper"), row.hint);
        h.map->Controls().Get<VarnLabel>("Helper4")->Clear();
        EXPECT_EQ(h.OpenedBy([&] { QTest::mouseClick(site, Qt::LeftButton, {}, QPoint(5, 5)); }), row.opened);
        EXPECT_EQ(h.Caption("Helper4"), row.info);
    }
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
