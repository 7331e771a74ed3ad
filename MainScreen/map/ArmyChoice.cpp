/*
 * Handles the player's choice of an army and the map clicks that lead to a battle, a siege or
 * recruiting. The chosen camp, 1 to 3 or 0 for none, is kept in the game state, where the list
 * writes it and the battle start reads it. The rules object supplies what differs between stages,
 * such as waypoints and which checks apply, and the view opens the dialogs and starts the battle.
 */
#include "map/ArmyChoice.h"

#include "core/ArmyCamp.h"
#include "core/GameState.h"
#include "map/MapObjects.h"

namespace thornmere {

namespace {

constexpr uint8_t kNoSiege = 200;
constexpr uint8_t kInTheField = 2;
constexpr uint8_t kBesieging = 3;
constexpr uint8_t kHeldOutpost = 200;
constexpr int kBarracksFlag = 1;

// A countdown of 200 stands for no siege; any lower value from either rival counts as one.
bool CastleBesieged(const GameState& state) {
    return state.Rival1SiegeCountdown < kNoSiege || state.Rival2SiegeCountdown < kNoSiege;
}

bool Engaged(uint8_t armyState) {
    return armyState == kInTheField || armyState == kBesieging;
}

} // namespace

// Rows 0 to 2 mean camps 1 to 3. The result is empty for a row outside the list during a siege,
// false for a camp that is not at the gate, and true otherwise, even when the row names a camp
// that does not exist.
std::optional<bool> ArmyLst_Click(GameState& state, const ArmyChoiceRules& rules, int row) {
    const bool inList = row >= 0 && row <= 2;
    const auto camp = static_cast<uint8_t>(row + 1);
    if (rules.AnyLineSelects) {
        if (inList) state.SelectedArmy = camp;
        return true;
    }
    if (!rules.NoSiegeRule && CastleBesieged(state)) {
        if (!inList) return std::nullopt;
        const bool atGate = Camp(state, camp).Marker.IsWaypoint(rules.GateWaypoint);
        // A refused camp also clears the earlier choice, so the battle cannot start with an army
        // picked before.
        state.SelectedArmy = atGate ? camp : 0;
        return atGate;
    }
    if (inList) state.SelectedArmy = Camp(state, camp).Exists.isTrue() ? camp : 0;
    return true;
}

bool Okanibtn2_Click(GameState& state, MapSitesView& view, const ArmyChoiceRules& rules) {
    // Camp 0 would hand the battle an army that is not there.
    if (state.SelectedArmy < 1 || state.SelectedArmy > 3) return false;
    struct Enemy {
        uint8_t armyState;
        uint8_t kind;
        float morale;
    };
    // The order sets the priority: if kinds 9 and 11 are both engaged, kind 9 is fought. The
    // result is true even when no enemy is engaged and no battle starts.
    const Enemy enemies[] = {{state.Rival1.RivalArmyState[1], 8, state.Rival1.RivalMorale},
                             {state.Rival1.RivalArmyState[2], 9, state.Rival1.RivalMorale},
                             {state.Rival2.RivalArmyState[1], 11, state.Rival2.RivalMorale}};
    // One battle at a time: the hand-over's files hold one enemy, so only the first engaged army is fought.
    for (const Enemy& enemy : enemies) {
        if (!Engaged(enemy.armyState)) continue;
        state.EnemyKind = enemy.kind;
        view.StartBattle(BattleLaunch{.Battlefield = "field1",
                                      .BattleKind = 0,
                                      .ArmyCount = 2,
                                      .AllianceMode = 0,
                                      .PlayerArmy = state.SelectedArmy,
                                      .EnemyKind = enemy.kind,
                                      .RosterMode = rules.RosterMode,
                                      .EnemyMorale = enemy.morale});
        break;
    }
    return true;
}

uint8_t CampOnWaypoint(const GameState& state, uint8_t waypoint) {
    // Waypoint 0 is refused first, otherwise a camp whose own waypoint is 0 would match it. If two
    // camps share a waypoint, the lower number wins.
    if (waypoint == 0) return 0;
    const uint8_t camps[] = {state.ArmyWaypoint1, state.ArmyWaypoint2, state.ArmyWaypoint3};
    for (uint8_t camp = 1; camp <= 3; ++camp)
        if (camps[camp - 1] == waypoint) return camp;
    return 0;
}

void PlayerSiege_Click(GameState& state, MapSitesView& view, const ArmyChoiceRules& rules, uint8_t target) {
    if (target != 1 && target != 2) return;
    MapObjectsModule(state, view).ShowSiegeInfo();
    // The target is recorded even when no camp stands at the site; the selected army changes only
    // when one does.
    state.SiegeTarget = target;
    const uint8_t camp =
        CampOnWaypoint(state, target == 1 ? rules.SiegeImg2Waypoint : rules.SiegeImg3Waypoint);
    if (camp == 0) return;
    view.HideMarkers();
    state.SelectedArmy = camp;
    view.PlayChannelSound(kEnvChanel04, "army01.wav");
    view.ShowDialog(DialogType::SiegeFrm);
}

void OutpostImg_Click(GameState& state, MapSitesView& view, uint8_t outpost) {
    if (outpost != 1 && outpost != 2) return;
    MapObjectsModule(state, view).ShowOutpostInfo();
    if (state.OutpostState[outpost - 1U] != kHeldOutpost) return;
    if (state.RestrictionsOn.isSet() && !state.BuiltFlags[kBarracksFlag].isSet())
        return view.ShowHelperText({4, 23});
    // The site is stored only after both refusals, so a click that opens no dialog leaves the
    // earlier recruiting site in place.
    state.RecruitSite = outpost;
    view.ShowDialog(DialogType::ArmyFrm);
}

} // namespace thornmere
