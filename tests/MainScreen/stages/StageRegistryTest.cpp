// Every registered stage, and the scratch stage beside them: its scenario is made from its registry line, its
// set-up runs with a seeded generator, and its first save carries its number and its extension; its graph's
// walking directions agree with its markers. The scratch stage then shows its own set-up step, arrival,
// withheld building, map activation and rival lord 2's assassin at work.

#include "ScratchStage/ScratchStage.h"
#include "StageStartState.h"

#include "common/CodecTestSupport.h"
#include "core/SaveRecord.h"
#include "economy/Withheld.h"
#include "map/ArmyWalk.h"
#include "map/MapWindowSteps.h"
#include "scenario/ScenarioShared.h"
#include "support/ArmyWalkFakes.h"
#include "support/RecordingMap.h"
#include "support/RecordingTurnHost.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::RecordingWalkView;
using test::ScratchFolder;
using test::ToBytes;

// The registry's stages and the scratch stage's line.
std::vector<RegisteredStage> TestedStages() {
    std::vector<RegisteredStage> stages(RegisteredStages().begin(), RegisteredStages().end());
    stages.push_back(ScratchStageEntry());
    return stages;
}

using test::RegisteredStageStart;

TEST(StageRegistry, EveryStageSetsUpAndWritesItsFirstSaveUnderItsOwnNumberAndExtension) {
    for (const RegisteredStage& stage : TestedStages()) {
        const StageListing& listing = stage.Listing;
        for (const uint8_t difficulty : {1, 2, 3}) {
            SCOPED_TRACE("stage " + std::to_string(listing.Number) + ", difficulty " +
                         std::to_string(difficulty));
            RegisteredStageStart start(stage, difficulty, 4242);
            EXPECT_EQ(start.state.SaveExtension, listing.SaveExtension);
            EXPECT_EQ(start.scenario->MapData().SaveExtension, listing.SaveExtension);
            const std::vector<uint8_t> bytes = start.FirstSave(listing.SaveExtension);
            ASSERT_EQ(bytes.size(), kSaveRecordSize);
            const auto saved = DecodeSaveRecord(bytes);
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(saved->StageNumber, listing.Number);
            EXPECT_EQ(saved->TurnNumber, 1);
            // The first army stands on a waypoint of the stage's map.
            EXPECT_TRUE(start.scenario->Graph().HasWaypoint(saved->ArmyWaypoint1));
            EXPECT_TRUE(start.view->Called("ShowObjectives"));
        }
    }
}

TEST(StageRegistry, EveryLinkOfEveryMapWalksTheWayItsMarkersLie) {
    for (const RegisteredStage& stage : TestedStages()) {
        const std::unique_ptr<Scenario> scenario = stage.MakeScenario();
        const WaypointGraph& graph = scenario->Graph();
        const WaypointEventTable events = scenario->MarkerEvents();
        int walks = 0;
        for (const WaypointRow& from : graph.Rows()) {
            for (const uint8_t to : graph.Linked(from.waypoint)) {
                SCOPED_TRACE("stage " + std::to_string(stage.Listing.Number) + ": " +
                             std::to_string(from.waypoint) + " -> " + std::to_string(to));
                ASSERT_TRUE(graph.HasWaypoint(to));
                const uint8_t code = graph.WalkDirectionTo(to, MapMarker::Waypoint(from.waypoint), 0);
                if (code == 0) continue; // a click that starts no walk (a siege in its place)
                // A walk that ends with the camp put on its marker need not head for it on a diagonal.
                const bool placed = std::any_of(
                    events.placedOnMarker.begin(), events.placedOnMarker.end(),
                    [&](const WalkEdge& edge) { return edge.from == from.waypoint && edge.to == to; });
                if (placed) continue;
                EXPECT_EQ(code, DirectionBetween(from.marker, graph.Find(to)->marker));
                ++walks;
            }
        }
        EXPECT_GT(walks, 0) << "stage " << int{stage.Listing.Number};
    }
}

TEST(StageRegistry, EveryStageNumberIsListedOnceWithItsOwnProgram) {
    const std::span<const RegisteredStage> stages = RegisteredStages();
    for (const RegisteredStage& stage : stages) {
        const StageListing* listed = FindStageListing(stage.Listing.Number);
        ASSERT_NE(listed, nullptr) << int{stage.Listing.Number};
        EXPECT_EQ(stage.Listing.ProgramFile, listed->ProgramFile);
        EXPECT_EQ(FindRegisteredStage(stages, stage.Listing.Number), &stage);
    }
    EXPECT_NE(FindRegisteredStage(stages, 13), nullptr);
    EXPECT_EQ(FindRegisteredStage(stages, 0), nullptr);
}

// ---- The scratch stage: what a stage adds in its own folder works without a change to the shared code.

TEST(ScratchStage, ItsSetUpStepAddsItsGiftToTheDrawnGold) {
    for (const uint8_t difficulty : {1, 2, 3}) {
        RegisteredStageStart start(ScratchStageEntry(), difficulty, 99);
        // The same draw through the shared step alone.
        VbRandom random;
        random.Seed(99);
        const int32_t drawn = random.Draw(1000, 1000);
        const int32_t shared = difficulty == 1 ? 2 * drawn : difficulty == 2 ? drawn : (drawn + 1) / 2;
        const auto saved = DecodeSaveRecord(start.FirstSave(".s90"));
        ASSERT_TRUE(saved.has_value());
        EXPECT_NEAR(saved->Gold, shared + kStartGift, 1) << int{difficulty};
        EXPECT_EQ(saved->ArmyWaypoint1, 2);
        EXPECT_EQ(saved->StageNumber, 90);
    }
}

TEST(ScratchStage, ItsOwnArrivalAtTheWellGivesGoldAndItsObjectIsKnownByName) {
    GameState state;
    ScratchScenario scenario;
    StageTutorialHooks tutorial;
    RecordingWalkView view(state, scenario.Data());
    ArmyWalk walk(state, scenario, tutorial, view);
    state.ArmyExists1 = Bool16::True();
    state.ArmySize1 = 10;
    state.MovesLeft1 = 2;
    state.Gold = 1000;
    state.GameOptions.ShowSelectors = Bool16::True();
    Camp(state, 1).Marker = MapMarker::Waypoint(2);
    Camp(state, 1).Waypoint = 2;
    StandOnMarker(view.map, 1, Camp(state, 1).Marker);

    EXPECT_EQ(MapObjectName(kWellImg), "WellImg1");
    EXPECT_EQ(view.map.ObjectRect(kWellImg), (MapRect{220, 150, 30, 30}))
        << "laid out from the stage's table";

    walk.ArmyCampImg_MouseDown(1, 2);
    walk.WalkTo_Click(3);
    EXPECT_EQ(state.Gold, 1000 + kWellGold);
    EXPECT_EQ(view.stocksShown, 1);
    EXPECT_TRUE(view.map.Called("Flash WellImg1"));
    EXPECT_EQ(state.WalkDirection, 3) << "down from the gate";
    for (int tick = 0; view.armyTimer && tick < 200; ++tick) walk.ArmyTimer_Timer();
    ASSERT_FALSE(view.armyTimer);
    EXPECT_EQ(state.ArmyWaypoint1, 3);

    // No arrival of its own elsewhere.
    state.Gold = 1000;
    state.MovesLeft1 = 2;
    walk.ArmyCampImg_MouseDown(1, 2);
    walk.WalkTo_Click(2);
    EXPECT_EQ(state.Gold, 1000);
}

TEST(ScratchStage, ItsCatalogueWithholdsTheCastleAndNothingElse) {
    const ScratchScenario scenario;
    const WithheldItems catalogue(WithheldIn(scenario.Data(), "BuildFrm"));
    EXPECT_TRUE(catalogue.Contains("CastleBtn"));
    EXPECT_FALSE(catalogue.Contains("BunkerBtn"));
    EXPECT_TRUE(WithheldItems(WithheldIn(scenario.Data(), "ArmyFrm")).Empty());
    EXPECT_TRUE(WithheldItems(WithheldIn(scenario.Data(), "BlacksmithFrm")).Empty());
}

// The map window's shared steps, as a stage's handlers call them.
class RecordingWindow final : public MapWindowSteps {
  public:
    std::vector<std::string> calls;
    void SharedLoad() override { calls.emplace_back("shared load"); }
    void SharedActivate() override { calls.emplace_back("shared activation"); }
};

TEST(ScratchStage, ItsOwnMapActivationTakesThePlaceOfTheSharedOne) {
    GameState state;
    ScratchScenario scratch;
    RecordingWindow window;
    test::RecordingTutorial tutorial;
    scratch.MapForm_Load(state, window, tutorial);
    scratch.MapForm_Activate(state, window, tutorial);
    scratch.MapForm_Activate(state, window, tutorial);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"shared load"})) << "the load is the shared one";
    EXPECT_EQ(tutorial.Calls, (std::vector<std::string>{"map loaded"}));
    EXPECT_EQ(scratch.Activations(), 2);

    // A registered stage that keeps the shared handlers runs both shared steps and the tutorial's.
    for (const RegisteredStage& stage : RegisteredStages()) {
        const std::unique_ptr<Scenario> scenario = stage.MakeScenario();
        RecordingWindow shared;
        test::RecordingTutorial hooks;
        scenario->MapForm_Load(state, shared, hooks);
        scenario->MapForm_Activate(state, shared, hooks);
        EXPECT_EQ(shared.calls, (std::vector<std::string>{"shared load", "shared activation"}))
            << int{stage.Listing.Number};
        EXPECT_EQ(hooks.Calls, (std::vector<std::string>{"map loaded", "map activated"}));
    }
}

// Rival lord 2's assassin outnumbers the guards on his 45th turn: the scratch stage's only wounds the player,
// where the shared branch would leave him dead.
TEST(ScratchStage, ItsRivalLord2sAssassinOnlyWounds) {
    const auto attempt = [](GameState& state) {
        state.Rival2.RivalAlive = Bool16::True();
        state.Rival2.RivalAssassins = 3;
        state.Rival2.RivalGold = 50000;
        state.Guards = 0;
        state.PlayerAlive = Bool16::True();
        state.Morale = 50;
        state.TurnNumber = 45;
        state.GameOptions.DeleteMessages = Bool16::True();
        state.Random.Seed(45);
    };
    GameState wounded;
    attempt(wounded);
    testing::RecordingTurnHost host(wounded);
    ScratchScenario scratch;
    scratch.RunRivalLordsTurn(wounded, host);
    EXPECT_TRUE(wounded.PlayerAlive.isTrue());
    EXPECT_TRUE(host.EventCodes.empty()) << "no defeat";

    GameState dead;
    attempt(dead);
    testing::RecordingTurnHost sharedHost(dead);
    RivalRules sharedRules;
    sharedRules.rival2 = SharedRival2Economy();
    sharedRules.war2 = SharedRival2War();
    RivalLords shared(sharedRules);
    shared.RunRivalLordsTurn(dead, sharedHost);
    EXPECT_FALSE(dead.PlayerAlive.isTrue());
    // The same turn but for the wound.
    EXPECT_FLOAT_EQ(wounded.Morale, dead.Morale - kWoundMorale);
}

} // namespace
} // namespace thornmere
