#pragma once
// The player's three army camps: their fields by number, the overview's figures, disbanding, combining camps
// that stand together, and splitting one camp into two. What happens on the map goes through ScenarioView.

#include "VbTypes.h"
#include "core/ArmyCamp.h"
#include "core/ArmyRecords.h"
#include "core/MapMarker.h"

#include <array>
#include <cstdint>

namespace thornmere {

struct GameState;
class ScenarioView;

// Two camps stand together when they name the same marker; absent camps stand on their own empty markers.
[[nodiscard]] bool StandTogether(GameState& state, uint8_t a, uint8_t b);

// ---- The overview

// What the overview shows for a camp. Showing it stores the sum of the counts as the camp's size.
struct CampInfo {
    int16_t Size = 0;
    int32_t Morale = 0;
    bool CanMove = false;
    ArmyUnits Units;
    // The equipment the men carry, as recruiting handed it out.
    int16_t Weapons = 0, Shields = 0, ChainMail = 0, Plate = 0, Horses = 0;
};
CampInfo ShowArmyCampInfo(GameState& state, uint8_t camp);

// The camp leaves the map and its slot is empty for the next army raised: no men, no waypoint, its own
// empty marker; its picture, ring and status icon hidden.
void RemoveCamp(GameState& state, ScenarioView& view, uint8_t camp);

// Disbands camp 1..3: its men (but the Warlords and LongBow men) go back to the population, every man's
// equipment back to the armoury exactly as recruiting took it, the camp leaves the map; a garrison it held
// is given up. Another number changes nothing.
void DisbandArmyCamp(GameState& state, ScenarioView& view, uint8_t camp);

// ---- Combining

// The rows the combine dialog lists: camps that stand together with another.
[[nodiscard]] std::array<bool, 3> CombineRows(GameState& state);
// Whether the dialog closes as it opens: a listed camp's men read "0".
[[nodiscard]] bool CombineClosesAtOnce(GameState& state);

enum class CombineOutcome : uint8_t { TooFewTicked, OverLimit, Combined };
struct CombineResult {
    CombineOutcome Outcome = CombineOutcome::TooFewTicked;
    uint8_t Receiver = 0; // the camp that took the men
};
// The ticked camps' men go to the lowest ticked camp, which has no moves left afterwards; the others leave
// the map. More than 4000 men together are refused. A dissolved garrison passes to the receiving camp.
CombineResult CombineArmyCamps(GameState& state, ScenarioView& view, std::array<bool, 3> ticked);

// ---- Splitting

// Whether a split can start or be confirmed: some camp slot is free.
[[nodiscard]] bool SplitSlotFree(const GameState& state);

// The split dialog's working values: the part that stays is the scratch army, the new part is held here.
struct SplitModel {
    uint8_t Camp = 0;    // the camp being split
    uint8_t NewCamp = 0; // the slot the new part becomes; 0 when none is free
    ArmyUnits NewUnits;
    int32_t NewTotal = 0;
    int16_t Hint = 0;
};
// Loads the dialog for `SelectedArmy`: the scratch army takes the camp.
void OpenSplit(GameState& state, SplitModel& model);
// One man of the chosen type moves into the new part (Up) or back (Down), while there is one.
void SplitUp(GameState& state, SplitModel& model);
void SplitDown(GameState& state, SplitModel& model);
// OK: both parts of 100 men or more, and a free slot, make the new camp on the old camp's place; then the old
// camp walks to the clicked waypoint (the map's). Returns whether the split was made; else the hint 19.
bool ConfirmSplit(GameState& state, SplitModel& model, ScenarioView& view);
// No: nothing changes; `SplitMode` 2 tells the map to move nobody.
void CancelSplit(GameState& state, SplitModel& model);

// Shows camp N's selector ring (30 pixels below its image's top) and its status icon, as the options ask.
void ShowCampMarks(GameState& state, ScenarioView& view, uint8_t camp);

} // namespace thornmere
