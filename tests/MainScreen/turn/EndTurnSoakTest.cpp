// Five hundred ends of turn with a seeded generator, a scripted player and faked rival lords: the turn never
// fails and the realm is in order after every turn.
#include "turn/EndTurnModule.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"
#include "turn/MidGameState.h"
#include "turn/SeasonAndClamp.h"

#include <gtest/gtest.h>

#include <random>

namespace thornmere {
namespace {

using testing::FakeRivalLords;
using testing::FakeScoutMission;
using testing::RecordingTurnHost;

// The player's answers and moves, drawn from a generator of their own so that the game's draws keep their
// order.
class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(uint32_t seed) : rng_(seed) {}

    // Between includes both ends, so 0 percent fails on each draw, 100 succeeds on each, and
    // Chance(70) holds for 0 to 69.
    bool Chance(int percent) { return Between(0, 99) < percent; }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // Runs inside EndTurn through host.OnEventDialog. The answer is drawn before the code is
    // looked at, so a dialog takes its draw even where the code has no use for it.
    void AnswerEvent(GameState& s, TurnHost& host, uint8_t code) {
        const bool ok = Chance(50);
        switch (code) {
        // The losses are not limited here and may go below 0; ExpectRealmInOrder wants the values
        // back within their ranges once the turn is over.
        case 1:
            if (!ok) {
                s.Happiness = static_cast<int16_t>(s.Happiness - 9);
                s.Nobility = static_cast<int16_t>(s.Nobility - 12);
                s.Religion = static_cast<int16_t>(s.Religion - 4);
                s.Morale -= 15;
            }
            break;
        // Saying yes without 3500 gold changes nothing; only a refusal costs diplomacy.
        case 4:
            if (ok && s.Gold >= 3500) s.Gold -= 3500;
            if (!ok) s.Diplomacy = static_cast<int16_t>(s.Diplomacy - 13);
            break;
        case 5:
            if (ok && s.Gold >= 2700) s.Gold -= 2700;
            break;
        // These two draws come from the game's own generator, not from rng_, so they belong to the
        // game's order of draws: bows first, then shields.
        case 7:
            s.ArmouryStock.BowStock = static_cast<int16_t>(s.ArmouryStock.BowStock + s.Random.Draw(30, 10));
            s.ArmouryStock.ShieldStock =
                static_cast<int16_t>(s.ArmouryStock.ShieldStock + s.Random.Draw(100, 50));
            break;
        case 8:
            s.Crops += 450;
            s.Cattle += 13;
            s.Wood += 200;
            break;
        case 20:
            s.VillageState[0] = 3;
            s.People -= s.People / 4;
            break;
        // Plots are numbered from 1 and FieldState from 0. They are emptied through ChangePlot,
        // not by writing FieldState, because the check after the turn compares the worker counts
        // with the plots.
        case 21: {
            ClsFields plots;
            for (const uint8_t plot : {1, 3, 4, 8, 9, 10}) {
                if (s.FieldState[plot - 1U] != kPlotEmpty) plots.ChangePlot(s, host, plot, kPlotEmpty);
            }
            // Multiplying before dividing keeps the percentage in whole numbers: of 900 cattle 585
            // are lost and 315 stay.
            s.Cattle -= s.Cattle * 65 / 100;
            s.Crops -= s.Crops * 42 / 100;
            break;
        }
        default:
            break;
        }
    }

    // A demand other than the tax costs 8 religion, and so does a tax that is refused or too dear.
    // Chance stands last in the condition, so a draw is taken only for a tax the realm can pay.
    void AnswerChurch(GameState& s, ChurchDemand demand) {
        if (demand == ChurchDemand::Tax && s.Gold >= s.ChurchTax && Chance(70)) {
            s.Gold -= s.ChurchTax;
        } else {
            s.Religion = static_cast<int16_t>(s.Religion - 8);
        }
    }

    void AnswerTournament(GameState& s) {
        if (!Chance(60)) return;
        // What is left for the prize after the fee of 3500. The cap of 30000 keeps the prize
        // within int16_t, and a negative rest means that the fee itself is too dear.
        const int32_t room = std::min<int32_t>(s.Gold - 3500, 30000);
        if (room < 0) return;
        // The prize is a multiple of 100 and at most the rest: 12000 gold leaves 8500, so the
        // prize is 0 to 8500 and gold cannot fall below 0.
        s.TournamentPrize = static_cast<int16_t>(Between(0, room / 100) * 100);
        s.Gold -= 3500 + s.TournamentPrize;
        s.Diplomacy = static_cast<int16_t>(s.Diplomacy + 3);
        s.TournamentHeld = Bool16::True();
    }

    // What a player does on the map and in the dialogs between two ends of turn.
    void PlayBetweenTurns(GameState& s, TurnHost& host) {
        for (int toggles = Between(0, 4); toggles > 0; --toggles) {
            ToggleWorkSlot(s, static_cast<WorkSite>(Between(0, 2)), Between(1, 5));
        }
        // Empty in a season that shows no field buttons; the loop then changes no plot, though its
        // count has already been drawn.
        const auto buttons = SmallFieldButtonsShown(s.Season);
        for (int changes = Between(0, 3); changes > 0 && buttons; --changes) {
            const auto plot = static_cast<uint8_t>(Between(1, 10));
            // The uses are not consecutive: hired plots have the value 4 but the button at index
            // 3, while for 0, 1 and 2 the value is also the button's index.
            const auto use =
                static_cast<uint8_t>(std::array<int, 4>{0, 1, 2, 4}[static_cast<std::size_t>(Between(0, 3))]);
            const std::size_t button = use == kPlotHired ? 3 : use;
            if (!(*buttons)[button] || s.FieldState[plot - 1U] == kPlotFlooded) continue;
            // The same 100 and 45 people per plot that ExpectRealmInOrder counts; other uses need
            // no idle people.
            const int16_t needed = use == kPlotCrops ? 100 : use == kPlotCattle ? 45 : 0;
            if (s.IdlePeople < needed) continue;
            ClsFields plots;
            // Neither call below takes a plot number, so the plot has to be selected in the state
            // first.
            s.SelectedField = s.SelectedFieldImg = plot;
            plots.SetWorkers(s, host, use);
            plots.SetField(s, host, use);
        }
        if (Chance(20)) s.MeatRations = Bool16::From(Chance(85));
        if (Chance(20)) s.CropRations = Bool16::From(Chance(90));
        if (Chance(15)) s.TaxRate = static_cast<uint8_t>(Between(0, 6) * 10);
        // Research starts only while ResearchTurns is 200. At science level 4 it costs 1200 gold
        // and runs for 4 / 3 = 1 turn; levels below 3 give 0 turns.
        if (s.ResearchTurns == 200 && s.Gold >= 300 * s.ScienceLevel && Chance(30)) {
            s.Gold -= 300 * s.ScienceLevel;
            s.ResearchTurns = static_cast<uint8_t>(s.ScienceLevel / 3);
        }
        if (s.WeaponOrder == 0 && Chance(25)) s.WeaponOrder = static_cast<uint8_t>(Between(1, 11));
        if (s.ConstructionTurns == 200 && Chance(20)) {
            const int index = Between(1, 10);
            const BuildingRecord& building = s.RulesTable.Building(index);
            // All three costs are checked before any is paid, so a building cannot push a stock
            // below 0.
            if (s.Gold >= building.GoldCost && s.Wood >= building.WoodCost && s.Stone >= building.StoneCost) {
                s.Gold -= building.GoldCost;
                s.Wood -= building.WoodCost;
                s.Stone -= building.StoneCost;
                s.ConstructionIndex = static_cast<uint8_t>(index);
                s.ConstructionTurns = static_cast<uint8_t>(building.BuildTurns);
            }
        }
        // Mission 1 counts down from 4 and mission 2 from 2. Target 0 is drawn too, which covers a
        // mission without a target.
        if (s.AssassinState == 200 && s.Gold >= 4150 && Chance(5)) {
            s.Gold -= 4150;
            s.AssassinMission = static_cast<uint8_t>(Between(1, 2));
            s.AssassinTarget = static_cast<uint8_t>(Between(0, 2));
            s.AssassinState = s.AssassinMission == 1 ? 4 : 2;
        }
        if (s.GuardTraining == 200 && Chance(5)) s.GuardTraining = static_cast<uint8_t>(Between(0, 3));
        if (s.PlayerSiegeTurns1 == 200 && Chance(3))
            s.PlayerSiegeTurns1 = static_cast<uint8_t>(Between(2, 6));
        // Waypoint 17 is VillageWaypoint1 in MidGameState, where an army keeps an unhappy village
        // from rising; 2 is where the army starts.
        if (Chance(10)) s.ArmyWaypoint1 = static_cast<uint8_t>(Chance(50) ? 17 : 2);
        // Food bought at the trading post, mostly with wood and stone, keeps the people fed.
        if (s.Crops < s.People / 2) {
            s.Crops += s.People;
            // Takes at most what is there, so a stock of 250 ends at 0 and not at -150.
            s.Wood -= std::min(s.Wood, 400);
        }
        if (s.Cattle < s.People / 6) {
            s.Cattle += s.People / 4;
            s.Stone -= std::min(s.Stone, 300);
        }
        if (s.RebelArmyOn[0].isTrue() && Chance(15)) { // an army beats the rebels
            // Both sizes belong to the first village's rebels, so they are cleared together with
            // its flag.
            s.RebelArmyOn[0] = Bool16::False();
            s.RebelArmySize[0] = s.RebelArmySize[1] = 0;
        }
    }

  private:
    // Also feeds the rivals' moves in the test below, so a draw added or removed anywhere shifts
    // the choices that follow it.
    std::mt19937 rng_;
};

// Uses EXPECT and not ASSERT, so one bad turn reports all the rules it breaks, and the trace names
// the turn.
void ExpectRealmInOrder(GameState& s, int turn) {
    SCOPED_TRACE("after end of turn " + std::to_string(turn));
    for (const int32_t stock : {s.Gold, s.Wood, s.Stone, s.Ore, s.Crops, s.Cattle, s.People})
        EXPECT_GE(stock, 0);
    for (const int16_t value : {s.Happiness, s.Health, s.Leadership, s.Nobility, s.Diplomacy, s.Religion}) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 100);
    }
    EXPECT_GE(s.Morale, -100.0F);
    EXPECT_LE(s.Morale, 100.0F);

    // Counts the slots that hold 1 and derives both totals from them: two worked wood slots with
    // 520 workers mean 260 people per unit in the rules table.
    for (const WorkSite site : {WorkSite::Wood, WorkSite::Stone, WorkSite::Ore}) {
        const WorkSiteFields fields = SiteFields(s, site);
        const auto worked = std::count(fields.Slots.begin(), fields.Slots.end(), uint8_t{1});
        EXPECT_EQ(fields.SlotsUsed, worked);
        EXPECT_EQ(fields.Workers, worked * s.RulesTable.Rule(fields.Kind).PeoplePerUnit);
    }
    const auto plots = [&](uint8_t use) { return std::count(s.FieldState.begin(), s.FieldState.end(), use); };
    EXPECT_EQ(s.CropWorkers, plots(kPlotCrops) * 100);
    EXPECT_EQ(s.CattleWorkers, plots(kPlotCattle) * 45);
    EXPECT_EQ(s.HiredPlots, plots(kPlotHired));
    // Events, plunder and the rivals take people who may be at work, so by the end of the turn the
    // workers must have been cut back to the people left.
    EXPECT_LE(CountWorkers(s), s.People);

    // The run starts at 1 and makes 500 ends of turn, so it goes past the top of 200; neither 0
    // nor 1 may show after a turn.
    EXPECT_GE(s.TurnNumber, 2);
    EXPECT_LE(s.TurnNumber, 200);
    EXPECT_GE(s.Season, 1);
    EXPECT_LE(s.Season, 4);
    EXPECT_LE(s.MessageLog.MessageCount1, 8);
    EXPECT_LE(s.MessageLog.MessageCount2, 8);
    EXPECT_EQ(s.PendingEvent, 0);
}

// The parameter is the difficulty, which also goes into both seeds.
class EndTurnSoak : public ::testing::TestWithParam<int> {};

TEST_P(EndTurnSoak, FiveHundredTurnsKeepTheRealmInOrder) {
    GameState state = testing::MidGameState();
    state.Difficulty = static_cast<uint8_t>(GetParam());
    // MidGameState filled the rules table for difficulty 2, so it has to be filled again after the
    // change.
    ApplyDifficultyConstants(state.RulesTable, state.Difficulty);
    testing::MakeRepeatable(state, 1000U + static_cast<uint32_t>(GetParam()));
    state.TurnNumber = 1;
    state.GameOptions.AnimatedClips = Bool16::True();

    ScriptedPlayer player(77U + static_cast<uint32_t>(GetParam()));
    RecordingTurnHost host(state);
    // The callbacks hold player and host by reference and are called during EndTurn, so both must
    // live as long as the loop.
    host.OnEventDialog = [&](GameState& s, uint8_t code) { player.AnswerEvent(s, host, code); };
    host.OnChurchDemand = [&](GameState& s, ChurchDemand demand) { player.AnswerChurch(s, demand); };
    host.OnTournamentOffer = [&](GameState& s) { player.AnswerTournament(s); };
    host.OnMovieWindow = [](GameState& s) { s.PendingMovie = {0, 0, 0}; };
    host.OnPlunder = [](GameState& s) {
        s.VillageState[0] = 3;
        // Gold is taken before the people shrink: 3200 people yield 800 gold and then drop to
        // 2400. In the other order the gold would be 600.
        s.Gold += s.People * 25 / 100;
        s.People -= s.People * 25 / 100;
        s.Happiness = static_cast<int16_t>(s.Happiness - 35);
    };
    FakeRivalLords rivals;
    // Runs in the middle of the turn and may push gold or people below 0, so the limits on the
    // stocks have to be applied after the rivals' step.
    rivals.Play = [&](GameState& s, TurnHost&) {
        // The rivals take from the realm and the counties offer new goods.
        s.Gold -= player.Between(0, 400);
        s.People -= player.Between(0, 30);
        // A braced list is evaluated from left to right, which fixes the order of these three
        // draws.
        s.CountyStock = {player.Between(6000, 6499), player.Between(4000, 4499), player.Between(2000, 2499)};
    };
    FakeScoutMission scout;

    for (int turn = 1; turn <= 500; ++turn) {
        // Changes every 50 turns: on for turns 1 to 49, off for 50 to 99, on again from 100, so
        // the limit of 8 messages is tested under both settings.
        state.GameOptions.DeleteMessages = Bool16::From((turn / 50) % 2 == 0);
        player.PlayBetweenTurns(state, host);
        EndTurn(state, host, rivals, scout);
        ExpectRealmInOrder(state, turn);
        // Nothing here reads the trace; clearing it keeps it from growing over the whole run.
        host.Trace.clear();
        // Stops at the first bad turn, whose damage would spoil later ones. The two counts below
        // then fail as well if turns were left to play.
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(rivals.Turns, 500);
    EXPECT_EQ(scout.Calls, 500);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, EndTurnSoak, ::testing::Values(1, 2, 3));

} // namespace
} // namespace thornmere
