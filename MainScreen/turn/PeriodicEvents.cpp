#include "turn/PeriodicEvents.h"

#include "turn/TurnMath.h"

#include <array>

namespace thornmere {

using namespace turn;

namespace {

struct PeriodicEvent {
    int Period;
    bool HarderOnly; // difficulty 2 or 3 only
    uint8_t Code;
    int16_t Text;
    EventButton Hidden;
};

// In the order they are tested; several can come in one turn.
constexpr std::array<PeriodicEvent, 8> kPeriodicEvents = {{
    {16, false, 1, 106, EventButton::None},     // a demand for goods
    {24, false, 4, 111, EventButton::None},     // a request for 3500 gold
    {19, false, 5, 112, EventButton::None},     // a request for 2700 gold
    {40, false, 6, 113, EventButton::OkAniBtn}, // news
    {20, false, 7, 114, EventButton::OkAniBtn}, // a gift of arms
    {13, false, 8, 115, EventButton::OkAniBtn}, // a gift of goods
    {35, true, 20, 123, EventButton::OkAniBtn}, // village 1 burns
    {47, true, 21, 124, EventButton::OkAniBtn}, // a flood
}};

// A siege countdown: 1..199 counts down; at 0 the siege is ready and the battle is offered.
void CountDownSiege(GameState& state, TurnHost& host, uint8_t& turns, uint8_t code) {
    if (turns >= 200) return;
    if (turns > 0) {
        --turns;
        return;
    }
    turns = 200;
    OpenEventDialog(state, host, code, 117, EventButton::Noanibtn);
}

} // namespace

int32_t ChurchTaxDemanded(const GameState& state) {
    const auto held = [&](std::size_t monument) { return state.MonumentOwner[monument] == 1; };
    int64_t tax = Cut(state.People, 40);
    if (held(2)) tax -= Cut(tax, 20); // cross
    if (held(3)) tax -= Cut(tax, 10); // chapel
    if (held(4)) tax -= Cut(tax, 20); // great chapel
    if (held(8)) tax += Cut(tax, 20); // tavern
    return ClampTo<int32_t>(tax);
}

void DemandChurchTax(GameState& state, TurnHost& host) {
    if (!TurnDivisibleBy(state.TurnNumber, 6)) return;
    state.ChurchTax = ChurchTaxDemanded(state);
    host.ShowChurchDemand(ChurchDemand::Tax);
}

void DemandStake(GameState& state, TurnHost& host) {
    if (TurnDivisibleBy(state.TurnNumber, 8)) host.ShowChurchDemand(ChurchDemand::Stake);
}

void OfferTournament(GameState& state, TurnHost& host) {
    if (TurnDivisibleBy(state.TurnNumber, 11)) host.ShowTournamentOffer();
}

void ShowPeriodicEvents(GameState& state, TurnHost& host) {
    const bool harder = state.Difficulty == 2 || state.Difficulty == 3;
    for (const PeriodicEvent& event : kPeriodicEvents) {
        if (!TurnDivisibleBy(state.TurnNumber, event.Period) || (event.HarderOnly && !harder)) continue;
        OpenEventDialog(state, host, event.Code, event.Text, event.Hidden);
    }
}

void CountDownPlayerSieges(GameState& state, TurnHost& host) {
    CountDownSiege(state, host, state.PlayerSiegeTurns1, 14);
    CountDownSiege(state, host, state.PlayerSiegeTurns2, 15);
}

} // namespace thornmere
