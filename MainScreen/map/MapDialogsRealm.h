#pragma once
// The realm overview and the diplomacy dialog over the map: ShowRealmDialog opens RealmFrm or DiploFrm with
// the map as their host.

#include "dialogs/DialogType.h"

namespace thornmere {

class MapDialogWindows;

void ShowRealmDialog(MapDialogWindows& host, DialogType dialog);

} // namespace thornmere
