// Rival lord 2's armies: the garrison grows by the script and a field army is raised on turn 46; war comes on
// turn 78 when the player is at peace with both rivals, the village attack four turns later, the siege three
// turns after that, its length set by the besiegers' engineers; a field army beaten away is raised again.

#include "rivals/RivalWar.h"

#include "turn/TurnMath.h"

namespace thornmere {

using turn::Add;

namespace {

constexpr std::size_t kField = 1; // army 2, the field army
constexpr uint8_t kFieldCamp = 5;

void AttackVillage(RivalTurn& turn, const RivalWarRules& war) {
    GameState& state = turn.state;
    RivalState<2>& r = state.Rival2;
    state.Rival2WarCountdown = 200;
    state.Rival2SiegeTurn = static_cast<uint8_t>(state.TurnNumber + 3);
    state.SelectedVillage = 1;
    turn.map.SetObjectVisible(Map(MapControl::WarwarningImg), false);
    turn.map.SetObjectVisible(Map(MapControl::WarLbl), false);
    r.RivalArmyState[kField] = kRivalArmyOffMap;
    ShowEnemyCamp(turn, kFieldCamp, false);
    turn.map.SetObjectVisible(Map(MapControl::GoToPic), false);
    LaunchVillageBattle(turn, war, r.RivalArmyOn[kField], r.RivalMorale);
}

void BeginSiege(RivalTurn& turn, const RivalWarRules& war) {
    GameState& state = turn.state;
    RivalArmyUnits& army = state.Rival2.RivalArmyUnits[kField];
    state.Rival2WarCountdown = 0;
    state.Rival2SiegeTurn = 0;
    state.Rival2.RivalArmyState[kField] = kRivalArmyBesieging;
    // Without engineers of its own the army builds its siege engines over time.
    if (army.Enginer == 0) army.Enginer = ToByte(state.TurnNumber / 5.0);
    state.Rival2SiegeCountdown = SiegeTurnsFor(army.Enginer);
    const MapObject siegeSign = Map(MapControl::SiegeImg);
    if (war.siegeSignPlaced) turn.map.MoveObject(siegeSign, war.siegeSignPlace.x, war.siegeSignPlace.y);
    turn.map.SetObjectVisible(siegeSign, true);
    if (war.declarationEvent) ShowRivalEvent(turn, 23, 91);
    FlashWhenSelectorsShown(turn, siegeSign);
    PostRivalMessage(turn, 2, 91);
}

void BackToBattlefield(RivalTurn& turn) {
    GameState& state = turn.state;
    state.Rival2SiegeCountdown = 200;
    state.Rival2.RivalArmyState[kField] = kRivalArmyOnField;
    turn.map.SetObjectVisible(Map(MapControl::SiegeImg), false);
    CampAtBattlefield(turn, kFieldCamp);
}

void Pay(RivalState<2>& r, const RaiseBand& band) {
    Add(r.RivalGold, -band.gold);
    Add(r.RivalPeople, -band.people);
    r.RivalArmyOn[kField] = Bool16::True();
    ApplyUnitRow(r.RivalArmyUnits[kField], band.units);
}

void RaiseAgain(RivalTurn& turn, const RivalWarRules& war) {
    RivalState<2>& r = turn.state.Rival2;
    const RaiseBand* band = nullptr;
    for (const RaiseBand& row : war.raiseBands) {
        if (r.RivalGold >= row.minimumGold) band = &row;
    }
    if (band == nullptr) {
        if (!r.RivalArmyOn[kField].isSet()) {
            BackToBattlefield(turn);
            Pay(r, war.poorRaise);
        }
        if (r.RivalArmyOn[kField].isTrue()) BackToBattlefield(turn);
    } else {
        Pay(r, *band);
        r.RivalArmyState[kField] = kRivalArmyOnField;
    }
    CampAtBattlefield(turn, kFieldCamp);
    PostRivalMessage(turn, 2, 92);
}

} // namespace

void PlayRival2War(RivalTurn& turn) {
    GameState& state = turn.state;
    const RivalWarRules& war = turn.rules.war2;
    RaiseScriptedArmies(turn, state.Rival2, war, state.Rival2Relation);
    if (state.TurnNumber == war.declarationTurn && state.Rival1WarCountdown == 0 &&
        state.Rival2WarCountdown == 0)
        DeclareWar(turn, war, state.Rival2WarCountdown, state.Rival2.RivalArmyState[kField], kFieldCamp);
    if (state.Rival2WarCountdown == 1) AttackVillage(turn, war);
    if (state.Rival2SiegeTurn != 0 && state.TurnNumber == state.Rival2SiegeTurn) BeginSiege(turn, war);
    if (!EnemyCampShown(state, kFieldCamp) && state.Rival2WarCountdown == war.raiseAgainAt)
        RaiseAgain(turn, war);
}

} // namespace thornmere
