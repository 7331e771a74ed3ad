#pragma once
// The army dialogs opened over the map: recruiting, the camp overview, combining, splitting, the armoury list
// and the blacksmith.

#include "dialogs/DialogType.h"

#include <memory>

namespace thornmere {

class ArmyMapHost;
class BlacksmithFrm;
class MapDialogWindows;

// What the family keeps between showings: its host on the map and the blacksmith, made once and only hidden.
// The map's dialog windows own it once attached.
class ArmyDialogs {
  public:
    explicit ArmyDialogs(MapDialogWindows& windows);
    ~ArmyDialogs();
    ArmyDialogs(const ArmyDialogs&) = delete;
    ArmyDialogs& operator=(const ArmyDialogs&) = delete;

    // Opens an army dialog, modal: recruiting, the camp overview (in a siege's view from a siege dialog),
    // combining, splitting, the armoury or the blacksmith.
    void Show(DialogType dialog);
    // The blacksmith dialog after its order ended outside it (a turn that could not pay, a restored game):
    // the scroll box reset, OK shown, no order on its order line. Nothing when the dialog was never made.
    void ResetBlacksmith();

  private:
    MapDialogWindows& windows_;
    std::unique_ptr<ArmyMapHost> host_;
    std::unique_ptr<BlacksmithFrm> blacksmith_;
};

} // namespace thornmere
