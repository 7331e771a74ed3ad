// Stage 12's map: the walks along every link, the castle's release to its gate, the new armies' places, and
// the map after a load (camps, the garrison on 21, the two monuments' flags, the skulls). The markers each
// waypoint shows (with the castle rule at village 1's waypoint, 20), their order and the walking directions
// stand in the stages' tables.

#include "support/StageWalks.h"

#include "Level_12/Stage12Data.h"
#include "Level_12/Stage12Scenario.h"
#include "core/Monument.h"
#include "economy/GarrisonRelease.h"
#include "scenario/ScenarioShared.h"
#include "support/EconomyFakes.h"
#include "support/NoRivalLords.h"
#include "support/RestoredFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr std::size_t kStronghold = 8; // in BuiltFlags

// ---- The walks

// Stage 12's walks without its waypoint events.
class WalkOnlyScenario final : public Stage12Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage12Scenario(Stage12Data(), rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class Stage12Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage12Walks() : StageWalks(Stage12Data()) { state_.BuiltFlags[kStronghold] = T; }
};

// Every link, both ways, from a camp standing on its marker, ends on the marker.
TEST_F(Stage12Walks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 12, .ticks = 100});
}

// The castle's release walks the garrison to the gate, 20, facing down, and it stands on the marker; from 21
// the camp never takes marker 2's way across the map.
TEST_F(Stage12Walks, TheCastlesReleaseWalksTheGarrisonToItsGate) {
    RecordingEconomyMap economy;
    state_.GarrisonArmy = 1;
    state_.MovesLeft1 = 1;
    EXPECT_EQ(ReleaseGarrison(state_, economy, Stage12Data().Map.CastleGateWaypoint),
              ReleaseResult::Released);
    EXPECT_EQ(economy.calls.back(), "walk 1 to 20");
    Stand(21);
    EXPECT_LE(WalkTo(20), 100);
    EXPECT_EQ(state_.WalkDirection, 3);
    EXPECT_EQ(Miss(20), 0);
}

// ---- New armies

// The army button's new army stands on 2, beside the outpost; one raised at outpost 1 stands on the outpost's
// own waypoint; a second outpost's army is not placed.
TEST(Stage12NewArmies, TheArmyButtonsOnTwoTheOutpostsOnOne) {
    EXPECT_EQ(Stage12Data().Map.NewArmyWaypoint, 2);
    EXPECT_EQ(Stage12Data().Map.CastleGateWaypoint, 20);
    NoRivalLords rivals;
    Stage12Scenario scenario(Stage12Data(), rivals);
    GameState state;
    FakeScenarioView view(Stage12Data());
    scenario.PlaceArmyCamp(state, view, 2, 1);
    EXPECT_EQ(state.ArmyMarker2, MapMarker::Waypoint(1));
    EXPECT_EQ(state.ArmyWaypoint2, 1);
    const MapRect marker = view.ObjectRect(Map(MapControl::WalkTo, 1));
    const MapRect camp = view.ObjectRect(Map(MapControl::ArmyCampImg, 2));
    EXPECT_EQ((MapPoint{camp.left, camp.top}),
              (MapPoint{marker.left, static_cast<int16_t>(marker.top - 25)}));
    EXPECT_EQ(view.Object(Map(MapControl::ArmyCampImg, 2)).picture,
              static_cast<int>(MapPicture::SoldierRes2));
    EXPECT_TRUE(view.IsShown(Map(MapControl::ArmyCampImg, 2)));

    scenario.PlaceArmyCamp(state, view, 3, 2);
    EXPECT_EQ(state.ArmyWaypoint3, 0);
    EXPECT_FALSE(view.IsShown(Map(MapControl::ArmyCampImg, 3)));
}

// ---- After a load

class Stage12Restore : public ::testing::Test {
  protected:
    Stage12Restore() : scenario_(Stage12Data(), rivals_), view_(Stage12Data()) {}
    void Restore() {
        scenario_.RestoreArmyPositions(state_, view_, 1);
        scenario_.RestoreArmyPositions(state_, view_, 2);
    }

    GameState state_;
    NoRivalLords rivals_;
    Stage12Scenario scenario_;
    FakeScenarioView view_;
};

// The old battlefield (element 1) and the hut (element 2) show their owner's flag 35 pixels above them; an
// owner the game does not know changes no flag.
TEST_F(Stage12Restore, EachMonumentShowsItsOwnersFlag) {
    const test::FlagSite sites[] = {{1, monument::OldBattlefield, Map(MapControl::HBattlefieldImg1)},
                                    {2, monument::Hut, StageObject("HutImg1")}};
    test::ExpectEachFlagSiteShowsItsOwnersFlag(scenario_, state_, view_, sites);
}

// A camp saved on the castle (21) is its garrison, with the facing-down picture and the garrison mark over
// the castle; one on the outpost (1) is not; a camp without a waypoint parks on WalkToEmpty1 and a number the
// markers lack (62) keeps the camp's marker.
TEST_F(Stage12Restore, ACampOn21GarrisonsTheCastleAndOneOn1DoesNot) {
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 1;
    state_.ArmyExists2 = T;
    state_.ArmyWaypoint2 = 21;
    state_.ArmyWaypoint3 = 0;
    Restore();
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(1));
    EXPECT_EQ(view_.Object(Map(MapControl::ArmyCampImg, 1)).picture, -1) << "camp 1 keeps its picture";
    EXPECT_EQ(state_.ArmyMarker2, MapMarker::Waypoint(21));
    EXPECT_EQ(state_.GarrisonArmy, 2);
    EXPECT_EQ(view_.Object(Map(MapControl::ArmyCampImg, 2)).picture,
              static_cast<int>(MapPicture::SoldierRes3));
    EXPECT_TRUE(view_.IsShown(Map(MapControl::GarisonImg)));
    const MapRect castle = view_.ObjectRect(Map(MapControl::WarBuilding));
    const MapRect mark = view_.ObjectRect(Map(MapControl::GarisonImg));
    EXPECT_EQ(mark.top + mark.height, castle.top);
    EXPECT_EQ(mark.left, castle.left + castle.width / 2 - 15);
    EXPECT_EQ(state_.ArmyMarker3, MapMarker::EmptyOf(1));
    EXPECT_FALSE(view_.IsShown(Map(MapControl::ArmyCampImg, 3)));

    GameState outpostOnly;
    outpostOnly.ArmyExists1 = T;
    outpostOnly.ArmyWaypoint1 = 1;
    state_ = outpostOnly;
    Restore();
    EXPECT_EQ(state_.GarrisonArmy, 0) << "the outpost is no castle";

    state_.ArmyWaypoint1 = 62;
    Restore();
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(1)) << "62 is no marker of this map's lists";
}

// The skulls stand over both villages at Health 30 and go at 31; the outpost's flag follows its owner.
TEST_F(Stage12Restore, SkullsOverBothVillagesAtHealth30AndTheOutpostsFlag) {
    for (const int16_t health : {int16_t{30}, int16_t{31}}) {
        state_.Health = health;
        Restore();
        for (const uint8_t village : {1, 2}) {
            const MapObject skull = Map(MapControl::ScullImg, village);
            EXPECT_EQ(view_.IsShown(skull), health == 30) << health << " village " << int{village};
            if (health == 30) {
                const MapRect at = view_.ObjectRect(Map(MapControl::VillageImg, village));
                EXPECT_EQ(view_.ObjectRect(skull).left, at.left + at.width / 2);
                EXPECT_EQ(view_.ObjectRect(skull).top, at.top);
            }
        }
    }
    for (const uint8_t owner : {uint8_t{200}, uint8_t{100}}) {
        state_.OutpostState[0] = owner;
        Restore();
        EXPECT_EQ(view_.IsShown(Map(MapControl::FlagImg, 4)), owner == 200) << int{owner};
    }
}

} // namespace
} // namespace thornmere
