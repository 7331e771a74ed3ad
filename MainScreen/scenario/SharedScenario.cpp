/*
 * Supplies a stage's default rules by reading them from its StageData tables: animations, markers,
 * camps, flags, skulls, the scout, the goal and the battles. The waypoint graph, built from the
 * same data at construction, tells which waypoints exist and which a camp can reach. The rules
 * keep their results in GameState, and the view is told to move, show or remove pictures to match.
 * After a load the camps are restored first and the site flags later; at the end of turn the scout
 * comes first, then the rival lords, then the victory check.
 */
#include "scenario/SharedScenario.h"

#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "dialogs/Objectives.h"
#include "scenario/ScenarioShared.h"

#include <algorithm>

namespace thornmere {

namespace {

// The result points into the stage's own table, so it stays valid as long as that table; null
// means that the name is not listed.
const AnimationName* FindAnimation(std::span<const AnimationName> animations, std::string_view name) {
    for (const AnimationName& animation : animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

// The texts of the scout's return, table 1.
constexpr int16_t kScoutSucceededText = 85;
constexpr int16_t kScoutFailedText = 86;
constexpr uint8_t kScoutingClip = 1; // the second entry of PendingMovie
// From this value up no mission is under way; below it ScoutState counts down the turns still to
// wait.
constexpr uint8_t kNoScout = 200;

} // namespace

// Adds up each listed type over the three camps, whether or not a camp exists, and writes the sum
// over that type's count in TempArmy. Camps with 5, 0 and 7 of a type store 12. The earlier
// TempArmy count is not part of the sum, and types not listed keep theirs.
void StoreGoalTotals(GameState& state, std::span<const UnitType> units) {
    for (const UnitType unit : units) {
        int32_t sum = 0;
        for (uint8_t camp = 1; camp <= 3; ++camp) {
            ForEachUnit(Camp(state, camp).Units, [&](UnitType type, auto count) {
                if (type == unit) sum += count;
            });
        }
        ForEachUnit(state.TempArmy.Units, [&](UnitType type, auto& count) {
            // The scratch's counts wrap as 16-bit sums do.
            if (type == unit) count = static_cast<std::remove_reference_t<decltype(count)>>(sum);
        });
    }
}

// The rival lords belong to the caller here and must outlive the scenario, which only refers to
// them.
SharedScenario::SharedScenario(const StageData& data, RivalLordsTurn& rivalLords)
    : data_(data), graph_(data.Waypoints), rivalLords_(rivalLords) {}

// The scenario makes and owns its rival lords here. Members are initialised in the order of their
// declaration, so ownRivalLords_ must stay declared before rivalLords_, which is bound to what it
// points to.
SharedScenario::SharedScenario(const StageData& data)
    : data_(data), graph_(data.Waypoints), ownRivalLords_(MakeRivalLords(data.Rivals)),
      rivalLords_(*ownRivalLords_) {}

// ---- Map animations

void SharedScenario::StartAnimation(ScenarioView& view, std::string_view name) {
    if (const AnimationName* animation = FindAnimation(data_.Animations, name)) {
        view.SetAnimationTimer(animation->timer, true);
    }
}

void SharedScenario::StopAnimation(ScenarioView& view, std::string_view name) {
    if (const AnimationName* animation = FindAnimation(data_.Animations, name)) {
        view.SetAnimationTimer(animation->timer, false);
    }
}

void SharedScenario::SetMapAnimations(ScenarioView& view, Bool16 on) {
    for (const AnimationName& animation : data_.Animations) {
        // Goes through the virtual StartAnimation and StopAnimation instead of the timers, so that
        // a stage which overrides them is followed here too.
        if (on.isSet()) {
            StartAnimation(view, animation.name);
        } else {
            StopAnimation(view, animation.name);
        }
    }
}

// ---- Waypoints and army camps

void SharedScenario::HideMarkers(ScenarioView& view) {
    ForEachMarker([&](uint8_t waypoint) { view.SetObjectVisible(Map(MapControl::WalkTo, waypoint), false); });
}

void SharedScenario::BringMarkersToFront(ScenarioView& view) {
    // In ascending number, so the highest marker ends topmost.
    ForEachMarker([&](uint8_t waypoint) { view.BringToFront(Map(MapControl::WalkTo, waypoint)); });
}

// Marker ranges, when the stage lists them, decide alone which markers are visited; without them
// the graph's waypoints are taken. Both ways pass the numbers of a range in ascending order, on
// which BringMarkersToFront relies.
void SharedScenario::ForEachMarker(const std::function<void(uint8_t)>& act) const {
    if (data_.Markers.empty()) {
        // The counter is wider than a byte because a uint8_t would wrap from 255 to 0 and the loop
        // would not end.
        for (unsigned waypoint = 1; waypoint <= 255; ++waypoint) {
            if (graph_.HasWaypoint(static_cast<uint8_t>(waypoint))) act(static_cast<uint8_t>(waypoint));
        }
        return;
    }
    for (const WaypointRange& range : data_.Markers) {
        // A range of 4 to 6 visits 4, 5 and 6; a range whose first number is 0 visits nothing, as
        // the test fails at once.
        for (unsigned waypoint = range.first; waypoint >= 1 && waypoint <= range.last; ++waypoint)
            act(static_cast<uint8_t>(waypoint));
    }
}

void SharedScenario::ShowReachableWaypoints(const GameState& state, ScenarioView& view, MapMarker marker) {
    // Hiding the whole set first clears what an earlier camp's click left visible, so only the
    // markers from the loop below remain.
    HideMarkers(view);
    BringMarkersToFront(view);
    // A camp on its empty marker stands on no waypoint and sees no marker.
    if (marker.kind != MapMarker::Kind::Waypoint) return;
    // The state goes in along with the marker because a link can carry a condition.
    for (const uint8_t next : graph_.Reachable(marker.number, state)) {
        view.SetObjectVisible(Map(MapControl::WalkTo, next), true);
    }
}

// Only the encounters come from the stage's table; the other four parts stay empty.
WaypointEventTable SharedScenario::MarkerEvents() const {
    return WaypointEventTable{data_.Encounters, {}, {}, {}, {}};
}

void SharedScenario::PlaceArmyCamp(GameState& state, ScenarioView& view, uint8_t camp, uint8_t site) {
    // Checked before the table is read: site counts from 1, and site 0 would make the unsigned
    // index wrap to a huge number.
    if (camp < 1 || camp > 3 || site < 1 || site > data_.Map.RecruitWaypoints.size()) return;
    const uint8_t waypoint = data_.Map.RecruitWaypoints[site - 1U];
    if (!graph_.HasWaypoint(waypoint)) return;
    // Marker and Waypoint must be set together: the picture stands on Marker, while Waypoint is
    // the number from which RestoreArmyCamps rebuilds the marker after a load.
    Camp(state, camp).Marker = MapMarker::Waypoint(waypoint);
    Camp(state, camp).Waypoint = waypoint;
    const MapObject image = Map(MapControl::ArmyCampImg, camp);
    view.SetObjectPicture(image, MapPicture::SoldierRes2);
    StandOnMarker(view, camp, Camp(state, camp).Marker);
    view.SetObjectVisible(image, true);
}

void SharedScenario::RestoreArmyCamps(GameState& state, ScenarioView& view) {
    // This first pass only settles each camp's Marker from its saved waypoint; the second pass
    // below places the pictures on those markers.
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        const uint8_t waypoint = Camp(state, camp).Waypoint;
        if (waypoint == 0) {
            // A camp without a waypoint is parked on an empty marker: camp 3 goes to number 3 when
            // OwnParkingAfterLoad is set, otherwise to number 1 like the others.
            Camp(state, camp).Marker = MapMarker::EmptyOf(data_.Map.OwnParkingAfterLoad ? camp : 1);
        } else if (IsOfferedMarker(waypoint)) {
            Camp(state, camp).Marker = MapMarker::Waypoint(waypoint);
        }
        // Any other number (the new army's marker too, which no walk offers) keeps the reference the camp
        // had before the load.
    }
    // Clears a mark shown before the load; mode 2 of RestoreArmyPositions shows it again if a camp
    // stands in the castle.
    view.SetObjectVisible(Map(MapControl::GarisonImg), false);
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        const MapObject image = Map(MapControl::ArmyCampImg, camp);
        StandOnMarker(view, camp, Camp(state, camp).Marker);
        view.SetObjectVisible(image, Camp(state, camp).Exists.isTrue());
        // If two camps hold the castle's waypoint, the higher number ends up in GarrisonArmy, as
        // the camps are taken in ascending order.
        if (Camp(state, camp).Waypoint == data_.Map.CastleWaypoint) {
            // GarrisonArmy is set, never cleared, here; the garrison mark follows in mode 2.
            state.GarrisonArmy = camp;
            view.SetObjectPicture(image, MapPicture::SoldierRes3);
        }
    }
}

// Has to draw on the same source as ForEachMarker, the ranges if there are some and otherwise the
// graph, or a loaded camp could be refused a marker that the map shows.
bool SharedScenario::IsOfferedMarker(uint8_t waypoint) const {
    if (data_.Markers.empty()) return graph_.HasWaypoint(waypoint);
    return std::any_of(data_.Markers.begin(), data_.Markers.end(), [waypoint](const WaypointRange& range) {
        return waypoint >= range.first && waypoint <= range.last;
    });
}

void SharedScenario::RestoreSiteFlags(GameState& state, ScenarioView& view) {
    // Indexed by owner number less one: owner 1 is the player, 2 and 3 are the rival lords.
    static constexpr MapControl kOwnerFlags[3] = {MapControl::FlagImg, MapControl::EFlagImg1,
                                                  MapControl::EFlagImg2};
    for (const MonumentFlag& place : data_.MonumentFlags) {
        if (place.monument >= state.MonumentOwner.size()) continue;
        const uint8_t owner = state.MonumentOwner[place.monument];
        // An owner number outside 0 to 3 leaves the flags of this place as they are.
        if (owner > 3) continue;
        // Owner 2 loses the flags of 1 and 3 here and gets its own raised below; owner 0 has all
        // three removed and none raised.
        for (uint8_t flagOwner = 1; flagOwner <= 3; ++flagOwner) {
            if (flagOwner != owner) view.RemoveElement(Map(kOwnerFlags[flagOwner - 1], place.element));
        }
        if (owner != 0) RaiseFlag(view, kOwnerFlags[owner - 1], place.element, place.site);
    }
    for (const OutpostFlag& place : data_.OutpostFlags) {
        if (place.outpost >= state.OutpostState.size()) continue;
        if (state.OutpostState[place.outpost] == 200) {
            ClaimFlagPlace(view, place.element, place.site);
        } else {
            // A rival's flag on an outpost is the rival lords' business.
            view.RemoveElement(Map(MapControl::FlagImg, place.element));
        }
    }
    for (const SkullPlace& skull : data_.Skulls) {
        // The limit itself still counts as bad health: with SkullHealth at 40, a Health of 40
        // raises the skulls and 41 removes them.
        if (state.Health > data_.SkullHealth) {
            view.RemoveElement(Map(MapControl::ScullImg, skull.element));
            continue;
        }
        RaiseSkull(view, skull.element, skull.village);
    }
}

// ---- The end of turn

void SharedScenario::ResolveScoutMission(GameState& state, ScenarioView& view, MessageLogView& log) {
    // The countdown takes one step a call: a state of 2 becomes 1, then 0, and the third call
    // settles the mission.
    if (state.ScoutState >= kNoScout) return;
    if (state.ScoutState > 0) {
        --state.ScoutState;
        return;
    }
    state.Random.Randomize();
    const int32_t roll = state.Random.Draw(100, 100);
    if (roll >= data_.Scout.successRoll) {
        PostLogMessage(state, log, 2, CampaignText(kScoutSucceededText));
        for (const ScoutTarget& target : data_.Scout.targets) {
            // An empty row (target 0) is no target: a scout sent nowhere claims nothing.
            if (target.target == 0 || target.target != state.ScoutTarget ||
                target.flag.monument >= state.MonumentOwner.size())
                continue;
            // The monument changes hands even when the target is not on the map; only the flag is
            // left out then.
            state.MonumentOwner[target.flag.monument] = 1;
            if (target.onMap) ClaimFlagPlace(view, target.flag.element, target.flag.site);
        }
        // The clip entry holds the outcome: 1 for success, 2 for failure.
        if (data_.Scout.clip) state.PendingMovie[kScoutingClip] = 1;
    } else {
        PostLogMessage(state, log, 2, CampaignText(kScoutFailedText));
        if (data_.Scout.clip) state.PendingMovie[kScoutingClip] = 2;
    }
    view.SetObjectVisible(Map(MapControl::ScoutStatusImg), false);
    // Both outcomes must end here, since a state left at 0 would roll again at the next end of
    // turn.
    state.ScoutState = kNoScout;
    state.ScoutTarget = 0;
}

void SharedScenario::RunRivalLordsTurn(GameState& state, TurnHost& host) {
    rivalLords_.RunRivalLordsTurn(state, host);
}

bool SharedScenario::StageGoalMet(const GameState& state) const {
    // The default goal has two parts, rival lord 1 gone and no outlaw band left; a single band
    // still set is enough to fail it.
    if (state.Rival1.RivalAlive.isSet()) return false;
    for (const Bool16 band : state.OutlawArmyOn) {
        if (band.isSet()) return false;
    }
    return true;
}

bool SharedScenario::AllObjectivesMet(const GameState& state) const {
    return AllObjectivesHold(data_.Objectives, state, StageTutorialHooks{});
}

void SharedScenario::CheckStageVictory(GameState& state, ScenarioView& view) {
    // Stored before the test, so that a goal which reads TempArmy sees the counts of this turn.
    StoreGoalTotals(state, data_.GoalTotals);
    if (StageGoalMet(state)) view.ShowObjectives();
}

void SharedScenario::SetStageGoalValues(GameState& state) {
    // These are the values that StageGoalMet tests, so a change to the goal there needs the same
    // change here.
    state.Rival1.RivalAlive = Bool16::False();
    state.OutlawArmyOn.fill(Bool16::False());
}

// ---- Battles

void SharedScenario::LaunchConfirmedBattle(GameState& state, ScenarioView& view, uint8_t kind) {
    const BattleRules& rules = data_.Battles;
    if (kind == 1) {
        const FieldBattle* battle = nullptr;
        for (const FieldBattle& row : rules.fieldBattles) {
            // Rows with enemy kind 0 are empty and are skipped, so an EnemyKind of 0 matches
            // nothing and no battle starts. The first matching row wins.
            if (row.enemyKind != 0 && row.enemyKind == state.EnemyKind) {
                battle = &row;
                break;
            }
        }
        if (battle == nullptr) return;
        RivalArmyUnits& slot = state.NeutralUnits.Force[kBattleWorkSlot];
        switch (battle->enemy) {
        case FieldEnemy::NeutralForce:
            LoadArmyToWorkSlot(state, battle->index);
            break;
        case FieldEnemy::RebelsOfVillage1:
            // Loading the work slot's own number empties it, so that no units of an earlier battle
            // stand among the rebels.
            LoadArmyToWorkSlot(state, kBattleWorkSlot);
            slot.Templar = state.RebelArmySize[1];
            slot.Paladin = state.RebelArmySize[0];
            break;
        case FieldEnemy::RebelsOfVillage: {
            LoadArmyToWorkSlot(state, kBattleWorkSlot);
            // Villages 2 and 3 keep one count each, after the two of village 1.
            const int16_t rebels = state.RebelArmySize[std::min<std::size_t>(battle->index, 3)];
            // A third become Templar and the rest Paladin. Taking the rest by subtraction keeps
            // the total exact whatever the rounding: 10 rebels give 3 and 7.
            slot.Templar = ToInt16(rebels / 3.0);
            slot.Paladin = ToInt16(static_cast<double>(rebels) - slot.Templar);
            break;
        }
        }
        // A field battle draws its morale at random, while the siege below passes on the rival
        // lord's own.
        const auto morale = static_cast<float>(state.Random.Draw(30, 20));
        view.StartBattle(BattleLaunch{std::string(battle->battlefield), 0, 2, 0, state.SelectedArmy,
                                      state.EnemyKind, battle->rosterMode, morale});
    } else if (kind == 2) {
        // The first level whose flag is not 0, whatever value a loaded save holds there.
        const auto& levels = state.Rival1.RivalCastleLevel;
        // The index of the level also picks the battlefield: flags 0, 1, 0 start the siege on
        // entry 1. With no flag set nothing starts.
        for (std::size_t level = 0; level < levels.size(); ++level) {
            if (!levels[level].isSet()) continue;
            view.StartBattle(BattleLaunch{std::string(rules.siegeBattlefields[level]), 1, 2, 0,
                                          state.SelectedArmy, state.EnemyKind, rules.siegeRosterMode,
                                          state.Rival1.RivalMorale});
            // Ends the search, so that a state with several levels set starts one siege and not
            // several.
            return;
        }
    }
}

} // namespace thornmere
