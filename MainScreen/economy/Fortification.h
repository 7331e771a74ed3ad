#pragma once
// The castle's fortification levels as the castle screen and the fortification report show them: the level's
// name, gold effect, garrison capacity, picture and siege defences, the garrison's counts, and the report of
// a level under construction.

#include "core/ArmyRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace thornmere {

struct GameState;

inline constexpr int16_t kDefencePresentText = 138; // table 4
inline constexpr int16_t kDefenceMissingText = 139;
inline constexpr int16_t kNoLevelText = 136;

struct CastleLevel {
    int16_t NameText = 0;         // table 4
    std::string_view GoldCaption; // the level's share of the population in gold each turn
    std::string_view GarrisonCaption;
    std::string_view PictureFile;      // in the graphics folder
    std::array<int16_t, 4> Defences{}; // fire arrows, pikes, stones, oil: text 138 present, 139 missing
};

// Catalogue number 6..10 (keep..castle); nothing for any other number.
[[nodiscard]] const CastleLevel* CastleLevelOf(int number);

// The unit labels of the castle screen in the order the panel writes them.
inline constexpr std::array<UnitType, kUnitTypeCount> kCastleUnitOrder = {
    UnitType::Enginer,    UnitType::Monk,    UnitType::Archer,  UnitType::ClubMan,  UnitType::SwordMan,
    UnitType::Helebarder, UnitType::TwoHand, UnitType::Cavalry, UnitType::HCavalry, UnitType::Champion,
    UnitType::Templar,    UnitType::Paladin, UnitType::LongBow, UnitType::Warlord};

// What the castle screen shows of the garrison.
struct GarrisonReport {
    int16_t ArmyNameText = 0;                    // table 4; 0 an empty caption
    int16_t Soldiers = 0;                        // the camp's stored size, not recounted
    std::array<int32_t, kUnitTypeCount> Units{}; // in kCastleUnitOrder
};
// Nothing for a GarrisonArmy outside 0..3 (the labels keep their design captions).
[[nodiscard]] std::optional<GarrisonReport> ReportGarrison(const GameState& state);

// What the fortification report shows while a level is under construction.
struct FortificationReport {
    bool UnderConstruction = false; // a level 6..10 is being built (otherwise the values are not written)
    int16_t BuildingText = 0;       // the level under construction, table 4
    int16_t GoldCost = 0;
    int16_t WoodCost = 0;
    int16_t StoneCost = 0;
    uint8_t TurnsLeft = 0;
    int16_t PresentText = kNoLevelText; // the level the castle has now, table 4
};
[[nodiscard]] FortificationReport ReportFortification(const GameState& state);

} // namespace thornmere
