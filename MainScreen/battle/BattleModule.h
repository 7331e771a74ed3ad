#pragma once
// The battle hand-over's game rules: the set-up a battle is handed over with, and its outcome taken back into
// the armies. Files and the battle program are BattleHandOver's; this module only computes.
//
// A battle is handed over as a HandedBattle: what was asked (the launch), what was written (the set-up) and
// what its outcome is read against (the battle work slot as it was, the engineers who stayed out). The
// outcome is applied only when it fits the battle that was handed over (CheckBattleResult).

#include "BattleFiles.h"
#include "core/ArmyRecords.h"
#include "scenario/ScenarioView.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace thornmere {

struct GameState;

// `SelectedArmy` of a battle fought by the village militia.
inline constexpr uint8_t kMilitiaArmy = 4;
// Engineers beyond this number stay out of the battle and in the army.
inline constexpr int16_t kEnginersInBattle = 24;
// The defence of the player's castle against a besieging rival army.
inline constexpr uint8_t kCastleDefence = 2;

struct HandedBattle {
    BattleLaunch Launch;          // the caller's arguments: EnemyKind, the player's side, the battle kind
    BattleSetupFile Setup;        // the set-up as written
    RivalArmyUnits WorkSlot;      // force 0 of `NeutralUnits` as handed over
    int16_t EnginersKeptBack = 0; // the army camp's engineers beyond the 24 that fight
};

// "\level13\field2_low_winter.cbf": the battlefield of a site for this stage, detail and season.
std::string BattlefieldPath(const GameState& state, std::string_view site);

// `StartBattle`'s preparation: fills `setup` (kept from battle to battle, so that what a battle does not set
// stays as the last one left it) from the launch and the game state, draws the morale of armies 2 and 3, and
// returns the battle as it is handed over. `EnemyKind` and `SelectedArmy` are the launch's.
HandedBattle PrepareBattle(GameState& state, BattleSetupFile& setup, const BattleLaunch& launch);

enum class BattleResultCheck : uint8_t {
    Ok,
    Missing,       // no outcome file
    Short,         // it ends inside a record its own counts promise
    Invalid,       // ArmyCount outside 1 to 4
    TooFewArmies,  // fewer armies than were handed over
    NegativeCount, // a negative survivor count
    MoreSurvivors, // more survivors of a unit type than went into the battle
};
// Whether an outcome fits the battle: only an Ok outcome is applied.
BattleResultCheck CheckBattleResult(const BattleFileRead<BattleResultFile>& read, const HandedBattle& battle);

// `ReadBattleResult`: the survivors go back to the player's army camp (the militia gets none back) and to the
// enemy's source, and the morale of both sides moves by 15. Unit types that a side did not hand over, or that
// the outcome leaves out (a short roster), keep their counts; engineers who stayed out of the battle stay in
// the army.
void ReadBattleResult(GameState& state, const BattleResultFile& outcome, const HandedBattle& battle);

// ---- The results dialog's figures

// The army panel: which army fought and how it came out. Taking the battle's move happens here: the camp's
// moves left fall by one, never below 0.
struct ResultsPanel {
    bool Shown = false;        // false: the panel stays empty
    int16_t ArmyNameEntry = 0; // entry of table 4: 112..114 the camps, 115 the militia
    bool WalkCaption = false;  // `WalkLbl` shows entry 139 of table 4
    int16_t Men = 0;
    int32_t Morale = 0;
    bool NoMovesLeft = false; // an army camp with no move left after the battle
    // Left to right as the dialog's labels: Enginer, Monk, Archer, ClubMan, SwordMan, Helebarder, TwoHand,
    // Cavalry, HCavalry, Champion, Templar, Paladin, LongBow, Warlord.
    std::array<int32_t, 14> Units{};
};
ResultsPanel TakeBattleMove(GameState& state);

// The plunder of a won battle (`PlayerWon` exactly 1), drawn crops, cattle, wood, stone, ore and added to the
// stocks at once. Nothing is drawn otherwise.
struct Plunder {
    bool Drawn = false;
    int32_t Crops = 0, Cattle = 0, Wood = 0, Stone = 0, Ore = 0;
};
Plunder DrawPlunder(GameState& state, uint8_t playerWon);

} // namespace thornmere
