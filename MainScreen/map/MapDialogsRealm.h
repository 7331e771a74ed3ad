#pragma once
// The realm overview and the diplomacy dialog over the map: ShowRealmDialog opens "RealmFrm" or "DiploFrm"
// with the map as their host and says whether it knew the window.

#include <string_view>

namespace thornmere {

class MapDialogWindows;

bool ShowRealmDialog(MapDialogWindows& host, std::string_view window);

} // namespace thornmere
