#pragma once
// The army dialogs opened over the map: recruiting, the camp overview, combining, splitting, the armoury list
// and the blacksmith.

#include <string_view>

namespace thornmere {

class MapDialogWindows;

// Opens the army dialog `window` ("ArmyFrm", "ArmyCampFrm", "ArmyCampFrm.Siege1" or ".Siege2" from a siege
// dialog, "ArmyCombineFrm", "ArmySplitFrm", "ArmouryFrm", "BlacksmithFrm") and returns true; false for a
// window of another family or before the dialogs are attached to the map.
bool ShowArmyDialog(MapDialogWindows& host, std::string_view window);

// The blacksmith dialog after its order ended outside it (a turn that could not pay, a restored game): the
// scroll box reset, OK shown, no order on its order line. Nothing when the dialog was never made.
void ResetBlacksmithDialog(MapDialogWindows& host);

} // namespace thornmere
