// Stage 9's map: the markers each waypoint shows (with the castle rule at the gate), the walking directions
// against the markers' places, the walks along every link, and the map after a load (camps on the castle's
// road and beside rival lord 1's castle, the three flag sites, the two skulls).

#include "support/ShownMarkers.h"
#include "support/StageRestore.h"
#include "support/StageWalks.h"

#include "Level_9/Stage9Data.h"
#include "Level_9/Stage9Scenario.h"
#include "scenario/ScenarioShared.h"
#include "support/NoRivalLords.h"
#include "support/RestoredFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace thornmere {
namespace {

using test::FakeScenarioView;
using test::NoRivalLords;

constexpr Bool16 T = Bool16::True();
constexpr std::size_t kKeep = 5; // in BuiltFlags
constexpr std::size_t kFort = 7;

// ---- The graph

std::vector<uint8_t> Shown(Stage9Scenario& scenario, const GameState& state, MapMarker on) {
    return test::ShownMarkers(scenario, state, on);
}

// The junctions and dead ends of the map's table, and the neighbours in number that are no neighbours.
TEST(Stage9Graph, EachWaypointShowsItsNeighbours) {
    struct Row {
        uint8_t on;
        std::vector<uint8_t> shown;
    };
    const Row rows[] = {
        {1, {2}},           {15, {14, 16, 19}}, {18, {17}},     {19, {15, 20}}, {23, {22, 24, 43}},
        {27, {26, 28, 30}}, {29, {28}},         {30, {27, 31}}, {42, {41}},     {43, {23, 44}},
        {44, {43, 50}},     {50, {44, 51}},     {51, {50}},     {34, {33, 35}}, {9, {8, 10}},
    };
    GameState state;
    NoRivalLords rivals;
    Stage9Scenario scenario(rivals);
    for (const Row& r : rows)
        EXPECT_EQ(Shown(scenario, state, MapMarker::Waypoint(r.on)), r.shown) << int{r.on};
    EXPECT_EQ(scenario.Graph().Rows().size(), 46U);
    for (const uint8_t missing : {45, 46, 47, 48, 49, 52})
        EXPECT_FALSE(scenario.Graph().HasWaypoint(missing));
    // 18 and 19, 29 and 30, 42 and 43 are no neighbours.
    for (const auto& [a, b] : {std::pair<uint8_t, uint8_t>{18, 19}, {29, 30}, {42, 43}}) {
        const std::vector<uint8_t> linked = scenario.Graph().Linked(a);
        EXPECT_EQ(std::ranges::count(linked, b), 0) << int{a} << "-" << int{b};
    }
    // A camp on a parking marker, or on a number the map lacks, is offered nothing.
    EXPECT_TRUE(Shown(scenario, state, MapMarker::EmptyOf(2)).empty());
    EXPECT_TRUE(Shown(scenario, state, MapMarker::Waypoint(47)).empty());
}

// The castle is offered from its gate while a fortification level stands and no camp is garrisoned.
TEST(Stage9Graph, TheCastleOpensFromTheGate) {
    struct Row {
        std::size_t level; // 0: none built
        uint8_t garrison;
        std::vector<uint8_t> shown;
    };
    NoRivalLords rivals;
    Stage9Scenario scenario(rivals);
    for (const Row& r : {Row{kFort, 0, {1, 3}}, Row{kKeep, 0, {1, 3}}, Row{kFort, 2, {3}}, Row{0, 0, {3}}}) {
        GameState state;
        if (r.level != 0) state.BuiltFlags[r.level] = T;
        state.GarrisonArmy = r.garrison;
        EXPECT_EQ(Shown(scenario, state, MapMarker::Waypoint(2)), r.shown) << r.level << int{r.garrison};
    }
}

// ---- The walks

// Stage 9's walks without its waypoint events.
class WalkOnlyScenario final : public Stage9Scenario {
  public:
    explicit WalkOnlyScenario(RivalLordsTurn& rivals) : Stage9Scenario(rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {}; }
};

class Stage9Walks : public test::StageWalks<WalkOnlyScenario> {
  protected:
    Stage9Walks() : StageWalks(Stage9Data()) { state_.BuiltFlags[kFort] = T; }
};

// Every link, both ways, from a camp standing on its marker, ends near the marker; none leads onto 51, where
// the siege is offered instead.
TEST_F(Stage9Walks, EveryLinkBothWaysEndsAtItsMarker) {
    ExpectEveryLinkWalks({.stage = 9, .ticks = 230, .siegeAt = 51});
}

// ---- After a load

class Stage9Restore : public test::StageRestore<Stage9Scenario> {
  protected:
    Stage9Restore() : StageRestore(Stage9Data()) {}
};

// The ancient dolmen (element 1), the statue (2) and the chapel (3) show their owner's flag 35 pixels above
// them; an owner the game does not know changes no flag.
TEST_F(Stage9Restore, EachFlagSiteShowsItsOwnersFlag) {
    const test::FlagSite sites[] = {{1, 1, StageObject("ADolmenImg1")},
                                    {2, 7, Map(MapControl::StatueImg1)},
                                    {3, 3, StageObject("ChapelImg1")}};
    test::ExpectEachFlagSiteShowsItsOwnersFlag(scenario_, state_, view_, sites);
}

TEST_F(Stage9Restore, TheSkullsStandAtHealth30AndGoAt31) {
    for (const int16_t health : {int16_t{30}, int16_t{31}, int16_t{30}, int16_t{30}}) {
        state_.Health = health;
        Restore(2);
        for (uint8_t village = 1; village <= 2; ++village) {
            const MapObject skull = Map(MapControl::ScullImg, village);
            EXPECT_EQ(view_.IsShown(skull), health <= 30) << health;
            if (health <= 30) {
                const MapRect site = view_.ObjectRect(Map(MapControl::VillageImg, village));
                EXPECT_EQ(view_.ObjectRect(skull).top, site.top);
                EXPECT_EQ(view_.ObjectRect(skull).left, site.left + site.width / 2);
            }
        }
        EXPECT_FALSE(view_.IsShown(Map(MapControl::ScullImg, 3)));
    }
}

// Camps saved on 50 and 51 stand there again; a number the map lacks (45 to 49) keeps the camp's marker.
TEST_F(Stage9Restore, CampsStandOnTheirWaypointsAgain) {
    state_.ArmyMarker1 = MapMarker::Waypoint(7);
    state_.ArmyExists1 = T;
    state_.ArmyWaypoint1 = 47;
    state_.ArmyExists2 = T;
    state_.ArmyWaypoint2 = 50;
    state_.ArmyExists3 = T;
    state_.ArmyWaypoint3 = 51;
    Restore(1);
    EXPECT_EQ(state_.ArmyMarker1, MapMarker::Waypoint(7));
    for (const auto& [camp, waypoint] : {std::pair<uint8_t, uint8_t>{2, 50}, {3, 51}}) {
        EXPECT_EQ(Camp(state_, camp).Marker, MapMarker::Waypoint(waypoint));
        const MapRect marker = view_.ObjectRect(Map(MapControl::WalkTo, waypoint));
        const MapRect image = view_.ObjectRect(Map(MapControl::ArmyCampImg, camp));
        EXPECT_EQ(image.left, marker.left);
        EXPECT_EQ(image.top, marker.top - 25);
    }
}

} // namespace
} // namespace thornmere
