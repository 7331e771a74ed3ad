#pragma once
// The dialogs a map site opens over the map: the production sites ("WoodFrm", "Stonefrm", "OreFrm"), the
// plot reports ("CropsFrm", "CattleFrm") and the castle site's report or castle screen
// ("ShowCastleBuildInfo"). ShowSiteDialog says whether it knew the window.
//
//     if (ShowSiteDialog(*this, window)) return; // in MapDialogWindows::ShowDialog

#include <string_view>

namespace thornmere {

class MapDialogWindows;

bool ShowSiteDialog(MapDialogWindows& host, std::string_view window);

} // namespace thornmere
