#pragma once
// The cheat box's codes: the box's whole text is compared with each code, exactly and letter case included;
// the first that equals it changes the game state at once and the box closes.
//
// The codes, in the order they are compared:
//   "Coin keeps us up"                      5000 more gold, wood, stone and ore
//   "Speak again, wise master"              more food; people 4000, happiness and health 90, morale 100
//   "Bring swords and shields to my hall!"  a full armoury
//   "So tall I touch sky!"                  the leader's four attributes at 100
//   "kg" (the king's grant)                 nearly everything at once, the tax rate at 0
//   "vorte"                                 the debug mode: the debug buttons, no restrictions

#include <cstdint>
#include <string_view>

namespace thornmere {

struct GameState;

inline constexpr std::string_view kKingsGrantCode = "kg";
inline constexpr std::string_view kDebugAccessWord = "vorte";

enum class CheatResult {
    NoCode,    // the text is no code: nothing changed, the box stays open
    Applied,   // a code changed the state: the box closes
    DebugMode, // the access word: RestrictionsOn is 0; the map shows its debug buttons and the box closes
};

CheatResult ApplyCheatCode(GameState& state, std::string_view text);

} // namespace thornmere
