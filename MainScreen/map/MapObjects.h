#pragma once
// `MapObjectsModule`: one info routine per kind of map object. Each plays the place's sound, empties the info
// panel (the legend goes), and writes the place's title and description; the ruins and the cave add how
// strong their guardians are, the allied armies a fixed line.
//
//     MapObjectsModule(state, view).ShowDolmenInfo();   // DolmenImg1's click

#include "map/MapSitesView.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace thornmere {

struct GameState;

enum class MapSiteInfo : uint8_t {
    Dolmen,
    AncientDolmen,
    Cross,
    Chapel,
    GreatChapel,
    Hut,
    Obelisk,
    Statue,
    Tavern,
    OldBattlefield,
    Ruins,
    Cave,
    Treasure,
    TradePost,
    Siege,
    Battlefield,
    Village,
    Windmill,
    Outpost,
    Allies,
};
inline constexpr int kMapSiteInfoCount = 20;

// The monument, ruins, cave or chest image whose hover and click show a kind's info (`DolmenImg1` → Dolmen),
// by the image's name; the hover shows the title's text of table 4 in the hint line.
struct SiteImageInfo {
    MapSiteInfo site;
    int16_t hoverText;
};
[[nodiscard]] std::optional<SiteImageInfo> SiteImageOf(std::string_view imageName);

class MapObjectsModule {
  public:
    MapObjectsModule(const GameState& state, MapSitesView& view) : state_(state), view_(view) {}

    void Show(MapSiteInfo site);

    void ShowDolmenInfo() { Show(MapSiteInfo::Dolmen); }
    void ShowAncientDolmenInfo() { Show(MapSiteInfo::AncientDolmen); }
    void ShowCrossInfo() { Show(MapSiteInfo::Cross); }
    void ShowChapelInfo() { Show(MapSiteInfo::Chapel); }
    void ShowGreatChapelInfo() { Show(MapSiteInfo::GreatChapel); }
    void ShowHutInfo() { Show(MapSiteInfo::Hut); }
    void ShowObeliskInfo() { Show(MapSiteInfo::Obelisk); }
    void ShowStatueInfo() { Show(MapSiteInfo::Statue); }
    void ShowTavernInfo() { Show(MapSiteInfo::Tavern); }
    void ShowOldBattlefieldInfo() { Show(MapSiteInfo::OldBattlefield); }
    void ShowRuinsInfo() { Show(MapSiteInfo::Ruins); }
    void ShowCaveInfo() { Show(MapSiteInfo::Cave); }
    void ShowTreasureInfo() { Show(MapSiteInfo::Treasure); }
    void ShowTradePostInfo() { Show(MapSiteInfo::TradePost); }
    void ShowSiegeInfo() { Show(MapSiteInfo::Siege); }
    void ShowBattlefieldInfo() { Show(MapSiteInfo::Battlefield); }
    void ShowVillageInfo() { Show(MapSiteInfo::Village); }
    void ShowWindmillInfo() { Show(MapSiteInfo::Windmill); }
    void ShowOutpostInfo() { Show(MapSiteInfo::Outpost); }
    void ShowAlliesInfo() { Show(MapSiteInfo::Allies); }

  private:
    const GameState& state_;
    MapSitesView& view_;
};

} // namespace thornmere
