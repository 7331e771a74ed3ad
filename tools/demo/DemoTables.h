#pragma once
// What the demo game folder holds, as tables: one row a picture, a stage map, a text table, a known text, a
// sound or a pointer. The maker writes what the rows say and nothing else. The stage maps come from the
// registered stages' own tables, so a stage that joins the registry brings its map picture and sites; the
// texts whose meaning a stage program knows are added here.
//
// The folder is data for trying the game and for tests; the real game data replaces it.

#include "CampaignFiles.h"
#include "DisplaySettings.h"
#include "GameOptions.h"
#include "stages/StageRegistry.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace thornmere::demo {

// A picture of the graphics folders, written into the high and the low set ("\graphics\high\" and
// "\graphics\low\") under the same name: the pack pictures ("fireres.vx") and the picture files
// ("graphic_smallbox.vx"). The size is the one the windows expect of it.
struct PictureRow {
    std::string_view file;
    int width;
    int height;
};

// A place drawn and named on a stage's demo map, in map pixels.
struct MapSite {
    std::string_view label;
    int x;
    int y;
};

// The map picture "mapres" of a stage program: "\graphics\<set>\level<stage>\mapres.vx".
struct StageMapRow {
    int stage;
    int width;
    int height;
    std::span<const MapSite> sites;
};

// A text table file of "\localizations\" and how many entries the programs that read it hold.
struct TextTableRow {
    std::string_view file;  // "\localizations\campaign.loc"
    std::string_view label; // how its placeholders name it: the kind "1" to "6", or "menu", "other"
    int entries;
};

// An entry whose meaning is known: it gets this short text instead of the placeholder.
struct KnownTextRow {
    std::string_view file; // as in TextTableRow
    int entry;
    std::string_view text; // UTF-8
};

// A sound of "\sounds\": a plain tone of this length.
struct SoundRow {
    std::string_view name; // "message.wav"
    int milliseconds;
};

// An event clip of "\anim\": a short video in the clip window's proportions, told apart by its colour.
struct ClipRow {
    std::string_view name; // "death.vx"
    uint32_t colour;       // 0xRRGGBB
};

// A mouse pointer of "\pointers\".
struct PointerRow {
    std::string_view file; // "\pointers\normal01.ico"
    int size;
};

// One number of a campaign hand-over file.
struct HandOverRow {
    HandOverFile file;
    uint8_t value;
};

std::span<const PictureRow> DemoPictures();
// The maps of the registered stages, each from its stage's tables: the map picture's size and the sites its
// layout places.
std::span<const StageMapRow> DemoStageMaps();

// The stage programs' six tables (from the shared table list), then lobbypack's and tunerpanel's own.
std::vector<TextTableRow> DemoTextTables();
std::span<const KnownTextRow> DemoKnownTexts();
std::span<const SoundRow> DemoSounds();
std::span<const ClipRow> DemoClips();
std::span<const PointerRow> DemoPointers();
std::span<const HandOverRow> DemoHandOvers();

// The settings a new installation starts with: the display settings program's defaults.
DisplaySettings DemoDisplaySettings();
// The options a new installation starts with: animations, selectors, status icons, music and auto-save on.
GameOptions DemoGameOptions();

} // namespace thornmere::demo
