#include "rivals/RivalWar.h"

#include "scenario/Scenario.h"
#include "scenario/ScenarioShared.h"
#include "turn/TurnMath.h"

namespace thornmere {

using turn::Add;
using turn::FloorDiv;

namespace {

constexpr uint8_t kMilitia = 4; // `SelectedArmy` of the village militia
constexpr uint8_t kNoSiege = 200;
constexpr uint8_t kSiegeOver = 201;
constexpr int16_t kCastleLostText = 94; // table 1

// The marker the garrison's camp goes up beside on the script's turn.
uint8_t GarrisonCampWaypoint(const RivalWarRules& war, uint8_t turn) {
    for (const GarrisonCampMove& move : war.garrisonCampMoves) {
        if (move.turn == turn) return move.waypoint;
    }
    return war.garrisonCampWaypoint;
}

} // namespace

template <std::size_t Armies>
void RaiseScriptedArmies(RivalTurn& turn, RivalState<Armies>& rival, const RivalWarRules& war,
                         uint8_t spyRelation) {
    for (const ScriptedArmy& row : war.armies) {
        if (row.turn != turn.state.TurnNumber || row.army < 1 || row.army > Armies) continue;
        if (row.garrisonShown) {
            PlaceMarkOver(turn.map, war.garrisonSign, war.castle);
            turn.map.SetObjectVisible(war.garrisonSign, true);
            const uint8_t campWaypoint = GarrisonCampWaypoint(war, row.turn);
            if (campWaypoint != 0) {
                const MapRect marker = turn.map.ObjectRect(Map(MapControl::WalkTo, campWaypoint));
                turn.map.MoveObject(Map(MapControl::EnemyCampImg, war.garrisonCamp), marker.left,
                                    static_cast<int16_t>(marker.top - 25));
            }
            ShowEnemyCamp(turn, war.garrisonCamp, true);
        }
        Add(rival.RivalGold, -row.gold);
        Add(rival.RivalPeople, -row.people);
        const std::size_t army = row.army - 1U;
        rival.RivalArmyOn[army] = Bool16::True();
        rival.RivalArmyState[army] = row.place;
        ApplyUnitRow(rival.RivalArmyUnits[army], row.units);
        // A second row of the same turn applies too: the army ends with its counts.
        if (row.spyReport && spyRelation == 100) PostRivalMessage(turn, 2, 88);
    }
}

template void RaiseScriptedArmies<3>(RivalTurn&, RivalState<3>&, const RivalWarRules&, uint8_t);
template void RaiseScriptedArmies<2>(RivalTurn&, RivalState<2>&, const RivalWarRules&, uint8_t);

void DeclareWar(RivalTurn& turn, const RivalWarRules& war, uint8_t& warCountdown, uint8_t& fieldArmyPlace,
                uint8_t fieldCamp) {
    warCountdown = 5;
    // The alarm sounds whatever the message sounds are set to.
    turn.host.PlayChannelSound(1, "alarm01.wav");
    FlashWhenSelectorsShown(turn, Map(MapControl::BattlefieldImg1));
    ShowGoToList(turn.map, Bool16::False());
    fieldArmyPlace = kRivalArmyOnField;
    CampAtBattlefield(turn, fieldCamp);
    if (war.declarationEvent) ShowRivalEvent(turn, 24, 89);
    PostRivalMessage(turn, 2, 89);
}

void LaunchVillageBattle(RivalTurn& turn, const RivalWarRules& war, Bool16 attackerRaised,
                         float rivalMorale) {
    // An army that was never raised, or was beaten before the attack, fights no battle: the hand-over would
    // send an empty or stale roster against the militia.
    if (!attackerRaised.isTrue()) return;
    GameState& state = turn.state;
    state.EnemyKind = war.villageEnemyKind;
    state.SelectedArmy = kMilitia;
    LoadArmyToWorkSlot(state, kBattleWorkSlot);
    RivalArmyUnits& militia = state.NeutralUnits.Force[kBattleWorkSlot];
    militia.Templar = turn::Wrap16(FloorDiv(int64_t{state.People} * 7, 100));
    militia.Paladin = turn::Wrap16(FloorDiv(int64_t{state.People} * 15, 100));
    turn.map.StartBattle(BattleLaunch{std::string(war.villageSite), 0, 2, 0, state.SelectedArmy,
                                      state.EnemyKind, war.villageRosterMode,
                                      static_cast<float>(Int(rivalMorale))});
}

namespace {

// The besieging army of rival lord 1 (its armies 2 and 3, the third winning when both besiege) or of rival
// lord 2 (its army 2): the enemy kind of the battle, or 0 when none besieges.
uint8_t BesiegerKind(const GameState& state, uint8_t rival) {
    if (rival == 1) {
        uint8_t kind = 0;
        if (state.Rival1.RivalArmyState[1] == kRivalArmyBesieging) kind = 8;
        if (state.Rival1.RivalArmyState[2] == kRivalArmyBesieging) kind = 9;
        return kind;
    }
    return state.Rival2.RivalArmyState[1] == kRivalArmyBesieging ? 11 : 0;
}

void LiftRivalSiege(GameState& state, uint8_t rival) {
    if (rival == 1) {
        for (uint8_t& place : state.Rival1.RivalArmyState)
            if (place == kRivalArmyBesieging) place = kRivalArmyOffMap;
        state.Rival1SiegeCountdown = kNoSiege;
    } else {
        for (uint8_t& place : state.Rival2.RivalArmyState)
            if (place == kRivalArmyBesieging) place = kRivalArmyOffMap;
        state.Rival2SiegeCountdown = kNoSiege;
    }
}

} // namespace

RivalTurnEnd StartRivalSiegeBattle(RivalTurn& turn, uint8_t rival) {
    GameState& state = turn.state;
    const RivalSiegeRules& siege = turn.rules.siege;
    uint8_t& countdown = rival == 1 ? state.Rival1SiegeCountdown : state.Rival2SiegeCountdown;
    const uint8_t besieger = BesiegerKind(state, rival);
    const MapObject siegeSign = Map(MapControl::SiegeImg);
    if (besieger == 0) {
        // Nobody besieges the castle any more: the siege ends, the castle opens again.
        countdown = kNoSiege;
        turn.map.SetObjectVisible(siegeSign, false);
        return RivalTurnEnd::GoesOn;
    }
    countdown = kSiegeOver;
    state.EnemyKind = besieger;
    turn.map.SetObjectVisible(siegeSign, false);

    uint8_t defender = 0;
    for (uint8_t camp = 1; camp <= 3 && defender == 0; ++camp) {
        if (Camp(state, camp).Waypoint == siege.castleWaypoint) defender = camp;
    }
    if (defender == 0) {
        state.PlayerAlive = Bool16::False();
        if (siege.fallsToObjectives) {
            if (siege.fallShowsItsReason) state.DefeatReason = CampaignText(kCastleLostText);
            turn.map.ShowObjectives();
        } else {
            ShowRivalEvent(turn, 22, kCastleLostText);
        }
        return RivalTurnEnd::RealmFell;
    }
    state.SelectedArmy = defender;

    for (std::size_t level = 0; level < siege.sites.size(); ++level) {
        const std::size_t flag = siege.firstFortificationFlag + level;
        if (flag >= state.BuiltFlags.size() || !state.BuiltFlags[flag].isSet()) continue;
        const float morale = rival == 1 ? state.Rival1.RivalMorale : state.Rival2.RivalMorale;
        turn.map.StartBattle(BattleLaunch{std::string(siege.sites[level]), 2, 2, 0, state.SelectedArmy,
                                          state.EnemyKind, siege.rosterMode, morale});
        return RivalTurnEnd::GoesOn;
    }
    // No fortification to fight at: the siege is over without a battle, and the besieger goes home, so the
    // castle is open again and a later lost battle is not taken for the lost siege.
    LiftRivalSiege(state, rival);
    return RivalTurnEnd::GoesOn;
}

} // namespace thornmere
