#pragma once
// The arithmetic of the realm overview: its nine trend lights and nine pairs of bars (now against the turn
// before), its leader rows, the marks of its shortcut grid and which shortcuts a stage's map allows.
// The window draws what these give; nothing here draws.

#include "core/MessageLog.h"
#include "scenario/StageData.h"
#include "turn/WorkSlots.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace thornmere {

struct GameState;

// Light k (1..9) sits at x 381, y 270 + 27 k: red, with green drawn over it while its test holds.
inline constexpr int kLightX = 381;
inline constexpr int kLightTop = 270;
inline constexpr int kLightStep = 27;
inline constexpr int kLightDiameter = 8;
std::array<bool, 9> RealmLights(const GameState& state);

// One line of a bar: a black line from (411, Y) and a coloured one from (410, Y - 1), each Length long
// (negative: leftwards). Current values are green at the row's y, previous ones red 5 below.
struct RealmBar {
    int Y = 0;
    int Length = 0;
    bool Current = true;
    friend constexpr bool operator==(RealmBar, RealmBar) = default;
};
inline constexpr int kBarShadowX = 411;
inline constexpr int kBarX = 410;
inline constexpr int kBarWidth = 4;
// The bars in drawing order: for each row the current line, then the previous. Without the gold row when
// Gold is below 0.
std::vector<RealmBar> RealmBars(const GameState& state);

// The leader rows of rival lord 1 and 2 under the stage's rules: shown, with their levels text.
struct LeaderRow {
    bool Shown = false;
    TableText Caption;
};
struct LeaderRows {
    LeaderRow Rival1;
    LeaderRow Rival2;
};
LeaderRows LeaderRowsFor(const GameState& state, const OverviewRules& rules);

// The marks of the grid as the overview shows them at its opening (empty: no mark).
struct RealmMarks {
    std::string WoodCutterLbl, StoneCutterLbl, OreCutterLbl;
    std::string AssassinLbl, ScoutLbl, GuardLbl;
    std::array<std::string, 10> Monuments; // in `MonumentOwner` order
};
RealmMarks RealmMarksFor(const GameState& state);

// The army rows' names: (4, 112..114) for an army that exists, empty (hidden) otherwise.
std::array<TableText, 3> ArmyRowNames(const GameState& state);

} // namespace thornmere
