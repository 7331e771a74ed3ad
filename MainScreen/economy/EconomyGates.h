#pragma once
// The tutorial's steps in the realm's dialogs. Each gate acts only when the tutorial stands at its step; in
// the stage programs none ever does. True when the gate advanced the tutorial (the dialog then shows the new
// step's text or pointer).

#include <cstdint>

namespace thornmere {

struct GameState;
class TutorialHooks;

// The building catalogue opens (step 14: point at the keep).
bool CatalogueOpenedGate(TutorialHooks& tutorial);
// A building button is clicked (step 15, the keep only: point at OK).
bool BuildingSelectedGate(TutorialHooks& tutorial, int building);
// The wood-cutter's OK (step 30, with wood slots 1, 2 and 3 worked): the tutorial's Next button is offered.
bool WoodCutterOkGate(const GameState& state, TutorialHooks& tutorial);
// The crop report's OK (step 26).
bool CropsReportOkGate(TutorialHooks& tutorial);
// The people dialog's OK (step 33).
bool PeopleOkGate(TutorialHooks& tutorial);
// The fortification report's No (step 53): the tutorial's arrow points at the end-turn button.
bool FortificationReportNoGate(TutorialHooks& tutorial);

} // namespace thornmere
