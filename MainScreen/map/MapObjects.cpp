/*
 * Turns a kind of map object into a sound and the texts of the info panel. The kind's number is
 * the index into kRows, so the enum and the rows must stay in the same order; Show plays and
 * writes what the row says, and SiteImageOf takes its title from the same row. The game state is
 * read only for the guardians' line.
 */
#include "map/MapObjects.h"

#include "core/GameState.h"
#include "map/InfoPanel.h"

#include <array>
#include <string_view>

namespace thornmere {

namespace {

// The first number of each pair given to SetInfoLine is the text table: descriptions come from
// table 1, titles and the extra line from table 4.
constexpr uint8_t kCampaign = 1;
constexpr uint8_t kCampaign1 = 4;
// An entry of table 4; the 42 in the tavern's row is a description in table 1, so a different
// text.
constexpr int16_t kClearedText = 42;

enum class ExtraLine : uint8_t { None, Guardians, Fixed131 };

// A new kind needs its row at its enum position and a higher kMapSiteInfoCount. Too few rows still
// compile, the remainder being zero-filled.
struct InfoRow {
    std::string_view sound;
    int16_t title;       // table 4
    int16_t description; // table 1
    ExtraLine extra;
};

// In MapSiteInfo order.
constexpr std::array<InfoRow, kMapSiteInfoCount> kRows{{
    {"dolmen01.wav", 91, 34, ExtraLine::None},      {"dolmen01.wav", 92, 35, ExtraLine::None},
    {"cross01.wav", 93, 36, ExtraLine::None},       {"chapel01.wav", 94, 37, ExtraLine::None},
    {"gchapel01.wav", 95, 38, ExtraLine::None},     {"hut01.wav", 96, 39, ExtraLine::None},
    {"obelisk01.wav", 97, 40, ExtraLine::None},     {"statue01.wav", 98, 41, ExtraLine::None},
    {"tavern01.wav", 99, 42, ExtraLine::None},      {"battlefield01.wav", 100, 43, ExtraLine::None},
    {"ruins01.wav", 101, 44, ExtraLine::Guardians}, {"cave01.wav", 102, 45, ExtraLine::Guardians},
    {"treasure01.wav", 103, 46, ExtraLine::None},   {"trade01.wav", 104, 47, ExtraLine::None},
    {"siege01.wav", 105, 48, ExtraLine::None},      {"battlefield01.wav", 106, 49, ExtraLine::None},
    {"people01.wav", 85, 50, ExtraLine::None},      {"windmill01.wav", 107, 51, ExtraLine::None},
    {"army01.wav", 108, 52, ExtraLine::None},       {"siege01.wav", 130, 62, ExtraLine::Fixed131},
}};

// Every kind but Ruins is treated as the cave, so call it for those two only. A set cleared flag
// decides at once; otherwise the guardians' units are summed and the sum's strength class picks
// the text.
int16_t GuardiansLine(const GameState& state, MapSiteInfo site) {
    const bool ruins = site == MapSiteInfo::Ruins;
    if ((ruins ? state.RuinsCleared : state.CaveCleared).isSet()) return kClearedText;
    return StrengthClassText(UnitSum16(state.NeutralUnits.Force[ruins ? kRuinsGuardians : kCaveGuardians]));
}

} // namespace

// Matches the whole name, case included: "CaveImg1" gives Cave, row 11, title 102. Names outside
// the table give nullopt.
std::optional<SiteImageInfo> SiteImageOf(std::string_view imageName) {
    struct Row {
        std::string_view name;
        MapSiteInfo site;
    };
    static constexpr Row kImages[] = {
        {"DolmenImg1", MapSiteInfo::Dolmen},       {"ADolmenImg1", MapSiteInfo::AncientDolmen},
        {"CrossImg1", MapSiteInfo::Cross},         {"ChapelImg1", MapSiteInfo::Chapel},
        {"GChapelImg1", MapSiteInfo::GreatChapel}, {"HutImg1", MapSiteInfo::Hut},
        {"ObeliskImg1", MapSiteInfo::Obelisk},     {"StatueImg1", MapSiteInfo::Statue},
        {"TavernImg1", MapSiteInfo::Tavern},       {"HBattlefieldImg1", MapSiteInfo::OldBattlefield},
        {"RuinsImg1", MapSiteInfo::Ruins},         {"CaveImg1", MapSiteInfo::Cave},
        {"ChestImg1", MapSiteInfo::Treasure},      {"ChestImg2", MapSiteInfo::Treasure},
        {"ChestImg3", MapSiteInfo::Treasure},
    };
    for (const Row& row : kImages)
        if (row.name == imageName) return SiteImageInfo{row.site, kRows[static_cast<size_t>(row.site)].title};
    return std::nullopt;
}

// Ruins already cleared, for example, write {4, 101} to Helper4, {1, 44} to Helper3 and {4, 42} to
// Helper5.
void MapObjectsModule::Show(MapSiteInfo site) {
    const auto index = static_cast<size_t>(site);
    // A value cast from outside the enum is dropped before any sound or text.
    if (index >= kRows.size()) return;
    const InfoRow& row = kRows[index];
    view_.PlayChannelSound(kEnvChanel04, row.sound);
    ShowFieldLegend(view_, Bool16::False());
    view_.SetInfoLine(InfoLine::Helper4, {kCampaign1, row.title});
    view_.SetInfoLine(InfoLine::Helper3, {kCampaign, row.description});
    // Rows with ExtraLine::None write nothing to Helper5.
    if (row.extra == ExtraLine::Guardians)
        view_.SetInfoLine(InfoLine::Helper5, {kCampaign1, GuardiansLine(state_, site)});
    else if (row.extra == ExtraLine::Fixed131)
        view_.SetInfoLine(InfoLine::Helper5, {kCampaign1, 131});
}

} // namespace thornmere
