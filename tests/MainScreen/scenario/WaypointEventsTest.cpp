// Stage 13's waypoint events, one table of cases per kind, run through the marker click with a seeded
// generator and an event dialog whose answers are scripted: the castle's caps, the armies met on the way,
// the chest's draws, monuments and the scout, outposts, the village's gift, windmills, the allied army, the
// siege of rival lord 1's castle, and the tutorial's gates; then, on every registered stage, a site's step
// after a split that its dialog left pending.

#include "support/ArmyWalkFakes.h"
#include "support/MarkerClicks.h"

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "Tutorial/TutorialData.h"
#include "scenario/ScenarioShared.h"
#include "stages/StageRegistry.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace thornmere {
namespace {

using test::RecordingTutorial;
using test::RecordingWalkView;

// Short names for the two flag values, so that flag arrays and the tables of cases stay readable
// when written out.
constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();

using test::NoRivalLords;

// Stage 13's walks with the tutorial's events and gates in place of its own.
class GatedScenario final : public Stage13Scenario {
  public:
    // Inherits the stage's data and walks unchanged, so a tutorial gate is reached by the same
    // marker path that the other tests take. Only the event table is swapped.
    GatedScenario(const StageData& data, RivalLordsTurn& rivals) : Stage13Scenario(data, rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override {
        // The table is positional: the second slot takes the waypoint events and the third the
        // camp gates. The other three stay empty, so none of stage 13's own marker events can
        // answer a click in the gate test and add to its trace.
        return {{}, TutorialWaypointEvents(), TutorialCampGates(), {}, {}};
    }
};

class WaypointEventsTest : public test::MarkerClicks<Stage13Scenario> {
  protected:
    WaypointEventsTest() : MarkerClicks(Stage13Data(), 1234.5) {
        // 300 soldiers is under the lowest cap in the castle's table, 400 for the keep, so size is
        // no obstacle unless a test sets it.
        state_.ArmySize1 = 300;
        state_.ChestState = {1, 0, 0};
        state_.Rival1.RivalArmyOn = {T, F, F};
    }
};

// Each row sets the built levels, the army's size and the siege countdown, then clicks from
// waypoint 2 to 1. Sizes sit at a cap or one above it: 400 enters the keep and 401 does not. Entry
// needs just one built level that takes the army, and each level that refuses adds its own hint.
TEST_F(WaypointEventsTest, CastleAdmitsByLevelAndSize) {
    // The order matters: each value is added to 5 to index BuiltFlags, so Keep is flag 5 and
    // Castle is flag 9. It is not an order of size, since Stronghold admits 1500 where Castle
    // stops at 1100.
    enum Level { Keep, Bailey, Fort, Stronghold, Castle };
    struct Row {
        std::vector<int> levels;
        int16_t soldiers;
        uint8_t siege;
        bool admitted;
        // One entry for each refusal, in order. With keep and castle built, 1200 soldiers exceed
        // both 400 and 1100 and give 26 twice, while 1000 exceed only the first and give it once.
        // With no level built there is no hint at all.
        std::vector<int16_t> hints; // table 4
    };
    const Row rows[] = {
        {{Keep}, 400, 200, true, {}},
        {{Keep}, 401, 200, false, {26}},
        {{Castle}, 1100, 200, true, {}},
        {{Castle}, 1101, 200, false, {26}},
        {{Stronghold}, 1500, 200, true, {}},
        {{Stronghold}, 1501, 200, false, {26}},
        {{Bailey}, 600, 200, true, {}},
        {{Fort}, 701, 200, false, {26}},
        {{Keep, Castle}, 1000, 200, true, {26}}, // the keep refuses, the castle takes it
        {{Keep, Castle}, 1200, 200, false, {26, 26}},
        {{}, 10, 200, false, {}},
        {{Keep}, 10, 3, false, {27}}, // besieged
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.soldiers) + " siege " + std::to_string(r.siege));
        // Levels from the row before must go: a Stronghold left standing would admit the 701
        // soldiers that the Fort row expects to be refused.
        state_.BuiltFlags.fill(F);
        for (const int level : r.levels) state_.BuiltFlags[5U + level] = T;
        state_.ArmySize1 = r.soldiers;
        state_.Rival1SiegeCountdown = r.siege;
        state_.GarrisonArmy = 0;
        // With split mode on, the count of zero split dialogs checked below means something;
        // without it no dialog would be due anyway.
        state_.SplitMode = 1; // the castle's entry has no split part
        view_.hints.clear();
        view_.armyTimer = false;
        Click(2, 1);
        EXPECT_EQ(view_.armyTimer, r.admitted);
        EXPECT_EQ(state_.GarrisonArmy, r.admitted ? 1 : 0);
        EXPECT_EQ(state_.ArmyWaypoint1, r.admitted ? 1 : 2);
        // Checked on admission only, because the direction is not reset between rows and a refused
        // row still holds the one from an earlier entry.
        if (r.admitted) {
            EXPECT_EQ(state_.WalkDirection, 7);
        }
        EXPECT_EQ(view_.splitDialogs, 0);
        std::vector<int16_t> hints;
        for (const TableText text : view_.hints) {
            EXPECT_EQ(text.Kind, 4);
            hints.push_back(text.Entry);
        }
        EXPECT_EQ(hints, r.hints);
    }
}

// The cases come from the stage's own encounter table, so an added encounter is tested without a
// new row. Each one runs twice, with its army present and gone, to show that the flag alone
// decides between the question and an ordinary walk.
TEST_F(WaypointEventsTest, ArmiesOnTheWayAskBeforeTheWalk) {
    for (const Encounter& row : Stage13Data().Encounters) {
        for (const bool present : {true, false}) {
            SCOPED_TRACE(std::to_string(row.waypoint) + (present ? " present" : " gone"));
            // Both arrays are emptied first, so that only the army of this row can raise a
            // question on the way.
            state_.OutlawArmyOn.fill(F);
            state_.RebelArmyOn.fill(F);
            // This must be a reference, since a copy would leave the state untouched. Whatever is
            // not an outlaw flag is taken as a rebel one, and the table counts armies from 1 while
            // the arrays count from 0.
            auto& flags = row.flag == EncounterFlag::OutlawArmyOn ? state_.OutlawArmyOn : state_.RebelArmyOn;
            flags[row.index - 1U] = Bool16::From(present);
            state_.SplitMode = 1; // the question comes before the split dialog
            // Answer 0 lets the walk go on after the split dialog, which is why the case with the
            // army gone expects both one dialog and a running timer.
            view_.splitAnswer = 0;
            view_.splitDialogs = 0;
            view_.events.clear();
            view_.effects.Trace.clear();
            view_.armyTimer = false;
            view_.answers = {EventAnswer::No};
            // Any neighbour will do as the start, so the first linked waypoint is taken from the
            // graph instead of being listed by hand.
            const uint8_t from = scenario_.Graph().Linked(row.waypoint).front();
            Click(from, row.waypoint);
            if (present) {
                ASSERT_EQ(view_.events.size(), 1U);
                EXPECT_EQ(view_.events[0].Code, 11);
                EXPECT_EQ(view_.events[0].Text, CampaignText(117));
                // The enemy's kind is stored before the answer counts, so it is set even though
                // the player says No.
                EXPECT_EQ(state_.EnemyKind, row.enemyKind);
                EXPECT_FALSE(view_.armyTimer);
                EXPECT_EQ(state_.ArmyWaypoint1, from);
                EXPECT_EQ(view_.splitDialogs, 0);
                // The dialog's No: split mode ends and the markers are hidden.
                EXPECT_EQ(state_.SplitMode, 0);
                EXPECT_EQ(view_.effects.Trace, std::vector<std::string>{"hide markers"});
            } else {
                EXPECT_TRUE(view_.events.empty());
                EXPECT_EQ(view_.splitDialogs, 1);
                EXPECT_TRUE(view_.armyTimer);
                EXPECT_EQ(state_.ArmyWaypoint1, row.waypoint);
            }
        }
    }
}

// The draws 99, 100, 149 and 150 are the edges of the three bands: up to 99 raises leadership by
// 15, 100 to 149 raises morale by 25, and from 150 on the chest gives 12355 gold.
TEST_F(WaypointEventsTest, ChestDrawsGiveTheirFinds) {
    struct Row {
        int32_t draw;
        uint8_t code;
        int16_t text;
    };
    for (const Row& r : {Row{99, 16, 119}, Row{100, 17, 120}, Row{149, 17, 120}, Row{150, 18, 121}}) {
        SCOPED_TRACE(r.draw);
        // The seed whose reseeded draw is the one wanted.
        uint32_t seed = 0;
        // The chest reseeds the generator before it draws, so a wanted draw cannot be set
        // directly. Seeds are tried from 0 on a copy, with the same Seed, Randomize and Draw
        // calls, until the draw matches. The copy leaves the state's generator alone during the
        // search.
        for (;; ++seed) {
            VbRandom probe = state_.Random;
            probe.Seed(seed);
            probe.Randomize();
            if (probe.Draw(200, 50) == r.draw) break;
            // Ends the test instead of looping for ever if no seed below a million gives the
            // wanted draw.
            ASSERT_LT(seed, 1'000'000U);
        }
        // Only the seed is set here. The reseeding is left to the click, and doing it here as well
        // would shift the draw away from the one found by the probe.
        state_.Random.Seed(seed);
        // The click before left the chest at 2, which counts as taken, so it has to be closed
        // again for each draw.
        state_.ChestState[0] = 1;
        state_.Gold = 1000;
        state_.Morale = 40;
        state_.Leadership = 10;
        view_.events.clear();
        view_.answers = {EventAnswer::No}; // its one button, the close
        Click(44, 45);
        ASSERT_EQ(view_.events.size(), 1U);
        EXPECT_EQ(view_.events[0].Code, r.code);
        EXPECT_EQ(view_.events[0].Text, CampaignText(r.text));
        EXPECT_EQ(view_.events[0].Hidden, EventButton::OkAniBtn);
        EXPECT_EQ(state_.ChestState[0], 2);
        EXPECT_FALSE(view_.map.IsShown(Map(MapControl::ChestImg, 1)));
        // Each find changes one value and leaves the other two at their start, so all three are
        // checked for every draw: code 16 takes leadership from 10 to 25 and leaves morale at 40
        // and gold at 1000.
        EXPECT_EQ(state_.Leadership, r.code == 16 ? 25 : 10);
        EXPECT_EQ(state_.Morale, r.code == 17 ? 65.0F : 40.0F);
        EXPECT_EQ(state_.Gold, r.code == 18 ? 1000 + 12355 : 1000);
        EXPECT_TRUE(view_.armyTimer); // the army walks to the chest all the same
    }
    // The chest is still at 2 from the last draw, so this click must pass without an event.
    view_.events.clear();
    Click(44, 45); // taken
    EXPECT_TRUE(view_.events.empty());
}

// A click on a monument makes the player its owner, whoever held it. The flag and the flash come
// only when the owner changes, while the scout is judged separately: its errand ends when its
// target is the monument reached, even if that was the player's already.
TEST_F(WaypointEventsTest, MonumentsAndTheScout) {
    struct Row {
        uint8_t from, to;
        std::size_t monument;
        // The number of the flag controls at this site, counted from 1, and also the value a
        // scout's target has for it: the dolmen is 1, the cross 2 and the statue 3. It is not the
        // index into MonumentOwner, which is 0, 2 and 7 for the same three.
        uint8_t element;
        MapObject site;
        uint8_t owner, scoutTarget;
        bool scoutEnds;
    };
    const Row rows[] = {
        {83, 84, 0, 1, Map(MapControl::DolmenImg1), 0, 1, true},
        {83, 84, 0, 1, Map(MapControl::DolmenImg1), 1, 1, true}, // the player's already: no new flag
        {83, 84, 0, 1, Map(MapControl::DolmenImg1), 2, 2, false},
        {33, 34, 2, 2, Map(MapControl::CrossImg1), 2, 2, true},
        {33, 34, 2, 2, Map(MapControl::CrossImg1), 0, 1, false}, // the scout to the dolmen goes on
        {81, 82, 7, 3, Map(MapControl::StatueImg1), 3, 3, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.to) + " owner " + std::to_string(r.owner));
        // Calls recorded for the row before are dropped, since the second row expects no flash at
        // the dolmen that the first row has just flashed.
        view_.map.calls.clear();
        state_.AlliesWaiting1 = F;
        state_.MonumentOwner.fill(0);
        state_.MonumentOwner[r.monument] = r.owner;
        state_.ScoutTarget = r.scoutTarget;
        state_.ScoutState = 3;
        view_.map.SetObjectVisible(Map(MapControl::ScoutStatusImg), true);
        // Each row starts with the enemy's flag up and no player's flag, even where the player is
        // already the owner. That mismatch shows that an owned monument is left alone: neither
        // flag may change there.
        view_.map.RemoveElement(Map(MapControl::FlagImg, r.element));
        view_.map.CreateElement(Map(MapControl::EFlagImg1, r.element));
        Click(r.from, r.to);
        EXPECT_EQ(state_.MonumentOwner[r.monument], 1);
        // 200 is the resting value of the scout's state, and 3 is one still under way.
        EXPECT_EQ(state_.ScoutState, r.scoutEnds ? 200 : 3);
        EXPECT_EQ(state_.ScoutTarget, r.scoutEnds ? 0 : r.scoutTarget);
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::ScoutStatusImg)), !r.scoutEnds);
        const bool claimed = r.owner != 1;
        EXPECT_EQ(view_.map.IsShown(Map(MapControl::FlagImg, r.element)), claimed);
        EXPECT_EQ(view_.map.Object(Map(MapControl::EFlagImg1, r.element)).exists, !claimed);
        EXPECT_EQ(Flashed(r.site), claimed);
        if (claimed) {
            // The new flag is placed from the site's own position, its top edge 35 above that of
            // the image.
            EXPECT_EQ(view_.map.ObjectRect(Map(MapControl::FlagImg, r.element)).top,
                      view_.map.ObjectRect(r.site).top - 35);
        }
    }
}

// State 200 is a site held by the player. Selectors govern the flash alone, so a site is claimed
// with them off too. An outpost held already does not flash again, but village 1 and windmill 1
// do. A damaged village at 50 is left as it is, whereas a windmill at 3 is still taken.
TEST_F(WaypointEventsTest, OutpostsVillageAndWindmills) {
    struct Row {
        uint8_t from, to;
        bool selectors;
        uint8_t before; // the site's state before
        uint8_t after;
        MapObject image;
        bool flash, gift;
    };
    const Row rows[] = {
        {25, 26, true, 100, 200, Map(MapControl::OutpostImg, 1), true, false},
        {25, 26, true, 200, 200, Map(MapControl::OutpostImg, 1), false, false},
        {55, 56, false, 100, 200, Map(MapControl::OutpostImg, 2), false, false},
        {59, 60, true, 100, 200, Map(MapControl::VillageImg, 2), true, true},
        {59, 60, true, 50, 50, Map(MapControl::VillageImg, 2), false, false}, // damaged: nothing
        {77, 78, true, 3, 200, Map(MapControl::WindmillImg, 2), true, false}, // even a destroyed one
        {66, 67, true, 100, 200, Map(MapControl::WindmillImg, 3), true, false},
        {66, 67, false, 100, 200, Map(MapControl::WindmillImg, 3), false, false},
        {16, 17, true, 200, 200, Map(MapControl::VillageImg, 1), true, false},
        {18, 19, true, 200, 200, Map(MapControl::WindmillImg, 1), true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.to) + " from state " + std::to_string(r.before));
        view_.map.calls.clear();
        state_.GameOptions.ShowSelectors = Bool16::From(r.selectors);
        // Points at the state that belongs to the row's image, with the image's index, counted
        // from 1, brought down to the array's. A row with another kind of image needs its own line
        // here, because the pointer is used right after.
        uint8_t* site = nullptr;
        if (r.image.control == MapControl::OutpostImg) site = &state_.OutpostState[r.image.index - 1U];
        if (r.image.control == MapControl::VillageImg) site = &state_.VillageState[r.image.index - 1U];
        if (r.image.control == MapControl::WindmillImg) site = &state_.WindmillState[r.image.index - 1U];
        *site = r.before;
        // Stocks start from nothing, so the gift's amounts can be checked as plain totals and a
        // site without a gift must leave four zeros.
        state_.Gold = state_.Wood = state_.Stone = state_.Ore = 0;
        view_.stocksShown = 0;
        Click(r.from, r.to);
        EXPECT_EQ(*site, r.after);
        EXPECT_EQ(Flashed(r.image), r.flash);
        EXPECT_EQ(view_.stocksShown, r.gift ? 1 : 0);
        EXPECT_EQ(state_.Gold, r.gift ? 150 : 0);
        EXPECT_EQ(state_.Wood, r.gift ? 230 : 0);
        EXPECT_EQ(state_.Stone, r.gift ? 100 : 0);
        EXPECT_EQ(state_.Ore, r.gift ? 300 : 0);
        if (r.image.control == MapControl::OutpostImg && r.before == 100) {
            // The outposts' flags follow those of the monuments, which use 1 to 3: outpost 1 has
            // flag 4 and outpost 2 has flag 5.
            const uint8_t element = r.image.index == 1 ? 4 : 5;
            EXPECT_TRUE(view_.map.IsShown(Map(MapControl::FlagImg, element)));
        }
    }
}

// The allied army's six draws come in their order from the one generator, also when the split is cancelled.
TEST_F(WaypointEventsTest, AlliesJoinWithDrawsInOrder) {
    // 0 walks on and 2 cancels the split. The army joins in both cases, and only the timer tells
    // them apart.
    for (const uint8_t split : {uint8_t{0}, uint8_t{2}}) {
        SCOPED_TRACE(int(split));
        state_.AlliesWaiting1 = T;
        state_.ArmyUnits1 = {};
        state_.ArmyUnits1.Archer = 32700; // stops at the largest count
        state_.SplitMode = split == 0 ? 0 : 1;
        view_.splitAnswer = split;
        // The copy is taken before the click, so it yields the same draws that the click will use.
        // The six calls below must keep their order and ranges: swapping two would hand one unit's
        // number to another.
        VbRandom probe = state_.Random;
        const int32_t archer = probe.Draw(200, 50);
        const int32_t helebarder = probe.Draw(200, 50);
        const int32_t cavalry = probe.Draw(100, 50);
        const int32_t champion = probe.Draw(100, 50);
        const int32_t templar = probe.Draw(100, 50);
        const int32_t paladin = probe.Draw(100, 50);
        view_.armyTimer = false;
        Click(32, 33);
        const ArmyUnits& u = state_.ArmyUnits1;
        // From 32700 there is room for 67 more, so a draw of 68 or above is cut to 32767, the
        // largest 16-bit count, instead of wrapping round to a negative one.
        EXPECT_EQ(u.Archer, std::min(32700 + archer, 32767));
        EXPECT_EQ(u.Helebarder, helebarder);
        EXPECT_EQ(u.HCavalry, cavalry);
        EXPECT_EQ(u.Champion, champion);
        EXPECT_EQ(u.Templar, templar);
        EXPECT_EQ(u.Paladin, paladin);
        // The second argument of Draw is the lowest result and the first the number of results, so
        // Draw(100, 50) runs from 50 to 149.
        EXPECT_GE(helebarder, 50);
        EXPECT_LE(cavalry, 149);
        EXPECT_FALSE(state_.AlliesWaiting1.isSet());
        EXPECT_FALSE(view_.map.IsShown(Map(MapControl::AlliesArmyImg, 1)));
        EXPECT_TRUE(Flashed(Map(MapControl::AlliesArmyImg, 1)));
        EXPECT_EQ(view_.armyTimer, split == 0);
        EXPECT_EQ(state_.ArmySize1, 300); // recounted by the camp panel, not here
        // Gone: the next visit changes nothing.
        const ArmyUnits before = state_.ArmyUnits1;
        Click(32, 33);
        EXPECT_EQ(state_.ArmyUnits1.Archer, before.Archer);
    }
}

// The marker at 65 does not start a walk in any of the three cases. When the siege is laid the
// army is put there at once, with no timer and its direction unchanged. When the player declines,
// or the rival's army is gone, it stays at 64, and in the latter case no question is asked.
TEST_F(WaypointEventsTest, SiegeOfRivalCastleInPlaceOfTheWalk) {
    struct Row {
        bool rivalArmy;
        EventAnswer answer;
        bool laid;
    };
    for (const Row& r : {Row{true, EventAnswer::Ok, true}, Row{true, EventAnswer::No, false},
                         Row{false, EventAnswer::Ok, false}}) {
        SCOPED_TRACE(std::to_string(r.rivalArmy) + " " + std::to_string(r.answer == EventAnswer::Ok));
        state_.Rival1.RivalArmyOn[0] = Bool16::From(r.rivalArmy);
        state_.PlayerSiegeTurns1 = 200;
        state_.ArmyUnits1.Enginer = 15;
        state_.SelectedArmy = 1;
        view_.events.clear();
        view_.answers = {r.answer};
        view_.armyTimer = false;
        // Sets the direction and keeps a copy, to show afterwards that no walk has turned the
        // army.
        const uint8_t direction = state_.WalkDirection = 2;
        Click(64, 65);
        EXPECT_EQ(view_.events.size(), r.rivalArmy ? 1U : 0U);
        if (r.rivalArmy) {
            EXPECT_EQ(view_.events[0].Code, 12);
        }
        EXPECT_FALSE(view_.armyTimer);
        EXPECT_EQ(state_.WalkDirection, direction);
        EXPECT_EQ(state_.PlayerSiegeTurns1, r.laid ? 4 : 200);
        EXPECT_EQ(state_.ArmyWaypoint1, r.laid ? 65 : 64);
        // Marker and waypoint hold the same place in two forms and must move together.
        EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(r.laid ? 65 : 64));
    }
}

TEST_F(WaypointEventsTest, TutorialGatesOnMarkersAndCamps) {
    GatedScenario gated(Stage13Data(), rivals_);
    RecordingTutorial tutorial;
    ArmyWalk walk(state_, gated, tutorial, view_);
    // The fixture's own click would go through stage 13's events, so this one drives the gated
    // walk. The camp is put at its start and pressed before the marker is clicked, and both
    // presses write to the same trace.
    const auto click = [&](uint8_t from, uint8_t to) {
        Camp(state_, 1).Marker = MapMarker::Waypoint(from);
        walk.ArmyCampImg_MouseDown(1, 2);
        walk.WalkTo_Click(to);
    };
    struct Row {
        // The gate depends on the step and the marker together: at 38 the marker 3 moves the
        // tutorial on, while marker 4 does nothing. At 37 it is the press on the camp that counts,
        // before any marker is clicked.
        int16_t step;
        uint8_t from, to;
        std::vector<std::string> trace;
    };
    const Row rows[] = {
        {38, 2, 3, {"next at 38"}},
        {39, 3, 4, {"next at 39", "show next"}},
        {48, 6, 7, {"arrow MapSurface 1 OutLawArmyImg1"}},
        {48, 7, 8, {"next at 48"}},
        {50, 9, 10, {"next at 50", "show next"}},
        {37, 3, 4, {"next at 37"}}, // the camp's right press
        {38, 3, 4, {}},             // another marker at the step: nothing
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        // Set anew for each row, so no row relies on the step reached by the one before.
        tutorial.Step = r.step;
        tutorial.Calls.clear();
        click(r.from, r.to);
        EXPECT_EQ(tutorial.Calls, r.trace);
    }
    tutorial.Step = 57;
    tutorial.Calls.clear();
    // Camp 2 needs an army with moves left for its press to be taken up. The gate at step 57
    // answers that press alone, with no marker clicked.
    state_.ArmyExists2 = T;
    state_.MovesLeft2 = 1;
    walk.ArmyCampImg_MouseDown(2, 2);
    EXPECT_EQ(tutorial.Calls, std::vector<std::string>{"arrow MapSurface 1 WalkTo1"});
}

// A registered stage's marker clicks: camp 1 on a waypoint next to the clicked one, a split-off army's
// waypoint being picked, the split dialog answered as scripted.
struct SplitOnStage {
    explicit SplitOnStage(int stage)
        : scenario(FindRegisteredStage(RegisteredStages(), stage)->MakeScenario()),
          view(state, scenario->Data()), walk(state, *scenario, tutorial, view) {
        GameState& s = state;
        s.ArmyExists1 = T;
        s.MovesLeft1 = 3;
        s.ArmySize1 = 300;
        // 200 means no siege is running, as in the castle's table, so neither castle is closed to
        // the army.
        s.Rival1SiegeCountdown = 200;
        s.Rival2SiegeCountdown = 200;
        s.ScoutState = 200;
        s.VillageState = {200, 100, 100};
        s.WindmillState = {200, 100, 100};
        s.ChestState = {1, 1, 1};
        s.RuinsCleared = T;
        s.GameOptions.ShowSelectors = T;
        // A fixed clock makes the chest's reseeding repeatable; the real time would change the
        // find from run to run.
        s.Random.SetClock([] { return 1234.5; });
        s.Random.Seed(77);
    }
    // Puts camp 1 beside the target, selects it and clicks the marker with split mode on. The
    // scripted answer then decides what becomes of the split.
    void ClickInSplitMode(uint8_t to, uint8_t splitAnswer) {
        const uint8_t from = scenario->Graph().Linked(to).front();
        Camp(state, 1).Marker = MapMarker::Waypoint(from);
        Camp(state, 1).Waypoint = from;
        walk.ArmyCampImg_MouseDown(1, 2);
        state.SplitMode = 1;
        view.splitAnswer = splitAnswer;
        view.armyTimer = false;
        walk.WalkTo_Click(to);
    }

    // Members are built in the order declared here, not in that of the initialiser list. The view
    // needs the state and the scenario's data, and the walk takes references to all four others,
    // so it has to come last.
    GameState state;
    std::unique_ptr<Scenario> scenario;
    RecordingWalkView view;
    StageTutorialHooks tutorial;
    ArmyWalk walk;
};

// A split left pending by its dialog walks no camp, but the site beside the clicked marker is claimed,
// flashed or opened all the same, on every stage; a cancelled split does neither.
TEST(WaypointEventsAfterAPendingSplit, TheSitesStepRunsWithoutTheWalk) {
    struct Row {
        int stage;
        uint8_t to;
        MapObject flashed; // none for the chest, whose find is shown instead
    };
    const MapObject none{};
    const Row rows[] = {
        {1, 27, Map(MapControl::DolmenImg1)},      {1, 47, none},
        {2, 50, Map(MapControl::WindmillImg, 1)},  {3, 23, Map(MapControl::WindmillImg, 2)},
        {4, 22, Map(MapControl::WindmillImg, 1)},  {4, 27, Map(MapControl::DolmenImg1)},
        {4, 28, Map(MapControl::VillageImg, 1)},   {4, 47, none},
        {7, 55, Map(MapControl::WindmillImg, 2)},  {8, 16, Map(MapControl::WindmillImg, 1)},
        {13, 78, Map(MapControl::WindmillImg, 2)},
    };
    for (const Row& r : rows) {
        // 1 leaves the split pending and 2 cancels it. Neither moves the camp or starts the timer,
        // so what differs is the site's step and whether split mode stays on.
        for (const uint8_t answer : {uint8_t{1}, uint8_t{2}}) {
            SCOPED_TRACE("stage " + std::to_string(r.stage) + ", " + std::to_string(r.to) +
                         ", split answer " + std::to_string(answer));
            // Built afresh for each answer, because a pending split claims the site or opens the
            // chest, and the cancelled case needs it untouched.
            SplitOnStage on(r.stage);
            // Without an owner the dolmen can be claimed, and a monument flashes only when it
            // changes hands.
            on.state.MonumentOwner.fill(0);
            // The same neighbour that the click starts from, kept to show that the camp has not
            // moved.
            const uint8_t from = on.scenario->Graph().Linked(r.to).front();
            on.ClickInSplitMode(r.to, answer);
            const bool pending = answer == 1;
            EXPECT_EQ(on.view.splitDialogs, 1);
            EXPECT_FALSE(on.view.armyTimer);
            EXPECT_EQ(on.state.ArmyWaypoint1, from);
            EXPECT_EQ(on.state.SplitMode, pending ? 1 : 0);
            if (r.flashed != none) {
                EXPECT_EQ(on.view.map.Called("Flash " + MapObjectName(r.flashed)), pending);
            } else {
                // A chest has no flash to look for, so its step is seen in the find's dialog and
                // in its state going from 1 to 2.
                EXPECT_EQ(on.view.events.size(), pending ? 1U : 0U);
                EXPECT_EQ(on.state.ChestState[0], pending ? 2 : 1);
            }
        }
    }
}

} // namespace
} // namespace thornmere
