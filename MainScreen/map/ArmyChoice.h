#pragma once
// The army-choice panel `GoToPic` (the player sends one of his army camps against a rival army in the field
// or before his castle), and the other clicks on where armies meet: the player's own siege signs and the
// outposts where armies are raised.

#include "map/MapSitesView.h"
#include "scenario/StageData.h"

#include <cstdint>
#include <optional>

namespace thornmere {

struct GameState;

// What differs between the stage maps here is the stage's ArmyChoiceRules (StageData).

// A click on row 0..2 of `ArmyLst` (army camp 1..3) or elsewhere in the list (any other row). Sets
// `SelectedArmy` and says whether `Okanibtn2` is shown (true), hidden (false) or left as it is (nullopt).
// During a siege of the castle only a camp at the gate may be chosen.
[[nodiscard]] std::optional<bool> ArmyLst_Click(GameState& state, const ArmyChoiceRules& rules, int row);

// `Okanibtn2`: against the first rival army in the field or at the castle (rival lord 1's armies 2 and 3,
// rival lord 2's army 2) one battle starts through the view. Nothing at all happens while no army camp is
// chosen (false: the panel stays open); otherwise true, and the caller hides the button and the panel.
bool Okanibtn2_Click(GameState& state, MapSitesView& view, const ArmyChoiceRules& rules);

// The first of the player's army camps 1..3 standing on the waypoint; 0 for none or for waypoint 0.
[[nodiscard]] uint8_t CampOnWaypoint(const GameState& state, uint8_t waypoint);

// `SiegeImg2` (target 1) or `SiegeImg3` (target 2): the siege's info; with a camp at the siege waypoint it is
// selected and `SiegeFrm` opens.
void PlayerSiege_Click(GameState& state, MapSitesView& view, const ArmyChoiceRules& rules, uint8_t target);

// `OutpostImg1`/`OutpostImg2`: the outpost's info; a held outpost raises an army there (`ArmyFrm`) when
// barracks are not needed or built, else the hint 23.
void OutpostImg_Click(GameState& state, MapSitesView& view, uint8_t outpost);

} // namespace thornmere
