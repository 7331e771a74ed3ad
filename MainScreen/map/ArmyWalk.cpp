/*
 * Moves the player's army camps across the map. A right press selects a camp and shows its
 * markers, a marker click runs the waypoint's events and sets up the route, and from then on each
 * timer tick shifts the camp's image one step until WalkArrived says it is there. GameState and
 * walk_ link these calls: the click writes the destination into the camp's marker at once, so
 * during the walk the state is ahead of the picture. The move is paid for at the end, in
 * EnableArmyImg.
 */
#include "map/ArmyWalk.h"

#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioShared.h"

#include <array>
#include <string>

namespace thornmere {

namespace {

constexpr int16_t kCampAboveMarker = 25;
constexpr int16_t kRingBelowCamp = 30;
constexpr int16_t kCampCannotMoveText = 25; // table 4
constexpr int16_t kArmyHintText = 111;      // table 4, + the camp's number

// The row is the code minus 1, with the fields in the order down, right, axis. Code 5 reads {-1,
// -2, 1}: each tick goes one pixel up and two left.
constexpr std::array<WalkStep, 8> kWalkSteps = {{
    {1, -2, 1},  // 1 down-left
    {1, 2, 1},   // 2 down-right
    {1, 0, 3},   // 3 down
    {-1, 0, 3},  // 4 up
    {-1, -2, 1}, // 5 up-left
    {-1, 2, 1},  // 6 up-right
    {0, -1, 2},  // 7 left
    {0, 1, 2},   // 8 right
}};

bool ValidCamp(uint8_t camp) {
    return camp >= 1 && camp <= 3;
}

// Returns a reference so that the arrival can lower the count in the state. Any number but 1 or 2
// lands on camp 3, so callers must pass only 1 to 3.
uint8_t& MovesLeftOf(GameState& state, uint8_t camp) {
    return camp == 1 ? state.MovesLeft1 : camp == 2 ? state.MovesLeft2 : state.MovesLeft3;
}

int16_t ArmySizeOf(const GameState& state, uint8_t camp) {
    return camp == 1 ? state.ArmySize1 : camp == 2 ? state.ArmySize2 : state.ArmySize3;
}

// On the target or beyond it, seen from the direction of travel.
bool Reached(int target, int position, int step) {
    // With target 100 and step 1, position 98 gives 2 and is short, 101 gives -1 and is past. A
    // step of 0 always counts as reached, which is why WalkArrived decides only by an axis that
    // moves.
    return (target - position) * step <= 0;
}

} // namespace

WalkStep WalkStepOf(uint8_t walkDirection) {
    if (walkDirection < 1 || walkDirection > 8) return {};
    return kWalkSteps[walkDirection - 1U];
}

MapPoint StandingPlace(MapRect marker) {
    return MapPoint{marker.left, static_cast<int16_t>(marker.top - kCampAboveMarker)};
}

bool WalkArrived(MapPoint at, MapPoint target, WalkStep step) {
    const bool top = Reached(target.y, at.y, step.StepDown);
    const bool left = Reached(target.x, at.x, step.StepRight);
    // Example for code 2 from (100, 100) to (121, 115): Left goes 120, 122 and misses 121, so Top
    // ends the walk after 15 ticks at (130, 115). With the target's Left at 120 the walk ends
    // after 10 ticks at (120, 110).
    switch (step.ArrivalAxis) {
    case 1:
        // Top moves a pixel a tick and decides; Left moves two and may step over its target, so it ends the
        // walk only when it meets the target exactly.
        return top || at.x == target.x;
    case 2:
        return left;
    case 3:
        return top;
    default:
        return true;
    }
}

ArmyWalk::ArmyWalk(GameState& state, Scenario& scenario, TutorialHooks& tutorial, ArmyWalkView& view)
    : state_(state), scenario_(scenario), tutorial_(tutorial), view_(view) {}

// ---- The camps

void ArmyWalk::ArmyCampImg_MouseDown(uint8_t camp, int16_t button) {
    view_.ClearHint();
    if (!ValidCamp(camp)) return;
    ScenarioView& map = view_.MapView();
    if (button == 2) {
        if (state_.GarrisonArmy == camp) return;
        if (MovesLeftOf(state_, camp) == 0) return view_.ShowHint(TableText{4, kCampCannotMoveText});
        view_.PlayWalkSound("rollover01.wav");
        map.BringToFront(Map(MapControl::ArmyCampImg, camp));
        state_.SelectedArmy = camp;
        scenario_.ShowReachableWaypoints(state_, map, Camp(state_, camp).Marker);
        RunCampGates(tutorial_, scenario_.MarkerEvents().campGates, camp);
        return;
    }
    view_.PlayWalkSound("army01.wav");
    // Markers on show belong to an earlier selection; left up, a click on one would walk the camp
    // selected here.
    scenario_.HideMarkers(map);
    state_.SelectedArmy = camp;
    view_.ShowArmyCampDialog();
}

void ArmyWalk::ArmyCampImg_MouseMove(uint8_t camp) {
    if (!ValidCamp(camp)) return;
    state_.LargeTooltip = 1;
    const std::string moves = std::to_string(MovesLeftOf(state_, camp)) + " / 3";
    view_.ShowArmyPanel(ArmySizeOf(state_, camp), moves, static_cast<int32_t>(state_.Morale));
    view_.ShowHint(TableText{4, static_cast<int16_t>(kArmyHintText + camp)});
}

// ---- The markers

ArmyWalk::WalkStart ArmyWalk::WalkCode(uint8_t waypoint, bool withSplit) {
    if (withSplit) {
        // The dialog is modal and reports through SplitMode, which is read again afterwards: 2 is
        // a cancel and is reset to 0, 0 lets the walk go on, and anything else leaves the split
        // pending.
        if (state_.SplitMode == 1) view_.ShowArmySplitDialog();
        if (state_.SplitMode == 2) {
            state_.SplitMode = 0;
            return WalkStart::SplitCancelled;
        }
        if (state_.SplitMode != 0) return WalkStart::SplitPending;
    }
    const uint8_t camp = state_.SelectedArmy;
    // Only an existing camp walks, and only to a marker of the map.
    if (!ValidCamp(camp) || !Camp(state_, camp).Exists.isTrue() || !scenario_.Graph().HasWaypoint(waypoint))
        return WalkStart::Stopped;
    MapMarker& marker = Camp(state_, camp).Marker;
    // The direction is worked out from the marker the camp still stands on, and From is taken from
    // it too, so both must precede the overwrite below; marker is a reference into the state.
    state_.WalkDirection = scenario_.Graph().WalkDirectionTo(waypoint, marker, state_.WalkDirection);
    walk_.From = marker.kind == MapMarker::Kind::Waypoint ? marker.number : 0;
    walk_.To = waypoint;
    marker = MapMarker::Waypoint(waypoint);
    Camp(state_, camp).Waypoint = waypoint;
    scenario_.HideMarkers(view_.MapView());
    view_.SetArmyTimer(true);
    return WalkStart::Walking;
}

void ArmyWalk::WalkTo_Click(uint8_t waypoint) {
    const WaypointEventTable table = scenario_.MarkerEvents();
    const WaypointEventContext context{state_, scenario_, view_, tutorial_, table};
    WalkStart start = WalkStart::Stopped;
    // RunFirstEvents decides whether anything walks. What RunThenEvents does further down happens
    // in this same click, right after the timer is switched on, not when the camp arrives.
    switch (RunFirstEvents(context, waypoint)) {
    case FirstEvents::End:
        return;
    case FirstEvents::WalkWithoutSplit:
        start = WalkCode(waypoint, false);
        break;
    case FirstEvents::Walk:
        start = WalkCode(waypoint, true);
        break;
    }
    // The arrival's events belong to a walk, or to a click whose split is still pending: a cancelled split
    // or a click that starts no walk claims nothing.
    if (start == WalkStart::Walking || (start == WalkStart::SplitPending && table.thenAfterPendingSplit))
        RunThenEvents(context, waypoint);
}

// ---- The walk

bool ArmyWalk::PlacedOnMarker(uint8_t from, uint8_t to) const {
    for (const WalkEdge& edge : scenario_.MarkerEvents().placedOnMarker) {
        if (edge.from == from && edge.to == to) return true;
    }
    return false;
}

void ArmyWalk::ArmyTimer_Timer() {
    view_.SetMapEnabled(false);
    if (!walk_.WalkSoundOn) {
        walk_.WalkSoundOn = true;
        view_.PlayWalkSound("armymapwalk01.wav");
    }
    const uint8_t camp = state_.SelectedArmy;
    if (!ValidCamp(camp)) {
        // Nobody to walk: end at once rather than keep the map disabled.
        view_.SetArmyTimer(false);
        TurnTimersOff();
        walk_.WalkSoundOn = false;
        view_.SetMapEnabled(true);
        return;
    }
    const uint8_t direction = state_.WalkDirection;
    if (state_.GameOptions.MapAnimations.isTrue()) {
        view_.StartWalkAnimation(direction);
    } else if (direction >= 1 && direction <= 8) {
        view_.ShowSoldier(camp, direction);
    }
    walk_.Step = WalkStepOf(direction);
    EnableArmyImg(false);

    ScenarioView& map = view_.MapView();
    const MapObject image = Map(MapControl::ArmyCampImg, camp);
    const MapRect at = map.ObjectRect(image);
    const MapPoint moved{static_cast<int16_t>(at.left + walk_.Step.StepRight),
                         static_cast<int16_t>(at.top + walk_.Step.StepDown)};
    map.MoveObject(image, moved.x, moved.y);

    const MapPoint target = StandingPlace(map.ObjectRect(MarkerObject(Camp(state_, camp).Marker)));
    if (!WalkArrived(moved, target, walk_.Step)) return;
    if (PlacedOnMarker(walk_.From, walk_.To)) map.MoveObject(image, target.x, target.y);
    walk_.Step = {};
    // A direction code without a row gets here on the first tick, so the map is given back instead
    // of staying disabled.
    view_.SetArmyTimer(false);
    TurnTimersOff();
    EnableArmyImg(true);
}

void ArmyWalk::EnableArmyImg(bool arrived) {
    ScenarioView& map = view_.MapView();
    // The rings do not travel with the camps; they are hidden on each tick and set under the
    // images again at arrival.
    if (!arrived) {
        for (uint8_t ring = 0; ring < 3; ++ring)
            map.SetObjectVisible(Map(MapControl::SelectorImg, ring), false);
        return;
    }
    walk_.WalkSoundOn = false;
    view_.SetMapEnabled(true);
    const uint8_t walker = state_.SelectedArmy;
    if (ValidCamp(walker)) {
        uint8_t& moves = MovesLeftOf(state_, walker);
        // The guard keeps the unsigned count from wrapping from 0 to 255.
        if (moves > 0) --moves;
    }
    if (state_.GameOptions.ShowStatusIcons.isTrue()) {
        for (uint8_t camp = 1; camp <= 3; ++camp)
            if (MovesLeftOf(state_, camp) == 0) view_.ShowCampStatus(camp, false);
    }
    if (state_.GameOptions.ShowSelectors.isTrue()) {
        for (uint8_t camp = 1; camp <= 3; ++camp) {
            if (!Camp(state_, camp).Exists.isTrue()) continue;
            const MapObject ring = Map(MapControl::SelectorImg, static_cast<uint8_t>(camp - 1));
            const MapRect image = map.ObjectRect(Map(MapControl::ArmyCampImg, camp));
            map.MoveObject(ring, image.left, static_cast<int16_t>(image.top + kRingBelowCamp));
            map.SetObjectVisible(ring, true);
        }
    }
    if (ValidCamp(walker) && state_.WalkDirection >= 1 && state_.WalkDirection <= 8)
        view_.ShowSoldier(walker, state_.WalkDirection);
    const uint8_t garrison = state_.GarrisonArmy;
    const MapObject mark = Map(MapControl::GarisonImg);
    if (ValidCamp(garrison)) {
        PlaceMarkOver(map, mark, Map(MapControl::WarBuilding));
        map.SetObjectVisible(mark, true);
        // Drawn after the walker's picture, so a garrison camp ends up facing down even if it is
        // the one that walked.
        view_.ShowSoldier(garrison, 3);
    } else {
        map.SetObjectVisible(mark, false);
    }
}

void ArmyWalk::TurnTimersOff() {
    // Leaves ArmyTimer alone: whoever ends a walk must switch that off separately.
    view_.StopWalkAnimations();
    view_.HaltWalkSound();
}

} // namespace thornmere
