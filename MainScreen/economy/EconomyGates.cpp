/*
 * Ties dialog events to tutorial steps. A gate does nothing and returns false unless the tutorial
 * stands at its own step, so a dialog can call it on every click without checking first.
 */
#include "economy/EconomyGates.h"

#include "core/GameState.h"
#include "core/TutorialHooks.h"

namespace thornmere {

namespace {

bool Advance(TutorialHooks& tutorial, int16_t step) {
    if (!tutorial.AtStep(step)) return false;
    tutorial.NextBtn_Click();
    return true;
}

} // namespace

bool CatalogueOpenedGate(TutorialHooks& tutorial) {
    return Advance(tutorial, 14);
}

bool BuildingSelectedGate(TutorialHooks& tutorial, int building) {
    // The building is tested first, so choosing another one at step 15 leaves the tutorial
    // waiting.
    return building == 6 && Advance(tutorial, 15);
}

bool WoodCutterOkGate(const GameState& state, TutorialHooks& tutorial) {
    if (!tutorial.AtStep(30)) return false;
    for (int slot = 0; slot < 3; ++slot)
        if (state.WoodSlots[static_cast<std::size_t>(slot)] != 1) return false;
    tutorial.AdvanceAndShowAt(30);
    return true;
}

bool CropsReportOkGate(TutorialHooks& tutorial) {
    return Advance(tutorial, 26);
}

bool PeopleOkGate(TutorialHooks& tutorial) {
    return Advance(tutorial, 33);
}

// Unlike the other gates this one stays on its step: it only moves the arrow, yet still returns
// true.
bool FortificationReportNoGate(TutorialHooks& tutorial) {
    if (!tutorial.AtStep(53)) return false;
    tutorial.PointTutorialArrow("MenuTop", 1, "EndTurnBtn");
    return true;
}

} // namespace thornmere
