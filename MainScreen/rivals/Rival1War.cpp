// Rival lord 1's armies: the garrison and a field army by the script, war on the script's turn, the attack on
// the player's village four turns later, the siege three turns after that, and a third army raised when the
// field army was beaten away before the attack.

#include "rivals/RivalWar.h"

#include "turn/TurnMath.h"

namespace thornmere {

using turn::Add;

namespace {

constexpr std::size_t kA2 = 1; // the field army
constexpr std::size_t kA3 = 2; // the army raised again
constexpr uint8_t kCampA2 = 2;
constexpr uint8_t kCampA3 = 3;
constexpr int16_t kBesiegersReinforcement = 20;

// The besieger's reinforcement, and the count whose number is the siege's strength: heavy horsemen, or
// engineers where the stage counts them.
void Reinforce(RivalArmyUnits& army, SiegeStrength strength) {
    if (strength == SiegeStrength::GivenEngineers) {
        army.Enginer = static_cast<uint8_t>(kBesiegersReinforcement);
    } else {
        army.HCavalry = kBesiegersReinforcement;
    }
}
int32_t StrengthOf(const RivalArmyUnits& army, SiegeStrength strength) {
    return strength == SiegeStrength::GivenEngineers ? int32_t{army.Enginer} : int32_t{army.HCavalry};
}

void DeclareWarIfDue(RivalTurn& turn, const RivalWarRules& war) {
    GameState& state = turn.state;
    // Any war running on the script's turn, with either rival, calls the declaration off for good.
    if (state.TurnNumber != war.declarationTurn || state.Rival1WarCountdown != 0 ||
        state.Rival2WarCountdown != 0)
        return;
    DeclareWar(turn, war, state.Rival1WarCountdown, state.Rival1.RivalArmyState[kA2], kCampA2);
}

void AttackVillage(RivalTurn& turn, const RivalWarRules& war) {
    GameState& state = turn.state;
    RivalState<3>& r = state.Rival1;
    state.Rival1WarCountdown = 200;
    state.Rival1SiegeTurn = static_cast<uint8_t>(state.TurnNumber + 3);
    state.SelectedVillage = 1;
    turn.map.SetObjectVisible(Map(MapControl::WarwarningImg), false);
    turn.map.SetObjectVisible(Map(MapControl::WarLbl), false);
    ShowEnemyCamp(turn, kCampA2, false);
    ShowEnemyCamp(turn, kCampA3, false);
    turn.map.SetObjectVisible(Map(MapControl::GoToPic), false);
    r.RivalArmyState[kA2] = kRivalArmyOffMap;
    r.RivalArmyState[kA3] = kRivalArmyOffMap;
    turn.host.ShowHelperText(CampaignText(99));
    LaunchVillageBattle(turn, war, r.RivalArmyOn[kA2], r.RivalMorale);
}

void BeginSiege(RivalTurn& turn) {
    GameState& state = turn.state;
    RivalState<3>& r = state.Rival1;
    state.Rival1WarCountdown = 0;
    state.Rival1SiegeTurn = 0;
    const bool a2 = r.RivalArmyOn[kA2].isTrue();
    const bool a3 = r.RivalArmyOn[kA3].isTrue();
    const SiegeStrength counted = turn.rules.war1.siegeStrength;
    int32_t strength = 0;
    if (a2 && !a3) {
        r.RivalArmyState[kA2] = kRivalArmyBesieging;
        Reinforce(r.RivalArmyUnits[kA2], counted);
        strength = StrengthOf(r.RivalArmyUnits[kA2], counted);
    } else if (a3 && !a2) {
        r.RivalArmyState[kA3] = kRivalArmyBesieging;
        Reinforce(r.RivalArmyUnits[kA3], counted);
        strength = StrengthOf(r.RivalArmyUnits[kA3], counted);
    } else if (a2 && a3) {
        // The two armies join: the third's men go over to the second, which besieges alone.
        r.RivalArmyState[kA2] = kRivalArmyBesieging;
        r.RivalArmyState[kA3] = kRivalArmyOffMap;
        r.RivalArmyOn[kA3] = Bool16::False();
        Reinforce(r.RivalArmyUnits[kA2], counted);
        RivalArmyUnits& into = r.RivalArmyUnits[kA2];
        const RivalArmyUnits& from = r.RivalArmyUnits[kA3];
        ForEachUnitMember<RivalArmyUnits>([&](UnitType, auto member) {
            into.*member =
                static_cast<std::remove_reference_t<decltype(into.*member)>>(into.*member + from.*member);
        });
        strength = StrengthOf(into, counted);
    }
    state.Rival1SiegeCountdown = SiegeTurnsFor(strength);
    const MapObject siegeSign = Map(MapControl::SiegeImg);
    turn.map.SetObjectVisible(siegeSign, true);
    FlashWhenSelectorsShown(turn, siegeSign);
    if (turn.rules.war1.siegeEvent) ShowRivalEvent(turn, 23, 91);
    PostRivalMessage(turn, 2, 91);
}

// The field army back at the battlefield, ready for the attack.
void ReturnToBattlefield(RivalTurn& turn, std::size_t army, uint8_t camp) {
    GameState& state = turn.state;
    state.Rival1SiegeCountdown = 200;
    state.Rival1.RivalArmyState[army] = kRivalArmyOnField;
    turn.map.SetObjectVisible(Map(MapControl::SiegeImg), false);
    CampAtBattlefield(turn, camp);
}

void RaiseArmy(RivalTurn& turn, std::size_t army, uint8_t camp, const RaiseBand& band) {
    RivalState<3>& r = turn.state.Rival1;
    Add(r.RivalGold, -band.gold);
    Add(r.RivalPeople, -band.people);
    ApplyUnitRow(r.RivalArmyUnits[army], band.units);
    r.RivalArmyOn[army] = Bool16::True();
    r.RivalArmyState[army] = kRivalArmyOnField;
    CampAtBattlefield(turn, camp);
}

void RaiseAgain(RivalTurn& turn, const RivalWarRules& war) {
    RivalState<3>& r = turn.state.Rival1;
    const int32_t gold = r.RivalGold;
    const bool a2 = r.RivalArmyOn[kA2].isTrue();
    const bool a3 = r.RivalArmyOn[kA3].isTrue();
    const RaiseBand* band = nullptr;
    for (const RaiseBand& row : war.raiseBands) {
        if (gold >= row.minimumGold) band = &row;
    }
    if (band == nullptr) {
        if (a2 && !a3) {
            ReturnToBattlefield(turn, kA2, kCampA2);
        } else if (a3 && !a2) {
            ReturnToBattlefield(turn, kA3, kCampA3);
        } else if (!a2 && !a3) {
            RaiseArmy(turn, kA2, kCampA2, war.poorRaise);
        }
    } else {
        RaiseArmy(turn, kA3, kCampA3, *band);
    }
    PostRivalMessage(turn, 2, 92);
}

} // namespace

void PlayRival1War(RivalTurn& turn) {
    GameState& state = turn.state;
    const RivalWarRules& war = turn.rules.war1;
    RaiseScriptedArmies(turn, state.Rival1, war, state.Rival1Relation);
    DeclareWarIfDue(turn, war);
    if (state.Rival1WarCountdown == 1) AttackVillage(turn, war);
    if (state.Rival1SiegeTurn != 0 && state.TurnNumber == state.Rival1SiegeTurn) BeginSiege(turn);
    if (!EnemyCampShown(state, kCampA2) && state.Rival1WarCountdown == war.raiseAgainAt)
        RaiseAgain(turn, war);
}

} // namespace thornmere
