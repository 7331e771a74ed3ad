#pragma once
// The sites the player works or raids on the map: the production sites open their dialogs; a right click on
// a village or windmill the player holds opens a small menu above it (attack a village with an army standing
// there, plunder it, destroy a windmill). The plunder is public: the end of turn and the rival lords have a
// village plundered through it.

#include "map/MapSitesView.h"
#include "turn/WorkSlots.h"

#include <cstdint>

namespace thornmere {

struct GameState;
class TutorialHooks;

// The ore mine, on a map that shuts it while rival lord 2 is in the game: open in the debug mode or once he
// is gone.
[[nodiscard]] bool OreMineOpen(const GameState& state, bool shutWhileRival2Lives);
// The ore mine, on a map that shuts it while rival lord 1 lives, whatever the debug mode lifts: open once he
// is gone.
[[nodiscard]] bool OreMineFreeOfRival1(const GameState& state, bool shutWhileRival1Lives);
// The stone quarry, on a map that shuts it while rival lord 1 lives: open in the debug mode or once he is
// gone.
[[nodiscard]] bool QuarryOpen(const GameState& state, bool shutWhileRival1Lives);

// `WoodCutterImg1_Click`, `StoneCutterImg1_Click`, `OreCutterImg1_Click`: the site's sound and its dialog
// (the ore mine's only while `OreMineOpen`, by the stage's rule).
void WorkSite_Click(const GameState& state, MapSitesView& view, WorkSite site, bool oreShutWhileRival2Lives);

// Right button down on village 1..3: its menu (`Village1Pic` attack when an army camp stands on the
// village's waypoint, `Village2Pic` plunder). Villages 2 and 3 offer nothing without an army.
void VillageImg_MouseDown(GameState& state, MapSitesView& view, TutorialHooks& tutorial, uint8_t village,
                          int button);
// Right button down on windmill 1..3: its menu (`Village1Pic` destroy).
void WindmillImg_MouseDown(GameState& state, MapSitesView& view, uint8_t windmill, int button);

// The same where the stage gives the windmill's menu a waypoint: it opens only while an army camp stands on
// that waypoint's marker and the windmill is not the player's (state 100); the selected army stays.
void WindmillMenu_MouseDown(GameState& state, MapSitesView& view, uint8_t windmill, int button,
                            uint8_t waypoint);

// `Village1Pic`: attack village `SelectedVillage` 1..3 with `SelectedArmy`, or destroy windmill 4..6.
void Village1Pic_Click(GameState& state, MapSitesView& view);
// `Village2Pic`: plunder village `SelectedVillage` 1..3; any other value changes nothing but the sound and
// the small buttons.
void Village2Pic_Click(GameState& state, MapSitesView& view);

} // namespace thornmere
