#include "rivals/RivalLordsTurn.h"

#include "rivals/RivalEconomy.h"
#include "rivals/RivalWar.h"
#include "scenario/NullScenarioView.h"
#include "scenario/SharedScenario.h"

#include <algorithm>

namespace thornmere {

namespace {

template <class Field> void ClampField(Field& value, Field low, Field high) {
    value = std::clamp(value, low, high);
}

template <std::size_t N> void ClampRival(RivalState<N>& r) {
    ClampField<int16_t>(r.RivalLeadership, 0, 100);
    ClampField<int16_t>(r.RivalNobility, 0, 100);
    ClampField<int16_t>(r.RivalDiplomacy, 0, 100);
    ClampField<int16_t>(r.RivalReligion, 0, 100);
    ClampField<float>(r.RivalMorale, -100, 100);
    ClampField<int32_t>(r.RivalHappiness, 0, 100);
    ClampField<int32_t>(r.RivalPeople, 0, 5000);
}

} // namespace

RivalLords::RivalLords(const RivalRules& rules) : rules_(rules) {}

void RivalLords::RunRivalLordsTurn(GameState& state, TurnHost& host) {
    NullScenarioView noMap; // a host that shows no rival lords
    ScenarioView* map = host.RivalLordsMap();
    RivalTurn turn{state, host, map != nullptr ? *map : noMap, rules_};

    DrawCountyStocks(turn);
    if (state.Rival1.RivalAlive.isTrue() && PlayRival1(turn) == RivalTurnEnd::RealmFell) return;
    if (state.Rival2.RivalAlive.isTrue() && PlayRival2(turn) == RivalTurnEnd::RealmFell) return;
    CountWarsDown(turn);
    ClampRivals(turn);
    CountSiegesDown(turn);
}

// The counties offer new stocks every turn, whether or not a rival lord plays.
void RivalLords::DrawCountyStocks(RivalTurn& turn) {
    VbRandom& random = turn.state.Random;
    auto& stock = turn.state.CountyStock;
    random.Randomize();
    stock[0] = random.Draw(500, 6000);
    random.Randomize();
    stock[1] = random.Draw(500, 4000);
    random.Randomize();
    stock[2] = random.Draw(500, 2000);
}

RivalTurnEnd RivalLords::PlayRival1(RivalTurn& turn) {
    GameState& state = turn.state;
    RivalSide<3> side{state.Rival1, rules_.rival1, state.StatusEventFlag1, state.Rival1CastlePos,
                      state.Rival2.RivalMorale};
    if (AfterAssassination(turn, PlayRivalRealm(turn, side), 1) == RivalTurnEnd::RealmFell)
        return RivalTurnEnd::RealmFell;
    PlayRival1Armies(turn);
    PlayRivalRebels(turn, side);
    return RivalTurnEnd::GoesOn;
}

RivalTurnEnd RivalLords::PlayRival2(RivalTurn& turn) {
    GameState& state = turn.state;
    RivalSide<2> side{state.Rival2, rules_.rival2, state.StatusEventFlag2, state.Rival2CastlePos,
                      state.Rival1.RivalMorale};
    if (AfterAssassination(turn, PlayRivalRealm(turn, side), 2) == RivalTurnEnd::RealmFell)
        return RivalTurnEnd::RealmFell;
    PlayRival2Armies(turn);
    PlayRivalRebels(turn, side);
    return RivalTurnEnd::GoesOn;
}

RivalTurnEnd RivalLords::AfterAssassination(RivalTurn& turn, RivalTurnEnd realm, uint8_t rival) {
    return realm == RivalTurnEnd::PlayerAssassinated ? PlayerAssassinated(turn, rival) : realm;
}

RivalTurnEnd RivalLords::PlayerAssassinated(RivalTurn& turn, uint8_t rival) {
    const RivalEconomyRules& rules = rival == 1 ? rules_.rival1 : rules_.rival2;
    if (rules.assassinationDefeat == AssassinationDefeat::ObjectivesAndGoesOn) {
        turn.map.ShowObjectives();
        return RivalTurnEnd::GoesOn;
    }
    ShowRivalEvent(turn, 22, 93);
    return RivalTurnEnd::RealmFell;
}

void RivalLords::PlayRival1Armies(RivalTurn& turn) {
    PlayRival1War(turn);
}

void RivalLords::PlayRival2Armies(RivalTurn& turn) {
    PlayRival2War(turn);
}

// A war countdown runs whether or not its rival lord lives, also down from 200 while an attack is under way.
void RivalLords::CountWarsDown(RivalTurn& turn) {
    for (uint8_t* countdown : {&turn.state.Rival1WarCountdown, &turn.state.Rival2WarCountdown}) {
        if (*countdown == 0) continue;
        --*countdown;
        turn.host.ShowWarCountdown(*countdown);
    }
}

void RivalLords::ClampRivals(RivalTurn& turn) {
    if (turn.state.Rival1.RivalAlive.isTrue()) ClampRival(turn.state.Rival1);
    if (turn.state.Rival2.RivalAlive.isTrue()) ClampRival(turn.state.Rival2);
}

RivalTurnEnd RivalLords::CountSiegesDown(RivalTurn& turn) {
    if (turn.state.Rival1.RivalAlive.isTrue() && CountSiegeDown(turn, 1) == RivalTurnEnd::RealmFell)
        return RivalTurnEnd::RealmFell;
    if (turn.state.Rival2.RivalAlive.isTrue()) return CountSiegeDown(turn, 2);
    return RivalTurnEnd::GoesOn;
}

// A siege set to c turns in the rival's turn of turn t reaches 0 in the closing phase of turn t + c - 1 and
// fights in that of turn t + c.
RivalTurnEnd RivalLords::CountSiegeDown(RivalTurn& turn, uint8_t rival) {
    uint8_t& countdown = rival == 1 ? turn.state.Rival1SiegeCountdown : turn.state.Rival2SiegeCountdown;
    if (countdown >= 1 && countdown <= 199) {
        --countdown;
        return RivalTurnEnd::GoesOn;
    }
    if (countdown != 0) return RivalTurnEnd::GoesOn;
    return StartRivalSiegeBattle(turn, rival);
}

namespace {

// The rules of a stage whose rival lords never play. Their turn still runs: the counties offer new stocks and
// a war countdown goes on down.
const RivalRules& NoRivalPlays() {
    static const RivalRules rules{};
    return rules;
}

} // namespace

std::unique_ptr<RivalLordsTurn> MakeRivalLords(const RivalRules* rules) {
    return std::make_unique<RivalLords>(rules != nullptr ? *rules : NoRivalPlays());
}

} // namespace thornmere
