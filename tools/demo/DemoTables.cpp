#include "DemoTables.h"

#include "TextTable.h"
#include "scenario/Scenario.h"
#include "scenario/StageData.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace thornmere::demo {

namespace {

// Window backgrounds are as large as their windows (twips / 12); strips are at least as large as the
// rectangles the dialogs copy from them.
constexpr PictureRow Pictures[] = {
    // Picture files.
    {"graphic_caption.vx", 270, 97},
    {"graphic_caption2.vx", 316, 114},
    {"graphic_caption3.vx", 400, 160}, // the loading bar lies 120 pixels below its top
    {"graphic_smallbox.vx", 250, 119},
    {"graphic_normalbox.vx", 500, 251},
    {"graphic_largebox.vx", 500, 500},
    {"graphic_scrollbox.vx", 400, 500},
    {"graphic_build.vx", 810, 610},
    {"graphic_blacksmith.vx", 810, 610},
    {"graphic_army.vx", 810, 610},
    {"graphic_diplo.vx", 810, 610},
    {"graphic_diploframe.vx", 540, 420},
    {"graphic_realm.vx", 810, 609},
    {"graphic_menu.vx", 809, 610},
    {"graphic_mainmenu.vx", 800, 600},
    {"graphic_objectives.vx", 1280, 960},
    {"graphic_objectivesframe.vx", 1280, 960},
    {"graphic_keep.vx", 810, 610},
    {"graphic_bailey.vx", 810, 610},
    {"graphic_fort.vx", 810, 610},
    {"graphic_stronghold.vx", 810, 610},
    {"graphic_castle.vx", 810, 610},
    // The first pack: the fire (9 cells) and candle (6 cells) strips, one row each.
    {"fireres.vx", 576, 64},
    {"candleres.vx", 192, 64},
    // The second pack.
    {"framesres.vx", 512, 320},
    {"drawingsres.vx", 256, 544}, // the tax dialog's drawing ends at 461 + 74
    {"scrollsres.vx", 256, 128},
    {"iconsres.vx", 128, 640},
    {"picturesres.vx", 1805, 1135}, // the event tiles end at 1461 + 344, 908 + 227
    {"keepres.vx", 40, 40},
    {"bailyres.vx", 40, 40},
    {"fortres.vx", 40, 40},
    {"castleres.vx", 40, 40},
    {"bunkerres.vx", 40, 40},
    {"buildres.vx", 40, 40},
    {"menutopres.vx", 1280, 128}, // the end-turn button lies 99 pixels down the bar
    {"menubottomres.vx", 1280, 32},
    {"menuframeres.vx", 800, 600},
    {"armouryres.vx", 256, 256},
    {"soldierlstres.vx", 256, 256},
    {"diplores.vx", 256, 256},
    {"realmres.vx", 256, 256},
    // The third pack: blacksmith items, units, diplomacy and goods.
    {"bowres.vx", 64, 64},
    {"clubres.vx", 64, 64},
    {"swordres.vx", 64, 64},
    {"helebardres.vx", 64, 64},
    {"twohandres.vx", 64, 64},
    {"maceres.vx", 64, 64},
    {"pikeres.vx", 64, 64},
    {"crossres.vx", 64, 64},
    {"chainmailres.vx", 64, 64},
    {"plateres.vx", 64, 64},
    {"shieldres.vx", 64, 64},
    {"sold1res.vx", 96, 128},
    {"sold2res.vx", 96, 128},
    {"sold3res.vx", 96, 128},
    {"sold4res.vx", 96, 128},
    {"sold5res.vx", 96, 128},
    {"sold6res.vx", 96, 128},
    {"sold7res.vx", 96, 128},
    {"sold8res.vx", 96, 128},
    {"sold9res.vx", 96, 128},
    {"sold10res.vx", 96, 128},
    {"sold11res.vx", 96, 128},
    {"sold12res.vx", 96, 128},
    {"sold13res.vx", 96, 128},
    {"sold14res.vx", 96, 128},
    {"sold15res.vx", 96, 128},
    {"sold16res.vx", 96, 128},
    {"sold17res.vx", 96, 128},
    {"diplo1res.vx", 128, 128},
    {"diplo2res.vx", 128, 128},
    {"diplo3res.vx", 128, 128},
    {"diplo4res.vx", 128, 128},
    {"woodres.vx", 64, 64},
    {"stoneres.vx", 64, 64},
    {"oreres.vx", 64, 64},
    // lobbypack's window pictures: the knight (18 frames) and torch (13 frames) strips, the main items'
    // highlight (upper row) and pressed (lower row) pictures, the panels, the selector bar, the back button,
    // the volume bar, the OK and No buttons (2 frames each) and the difficulty dialog's picture.
    {"menuknightres.vx", 2106, 117},
    {"menutorch1res.vx", 1014, 117},
    {"menutorch2res.vx", 1014, 117},
    {"menuitemsres.vx", 960, 36},
    {"menupanel1res.vx", 404, 290},
    {"menupanel2res.vx", 404, 290},
    {"menuselectorres.vx", 200, 24},
    {"menubackres.vx", 32, 28},
    {"menuvolumeres.vx", 300, 12},
    {"menuokres.vx", 96, 30},
    {"menunores.vx", 96, 30},
    {"menudecores.vx", 100, 150},
    // lobbypack's custom battle window: the open field, village and castle pictures, the list's and the
    // scroll
    // bar's frames and the sprite.
    {"menufieldres.vx", 36, 38},
    {"menuvillageres.vx", 36, 38},
    {"menucastleres.vx", 36, 38},
    {"menulistframeres.vx", 212, 140},
    {"menuscrollframeres.vx", 31, 131},
    {"menuspriteres.vx", 32, 29},
};

constexpr std::string_view Campaign = "\\localizations\\campaign.loc";
constexpr std::string_view Captions = "\\localizations\\captions.loc";
constexpr std::string_view Campaign1 = "\\localizations\\campaign1.loc";
constexpr std::string_view Levels = "\\localizations\\levels.loc";
constexpr std::string_view Missions = "\\localizations\\missions.loc";
constexpr std::string_view Tutorial = "\\localizations\\tutorial.loc";
constexpr std::string_view Menu = "\\localizations\\menu.loc";
constexpr std::string_view Other = "\\localizations\\other.loc";

constexpr KnownTextRow KnownTexts[] = {
    // The campaign table: descriptions of the map sites, messages, saving and loading.
    {Campaign, 34, "A dolmen: stones raised long ago."},
    {Campaign, 35, "An ancient dolmen, older than the county."},
    {Campaign, 36, "A wayside cross."},
    {Campaign, 37, "A small chapel."},
    {Campaign, 38, "The great chapel."},
    {Campaign, 39, "A lonely hut."},
    {Campaign, 40, "An obelisk."},
    {Campaign, 41, "A statue."},
    {Campaign, 42, "A tavern."},
    {Campaign, 43, "An old battlefield."},
    {Campaign, 44, "Ruins, guarded."},
    {Campaign, 45, "A cave, guarded."},
    {Campaign, 46, "A treasure chest."},
    {Campaign, 47, "The trading post."},
    {Campaign, 48, "A siege camp."},
    {Campaign, 49, "The battlefield."},
    {Campaign, 50, "The village."},
    {Campaign, 51, "A windmill."},
    {Campaign, 52, "An outpost."},
    {Campaign, 62, "An allied army."},
    {Campaign, 89, "War is declared."},
    {Campaign, 90, "Our village was plundered."},
    {Campaign, 93, "Assassins have slain you."},
    {Campaign, 94, "The castle has fallen."},
    {Campaign, 99, "A new message is in the log."},
    {Campaign, 106, "The king asks for supplies. Will you send them?"},
    {Campaign, 107, "Your fame has grown."},
    {Campaign, 110, "Village 1 has risen against you."},
    {Campaign, 111, "The bishop asks for 3500 gold. Will you give it?"},
    {Campaign, 112, "The abbey asks for 2700 gold. Will you give it?"},
    {Campaign, 113, "News from the court."},
    {Campaign, 114, "A gift of arms has come."},
    {Campaign, 115, "A gift of goods has come."},
    {Campaign, 116, "Declare war?"},
    {Campaign, 117, "An enemy bars the way. Attack?"},
    {Campaign, 119, "The chest holds a famous relic."},
    {Campaign, 120, "The chest holds a banner of old."},
    {Campaign, 121, "The chest holds gold."},
    {Campaign, 123, "Village 1 burns."},
    {Campaign, 124, "A flood has swept the fields."},
    {Campaign, 126, "The game was saved."},
    {Campaign, 127, "Saving the game failed."},
    {Campaign, 128, "The saved game was renamed."},
    {Campaign, 129, "Renaming the saved game failed."},
    {Campaign, 130, "The game was loaded."},
    {Campaign, 131, "Loading the game failed."},
    {Campaign, 132, "This name is reserved."},
    // The battle hand-over: the battle program gave no outcome, so nothing changed.
    {Campaign, 133, "The battle could not be fought. Nothing has changed."},
    // The captions table.
    {Captions, 16, "Choose an army"},
    {Captions, 56, "Messages"},
    {Captions, 59, "Show the messages after every turn"},
    {Captions, 84, "Objectives"},
    {Captions, 85, "Continue"},
    {Captions, 86, "Close"},
    {Captions, 87, "Replay the mission"},
    {Captions, 88, "Exit to title"},
    {Captions, 89, "The story of this mission"},
    // The trading post, tax, science, church and season dialogs.
    {Captions, 30, "Trading post"},
    {Captions, 31, "What will you do?"},
    {Captions, 32, "Buy goods"},
    {Captions, 33, "Sell goods"},
    {Captions, 34, "Send supplies to the king"},
    {Captions, 35, "Trade tax"},
    {Captions, 71, "Church"},
    {Captions, 72, "Church tax"},
    {Captions, 73, "The stake"},
    {Captions, 77, "Science"},
    {Captions, 78, "Level"},
    {Captions, 79, "Stop the research"},
    {Captions, 83, "Taxes"},
    {Captions, 92, "The season"},
    {Captions, 93, "Weather"},
    {Captions, 94, "Outlook"},
    {Campaign, 63, "You refused the church tax."},
    {Campaign, 64, "You paid the church tax."},
    {Campaign, 65, "You refused the stake."},
    {Campaign, 66, "You allowed the stake."},
    {Campaign, 95, "The church asks for its tax."},
    {Campaign, 96, "The church wants a heretic burnt."},
    {Campaign, 125, "Each season changes the people's mood and health."},
    {Campaign1, 16, "Start a research to raise the science level."},
    {Campaign1, 17, "Not enough gold or ore."},
    {Campaign1, 29, "A research is under way."},
    {Campaign1, 33, "Rain and storms"},
    {Campaign1, 34, "Mild days"},
    {Campaign1, 35, "Snow and frost"},
    {Campaign1, 36, "Sun and growth"},
    // The campaign1 table: hints, refusals and the titles of the map sites.
    {Campaign1, 5, "End the turn"},
    {Campaign1, 19, "Too few men: at least 100."},
    {Campaign1, 20, "Not enough idle people."},
    {Campaign1, 21, "No more armies can be raised."},
    {Campaign1, 23, "The building needed is missing."},
    {Campaign1, 25, "This army has no moves left."},
    {Campaign1, 26, "The castle cannot hold so large an army."},
    {Campaign1, 27, "Not while the castle is besieged."},
    {Campaign1, 28, "All three army camps are in use."},
    {Campaign1, 42, "The guardians are beaten."},
    {Campaign1, 85, "Village"},
    {Campaign1, 91, "Dolmen"},
    {Campaign1, 92, "Ancient dolmen"},
    {Campaign1, 93, "Cross"},
    {Campaign1, 94, "Chapel"},
    {Campaign1, 95, "Great chapel"},
    {Campaign1, 96, "Hut"},
    {Campaign1, 97, "Obelisk"},
    {Campaign1, 98, "Statue"},
    {Campaign1, 99, "Tavern"},
    {Campaign1, 100, "Old battlefield"},
    {Campaign1, 101, "Ruins"},
    {Campaign1, 102, "Cave"},
    {Campaign1, 103, "Treasure chest"},
    {Campaign1, 104, "Trading post"},
    {Campaign1, 105, "Siege camp"},
    {Campaign1, 106, "Battlefield"},
    {Campaign1, 107, "Windmill"},
    {Campaign1, 108, "Outpost"},
    {Campaign1, 130, "Army"},
    {Campaign1, 131, "A small force"},
    {Campaign1, 132, "A middling force"},
    {Campaign1, 133, "A large force"},
    {Campaign1, 134, "A huge force"},
    {Campaign1, 137, "You have been defeated."},
    {Campaign1, 138, "yes"},
    {Campaign1, 139, "no"},
    // The map's sites: hovers, the plot menu, the enemy armies' lines.
    {Campaign, 59, "An outlaw band roams the county."},
    {Campaign, 60, "A rival lord's army in the field."},
    {Campaign, 61, "Rebels have risen."},
    {Campaign1, 83, "Your castle"},
    {Campaign1, 84, "A rival lord's castle"},
    {Campaign1, 86, "Put cattle on the plot"},
    {Campaign1, 87, "Sow crops"},
    {Campaign1, 88, "Clear the plot"},
    {Campaign1, 89, "Hire the plot out"},
    {Campaign1, 90, "A farm plot: right-click to change its use"},
    {Campaign1, 109, "Wood-cutter"},
    {Campaign1, 110, "Ore mine"},
    {Campaign1, 111, "Stone quarry"},
    {Campaign1, 122, "Attack"},
    {Campaign1, 123, "Plunder"},
    {Campaign1, 135, "Its strength is unknown."},
    {Campaign1, 148, "County"},
    {Campaign1, 149, "Military"},
    // The levels table: stage 13's objective lines, and the county names of stages 1 to 17.
    {Levels, 108, "Defeat rival lord 1 and drive the three outlaw bands from the county."},
    {Levels, 138, "County of stage 1"},
    {Levels, 139, "County of stage 2"},
    {Levels, 140, "County of stage 3"},
    {Levels, 141, "County of stage 4"},
    {Levels, 142, "County of stage 5"},
    {Levels, 143, "County of stage 6"},
    {Levels, 144, "County of stage 7"},
    {Levels, 145, "County of stage 8"},
    {Levels, 146, "County of stage 9"},
    {Levels, 147, "County of stage 10"},
    {Levels, 148, "County of stage 11"},
    {Levels, 149, "County of stage 12"},
    {Levels, 150, "County of stage 13"},
    {Levels, 151, "County of stage 14"},
    {Levels, 152, "County of stage 15"},
    {Levels, 153, "County of stage 16"},
    {Levels, 154, "County of stage 17"},
    // The missions table: stage 13's chapter and intro.
    {Missions, 18, "Chapter two"},
    {Missions, 32, "The rival lord gathers his men beyond the river."},
    // The tutorial table: entry n is the text of step n.
    {Tutorial, 0, "Welcome to the tutorial."},
    // lobbypack's menu table.
    // The custom battle window: its captions and its forty battlefields.
    {Menu, 0, "Single player battlefields"},
    {Menu, 1, "Select the battlefield:"},
    {Menu, 2, "Battlefield options:"},
    {Menu, 3, "Attacker"},
    {Menu, 4, "Defender"},
    {Menu, 5, "Rain"},
    {Menu, 6, "Snow"},
    {Menu, 7, "Fine weather"},
    {Menu, 8,
     "Meadow|Riverbank|Hillside|Crossroads|Moor|Orchard|Forest edge|Ford|Marsh|Heath|Valley|Ridge|Farmland|"
     "Lakeshore|Clearing|Old road|Pasture|Brook|Dunes|Glen|Highland|Old ruins|Abbey ruins|Tower ruins|"
     "Hamlet|Mill village|Market village|Fishing village|Hill village|Forest village|Bridge village|"
     "Church village|Farm village|Border village|Outpost|Keep|Bailey|Fort|Stronghold|Castle|"},
    {Menu, 9, "New game"},
    {Menu, 10, "Load game"},
    {Menu, 11, "Tutorials"},
    {Menu, 12, "Credits"},
    {Menu, 13, "Exit"},
    {Menu, 14, "Options"},
    {Menu, 15, "Campaign"},
    {Menu, 16, "Custom battle"},
    {Menu, 17, "New campaign"},
    {Menu, 21, "Ruling the county"},
    {Menu, 22, "Battle in the open"},
    {Menu, 23, "Attacking a castle"},
    {Menu, 24, "Defending a castle"},
    {Menu, 29, "Stage"},
    {Menu, 30, "Battle"},
    {Menu, 31, "Single player"},
    {Menu, 32, "Multiplayer"},
    {Menu, 49, "Chapter 1"},
    {Menu, 50, "Chapter 2"},
    {Menu, 51, "Chapter 3"},
    {Menu, 52, "Chapter 4"},
    {Menu, 53, "Chapter 5"},
    {Menu, 54, "Chapter 6"},
    {Menu, 18, "First part"},
    {Menu, 19, "Second part"},
    {Menu, 20, "Third part"},
    {Menu, 33, "Leave the game?"},
    {Menu, 34, "Difficulty"},
    {Menu, 35, "Chosen:"},
    {Menu, 36, "Easy"},
    {Menu, 37, "Normal"},
    {Menu, 38, "Hard"},
    {Menu, 40, "Fewer enemies and more gold."},
    {Menu, 41, "The campaign as it was meant."},
    {Menu, 42, "Stronger enemies and less gold."},
    {Menu, 43, "Start a campaign or a battle"},
    {Menu, 44, "Continue a saved stage"},
    {Menu, 45, "Learn to play"},
    {Menu, 46, "Music, sounds and saving"},
    {Menu, 47, "Who made the game"},
    {Menu, 48, "Leave the game"},
    {Captions, 53, "Auto-save / Music / Animated clips"},
    {Captions, 54, "Music and sound volume"},
    // The in-game menu, the quit confirmation and the information boxes.
    {Captions, 0, "About the game"},
    {Captions, 1, "A game of lords, counties and long winters."},
    {Captions, 2, "About this map"},
    {Captions, 3, "Size, scroll speed, screen, colours, difficulty"},
    {Captions, 43, "Leave the stage?"},
    {Captions, 44, "Menu"},
    {Captions, 45, "Options"},
    {Captions, 46, "More"},
    {Captions, 47, "Save game"},
    {Captions, 48, "Load game"},
    {Captions, 49, "Exit"},
    {Captions, 50, "Exit to title"},
    {Captions, 51, "Save and exit"},
    {Captions, 52, "About"},
    {Captions, 55, "Animations / Delete messages / Message sound / Rings / Icons / Tooltips / Calculated"},
    // tunerpanel's table.
    {Other, 7, "Processor"},
    {Other, 8, "Graphic level of detail"},
    {Other, 10, "Texture compression"},
    {Other, 11, "Resolution"},
    // Each setting's heading stands beside a box labelled with entry 20: checked turns the setting off.
    {Other, 12, "Weather effects"},
    {Other, 13, "Fade effects"},
    {Other, 14, "Transparent shadows"},
    {Other, 15, "Colour cursor"},
    {Other, 16, "Play intros"},
    {Other, 17, "Audio"},
    {Other, 18, "High"},
    {Other, 19, "Low"},
    {Other, 20, "Disabled"},
    {Other, 21, "Defaults"},
    {Other, 22, "Apply"},
    {Other, 24, "Close"},
    {Other, 25, "The settings were saved."},
    {Other, 26, "The defaults are shown; apply them to keep them."},
};

// Loops (music, ambience, the looping dialog sounds) are longer than the one-shot sounds.
constexpr SoundRow Sounds[] = {
    {"music01.wav", 2000},     {"musicmenu.wav", 2000},    {"fauna01.wav", 2000},
    {"fauna02.wav", 2000},     {"fauna03.wav", 2000},      {"fauna04.wav", 2000},
    {"rain01.wav", 2000},      {"fire01.wav", 2000},       {"thunder02.wav", 600},
    {"click01.wav", 80},       {"click02.wav", 80},        {"message.wav", 300},
    {"event01.wav", 300},      {"alarm01.wav", 500},       {"victory.wav", 800},
    {"defeat.wav", 800},       {"turn01.wav", 300},        {"rollover01.wav", 120},
    {"army01.wav", 300},       {"armymapwalk01.wav", 300}, {"armoury01.wav", 300},
    {"blacksmith01.wav", 300}, {"build01.wav", 300},       {"specialunits01.wav", 300},
    {"people01.wav", 300},     {"science01.wav", 300},     {"tax01.wav", 300},
    {"trade01.wav", 300},      {"mob01.wav", 300},         {"manor01.wav", 300},
    {"siege01.wav", 300},      {"plain01.wav", 300},       {"crops01.wav", 300},
    {"cattle01.wav", 300},     {"woodcutter01.wav", 300},  {"stonecutter01.wav", 300},
    {"orecutter01.wav", 300},  {"windmill01.wav", 300},    {"dolmen01.wav", 300},
    {"cross01.wav", 300},      {"chapel01.wav", 300},      {"gchapel01.wav", 300},
    {"hut01.wav", 300},        {"obelisk01.wav", 300},     {"statue01.wav", 300},
    {"tavern01.wav", 300},     {"battlefield01.wav", 300}, {"ruins01.wav", 300},
    {"cave01.wav", 300},       {"treasure01.wav", 300},
};

// The clips of the event window, the trading scroll and the season report.
constexpr ClipRow Clips[] = {
    {"assassin_ok.vx", 0x5A3C3C}, {"assassin_failed.vx", 0x3C3C3C},
    {"scout_ok.vx", 0x3C5A3C},    {"scout_failed.vx", 0x4A4A3C},
    {"death.vx", 0x282828},       {"wood.vx", 0x5A4628},
    {"stone.vx", 0x6E6E6E},       {"ore.vx", 0x464A5A},
    {"fall.vx", 0x8C5A1E},        {"winter.vx", 0xB4BECD},
    {"spring.vx", 0x5A9646},      {"summer.vx", 0xC8B43C},
};

constexpr PointerRow Pointers[] = {
    {"\\pointers\\normal01.ico", 32},
    {"\\pointers\\loading01.ico", 32},
};

// A campaign at stage 13 at the normal difficulty, continued without a saved game.
constexpr HandOverRow HandOvers[] = {
    {HandOverFile::Options, 2},
    {HandOverFile::LGame, 0},
    {HandOverFile::levelinfo, 13},
    {HandOverFile::camp, 13},
};

} // namespace

std::span<const PictureRow> DemoPictures() {
    return Pictures;
}

std::span<const StageMapRow> DemoStageMaps() {
    // Made once and kept: the rows point into the names and sites kept beside them.
    struct Made {
        std::deque<std::string> names;
        std::deque<std::vector<MapSite>> sites;
        std::vector<StageMapRow> rows;
    };
    static const Made maps = [] {
        Made made;
        for (const RegisteredStage& stage : RegisteredStages()) {
            const std::unique_ptr<Scenario> scenario = stage.MakeScenario();
            const StageData& data = scenario->Data();
            // The sites where the stage's layout puts them, named as the map names them.
            std::vector<MapSite>& sites = made.sites.emplace_back();
            for (const MapPlacement& place : data.Layout) {
                if (place.object.control == MapControl::MapSurface) continue;
                const std::string& name = made.names.emplace_back(MapObjectName(place.object));
                sites.push_back({name, place.rect.left, place.rect.top});
            }
            made.rows.push_back(
                {stage.Listing.Number, data.Map.Surface.width, data.Map.Surface.height, sites});
        }
        return made;
    }();
    return maps.rows;
}

std::vector<TextTableRow> DemoTextTables() {
    static constexpr std::string_view KindLabels[] = {"1", "2", "3", "4", "5", "6"};
    std::vector<TextTableRow> rows;
    for (int kind = 1; kind <= 6; ++kind)
        rows.push_back({TextTableFileName(kind), KindLabels[kind - 1], TextTableCapacity(kind)});
    rows.push_back({Menu, "menu", 56});
    rows.push_back({Other, "other", 30});
    return rows;
}

std::span<const KnownTextRow> DemoKnownTexts() {
    return KnownTexts;
}

std::span<const SoundRow> DemoSounds() {
    return Sounds;
}

std::span<const ClipRow> DemoClips() {
    return Clips;
}

std::span<const PointerRow> DemoPointers() {
    return Pointers;
}

std::span<const HandOverRow> DemoHandOvers() {
    return HandOvers;
}

DisplaySettings DemoDisplaySettings() {
    DisplaySettings settings;
    settings.FullDetail = Bool16::True();
    settings.RecommendedMode = Bool16::True();
    settings.Resolution = 1; // 1024 x 768
    settings.ColorBits = 16; // the high set
    settings.RepeatInterval = 45;
    settings.AntiAliasing = 1; // off
    return settings;
}

GameOptions DemoGameOptions() {
    GameOptions options;
    options.MapAnimations = Bool16::True();
    options.ShowSelectors = Bool16::True();
    options.ShowStatusIcons = Bool16::True();
    options.MusicOn = Bool16::True();
    options.AutoSaveOn = Bool16::True();
    // The demo music is a plain tone: half way down.
    options.MusicLevel = 5;
    options.MusicVolume = -1750;
    options.SoundLevel = 10;
    options.SoundVolume = 0;
    return options;
}

} // namespace thornmere::demo
