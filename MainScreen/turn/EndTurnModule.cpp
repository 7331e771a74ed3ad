/*
 * Runs the realm through one turn by calling the steps in sequence on one shared game state.
 * Income and population come first, then the realm update, production and building, the season's
 * effects and the rivals. The closing steps clamp the values and only then show them, so the top
 * bar never gets numbers from the middle of a turn.
 */
#include "turn/EndTurnModule.h"

#include "turn/ConstructionSteps.h"
#include "turn/RealmUpdate.h"
#include "turn/SeasonAndClamp.h"
#include "turn/TurnMath.h"

#include <array>

namespace thornmere {

using namespace turn;

void EndTurn(GameState& state, TurnHost& host, RivalLordsTurn& rivals, ScoutMission& scout) {
    EmptyMessageLog(state, host); // 1 and 2
    GiveArmyMoves(state, host);
    // Must come before any income, so that the Prev fields hold the values the turn started with.
    CopyLastTurnValues(state);
    CollectGold(state);
    CollectGoods(state);
    ApplyTaxDiscontent(state);
    ChangePopulation(state);
    UpdateRealm(state, host, scout);
    ProduceWeapons(state, host);
    AdvanceConstruction(state, host);
    // Replaces the idle count with one taken from the totals, so it has to follow
    // ChangePopulation, which changes People without touching IdlePeople.
    CountIdlePeople(state);
    ApplySeasonEffects(state, host);
    rivals.RunRivalLordsTurn(state, host);
    ClampAndReport(state, host);
    ShowTopBar(state, host);
    PlaySeasonAmbience(state, host);
    ShowPendingClips(state, host);
    host.ShowMousePointer();
}

// Camps that do not exist keep their old moves and picture. Morale of exactly 50 gives 2 moves and
// exactly 75 gives 3.
void GiveArmyMoves(GameState& state, TurnHost& host) {
    const std::array<Bool16, 3> exists = {state.ArmyExists1, state.ArmyExists2, state.ArmyExists3};
    const std::array<uint8_t*, 3> moves = {&state.MovesLeft1, &state.MovesLeft2, &state.MovesLeft3};
    for (std::size_t camp = 0; camp < exists.size(); ++camp) {
        if (!exists[camp].isTrue()) continue;
        // The shared army morale decides how far every camp may walk this turn.
        *moves[camp] = state.Morale < 50.0F ? 1 : (state.Morale < 75.0F ? 2 : 3);
        host.SetObjectPicture(Map(MapControl::CampStatusImg, static_cast<uint8_t>(camp + 1)),
                              MapPicture::CampStatusRes1);
    }
}

void CopyLastTurnValues(GameState& state) {
    state.PrevGold = state.Gold;
    state.PrevWood = state.Wood;
    state.PrevStone = state.Stone;
    state.PrevOre = state.Ore;
    state.PrevCrops = state.Crops;
    state.PrevCattle = state.Cattle;
    state.PrevPeople = state.People;
    state.PrevHappiness = state.Happiness;
    state.PrevHealth = state.Health;
}

void CollectGold(GameState& state) {
    // Hungry people pay nothing: no tax, no guild gold and no rent for hired plots.
    if (state.Crops <= 0 || state.Cattle <= 0) return;
    // 1000 people at a tax rate of 20 pay 1000 * 20 / 200 = 100 gold, and 3 hired plots add 90.
    // The product is made in 64 bits, so a large realm cannot overflow it.
    const int64_t tax = FloorDiv(int64_t{state.People} * state.TaxRate, 200);
    Add(state.Gold, tax + state.GuildIncome[0] + Wrap16(int64_t{state.HiredPlots} * 30));
}

// Each good gains its guild income plus output times used slots: an output of 12 on 5 slots with
// 10 from the guild gives 70. Only the production part passes through Wrap16.
void CollectGoods(GameState& state) {
    const RulesTable& rules = state.RulesTable;
    Add(state.Wood,
        state.GuildIncome[1] + Wrap16(int64_t{rules.Rule(kWoodProduction).Output} * state.WoodSlotsUsed));
    Add(state.Stone,
        state.GuildIncome[2] + Wrap16(int64_t{rules.Rule(kStoneProduction).Output} * state.StoneSlotsUsed));
    Add(state.Ore,
        state.GuildIncome[3] + Wrap16(int64_t{rules.Rule(kOreProduction).Output} * state.OreSlotsUsed));
}

void ApplyTaxDiscontent(GameState& state) {
    // Whole division, so rates 1 to 3 cost no happiness and a rate of 23 costs 5.
    Add(state.Happiness, -(state.TaxRate / 4));
}

// Happiness has already been lowered by the tax step, so a high rate can also push the realm into
// a band that loses people. Below 50 the third draw is taken away, from 50 on it is added.
void ChangePopulation(GameState& state) {
    VbRandom& random = state.Random;
    random.Randomize();
    // A large realm sheds people; a small one stays about even. The three draws come in this order.
    if (state.People >= 5000) {
        // Each draw has its own statement because the operands of a single sum could be evaluated
        // in either order, which would change the random sequence.
        Add(state.People, random.Draw(5, 20));
        Add(state.People, -random.Draw(150, 300));
    } else {
        Add(state.People, random.Draw(30, 230));
        Add(state.People, -random.Draw(30, 230));
    }
    if (state.Happiness < 25) {
        Add(state.People, -random.Draw(30, 60));
    } else if (state.Happiness < 50) {
        Add(state.People, -random.Draw(20, 50));
    } else if (state.Happiness < 75) {
        Add(state.People, random.Draw(20, 50));
    } else {
        Add(state.People, random.Draw(30, 60));
    }
}

// 500 people with 180 at work leave 320 idle. The result is negative when more people are booked
// as workers than the realm has.
void CountIdlePeople(GameState& state) {
    const int16_t workers = Wrap16(int64_t{state.OreWorkers} + state.StoneWorkers + state.WoodWorkers +
                                   state.CattleWorkers + state.CropWorkers);
    state.IdlePeople = ClampTo<int32_t>(int64_t{state.People} - workers);
}

void ShowTopBar(const GameState& state, TurnHost& host) {
    host.SetLabelNumber(MapLabel::GoldLbl, state.Gold);
    host.SetLabelNumber(MapLabel::WoodLbl, state.Wood);
    host.SetLabelNumber(MapLabel::StoneLbl, state.Stone);
    host.SetLabelNumber(MapLabel::OreLbl, state.Ore);
    host.SetLabelNumber(MapLabel::CropsLbl, state.Crops);
    host.SetLabelNumber(MapLabel::CattleLbl, state.Cattle);
    host.SetLabelNumber(MapLabel::PeopleLbl, state.People);
    host.SetLabelNumber(MapLabel::HappinessLbl, state.Happiness);
    host.SetLabelNumber(MapLabel::HealthLbl, state.Health);
}

void PlaySeasonAmbience(const GameState& state, TurnHost& host) {
    static constexpr std::array<std::string_view, 4> kFauna = {
        "\\sounds\\fauna01.wav", "\\sounds\\fauna02.wav", "\\sounds\\fauna03.wav", "\\sounds\\fauna04.wav"};
    // The season check also guards the table index below, as season 1 reads entry 0.
    if (!state.SoundAvailable.isTrue() || state.Season < 1 || state.Season > 4) return;
    host.PlayFaunaSound(kFauna[state.Season - 1U]);
}

// One window is opened however many clips are pending, and the flags are only read here, not
// cleared.
void ShowPendingClips(const GameState& state, TurnHost& host) {
    for (const uint8_t flag : state.PendingMovie) {
        if (flag != 0) {
            host.ShowMovieWindow();
            return;
        }
    }
}

void OpenEventDialog(GameState& state, TurnHost& host, uint8_t code, int16_t text, EventButton hidden) {
    // The code is stored before the dialog is shown, so whatever the dialog runs can already read
    // it.
    state.PendingEvent = code;
    host.ShowEventDialog(CampaignText(text), hidden);
}

} // namespace thornmere
