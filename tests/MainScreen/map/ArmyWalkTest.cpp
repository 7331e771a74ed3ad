// The army camps' walks: every link of the stage-13 and stage-17 maps walked both ways against a plain
// simulation of the walk rule, walks repeated back and forth (and at random) without a re-placed camp, the
// press and hover of a camp, the split dialog and the mended faults (a camp beyond its target, no camp
// selected, no moves left).

#include "support/ArmyWalkFakes.h"

#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "Level_17/Stage17Data.h"
#include "Level_4/Stage4Data.h"
#include "scenario/ScenarioShared.h"
#include "support/NoRivalLords.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace thornmere {
namespace {

using test::RecordingWalkView;

constexpr Bool16 T = Bool16::True();
constexpr Bool16 F = Bool16::False();
constexpr int kTickLimit = 400; // far above the longest walk between neighbours

using test::NoRivalLords;

// The stage's walks without its waypoint events.
class WalkOnlyScenario final : public Stage13Scenario {
  public:
    WalkOnlyScenario(const StageData& data, RivalLordsTurn& rivals) : Stage13Scenario(data, rivals) {}
    [[nodiscard]] WaypointEventTable MarkerEvents() const override { return {{}, {}, {}, placed, {}}; }
    std::span<const WalkEdge> placed;
};

StageData Stage13WithStage17Road() {
    StageData data = Stage13Data();
    data.Waypoints = Stage17Waypoints();
    data.Encounters = {};
    return data;
}

// The walk as written, ending only where a deciding coordinate equals its target; nullopt when it never does.
struct Specified {
    MapPoint at;
    int ticks = 0;
};
std::optional<Specified> SpecifiedWalk(MapPoint from, MapPoint target, uint8_t code) {
    const WalkStep step = WalkStepOf(code);
    MapPoint at = from;
    for (int tick = 1; tick <= kTickLimit; ++tick) {
        at.x = static_cast<int16_t>(at.x + step.StepRight);
        at.y = static_cast<int16_t>(at.y + step.StepDown);
        const bool top = at.y == target.y;
        const bool left = at.x == target.x;
        if ((step.ArrivalAxis == 1 && (top || left)) || (step.ArrivalAxis == 2 && left) ||
            (step.ArrivalAxis == 3 && top))
            return Specified{at, tick};
    }
    return std::nullopt;
}

class ArmyWalkTest : public ::testing::Test {
  protected:
    void Use(const StageData& data) {
        data_ = data;
        scenario_ = std::make_unique<WalkOnlyScenario>(data_, rivals_);
        view_ = std::make_unique<RecordingWalkView>(state_, data_);
        walk_ = std::make_unique<ArmyWalk>(state_, *scenario_, tutorial_, *view_);
        state_.ArmyExists1 = T;
        state_.ArmyExists2 = T;
        state_.ArmyExists3 = F;
        state_.MovesLeft1 = 3;
        state_.MovesLeft2 = 0;
        state_.MovesLeft3 = 0;
        state_.Rival1SiegeCountdown = 200;
        state_.Rival2SiegeCountdown = 200;
        state_.GameOptions.ShowStatusIcons = T;
        state_.GameOptions.ShowSelectors = T;
        state_.GameOptions.MapAnimations = T;
        state_.BuiltFlags[5] = T; // a keep: the castle's link is open
        Stand(1, 2);
    }
    void SetUp() override { Use(Stage13Data()); }

    // Camp `camp` stands on the waypoint.
    void Stand(uint8_t camp, uint8_t waypoint) {
        Camp(state_, camp).Marker = MapMarker::Waypoint(waypoint);
        Camp(state_, camp).Waypoint = waypoint;
        StandOnMarker(view_->map, camp, Camp(state_, camp).Marker);
    }
    MapPoint CampAt(uint8_t camp) {
        const MapRect r = view_->map.ObjectRect(Map(MapControl::ArmyCampImg, camp));
        return {r.left, r.top};
    }
    MapPoint StandingOn(uint8_t waypoint) {
        return StandingPlace(view_->map.ObjectRect(Map(MapControl::WalkTo, waypoint)));
    }
    // Ticks until the walk ends (kTickLimit + 1 when it does not); the map stays disabled meanwhile.
    int Run() {
        int ticks = 0;
        while (view_->armyTimer && ticks <= kTickLimit) {
            walk_->ArmyTimer_Timer();
            ++ticks;
            if (view_->armyTimer) {
                EXPECT_FALSE(view_->mapEnabled);
            }
        }
        return ticks;
    }
    // Selects camp 1 with a right press and clicks the marker; the ticks of the walk.
    int WalkCamp1To(uint8_t waypoint) {
        state_.MovesLeft1 = 3;
        walk_->ArmyCampImg_MouseDown(1, 2);
        walk_->WalkTo_Click(waypoint);
        EXPECT_TRUE(view_->armyTimer) << "to " << int(waypoint);
        return Run();
    }

    GameState state_;
    StageData data_;
    NoRivalLords rivals_;
    StageTutorialHooks tutorial_;
    std::unique_ptr<WalkOnlyScenario> scenario_;
    std::unique_ptr<RecordingWalkView> view_;
    std::unique_ptr<ArmyWalk> walk_;
};

// Every link walked from a camp standing on its marker: the code is the markers' geometry, the walk ends as
// written (place and ticks), one move is spent, the map is enabled again and the icons and rings are set.
TEST_F(ArmyWalkTest, EveryStage13LinkBothWays) {
    int walks = 0;
    for (const WaypointRow& row : data_.Waypoints) {
        for (const uint8_t to : scenario_->Graph().Linked(row.waypoint)) {
            if (to == data_.Map.SiegeWaypoint1) continue; // a siege, no walk
            SCOPED_TRACE(std::to_string(row.waypoint) + " -> " + std::to_string(to));
            Stand(1, row.waypoint);
            state_.WalkDirection = 0;
            const MapPoint start = CampAt(1);
            const MapPoint target = StandingOn(to);
            const int ticks = WalkCamp1To(to);
            const uint8_t code = state_.WalkDirection;
            EXPECT_EQ(code, DirectionBetween(row.marker, scenario_->Graph().Find(to)->marker));
            const auto specified = SpecifiedWalk(start, target, code);
            ASSERT_TRUE(specified.has_value());
            EXPECT_EQ(ticks, specified->ticks);
            EXPECT_GE(ticks, 20);
            EXPECT_LE(ticks, 106);
            EXPECT_EQ(CampAt(1), specified->at);
            EXPECT_EQ(state_.MovesLeft1, 2);
            EXPECT_EQ(state_.ArmyWaypoint1, to);
            EXPECT_TRUE(view_->mapEnabled);
            EXPECT_EQ(view_->soldier[1], code); // faces its last direction
            EXPECT_EQ(view_->animations.front(), code);
            EXPECT_EQ(view_->animations.back(), 0); // stopped on arrival
            view_->animations.clear();
            EXPECT_FALSE(view_->status.contains(1));
            EXPECT_FALSE(view_->status.at(2)); // camp 2 has no moves: its icon too
            EXPECT_TRUE(view_->map.IsShown(Map(MapControl::SelectorImg, 0)));
            EXPECT_TRUE(view_->map.IsShown(Map(MapControl::SelectorImg, 1)));
            EXPECT_FALSE(view_->map.IsShown(Map(MapControl::SelectorImg, 2)));
            EXPECT_EQ(view_->map.ObjectRect(Map(MapControl::SelectorImg, 0)).top, CampAt(1).y + 30);
            ++walks;
        }
    }
    EXPECT_GE(walks, 2 * 84 - 3); // a connected map of 84 waypoints with a loop, less the siege's link
}

TEST_F(ArmyWalkTest, GateToThirdWaypointStopsFivePixelsShort) {
    EXPECT_EQ(WalkCamp1To(3), 25);
    EXPECT_EQ(CampAt(1), (MapPoint{675, 1230}));
    EXPECT_EQ(StandingOn(3), (MapPoint{680, 1230}));
}

TEST_F(ArmyWalkTest, EveryStage17LinkBothWays) {
    Use(Stage13WithStage17Road());
    int walks = 0;
    for (const WaypointRow& row : data_.Waypoints) {
        for (const uint8_t to : scenario_->Graph().Linked(row.waypoint)) {
            SCOPED_TRACE(std::to_string(row.waypoint) + " -> " + std::to_string(to));
            Stand(1, row.waypoint);
            const MapPoint start = CampAt(1);
            const int ticks = WalkCamp1To(to);
            EXPECT_EQ(state_.WalkDirection,
                      DirectionBetween(row.marker, scenario_->Graph().Find(to)->marker));
            const auto specified = SpecifiedWalk(start, StandingOn(to), state_.WalkDirection);
            ASSERT_TRUE(specified.has_value());
            EXPECT_EQ(ticks, specified->ticks);
            EXPECT_EQ(CampAt(1), specified->at);
            EXPECT_EQ(state_.MovesLeft1, 2);
            ++walks;
        }
    }
    EXPECT_EQ(walks, 18);
}

// Walks follow each other from wherever the last one stopped: every one ends, near its marker.
// Stage 4's map, whose markers lie on whole pixels of its design: every link walked both ways ends, and
// ends beside the marker it walked to.
TEST_F(ArmyWalkTest, EveryStage4LinkBothWaysEndsBesideItsMarker) {
    Use(Stage4Data());
    int walks = 0;
    for (const WaypointRow& row : data_.Waypoints) {
        for (const uint8_t to : scenario_->Graph().Linked(row.waypoint)) {
            SCOPED_TRACE(std::to_string(row.waypoint) + " -> " + std::to_string(to));
            Stand(1, row.waypoint);
            EXPECT_LE(WalkCamp1To(to), kTickLimit);
            const MapPoint at = CampAt(1);
            const MapPoint target = StandingOn(to);
            EXPECT_LE(std::abs(at.x - target.x), 16);
            EXPECT_LE(std::abs(at.y - target.y), 16);
            EXPECT_EQ(state_.ArmyWaypoint1, to);
            ++walks;
        }
    }
    EXPECT_EQ(walks, 2 * 45 + 1); // 45 roads both ways and the castle's one-way exit
}

TEST_F(ArmyWalkTest, RepeatedWalksAlwaysEnd) {
    for (const WaypointRow& row : data_.Waypoints) {
        for (const uint8_t to : scenario_->Graph().Linked(row.waypoint)) {
            if (to == data_.Map.SiegeWaypoint1 || row.waypoint == data_.Map.SiegeWaypoint1) continue;
            Stand(1, row.waypoint);
            for (int round = 0; round < 12; ++round) {
                const uint8_t target = round % 2 == 0 ? to : row.waypoint;
                const int ticks = WalkCamp1To(target);
                ASSERT_LE(ticks, 120) << int(row.waypoint) << " <-> " << int(to) << " round " << round;
                const MapPoint at = CampAt(1);
                const MapPoint place = StandingOn(target);
                // A diagonal that Top decides leaves Left up to 10 pixels off (24 to 25), never more.
                EXPECT_LE(std::abs(at.x - place.x), 10) << int(row.waypoint) << " <-> " << int(to);
                EXPECT_LE(std::abs(at.y - place.y), 5) << int(row.waypoint) << " <-> " << int(to);
            }
        }
    }
    // A long random tour over the whole map.
    std::mt19937 random(1313);
    Stand(1, 2);
    for (int step = 0; step < 2000; ++step) {
        const std::vector<uint8_t> next = scenario_->Graph().Linked(state_.ArmyWaypoint1);
        const uint8_t to = next[random() % next.size()];
        if (to == data_.Map.SiegeWaypoint1) continue;
        ASSERT_LE(WalkCamp1To(to), 120) << "step " << step;
    }
}

// A camp standing beyond its target (or beside it) arrives on the first tick instead of walking for ever.
TEST_F(ArmyWalkTest, CampBeyondItsTargetArrivesAtOnce) {
    struct Row {
        uint8_t from, to;
        int16_t dx, dy; // the camp's offset from the target's standing place
    };
    for (const Row& r : {Row{44, 45, 30, 0}, Row{5, 4, 0, 12}, Row{2, 3, 0, -3}, Row{59, 58, 10, 0}}) {
        Stand(1, r.from);
        const MapPoint target = StandingOn(r.to);
        view_->map.MoveObject(Map(MapControl::ArmyCampImg, 1), static_cast<int16_t>(target.x + r.dx),
                              static_cast<int16_t>(target.y + r.dy));
        EXPECT_EQ(WalkCamp1To(r.to), 1) << int(r.from) << " -> " << int(r.to);
        EXPECT_TRUE(view_->mapEnabled);
    }
}

TEST_F(ArmyWalkTest, EdgeMarkedByTheStageEndsOnTheMarker) {
    static constexpr WalkEdge kPlaced[] = {{2, 3}};
    scenario_->placed = kPlaced;
    WalkCamp1To(3);
    EXPECT_EQ(CampAt(1), StandingOn(3));
    WalkCamp1To(4); // not marked: Top decides, Left ends 5 pixels beyond
    EXPECT_EQ(CampAt(1), (MapPoint{static_cast<int16_t>(StandingOn(4).x + 5), StandingOn(4).y}));
}

TEST_F(ArmyWalkTest, CampPressAndHover) {
    struct Row {
        int16_t button;
        uint8_t garrison, moves;
        bool markersShown, campDialog;
        int16_t hint;
    };
    for (const Row& r :
         {Row{2, 0, 2, true, false, 0}, Row{2, 1, 2, false, false, 0}, Row{2, 0, 0, false, false, 25},
          Row{1, 0, 2, false, true, 0}, Row{1, 1, 0, false, true, 0}}) {
        SCOPED_TRACE(std::to_string(r.button) + " garrison " + std::to_string(r.garrison));
        SetUp();
        state_.SelectedArmy = 0;
        state_.GarrisonArmy = r.garrison;
        state_.MovesLeft1 = r.moves;
        walk_->ArmyCampImg_MouseDown(1, r.button);
        EXPECT_EQ(view_->hintsCleared, 1);
        EXPECT_EQ(view_->map.VisibleMarkers().empty(), !r.markersShown);
        EXPECT_EQ(view_->campDialogs, r.campDialog ? 1 : 0);
        EXPECT_EQ(state_.SelectedArmy, r.markersShown || r.campDialog ? 1 : 0);
        if (r.hint != 0) {
            ASSERT_EQ(view_->hints.size(), 1U);
            EXPECT_EQ(view_->hints[0], (TableText{4, r.hint}));
        } else {
            EXPECT_TRUE(view_->hints.empty());
        }
    }
    state_.ArmySize2 = 777;
    state_.MovesLeft2 = 1;
    state_.Morale = 64.9F;
    walk_->ArmyCampImg_MouseMove(2);
    EXPECT_EQ(view_->panel, "777 1 / 3 64");
    EXPECT_EQ(state_.LargeTooltip, 1);
    EXPECT_EQ(view_->hints.back(), (TableText{4, 113}));
}

TEST_F(ArmyWalkTest, SplitDialogDecidesTheWalk) {
    for (const uint8_t answer : {uint8_t{0}, uint8_t{2}}) {
        SetUp();
        walk_->ArmyCampImg_MouseDown(1, 2);
        state_.SplitMode = 1;
        view_->splitAnswer = answer;
        walk_->WalkTo_Click(3);
        EXPECT_EQ(view_->splitDialogs, 1);
        EXPECT_EQ(state_.SplitMode, 0);
        EXPECT_EQ(view_->armyTimer, answer == 0);
        EXPECT_EQ(state_.ArmyWaypoint1, answer == 0 ? 3 : 2);
    }
}

// A walk starts only for an existing camp 1..3; moves never drop below 0 (the castle's release walks a camp
// whatever its moves).
TEST_F(ArmyWalkTest, NoWalkWithoutACampAndMovesStayAtZero) {
    for (const uint8_t selected : {uint8_t{0}, uint8_t{3}, uint8_t{4}}) {
        state_.SelectedArmy = selected;
        walk_->WalkTo_Click(3);
        EXPECT_FALSE(view_->armyTimer) << int(selected);
    }
    state_.SelectedArmy = 1;
    state_.MovesLeft1 = 0;
    walk_->WalkTo_Click(3);
    EXPECT_LE(Run(), 106);
    EXPECT_EQ(state_.MovesLeft1, 0);
    EXPECT_FALSE(view_->status.at(1));
}

// A marker's arrival events ("then") belong to a walk: a click that starts none (no camp selected, a camp
// that does not exist) claims neither the cross nor the outpost; an existing camp's walk claims both.
TEST_F(ArmyWalkTest, ArrivalEventsRunOnlyWithTheWalk) {
    struct Row {
        uint8_t selected;
        bool walks;
    };
    for (const Row row : {Row{0, false}, Row{3, false}, Row{4, false}, Row{1, true}}) {
        SetUp();
        Stage13Scenario stage(data_, rivals_);
        ArmyWalk walk(state_, stage, tutorial_, *view_);
        state_.OutpostState = {100, 100};
        state_.MonumentOwner[2] = 0;
        state_.SelectedArmy = row.selected;
        walk.WalkTo_Click(34); // the cross
        walk.WalkTo_Click(26); // outpost 1
        EXPECT_EQ(view_->armyTimer, row.walks) << int(row.selected);
        EXPECT_EQ(state_.MonumentOwner[2], row.walks ? 1 : 0) << int(row.selected);
        EXPECT_EQ(state_.OutpostState[0], row.walks ? 200 : 100) << int(row.selected);
    }
}

TEST_F(ArmyWalkTest, StillPicturesWithoutAnimationsAndTheGarrisonMark) {
    state_.GameOptions.MapAnimations = F;
    state_.GameOptions.ShowSelectors = F;
    state_.GameOptions.ShowStatusIcons = F;
    state_.GarrisonArmy = 2;
    WalkCamp1To(3);
    EXPECT_TRUE(view_->animations == std::vector<uint8_t>{0});
    EXPECT_EQ(view_->soldier[1], 6);
    EXPECT_EQ(view_->soldier[2], 3); // the garrison faces down
    EXPECT_TRUE(view_->status.empty());
    EXPECT_FALSE(view_->map.IsShown(Map(MapControl::SelectorImg, 0)));
    EXPECT_TRUE(view_->map.IsShown(Map(MapControl::GarisonImg)));
    EXPECT_EQ(view_->sounds.front(), "rollover01.wav");
    EXPECT_EQ(view_->sounds[1], "armymapwalk01.wav");
    EXPECT_EQ(view_->sounds.back(), "halt");
}

} // namespace
} // namespace thornmere
