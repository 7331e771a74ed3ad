#pragma once
// The stand-in of the battle program: it takes the set-up that a stage program or lobbypack handed over,
// lets the player decide the battle or computes it, and hands the outcome back. No fighting happens; the
// losses follow from the strength of the two sides, so that a battle leaves plausible survivors.

#include "BattleFiles.h"
#include "GameFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace thornmere::standin {

// AutoCalcCode of a set-up that asks for a computed battle.
inline constexpr int16_t ComputedBattleCode = 505;

enum class BattleOutcome { Win, Lose };

// "win" or "lose", in any case: how the tests (and a player who wants no window) decide a battle through
// the environment variable THORNMERE_BATTLE_OUTCOME. Nothing for anything else.
std::optional<BattleOutcome> ParseBattleOutcome(std::string_view text);

// The strength of an army: its men weighted by unit type, times (100 + morale) / 200 with the morale taken
// within 0 to 100. Negative counts count as none.
double ArmyStrength(const BattleArmy& army);

// Whether army i fights on the player's side: army 0 does, and every army of army 0's team.
bool OnPlayersSide(const BattleSetupFile& setup, int army);

// The outcome of a battle with armies. Without a chosen outcome the stronger side wins (a tie is lost). With
// r the loser's strength over the winner's (at most 1), the winning side loses r / 2 of its men and the
// losing side 7/10 + 3/10 x (1 - r), rounded per unit type; army 0's side is the player's. The outcome has as
// many armies as the set-up, each with the set-up's roster.
BattleResultFile FightBattle(const BattleSetupFile& setup, std::optional<BattleOutcome> chosen);

// A few lines that describe a set-up to the player.
std::string DescribeBattle(const BattleSetupFile& setup);

enum class BattleRun {
    Fought,     // the outcome (when the set-up had armies) and the status 2 are written
    Unreadable, // the set-up could not be read: no outcome, status 2 so that the starter does not wait
                // forever
    NotWritten, // the outcome or the status could not be written
};

// Asks the player for the outcome of the battle described.
using AskOutcome = std::function<BattleOutcome(const std::string& description)>;

// The whole battle: reads "\Fight_in.vx" of the folder (the full form or the 14-byte short form), decides the
// battle (computed at once when the set-up asks for it, else the given outcome, else the player's answer to
// ask), writes "\Fight_out.vx" when the set-up had armies, and then "\fight_status.vx" = 2. When no outcome
// can be written for this battle, an outcome file left from an earlier one is removed, so that it is never
// taken for this battle's.
BattleRun RunBattle(const GameFolder& folder, std::optional<BattleOutcome> given, const AskOutcome& ask);

} // namespace thornmere::standin
