/*
 * Builds what the castle screen and the fortification report show from a fixed table of five
 * levels and the game state, changing neither. Levels are looked up by catalogue number, so one
 * lookup serves both the building under construction and the highest one standing. A number
 * outside the table gives a null level, and the report then keeps its defaults.
 */
#include "economy/Fortification.h"

#include "core/ArmyCamp.h"
#include "core/GameState.h"
#include "economy/Construction.h"

namespace thornmere {

namespace {

constexpr int16_t P = kDefencePresentText;
constexpr int16_t M = kDefenceMissingText;

constexpr std::array<CastleLevel, 5> kLevels = {{
    {78, "+2%", "400", "graphic_keep.vx", {M, M, M, M}},
    {79, "+5%", "600", "graphic_bailey.vx", {P, P, M, M}},
    {80, "+6%", "700", "graphic_fort.vx", {P, P, P, M}},
    {81, "- 10%", "1500", "graphic_stronghold.vx", {P, P, P, P}},
    {82, "+8%", "1100", "graphic_castle.vx", {P, P, P, P}},
}};

// Compares the type with each member's type in turn; a type that no member carries counts as 0.
int32_t UnitCount(const ArmyUnits& units, UnitType type) {
    int32_t count = 0;
    ForEachUnitMember<ArmyUnits>([&](UnitType member, auto field) {
        if (member == type) count = static_cast<int32_t>(units.*field);
    });
    return count;
}

} // namespace

// The table runs in catalogue order from kFirstFortification, so number 8 reads index 2, the fort.
const CastleLevel* CastleLevelOf(int number) {
    if (number < kFirstFortification || number > kCatalogueSize) return nullptr;
    return &kLevels[static_cast<std::size_t>(number - kFirstFortification)];
}

std::optional<GarrisonReport> ReportGarrison(const GameState& state) {
    GarrisonReport report;
    switch (state.GarrisonArmy) {
    case 0:
        return report;
    case 1:
    case 2:
    case 3: {
        const auto camp = Camp(state, state.GarrisonArmy);
        // The camps' name texts are consecutive: camp 2 gives text 113.
        report.ArmyNameText = static_cast<int16_t>(111 + state.GarrisonArmy);
        report.Soldiers = camp.Size;
        for (std::size_t i = 0; i < kCastleUnitOrder.size(); ++i)
            report.Units[i] = UnitCount(camp.Units, kCastleUnitOrder[i]);
        return report;
    }
    default:
        return std::nullopt;
    }
}

FortificationReport ReportFortification(const GameState& state) {
    FortificationReport report;
    const int index = state.ConstructionIndex;
    if (const CastleLevel* level = CastleLevelOf(index)) {
        const BuildingRecord& record = state.RulesTable.Building(index);
        report.UnderConstruction = true;
        report.BuildingText = level->NameText;
        report.GoldCost = record.GoldCost;
        report.WoodCost = record.WoodCost;
        report.StoneCost = record.StoneCost;
        report.TurnsLeft = state.ConstructionTurns;
    }
    // Filled whether or not anything is being built; with no level standing, PresentText stays
    // kNoLevelText.
    if (const CastleLevel* present = CastleLevelOf(HighestFortification(state)))
        report.PresentText = present->NameText;
    return report;
}

} // namespace thornmere
