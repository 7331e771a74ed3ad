#pragma once
// The recruiting dialog's working values and rules: choosing a unit type, counting men up and down (each man
// takes his equipment from the armoury at once), raising the counted men as a new army camp, or putting the
// armoury back. The dialog's labels show this model.
//
//     RecruitModel model;
//     OpenRecruiting(state, model);
//     ChooseUnitType(state, model, UnitType::Archer);
//     RecruitUp(state, model);                  // one tick of the held Up button
//     RaiseArmy(state, model, scenario, view);  // OK

#include "army/UnitCatalogue.h"
#include "core/ArmyRecords.h"

#include <cstdint>
#include <string>

namespace thornmere {

struct GameState;
class Scenario;
class ScenarioView;

inline constexpr int16_t kArmyMenLimit = 4000;
inline constexpr int16_t kLeastArmySize = 100;
inline constexpr std::size_t kStablesFlag = 2; // the third of the built flags

struct RecruitModel {
    ArmouryStock StockCopy; // the stocks as they stood at opening, for No
    int16_t Hint = 0;       // entry of text table 4 the hint line shows; 0 none
    int16_t BarWidth = 0;   // the progress bar's width in pixels
    bool Ready = false;     // the "ready" caption is shown
};

// The activation: every count 0 whatever the scratch army held, the stocks copied for No.
void OpenRecruiting(GameState& state, RecruitModel& model);

enum class UnitChoice : uint8_t { Chosen, StablesMissing, Refused };
// Whether the type may be chosen (stables, religion by difficulty); Chosen makes it the counted type.
[[nodiscard]] UnitChoice CheckUnitRequirement(const GameState& state, UnitType type);
UnitChoice ChooseUnitType(GameState& state, RecruitModel& model, UnitType type);
// The hover highlight's patch for a unit button: 0 none, 77 available, 137 refused. The Monk's is judged at
// religion 70 whatever the difficulty, as the player sees it.
[[nodiscard]] int HoverPatch(const GameState& state, UnitType type);

// One tick of each counter. The Up step's refusals leave a hint (20 idle people, 21 the army limit, 18 a
// missing item or a reached type limit).
void RecruitUp(GameState& state, RecruitModel& model);
void RecruitDown(GameState& state, RecruitModel& model);

// The men of the chosen type counted so far.
[[nodiscard]] int16_t RaisedCount(const GameState& state);
// The chosen type's columns: the stock of its weapon, then the shield, chain mail and plate stocks.
[[nodiscard]] std::array<int32_t, 4> EquipmentStocks(const GameState& state);
// The equipment columns to mark: the needed text compares greater than the stock's text, character by
// character (so "1" against "0" marks, " 0" never does, "1" against "12" does not).
[[nodiscard]] std::array<bool, 4> EquipmentMarks(const GameState& state);

// The first army slot (1..3) whose size is 0; 0 when none.
[[nodiscard]] uint8_t FirstFreeArmySlot(const GameState& state);
[[nodiscard]] bool AllArmiesExist(const GameState& state);

// OK: from 100 men on the counted men become camp N (returned) at the castle's gate or the outpost
// `RecruitSite` names, and leave the population; under 100 the hint 19 and 0. The scratch army is reset.
uint8_t RaiseArmy(GameState& state, RecruitModel& model, Scenario& scenario, ScenarioView& view);
// No: the stocks as they stood at opening, the men forgotten.
void CancelRecruiting(GameState& state, RecruitModel& model);

// The scratch army zeroed, the counted type kept (the recruiting dialog's also forgets the stock copy).
void ResetTEMP(GameState& state);
void ResetTEMP(GameState& state, RecruitModel& model);

} // namespace thornmere
