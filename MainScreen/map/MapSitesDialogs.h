#pragma once
// The dialogs a map site opens over the map: the production sites (WoodFrm, Stonefrm, OreFrm), the plot
// reports (CropsFrm, CattleFrm) and the castle site's report or castle screen (CastleBuildInfo).

#include "dialogs/DialogType.h"

namespace thornmere {

class MapDialogWindows;

void ShowSiteDialog(MapDialogWindows& host, DialogType dialog);

} // namespace thornmere
