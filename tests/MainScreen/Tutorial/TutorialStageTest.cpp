// The tutorial's stage: the first save at each difficulty (the realm fixed, only the guardians drawn), the
// map at its start, the road of ten waypoints on the tutorial's map and on the last campaign stage's, the
// map after a load, the scout's one target and the lesson's battle.

#include "support/StageStart.h"
#include "support/StageWalks.h"

#include "Level_17/Stage17Data.h"
#include "Tutorial/ChainOfTen.h"
#include "Tutorial/TutorialData.h"
#include "Tutorial/TutorialScenario.h"
#include "battle/BattleModule.h"
#include "core/Monument.h"
#include "support/ExpectedStart.h"
#include "support/RecordingTutorial.h"
#include "support/RestoredFlags.h"
#include "support/ScoutRolls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();
constexpr std::size_t kKeep = 5; // in BuiltFlags

// ---- The first save

// The record the tutorial's tables give, value by value: the same realm at every difficulty, the armoury and
// the leader by difficulty (none for another value), then the cave's and the ruins' three counts each.
SavedState ExpectedStart(int difficulty, VbRandom& random) {
    SavedState s = test::ExpectStageStart(18, 0, random); // the counters alike on every stage; no draw
    s.OutpostState = {0, 0};
    switch (difficulty) {
    case 1:
        s.ArmouryStock = {.LongBowStock = 300,
                          .ClubStock = 50,
                          .SwordStock = 50,
                          .CrossStock = 5,
                          .PlateStock = 50,
                          .ShieldStock = 60};
        s.Leadership = 25, s.Nobility = 1, s.Diplomacy = 50, s.Religion = 70;
        break;
    case 2:
        s.ArmouryStock = {.LongBowStock = 150,
                          .ClubStock = 30,
                          .SwordStock = 30,
                          .CrossStock = 2,
                          .PlateStock = 30,
                          .ShieldStock = 30};
        s.Leadership = 25, s.Nobility = 1, s.Diplomacy = 50, s.Religion = 55;
        break;
    case 3:
        s.ArmouryStock = {.LongBowStock = 50,
                          .ClubStock = 10,
                          .SwordStock = 10,
                          .CrossStock = 1,
                          .PlateStock = 10,
                          .ShieldStock = 10};
        s.Leadership = 5, s.Nobility = 1, s.Diplomacy = 25, s.Religion = 50;
        break;
    default:
        break;
    }
    s.ArmouryStock.BowStock = 100;
    s.Gold = s.PrevGold = 7000;
    s.Wood = s.PrevWood = 5500;
    s.Stone = s.PrevStone = 5000;
    s.Ore = s.PrevOre = 5000;
    s.Crops = s.PrevCrops = 45000;
    s.Cattle = s.PrevCattle = 10000;
    s.People = s.IdlePeople = s.PrevPeople = 4500;
    s.Happiness = s.Health = s.PrevHappiness = s.PrevHealth = 100;
    s.Morale = 50.0F;
    s.TaxRate = 10;
    s.BuiltFlags[0] = T; // blacksmith
    s.BuiltFlags[1] = T; // barracks
    s.ArmyUnits1 = {.Archer = 160, .ClubMan = 160, .Helebarder = 160};
    s.ArmySize1 = 480;
    test::ExpectIdleRivalLords(s);
    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Archer = 100, .ClubMan = 100, .Helebarder = 100};
    test::ExpectGuardians(s, random, test::kStrongRuins); // the ruins' from 300 to 1099
    s.OutlawArmyOn = {T, F, F};
    return s;
}

struct TutorialStart : test::StageStart<TutorialScenario> {
    TutorialStart(int difficulty, uint32_t seed)
        : test::StageStart<TutorialScenario>(TutorialData(), difficulty, seed) {}
};

TEST(TutorialSetUp, TheFirstSaveHoldsTheFixedRealmAtEachDifficulty) {
    for (const int difficulty : {1, 2, 3, 0}) {
        for (const uint32_t seed : {18U, 0xBADCAFEU}) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty) + ", seed " + std::to_string(seed));
            TutorialStart start(difficulty, seed);
            VbRandom random;
            random.Seed(seed);
            const SavedState expected = ExpectedStart(difficulty, random);
            test::ExpectFirstSave(start, "FirstSave.s18", expected);
            // Only the six guardian counts were drawn: the generators go on alike.
            EXPECT_EQ(start.state.Random.Draw(1000, 0), random.Draw(1000, 0));
            const uint8_t threshold =
                difficulty == 0 ? 0 : std::array<uint8_t, 3>{60, 80, 95}[difficulty - 1];
            EXPECT_EQ(start.state.TradeDiplomacyThreshold, threshold);
            EXPECT_EQ(start.state.SaveListPattern, "*.s18");
        }
    }
}

// The map at (300, 200), camp 1 at the gate with its ring, village 1 on waypoint 4, the castle where the
// design has it. (The program run shows the village, the dolmen and outlaw band 1.)
TEST(TutorialSetUp, OpensTheMapAt300By200WithCampOneAtTheGate) {
    TutorialStart start(1, 7);
    const GameState& s = start.state;
    FakeScenarioView& view = start.view;
    EXPECT_EQ(view.scrolledTo, (MapPoint{300, 200}));
    EXPECT_EQ(s.CastleView, (std::array<int16_t, 2>{300, 200}));
    EXPECT_EQ(s.CastlePosition, (std::array<int16_t, 2>{283, 194}));
    EXPECT_EQ(s.VillageWaypoint1, 4);
    EXPECT_EQ(s.ArmyMarker1, MapMarker::Waypoint(2));
    const MapRect gate = view.ObjectRect(Map(MapControl::WalkTo, 2));
    const MapRect camp = view.ObjectRect(Map(MapControl::ArmyCampImg, 1));
    EXPECT_EQ((MapPoint{camp.left, camp.top}), (MapPoint{gate.left, static_cast<int16_t>(gate.top - 25)}));
    EXPECT_EQ(view.Object(Map(MapControl::ArmyCampImg, 1)).picture,
              static_cast<int>(MapPicture::SoldierRes2));
    EXPECT_TRUE(view.IsShown(Map(MapControl::ArmyCampImg, 1)));
    EXPECT_TRUE(view.IsShown(Map(MapControl::SelectorImg, 0)));
    EXPECT_FALSE(view.IsShown(Map(MapControl::ArmyCampImg, 2)));
    EXPECT_TRUE(view.VisibleMarkers().empty());
}

// ---- The road of ten waypoints

std::vector<uint8_t> Shown(Scenario& scenario, const GameState& state, MapMarker on) {
    FakeScenarioView view(scenario.Data());
    for (const uint8_t stale : {5, 11}) view.SetObjectVisible(Map(MapControl::WalkTo, stale), true);
    scenario.ShowReachableWaypoints(state, view, on);
    std::vector<uint8_t> shown = view.VisibleMarkers();
    std::sort(shown.begin(), shown.end());
    return shown;
}

TEST(TutorialGraph, EachWaypointOffersTheRoadBothWaysAndTheGateTheCastleByItsRule) {
    struct Row {
        MapMarker on;
        bool keep;
        uint8_t garrison;
        std::vector<uint8_t> shown;
    };
    const Row rows[] = {
        {MapMarker::Waypoint(2), false, 0, {3}},    {MapMarker::Waypoint(2), true, 0, {1, 3}},
        {MapMarker::Waypoint(2), true, 2, {3}},     {MapMarker::Waypoint(1), true, 0, {2}},
        {MapMarker::Waypoint(5), false, 0, {4, 6}}, {MapMarker::Waypoint(10), false, 0, {9}},
        {MapMarker::Waypoint(11), false, 0, {}},    {MapMarker::Waypoint(62), false, 0, {}},
        {MapMarker::EmptyOf(2), false, 0, {}},
    };
    NoRivalLords rivals;
    TutorialScenario scenario;
    for (const Row& r : rows) {
        GameState state;
        state.BuiltFlags[kKeep] = Bool16::From(r.keep);
        state.GarrisonArmy = r.garrison;
        EXPECT_EQ(Shown(scenario, state, r.on), r.shown)
            << MapObjectName(MarkerObject(r.on)) << " " << r.keep;
    }
    // The markers stand where the design's twips put them; 11 is hidden with the others, 62 is left alone.
    EXPECT_EQ(scenario.Graph().Find(1)->marker, (MapPoint{325, 230}));
    EXPECT_EQ(scenario.Graph().Find(11)->marker, (MapPoint{645, 590}));
    FakeScenarioView view(TutorialData());
    for (const uint8_t marker : {11, 62}) view.SetObjectVisible(Map(MapControl::WalkTo, marker), true);
    scenario.HideMarkers(view);
    EXPECT_EQ(view.VisibleMarkers(), std::vector<uint8_t>{62});
}

// On both maps every marker's handler walks the way the two markers' places give, and the last stage's map
// is the same chain with its own places and walks.
TEST(TutorialGraph, BothMapsWalkTheWayTheirMarkersPlacesGive) {
    std::array<MapPoint, kChainLength> places{};
    std::array<WalkDirectionRule, kChainLength> walks{};
    // Beyond the chain the last stage's map has only the new army's marker, which links nowhere.
    ASSERT_EQ(Stage17Waypoints().size(), kChainLength + 1);
    EXPECT_EQ(Stage17Waypoints().back().waypoint, 62);
    EXPECT_EQ(Stage17Waypoints().back().links[0].to, 0);
    for (const WaypointRow& row : Stage17Waypoints().first(kChainLength)) {
        places[row.waypoint - 1U] = row.marker;
        walks[row.waypoint - 1U] = row.walk;
    }
    const std::array<WaypointRow, kChainLength> chain17 = ChainOfTen(places, walks);
    for (std::size_t i = 0; i < kChainLength; ++i) {
        for (std::size_t link = 0; link < chain17[i].links.size(); ++link) {
            EXPECT_EQ(chain17[i].links[link].to, Stage17Waypoints()[i].links[link].to) << i + 1;
            EXPECT_EQ(chain17[i].links[link].condition, Stage17Waypoints()[i].links[link].condition) << i + 1;
        }
    }
    for (const std::span<const WaypointRow> rows :
         {TutorialWaypoints(), std::span<const WaypointRow>(chain17)}) {
        const WaypointGraph graph(rows);
        int links = 0;
        for (const WaypointRow& row : graph.Rows()) {
            for (const uint8_t from : graph.Linked(row.waypoint)) {
                EXPECT_EQ(graph.WalkDirectionTo(row.waypoint, MapMarker::Waypoint(from), 0),
                          DirectionBetween(graph.Find(from)->marker, row.marker))
                    << int{from} << " -> " << int{row.waypoint};
                ++links;
            }
        }
        EXPECT_EQ(links, 2 * 9);
    }
}

class WalkOnlyTutorial final : public TutorialScenario {
  public:
    explicit WalkOnlyTutorial(RivalLordsTurn& /*rivals*/) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class TutorialWalks : public test::StageWalks<WalkOnlyTutorial> {
  protected:
    TutorialWalks() : StageWalks(TutorialData()) { state_.BuiltFlags[kKeep] = T; }
};

TEST_F(TutorialWalks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 18, .ticks = 110});
}

// ---- The lessons' gates on the markers

// A camp on a marker next to the clicked one, selected with a right press, walks at the lesson's step: the
// gate's calls, whether the camp walks, the hints and events on the way.
TEST(TutorialGates, TheMarkersGatesAdvanceAsTheWalkStartsAndNeverInPlaceOfIt) {
    struct Row {
        const char* name;
        int16_t step;
        uint8_t from, to;
        std::function<void(GameState&)> before;
        std::vector<std::string> calls;
        bool walks;
        std::vector<uint8_t> events; // codes of the event dialog
        std::vector<int16_t> hints;  // table 4
    };
    const Row rows[] = {
        {"village with rebels", 39, 3, 4, [](GameState& s) { s.RebelArmyOn[0] = T; }, {}, false, {11}, {}},
        {"village", 39, 3, 4, [](GameState&) {}, {"next at 39", "show next"}, true, {}, {}},
        {"band, the attack asked after the gate",
         48,
         7,
         8,
         [](GameState&) {},
         {"next at 48"},
         false,
         {11},
         {}},
        {"windmill", 48, 6, 7, [](GameState&) {}, {"arrow MapSurface 1 OutLawArmyImg1"}, true, {}, {}},
        {"dolmen held already",
         50,
         9,
         10,
         [](GameState& s) { s.MonumentOwner[monument::Dolmen] = 1; },
         {"next at 50", "show next"},
         true,
         {},
         {}},
        {"castle too small for 401", 57, 2, 1, [](GameState& s) { s.ArmySize1 = 401; }, {}, false, {}, {26}},
        {"castle", 57, 2, 1, [](GameState&) {}, {"next at 57"}, true, {}, {}},
        {"another step", 40, 3, 4, [](GameState&) {}, {}, true, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameState state;
        state.ArmyExists1 = T;
        state.MovesLeft1 = 2;
        state.ArmySize1 = 400;
        state.BuiltFlags[kKeep] = T;
        state.Rival1SiegeCountdown = 200;
        state.Rival2SiegeCountdown = 200;
        state.ScoutState = 200;
        state.OutlawArmyOn = {T, F, F};
        r.before(state);
        TutorialScenario scenario;
        test::RecordingWalkView view(state, TutorialData());
        view.answers.push_back(EventAnswer::No);
        test::RecordingTutorial tutorial(r.step);
        ArmyWalk walk(state, scenario, tutorial, view);
        Camp(state, 1).Marker = MapMarker::Waypoint(r.from);
        Camp(state, 1).Waypoint = r.from;
        walk.ArmyCampImg_MouseDown(1, 2);
        walk.WalkTo_Click(r.to);
        EXPECT_EQ(tutorial.Calls, r.calls);
        EXPECT_EQ(view.armyTimer, r.walks);
        std::vector<uint8_t> codes;
        for (const auto& event : view.events) codes.push_back(event.Code);
        EXPECT_EQ(codes, r.events);
        std::vector<int16_t> hints;
        for (const TableText hint : view.hints) hints.push_back(hint.Entry);
        EXPECT_EQ(hints, r.hints);
        if (r.to == 10) {
            EXPECT_EQ(state.MonumentOwner[monument::Dolmen], 1);
        }
    }
}

// ---- After a load

class TutorialRestore : public ::testing::Test {
  protected:
    TutorialRestore() : view_(TutorialData()) {}
    void Restore(uint8_t mode) { scenario_.RestoreArmyPositions(state_, view_, mode); }

    GameState state_;
    TutorialScenario scenario_;
    FakeScenarioView view_;
};

// A camp saved without a waypoint parks on camp 1's parking marker whichever camp it is; 62 keeps the camp's
// marker; a camp saved in the castle is its garrison.
TEST_F(TutorialRestore, CampsStandOnTheirWaypointsAgain) {
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 1;
    state_.ArmyExists2 = T;
    state_.ArmyWaypoint2 = 0;
    state_.ArmyMarker3 = MapMarker::Waypoint(9);
    state_.ArmyWaypoint3 = 62;
    Restore(1);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(1));
    EXPECT_EQ(state_.GarrisonArmy, 1);
    EXPECT_EQ(state_.ArmyMarker2, MapMarker::EmptyOf(1));
    EXPECT_EQ(state_.ArmyMarker3, MapMarker::Waypoint(9));
    EXPECT_TRUE(view_.IsShown(Map(MapControl::ArmyCampImg, 2)));
    EXPECT_FALSE(view_.IsShown(Map(MapControl::ArmyCampImg, 3)));
}

TEST_F(TutorialRestore, TheDolmenShowsItsOwnersFlag) {
    const test::FlagSite sites[] = {{1, monument::Dolmen, Map(MapControl::DolmenImg1)}};
    test::ExpectEachFlagSiteShowsItsOwnersFlag(scenario_, state_, view_, sites);
}

TEST_F(TutorialRestore, TheSkullStandsAtHealth30AndGoesAt31) {
    for (const int16_t health : {int16_t{30}, int16_t{31}, int16_t{30}}) {
        state_.Health = health;
        Restore(2);
        EXPECT_EQ(view_.IsShown(Map(MapControl::ScullImg, 1)), health <= 30) << health;
    }
}

// ---- The scout and the battle

// A scout that succeeds at the dolmen gives it to the player with the flag; one that succeeds at the cross
// (2) or the statue (3) changes no owner and shows no flag; either ends the mission.
TEST(TutorialScout, OnlyTheDolmenChangesHands) {
    const uint32_t seed = test::SeedRolling(150);
    for (const uint8_t target : {1, 2, 3}) {
        SCOPED_TRACE(int{target});
        GameState state;
        state.Random.SetClock([] { return test::kScoutClock; });
        state.Random.Seed(seed);
        state.ScoutState = 0;
        state.ScoutTarget = target;
        TutorialScenario scenario;
        FakeScenarioView view(TutorialData());
        test::QuietLog log;
        scenario.ResolveScoutMission(state, view, log);
        EXPECT_EQ(state.MonumentOwner[monument::Dolmen], target == 1 ? 1 : 0);
        EXPECT_EQ(view.IsShown(Map(MapControl::FlagImg, 1)), target == 1);
        EXPECT_EQ(state.ScoutState, 200);
        EXPECT_EQ(state.ScoutTarget, 0);
    }
}

// The view that notes the battlefield's path as the hand-over builds it during the call.
class PathNotingView final : public FakeScenarioView {
  public:
    PathNotingView(const GameState& state) : FakeScenarioView(TutorialData()), state_(state) {}
    void StartBattle(const BattleLaunch& launch) override {
        FakeScenarioView::StartBattle(launch);
        paths.push_back(BattlefieldPath(state_, launch.Battlefield));
    }
    std::vector<std::string> paths;

  private:
    const GameState& state_;
};

TEST(TutorialBattle, TheLessonsBattleLiesOutsideTheStageFolders) {
    struct Row {
        uint8_t enemyKind;
        uint8_t selected;
        std::string path; // full detail, summer
        uint8_t rosterMode;
        float leastMorale, mostMorale;
    };
    const Row rows[] = {
        {1, 1, "tutorial1.cbf", 0, 40, 99},
        {1, 2, "tutorial1.cbf", 0, 40, 99},
        {2, 1, "\\level18\\field3.cbf", 1, 20, 49},
        {3, 1, "\\level18\\field4.cbf", 1, 20, 49},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int{r.enemyKind});
        GameState state;
        state.StageNumber = 18;
        state.Season = 1;
        state.DisplaySettings.FullDetail = T;
        state.Random.Seed(5);
        state.EnemyKind = r.enemyKind;
        state.SelectedArmy = r.selected;
        state.ArmyUnits1 = {.Archer = 160, .ClubMan = 160, .Helebarder = 160};
        state.ArmySize1 = 480;
        state.NeutralUnits.Force[1] = {.Archer = 100, .ClubMan = 100, .Helebarder = 100};
        state.NeutralUnits.Force[2] = {.Archer = 7};
        TutorialScenario scenario;
        PathNotingView view(state);
        scenario.LaunchConfirmedBattle(state, view, 1);
        ASSERT_EQ(view.battles.size(), 1U);
        const BattleLaunch& launch = view.battles[0];
        EXPECT_EQ(view.paths[0], r.path);
        EXPECT_EQ(launch.RosterMode, r.rosterMode);
        EXPECT_EQ(launch.PlayerArmy, r.selected);
        EXPECT_EQ(launch.BattleKind, 0);
        EXPECT_GE(launch.EnemyMorale, r.leastMorale);
        EXPECT_LE(launch.EnemyMorale, r.mostMorale);
        EXPECT_FALSE(state.SkipLevelFolder.isTrue()) << "only for the call";
        if (r.enemyKind == 1) {
            // One of four kinds on both sides, camp 1's whichever camp attacks; the size stays, the work slot
            // is handed over as it stood.
            const RivalArmyUnits band = state.NeutralUnits.Force[1];
            EXPECT_EQ(band, (RivalArmyUnits{.Archer = 1, .ClubMan = 1, .SwordMan = 1, .Helebarder = 1}));
            EXPECT_EQ(state.ArmyUnits1,
                      (ArmyUnits{.Archer = 1, .ClubMan = 1, .SwordMan = 1, .Helebarder = 1}));
            EXPECT_EQ(state.ArmySize1, 480);
            EXPECT_EQ(state.NeutralUnits.Force[0], RivalArmyUnits{});
        } else {
            EXPECT_EQ(state.NeutralUnits.Force[0], state.NeutralUnits.Force[r.enemyKind]);
        }
    }
}

} // namespace
} // namespace thornmere
