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
#include "core/MapObject.h"
#include "stages/StageRegistry.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere::demo {

// The programs that read pictures of the game folder.
enum class DemoProgram : uint8_t { Stage, Lobbypack, Tunerpanel };

// What a picture is for, which decides how the maker draws it.
enum class PictureLook : uint8_t {
    Window,       // a window's background: a frame round a calm field, with the buttons that lie on it
    Panel,        // a panel inside a window (a list, a page, a strip of buttons), framed, with its buttons
    Title,        // a title banner
    Frames,       // an animation strip: `frames` cells side by side
    Sheet,        // a sheet of parts that windows cut out
    TopBar,       // the map's top bar with its buttons, value fields, info panel and field legend
    BottomBar,    // the map's bottom bar
    Fortress,     // a castle level
    Unit,         // a unit's portrait
    Item,         // a blacksmith's item
    Goods,        // wood, stone or ore
    Envoy,        // a diplomat
    ButtonStates, // one button in `frames` states side by side: up, then pressed
    MenuItems,    // lobbypack's six main items: the highlight row above the pressed row
    Slider,       // a selector or volume bar
};

// A picture of the graphics folders, written into the high and the low set ("\graphics\high\" and
// "\graphics\low\") under the same name: the pack pictures ("fireres.vx") and the picture files
// ("graphic_smallbox.vx"). The size is the one its window expects of it.
struct PictureRow {
    std::string_view file;
    int width;
    int height;
    PictureLook look;
    int frames;           // cells of a strip, states of a button, 1 else
    std::string_view use; // where the program shows it
};

// How a hot spot is drawn: a raised button (with its caption when it has one) or a sunken slot for a row, a
// place on a painted map or a picture the window puts there.
// A button, a value slot, or an alcove round a picture box that the window clears to black.
enum class SpotLook : uint8_t { Button, Slot, Alcove };

// A button, tab or row that a window lays over a picture: the maker draws it there, so that the player sees
// what the window's invisible hot spot does.
struct HotSpot {
    std::string_view picture; // the row's file
    std::string_view control; // the window's control over it
    int x;
    int y;
    int width;
    int height;
    SpotLook look;
    std::string_view caption; // empty: none, the window writes its own text over it
};

// What a background draws beside a value field, so that the player knows what the number is: a small icon
// in the part of the field's slot that the field's left-aligned number leaves empty, or a swatch under it.
enum class FieldMark : uint8_t {
    Gold,
    Wood,
    Stone,
    Ore,
    Crops,
    Cattle,
    People,
    Happiness,
    Health,
    Tax,
    HiredOut,
    Empty,
    Pasture,
    CropPlot,
    TaxRate,   // a per-cent sign
    Soldiers,  // a helm
    Engineers, // a hammer
    Moves,     // a boot
    Weather,   // the sun behind a cloud
    Turns,     // an hourglass: seasons left
    Soldier,   // one man: the men of the recruiting dialog's chosen unit
    Company,   // three men: all the men counted
    Unit,      // one unit type's weapon (FieldLabel::unit), as the battle results draw it over its count
    None       // a word alone
};

struct FieldLabel {
    std::string_view picture; // the row's file
    std::string_view control; // the window's field
    int x;                    // where the mark goes, in picture pixels
    int y;
    int width;
    int height;
    FieldMark mark;
    std::string_view text = {}; // a word before the icon, where the place is wide enough; alone with None
    int unit = 0;               // with Unit: which, in the order of art::UnitFigure
};

// A text the programs colour (black, dark blue, red ...) over a background: the maker draws the text's box on
// a ground its colours read on (on a window's box, the box's whole field). Colours are 0xRRGGBB.
struct TextGround {
    std::string_view picture;
    std::string_view control;
    int x;
    int y;
    int width;
    int height;
    std::array<uint32_t, 3> colours; // the colours the window gives the text; unused ones repeat the first
};

// A part of a picture that a window takes. A window whose background the picture is shows it from the
// top-left corner at the window's size, or from where the window places it; a window that copies a drawing
// out of a sheet takes the drawing's rectangle. One picture serves windows of different sizes, so the maker
// draws each part to look whole in the window that takes it: a background framed along the outline of all its
// parts together, a sheet's drawings each in its own frame. The picture is as large as all its parts.
struct PicturePart {
    std::string_view picture; // the row's file
    int x;
    int y;
    int width;
    int height;
    std::string_view window; // the window that takes it
    // A part whose window has an edge of its own (a scroll inside a dialog's frame, a screen bounded by the
    // display) meets a faint seam at its edges, not a frame, so that the larger windows showing the same
    // picture are not crossed by frames.
    bool seam = false;
};

// A place drawn and named on a stage's demo map, in map pixels.
struct MapSite {
    std::string_view label;
    int x;
    int y;
    int width = 0;
    int height = 0;
    MapControl control = MapControl::MapSurface;
};

// A stretch of road between two linked waypoints, from marker centre to marker centre.
struct MapRoad {
    int x1;
    int y1;
    int x2;
    int y2;
};

// The map picture "mapres" of a stage program: "\graphics\<set>\level<stage>\mapres.vx".
struct StageMapRow {
    int stage;
    int width;
    int height;
    std::span<const MapSite> sites;
    std::span<const MapRoad> roads;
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

// The pictures one program reads from the game folder.
std::span<const PictureRow> ProgramPictures(DemoProgram program);
// Every program's pictures, each file once.
std::vector<PictureRow> DemoPictures();
std::span<const HotSpot> DemoHotSpots();
std::span<const PicturePart> DemoPictureParts();
std::span<const FieldLabel> DemoFieldLabels();
std::span<const TextGround> DemoTextGrounds();
// The maps of the registered stages, each from its stage's tables: the map picture's size and the sites its
// layout places.
std::span<const StageMapRow> DemoStageMaps();

// The stage programs' six tables (from the shared table list), then lobbypack's and tunerpanel's own.
std::vector<TextTableRow> DemoTextTables();
// The known texts: those the stages' tables give a role (every stage's objective lines in the words written
// beside their tests; the registered stages' intros, rival lists and overview leaders), then the ones written
// out here.
std::span<const KnownTextRow> DemoKnownTexts();

// A text a stage's own tables give a role to: an entry of the shared table kind 1 to 6.
struct StageTextRow {
    int kind;
    int16_t entry; // 0: the stage has no such text
    std::string text;
};
std::vector<StageTextRow> DemoStageTexts();
std::span<const SoundRow> DemoSounds();
std::span<const ClipRow> DemoClips();
std::span<const PointerRow> DemoPointers();
std::span<const HandOverRow> DemoHandOvers();

// The settings a new installation starts with: the display settings program's defaults.
DisplaySettings DemoDisplaySettings();
// The options a new installation starts with: animations, selectors, status icons, music and auto-save on.
GameOptions DemoGameOptions();

} // namespace thornmere::demo
