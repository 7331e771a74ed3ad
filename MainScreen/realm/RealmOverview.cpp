/*
 * Turns a GameState into plain values that a window can draw, without changing the state. Each
 * function reads the state on its own, so they may be called in any order. The trend lights and
 * the bars set current fields against their Prev counterparts, while the marks and the army names
 * depend on current fields alone.
 */
#include "realm/RealmOverview.h"

#include "core/GameState.h"

#include <cmath>

namespace thornmere {

namespace {

// A bar's length: the value over its scale, its fraction cut off.
int Scaled(int64_t value, int64_t scale) {
    // Integer division cuts towards zero: 119 over 120 gives 0, and -250 over 120 gives -2, a line
    // drawn leftwards.
    return static_cast<int>(value / scale);
}

std::string Mark(bool set) {
    return set ? "1" : "";
}

} // namespace

// Element 0 is light 1. In the last three tests an unchanged value counts as holding.
std::array<bool, 9> RealmLights(const GameState& s) {
    return {s.TaxRate != 0,           s.WoodWorkers > 0,
            s.StoneWorkers > 0,       s.OreWorkers > 0,
            s.CropWorkers > 0,        s.CattleWorkers > 0,
            s.People >= s.PrevPeople, s.Happiness >= s.PrevHappiness,
            s.Health >= s.PrevHealth};
}

std::vector<RealmBar> RealmBars(const GameState& s) {
    struct Row {
        int Y;
        int Current;
        int Previous;
    };
    const Row rows[] = {
        {295, Scaled(s.Gold, 120), Scaled(s.PrevGold, 120)},
        {322, Scaled(s.Wood, 120), Scaled(s.PrevWood, 120)},
        {350, Scaled(s.Stone, 120), Scaled(s.PrevStone, 120)},
        {377, Scaled(s.Ore, 120), Scaled(s.PrevOre, 120)},
        {404, Scaled(s.Crops, 33), Scaled(s.PrevCrops, 33)},
        {431, Scaled(s.Cattle, 11), Scaled(s.PrevCattle, 11)},
        {458, Scaled(s.People, 20), Scaled(s.PrevPeople, 20)},
        {485, 3 * s.Happiness, 3 * s.PrevHappiness},
        {512, 3 * s.Health, 3 * s.PrevHealth},
    };
    std::vector<RealmBar> bars;
    for (const Row& row : rows) {
        // Y 295 identifies the gold row. Its previous line goes too, even if PrevGold was
        // positive.
        if (row.Y == 295 && s.Gold < 0) continue; // a debt draws no gold row at all
        bars.push_back({row.Y, row.Current, true});
        bars.push_back({row.Y + 5, row.Previous, false});
    }
    return bars;
}

LeaderRows LeaderRowsFor(const GameState& s, const OverviewRules& rules) {
    // The alive flag matters only under WhileAlive. A hidden row still carries its caption, so
    // callers must test Shown.
    const auto row = [](const LeaderRowRule& rule, Bool16 alive) {
        const bool shown = rule.Listed == LeaderListing::Always ||
                           (rule.Listed == LeaderListing::WhileAlive && alive.isTrue());
        return LeaderRow{shown, {5, rule.Caption}};
    };
    return {row(rules.Leaders[0], s.Rival1.RivalAlive), row(rules.Leaders[1], s.Rival2.RivalAlive)};
}

RealmMarks RealmMarksFor(const GameState& s) {
    RealmMarks marks;
    marks.WoodCutterLbl = Mark(s.WoodWorkers != 0);
    marks.StoneCutterLbl = Mark(s.StoneWorkers != 0);
    marks.OreCutterLbl = Mark(s.OreWorkers != 0);
    // A number, as GuardLbl is: at zero it reads 0 and is not empty.
    marks.AssassinLbl = std::to_string(s.AssassinLevel);
    marks.ScoutLbl = Mark(s.ScoutState != 200);
    marks.GuardLbl = std::to_string(s.Guards);
    for (size_t i = 0; i < marks.Monuments.size(); ++i) marks.Monuments[i] = Mark(s.MonumentOwner[i] == 1);
    return marks;
}

std::array<TableText, 3> ArmyRowNames(const GameState& s) {
    const Bool16 flags[] = {s.ArmyExists1, s.ArmyExists2, s.ArmyExists3};
    std::array<TableText, 3> names{};
    // Positions are kept: if only the third army exists, names[2] is entry 114 and the first two
    // stay empty.
    for (size_t i = 0; i < names.size(); ++i)
        if (flags[i].isTrue()) names[i] = {4, static_cast<int16_t>(112 + i)};
    return names;
}

} // namespace thornmere
