// Stage 5's new start: the first save against stage 4's start values with stage 5's own (an unknown
// difficulty too), what the map shows at the start, the goal's two lines with the army totals in the
// recruiting scratch and the dialogs' withheld items (the debug "Victory" button is in the registry's
// table).

#include "support/FakeScenarioView.h"

#include "Level_5/Stage5Data.h"
#include "Level_5/Stage5Scenario.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "stages/StageWithheld.h"
#include "support/NoRivalLords.h"
#include "support/Stage4ExpectedStart.h"
#include "support/StageGoal.h"
#include "support/StageStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();
constexpr std::size_t kBailey = 6;

// Stage 4's start, as the tables of both stages give it, with stage 5's number, the bailey alone, no
// monument held and outlaw band 1 on the map.
SavedState ExpectedStart(int difficulty, uint32_t seed) {
    SavedState s = test::ExpectStage4Start(difficulty, seed);
    s.StageNumber = 5;
    s.BuiltFlags = {};
    s.BuiltFlags[kBailey] = T;
    s.MonumentOwner = {};
    s.OutlawArmyOn = {T, F, F};
    return s;
}

struct StageStart : test::StageStart<Stage5Scenario> {
    StageStart(int difficulty, uint32_t seed, test::StartOptions options = {})
        : test::StageStart<Stage5Scenario>(Stage5Data(), difficulty, seed, std::move(options)) {}
};

TEST(Stage5SetUp, TheFirstSaveHoldsTheStartValuesAtEachDifficulty) {
    test::ExpectFirstSavesAtEachDifficulty<StageStart>(
        ".s5_", {5U, 0xC0FFEEU}, ExpectedStart, [](const auto& save) {
            // The values a player sees first, by name.
            const auto saved = DecodeSaveRecord(save.bytes);
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(saved->ArmySize1, 108);
            EXPECT_EQ(saved->BuiltFlags, save.expected.BuiltFlags) << "the bailey alone";
            EXPECT_EQ(saved->MonumentOwner, (std::array<uint8_t, 10>{})) << "no monument held";
            EXPECT_EQ(saved->OutlawArmyOn, (std::array<Bool16, 3>{T, F, F}));
            EXPECT_EQ(saved->Rival1.RivalAlive, F);
            EXPECT_EQ(saved->Rival2.RivalAlive, F);
        });
}

// A continued game writes the fresh start first, then opens the load dialog, and leaves the load flag 0.
TEST(Stage5SetUp, AContinuedGameWritesTheFirstSaveBeforeTheLoad) {
    const StageStart start(2, 77U, test::StartOptions{.loadFlag = "1\r\n"});
    EXPECT_TRUE(start.view.Called("ShowLoadGameDialog"));
    EXPECT_TRUE(start.firstSaveBeforeTheLoad);
    EXPECT_EQ(start.folder.Get("LGame.vx"), test::ToBytes("0\r\n"));
}

// The map at its castle view, the bailey centred on the castle's site, army camp 1 at the gate with its ring,
// village 1's waypoint, and the castle flashed once the objectives have closed.
TEST(Stage5SetUp, TheMapOpensOnTheBaileyWithCamp1AtTheGate) {
    StageStart start(1, 21U);
    FakeScenarioView& view = start.view;
    const GameState& s = start.state;
    EXPECT_EQ(view.scrolledTo, (MapPoint{-250, -450}));
    EXPECT_EQ(s.CastlePosition, (std::array<int16_t, 2>{600, 790}));
    const auto& castle = view.Object(Map(MapControl::WarBuilding));
    EXPECT_EQ(castle.picture, static_cast<int>(MapPicture::BailyRes));
    EXPECT_TRUE(castle.visible);
    EXPECT_EQ(s.VillageWaypoint1, 7);
    EXPECT_EQ(s.ArmyMarker1, MapMarker::Waypoint(2));
    EXPECT_EQ(s.ArmyMarker2, MapMarker::EmptyOf(2));
    EXPECT_EQ(s.ArmyMarker3, MapMarker::EmptyOf(3));
    const MapRect gate = view.ObjectRect(Map(MapControl::WalkTo, 2));
    const MapRect camp = view.ObjectRect(Map(MapControl::ArmyCampImg, 1));
    EXPECT_EQ((MapPoint{camp.left, camp.top}), (MapPoint{gate.left, static_cast<int16_t>(gate.top - 25)}));
    EXPECT_TRUE(view.IsShown(Map(MapControl::ArmyCampImg, 1)));
    EXPECT_TRUE(view.IsShown(Map(MapControl::SelectorImg, 0)));
    EXPECT_FALSE(view.IsShown(Map(MapControl::ArmyCampImg, 2)));
    EXPECT_TRUE(view.Called("ShowObjectives"));
    EXPECT_TRUE(view.Called("Flash WarBuilding"));
}

// ---- The goal

struct Goal {
    int16_t diplomacy = 75;
    std::array<int16_t, 3> archers{200, 0, 0}, swordsmen{0, 300, 0}, halberdiers{0, 0, 420},
        horsemen{100, 100, 50};
};

GameState StateOf(const Goal& g) {
    GameState s;
    s.Diplomacy = g.diplomacy;
    ArmyUnits* camps[] = {&s.ArmyUnits1, &s.ArmyUnits2, &s.ArmyUnits3};
    for (std::size_t camp = 0; camp < 3; ++camp) {
        camps[camp]->Archer = g.archers[camp];
        camps[camp]->SwordMan = g.swordsmen[camp];
        camps[camp]->Helebarder = g.halberdiers[camp];
        camps[camp]->Cavalry = g.horsemen[camp];
    }
    return s;
}

int16_t Sum(const std::array<int16_t, 3>& counts) {
    return static_cast<int16_t>(counts[0] + counts[1] + counts[2]);
}

// Diplomacy 75 with the four totals on their bounds passes, one less in any fails; the totals count across
// the three camps, whether they exist or not, and stand in the recruiting scratch after every test, won or
// not, the scratch's other counts left as they were.
TEST(Stage5Victory, EveryBoundHoldsAndOneLessFails) {
    struct Row {
        const char* name;
        Goal goal;
        bool won;
    };
    const auto with = [](auto change) {
        Goal g;
        change(g);
        return g;
    };
    const Row rows[] = {
        {"all on the bound", Goal{}, true},
        {"each count in one camp", with([](Goal& g) {
             g.archers = {0, 0, 200};
             g.horsemen = {250, 0, 0};
         }),
         true},
        {"a third of each count a camp", with([](Goal& g) {
             g.archers = {67, 67, 66};
             g.swordsmen = {100, 100, 100};
             g.halberdiers = {140, 140, 140};
             g.horsemen = {84, 83, 83};
         }),
         true},
        {"diplomacy 74", with([](Goal& g) { g.diplomacy = 74; }), false},
        {"199 archers", with([](Goal& g) {
             g.archers = {100, 99, 0};
         }),
         false},
        {"299 swordsmen", with([](Goal& g) {
             g.swordsmen = {0, 299, 0};
         }),
         false},
        {"419 halberdiers", with([](Goal& g) {
             g.halberdiers = {19, 0, 400};
         }),
         false},
        {"249 horsemen", with([](Goal& g) {
             g.horsemen = {100, 100, 49};
         }),
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameState state = StateOf(r.goal);
        state.TempArmy.Units.TwoHand = 7; // a stale recruit of the scratch stays
        FakeScenarioView view(Stage5Data());
        NoRivalLords rivals;
        Stage5Scenario scenario(Stage5Data(), rivals);
        scenario.CheckStageVictory(state, view);
        EXPECT_EQ(view.Called("ShowObjectives"), r.won);
        const ArmyUnits& totals = state.TempArmy.Units;
        EXPECT_EQ(totals.Archer, Sum(r.goal.archers));
        EXPECT_EQ(totals.SwordMan, Sum(r.goal.swordsmen));
        EXPECT_EQ(totals.Helebarder, Sum(r.goal.halberdiers));
        EXPECT_EQ(totals.Cavalry, Sum(r.goal.horsemen));
        EXPECT_EQ(totals.TwoHand, 7);
        // The objectives screen reads the same totals and agrees line by line.
        const auto holding = ObjectivesHolding(Stage5Data().Objectives, state, StageTutorialHooks{});
        EXPECT_EQ(holding[0] && holding[1], r.won);
        EXPECT_EQ(holding[1], r.goal.diplomacy >= 75);
    }
}

// The totals a failed test left in the scratch are no recruits: the recruiting dialog clears the scratch when
// it opens, and the army it raises holds only the men counted there.
TEST(Stage5Victory, RecruitingAfterAFailedTestRaisesOnlyTheRecruits) {
    GameState state = StateOf(Goal{.diplomacy = 60,
                                   .archers = {200, 0, 0},
                                   .swordsmen = {300, 0, 0},
                                   .halberdiers = {420, 0, 0},
                                   .horsemen = {250, 0, 0}});
    state.ArmySize1 = 1170;
    test::ExpectRecruitingAfterAFailedTestRaisesOnlyTheRecruits<Stage5Scenario>(
        Stage5Data(), state, [](const GameState& s) { ASSERT_EQ(s.TempArmy.Units.Archer, 200); });
}

// ---- The dialogs

// The army button's recruiting offers monks, archers, clubmen, swordsmen, halberdiers and horsemen alone; the
// smith makes no two-handed swords, maces or pikes; the catalogue stops at the fort; the covert units' button
// is disabled on the top bar. The stage's rows are its bundle's.
TEST(Stage5Dialogs, WithheldControlsByDialog) {
    constexpr std::array<std::string_view, 14> kUnitButtons = {
        "MonkBtn",    "ArcherBtn",  "MacemanBtn",  "SwordsmenBtn", "HelebarderBtn",
        "TwoHandBtn", "CavalryBtn", "HCavalryBtn", "ChampionBtn",  "TemplarBtn",
        "PaladinBtn", "EnginerBtn", "LongBowBtn",  "WarlordBtn"};
    const std::vector<std::string_view> withheld = StageWithheldIn(5, "ArmyFrm");
    std::vector<std::string_view> offered;
    for (const std::string_view button : kUnitButtons)
        if (std::find(withheld.begin(), withheld.end(), button) == withheld.end()) offered.push_back(button);
    EXPECT_EQ(offered, (std::vector<std::string_view>{"MonkBtn", "ArcherBtn", "MacemanBtn", "SwordsmenBtn",
                                                      "HelebarderBtn", "CavalryBtn"}));
    EXPECT_EQ(withheld.size(), 8U) << "every withheld button is one of the fourteen";

    struct Row {
        std::string_view dialog;
        std::vector<std::string_view> withheld;
    };
    const Row rows[] = {
        {"BlacksmithFrm", {"TwoHandBtn", "MaceBtn", "PikeBtn"}},
        {"BuildFrm", {"BunkerBtn", "CastleBtn"}},
        {"MenuTop", {"SpecialBtn"}},
    };
    for (const Row& r : rows) EXPECT_EQ(StageWithheldIn(5, r.dialog), r.withheld) << r.dialog;
}

} // namespace
} // namespace thornmere
