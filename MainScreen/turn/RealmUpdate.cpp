/*
 * Runs the realm's part of an end of turn as one fixed chain of steps over the shared GameState.
 * The steps defined here move the calendar, then apply monuments, leader attributes and leader
 * standing; the rest are called from the other turn modules. Each step sees what the earlier ones
 * changed, so moving a call changes the results. Values may leave their ranges on the way, since
 * nothing in this chain's own steps clamps the attributes to 0..100.
 */
#include "turn/RealmUpdate.h"

#include "turn/FoodAndHealth.h"
#include "turn/MissionsAndUnrest.h"
#include "turn/PeriodicEvents.h"
#include "turn/RealmIncome.h"
#include "turn/TurnMath.h"

namespace thornmere {

using namespace turn;

namespace {

bool Held(const GameState& state, monument::Place place) {
    return state.MonumentOwner[place] == 1;
}

// shift(x): the whole part, rounded toward zero, of x / 100.
int64_t Shift(int16_t x) {
    // Small products vanish: happiness 19 times 5 is 95, which gives 0.
    return x / 100;
}

// The happiness a strong attribute adds (5 %) or a weak one takes (10 %), the products taken in 16 bits.
void GainHappiness(GameState& state) {
    // Happiness 60 gives 300 and so gains 3; the same 60 in LoseHappiness gives 600 and loses 6.
    Add(state.Happiness, Shift(Wrap16(int64_t{state.Happiness} * 5)));
}
void LoseHappiness(GameState& state) {
    Add(state.Happiness, -Shift(Wrap16(int64_t{state.Happiness} * 10)));
}

} // namespace

void UpdateRealm(GameState& state, TurnHost& host, ScoutMission& scout) {
    // First, because the turn cycles tested further down must see the new turn number.
    AdvanceCounters(state);
    ApplyMonuments(state);
    ApplyLeaderAttributes(state);
    ApplyLeaderStatus(state, host);
    DemandChurchTax(state, host);
    DemandStake(state, host);
    AdvanceResearch(state, host);
    TrainCastleGuard(state, host);
    // Decided before the new offer is made, so a tournament agreed to in this turn's dialog waits
    // for the next turn.
    DecideTournament(state, host);
    OfferTournament(state, host);
    DrawThievesBonus(state, host);
    LoseThievesGuild(state, host);
    CollectFortificationIncome(state);
    ProduceAndEatFood(state, host);
    ApplyHealth(state, host);
    scout.ResolveScoutMission(state, host);
    DecideAssassinMission(state, host);
    TradeWithCounties(state, host);
    // Before the drain, so rebels who rise this turn already live off the stocks this turn.
    ApplyUnrest(state, host);
    DrainStocksByRebels(state);
    ShowPeriodicEvents(state, host);
    CountDownPlayerSieges(state, host);
}

void AdvanceCounters(GameState& state) {
    state.Season = state.Season == 4 ? 1 : ClampTo<uint8_t>(state.Season + 1);
    // Turn 1 is the stage's first turn only: the counter runs 2 .. 200 and starts again at 2.
    state.TurnNumber = state.TurnNumber == 200 ? 2 : ClampTo<uint8_t>(state.TurnNumber + 1);
}

void ApplyMonuments(GameState& state) {
    if (Held(state, monument::AncientDolmen)) AddMorale(state.Morale, 3);
    if (Held(state, monument::Chapel)) Add(state.Happiness, 1);
    if (Held(state, monument::GreatChapel)) Add(state.Happiness, 2);
    if (Held(state, monument::Tavern)) {
        AddMorale(state.Morale, 4);
        // The tavern serves the armies on the realm's purse.
        Add(state.Gold, -Wrap16(int64_t{state.ArmySize1} + state.ArmySize2 + state.ArmySize3));
        Add(state.Happiness, 2);
    }
    if (Held(state, monument::Obelisk)) Add(state.Health, 3);
    if (Held(state, monument::Dolmen)) AddMorale(state.Morale, 1);
    if (Held(state, monument::OldBattlefield)) {
        Add(state.Ore, 100);
        Add(state.Wood, 200);
    }
}

void ApplyLeaderAttributes(GameState& state) {
    // The three attributes are judged in turn, and each happiness change works on what the one
    // before left. With all three strong, happiness 60 goes to 63, 66 and 69; with all three weak,
    // to 54, 49 and 45.
    if (state.Leadership < 20) {
        AddMorale(state.Morale, -state.Leadership / 5.0);
        LoseHappiness(state);
    } else {
        // The divisor is a floating-point number, so the fraction counts: leadership 75 adds 1.5
        // morale.
        AddMorale(state.Morale, state.Leadership / 50.0);
        GainHappiness(state);
    }
    if (state.Nobility < 10) {
        AddMorale(state.Morale, -state.Nobility / 5.0);
        LoseHappiness(state);
    } else {
        AddMorale(state.Morale, state.Nobility / 50.0);
        GainHappiness(state);
        // Too late for this turn's leadership test above; it counts from the leader status step
        // on.
        Add(state.Leadership, 1);
    }
    if (state.Religion < 40) {
        LoseHappiness(state);
        Add(state.Diplomacy, -3);
    } else {
        GainHappiness(state);
        Add(state.Diplomacy, 1);
        Add(state.Leadership, 1);
    }
}

int LeaderStatus(const GameState& state) {
    // The division drops the fraction: a sum of 199 gives 49 and just misses the 50 that
    // ApplyLeaderStatus asks for.
    return Wrap16(int64_t{state.Leadership} + state.Nobility + state.Diplomacy + state.Religion) / 4;
}

void ApplyLeaderStatus(GameState& state, TurnHost& host) {
    if (LeaderStatus(state) < 50) {
        Lower(state.LeaderEventShown);
        return;
    }
    // These rewards come every turn the status holds at 50 or more; only the dialog below is
    // limited by the flag.
    Add(state.People, 15);
    Add(state.Happiness, 2);
    AddMorale(state.Morale, 1);
    Add(state.Nobility, 1);
    Add(state.Diplomacy, 1);
    // The realm's praise is told once each time the status rises to 50.
    if (state.LeaderEventShown.isSet()) return;
    Raise(state.LeaderEventShown);
    OpenEventDialog(state, host, 2, 107, EventButton::OkAniBtn);
}

} // namespace thornmere
