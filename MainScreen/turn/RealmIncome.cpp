/*
 * Brings the realm's slower business forward by one turn and books the results straight into the
 * shared GameState. Research and guard training run on countdown bytes, the thieves' guild on turn
 * cycles, and the tournament on a flag raised before the update reaches it. Fortification income
 * and county trade are worked out afresh each turn. The bonus draw belongs before the guild's
 * loss: on turn 18 both fall due, and the last draw must still find the guild standing.
 */
#include "turn/RealmIncome.h"

#include "turn/TradeAgreements.h"
#include "turn/TurnMath.h"

namespace thornmere {

using namespace turn;

namespace {

// BuiltFlags entries.
constexpr std::size_t kThievesGuild = 4;
constexpr std::size_t kKeep = 5;
constexpr std::size_t kBailey = 6;
constexpr std::size_t kFort = 7;
constexpr std::size_t kStronghold = 8;
constexpr std::size_t kCastle = 9;

// A countdown byte: 1..199 counts down, 0 is due, 200 and above idle. True when due.
bool CountDown(uint8_t& turns) {
    // Due comes one call after the byte reaches 0: a byte of 2 goes to 1, then 0, and the third
    // call returns true. It stays due until the caller writes 200.
    if (turns >= 200) return false;
    if (turns == 0) return true;
    --turns;
    return false;
}

void CompleteResearch(GameState& state, TurnHost& host) {
    // Back to idle first; left at 0, the research would complete again every turn.
    state.ResearchTurns = 200;
    Add(state.ScienceLevel, 1);
    // Read after the raise, so the new level sets the rewards: going from 3 to 4 brings 300
    // people, 1000 crops and 52 cattle.
    const int64_t s = state.ScienceLevel;
    Add(state.People, Wrap16(s * 75));
    Add(state.Crops, Wrap16(s * 250));
    Add(state.Cattle, Wrap16(s * 13));
    Add(state.Happiness, 12);
    Add(state.Health, 6);
    Add(state.ArmouryStock.EnginerStock, s);
    RaiseBatchSizesForResearch(state.RulesTable, 1);
    if (s >= 10) Add(state.ArmouryStock.WarlordStock, 1);
    Log(state, host, 1, 69);
}

} // namespace

void AdvanceResearch(GameState& state, TurnHost& host) {
    if (CountDown(state.ResearchTurns)) CompleteResearch(state, host);
}

void TrainCastleGuard(GameState& state, TurnHost& host) {
    if (!CountDown(state.GuardTraining)) return;
    state.GuardTraining = 200;
    Add(state.Guards, 1);
    Add(state.Nobility, 2);
    Log(state, host, 2, 70);
}

void DecideTournament(GameState& state, TurnHost& host) {
    if (!state.TournamentHeld.isTrue()) return;
    state.Random.Randomize();
    const int32_t draw = state.Random.Draw(100, 100);
    host.SetFromTourLbl("+20");
    Log(state, host, 1, 74);
    // A draw of 150 or more wins. A loss takes nobility but no gold here; the happiness and morale
    // below come either way.
    if (draw < 150) {
        Log(state, host, 1, 76);
        Add(state.Nobility, -2);
    } else {
        Log(state, host, 1, 75);
        // Three times the stake, in 32 bits: a stake above 10922 must not turn the win into a loss.
        Add(state.Gold, int64_t{state.TournamentPrize} * 3);
        Add(state.Nobility, 2);
    }
    Add(state.Happiness, 20);
    AddMorale(state.Morale, 5);
    // Cleared only after the payout has read the stake; a flag left up would decide the same
    // tournament again next turn.
    Lower(state.TournamentHeld);
    state.TournamentPrize = 0;
}

void DrawThievesBonus(GameState& state, TurnHost& host) {
    if (!TurnDivisibleBy(state.TurnNumber, 2) || !state.BuiltFlags[kThievesGuild].isTrue()) return;
    state.Random.Randomize();
    // Each entry gets its own draw, which replaces the last one instead of adding to it.
    for (uint8_t& bonus : state.GuildIncome) bonus = ClampTo<uint8_t>(state.Random.Draw(100, 100));
    Log(state, host, 1, 81);
}

void LoseThievesGuild(GameState& state, TurnHost& host) {
    if (!TurnDivisibleBy(state.TurnNumber, 9) || !state.BuiltFlags[kThievesGuild].isTrue()) return;
    // The guild is gone, but what it last brought keeps coming.
    Lower(state.BuiltFlags[kThievesGuild]);
    Log(state, host, 1, 82);
}

void CollectFortificationIncome(GameState& state) {
    // Buildings add up instead of replacing one another: with 1000 people and all five built, 20 +
    // 50 + 60 - 100 + 80 gives 110 gold.
    const int64_t people = state.People;
    if (state.BuiltFlags[kKeep].isSet()) Add(state.Gold, Pct(people, 2));
    if (state.BuiltFlags[kBailey].isSet()) Add(state.Gold, Pct(people, 5));
    if (state.BuiltFlags[kFort].isSet()) {
        Add(state.Gold, Pct(people, 6));
        Add(state.Nobility, 1);
    }
    if (state.BuiltFlags[kStronghold].isSet()) Add(state.Gold, -Pct(people, 10));
    if (state.BuiltFlags[kCastle].isSet()) {
        Add(state.Gold, Pct(people, 8));
        Add(state.Nobility, 2);
    }
}

void TradeWithCounties(GameState& state, TurnHost& host) {
    if (state.Diplomacy < state.TradeDiplomacyThreshold) {
        if (state.TradeBreakShown.isSet()) return;
        // The agreement lapses back to wood; its shares stay for when the diplomacy recovers.
        Raise(state.TradeBreakShown);
        state.TradeGoodSold = 1;
        state.TradeGoodBought = 1;
        Log(state, host, 1, 87);
        return;
    }
    // Re-arms the break, so the next fall below the threshold resets the goods and logs once more.
    Lower(state.TradeBreakShown);
    CarryOutTradeAgreement(state);
}

} // namespace thornmere
