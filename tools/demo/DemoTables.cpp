#include "DemoTables.h"

#include "DemoTutorial.h"

#include "TextTable.h"
#include "dialogs/EventEffects.h"
#include "dialogs/Objectives.h"
#include "economy/SeasonReport.h"
#include "scenario/Scenario.h"
#include "scenario/StageData.h"
#include "stages/StageObjectives.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace thornmere::demo {

namespace {

using L = PictureLook;
using S = SpotLook;

// The stage programs' pictures. Window backgrounds are as large as their windows (design twips / 12); panels
// as large as the picture boxes that show them; sheets at least as large as the rectangles the windows cut
// out of them.
constexpr PictureRow StagePictures[] = {
    // Picture files.
    {"graphic_caption.vx", 270, 97, L::Title, 1, "the in-game menu's title"},
    {"graphic_caption3.vx", 400, 160, L::Title, 1, "the loading window; its bar lies 120 pixels down"},
    {"graphic_smallbox.vx", 250, 119, L::Window, 1, "message boxes and the army choice panel"},
    {"graphic_normalbox.vx", 500, 251, L::Window, 1, "the question and report boxes"},
    {"graphic_largebox.vx", 500, 500, L::Window, 1, "the large report boxes"},
    {"graphic_scrollbox.vx", 551, 500, L::Window, 1, "the boxes' scroll and the dialogs' scrolls"},
    {"graphic_build.vx", 810, 610, L::Window, 1, "the buildings dialog"},
    {"graphic_blacksmith.vx", 810, 610, L::Window, 1, "the blacksmith"},
    {"graphic_army.vx", 810, 610, L::Window, 1, "the recruiting dialog"},
    {"graphic_diplo.vx", 810, 610, L::Window, 1, "the diplomacy dialog"},
    {"graphic_diploframe.vx", 540, 420, L::Panel, 1, "the diplomacy dialog's envoy page"},
    {"graphic_realm.vx", 810, 609, L::Window, 1, "the realm overview"},
    {"graphic_menu.vx", 809, 610, L::Window, 1, "the in-game menu"},
    {"graphic_objectives.vx", 1280, 1024, L::Window, 1, "the objectives screen"},
    {"graphic_objectivesframe.vx", 1280, 1024, L::Window, 1, "the objectives screen's frame"},
    {"graphic_keep.vx", 810, 610, L::Fortress, 1, "the castle dialog at the keep"},
    {"graphic_bailey.vx", 810, 610, L::Fortress, 2, "the castle dialog at the bailey"},
    {"graphic_fort.vx", 810, 610, L::Fortress, 3, "the castle dialog at the fort"},
    {"graphic_stronghold.vx", 810, 610, L::Fortress, 4, "the castle dialog at the stronghold"},
    {"graphic_castle.vx", 810, 610, L::Fortress, 5, "the castle dialog at the castle"},
    // The first pack: the fire (9 cells) and candle (6 cells) strips, one row each.
    {"fireres.vx", 576, 64, L::Frames, 9, "the blacksmith's forge"},
    {"candleres.vx", 192, 64, L::Frames, 6, "the candles of the recruiting, diplomacy and realm dialogs"},
    // The second pack.
    {"framesres.vx", 512, 498, L::Sheet, 1, "frames the dialogs cut out; the lowest ends at 367 + 131"},
    {"drawingsres.vx", 324, 550, L::Sheet, 1, "drawings; the lowest ends at 403 + 147"},
    {"scrollsres.vx", 256, 128, L::Sheet, 1, "scrolls; the in-game menu's volume scrolls"},
    {"iconsres.vx", 128, 640, L::Sheet, 1, "the dialogs' icons"},
    {"picturesres.vx", 1805, 1135, L::Sheet, 1,
     "event tiles (ending at 1461 + 344, 908 + 227), the army panel"},
    // The castle site's pictures are centred on the site and grow with the level, from the size of the site's
    // design to the size of a village; the largest stands on the yard the map draws and clears the farm
    // plots beside the site on the early stages' maps. None is wider than 76: the castle's place closest to a
    // map's edge lies 38 pixels from it, and a wider picture centred there is cut.
    {"keepres.vx", 56, 48, L::Fortress, 1, "the castle site at the keep"},
    {"bailyres.vx", 62, 53, L::Fortress, 2, "the castle site at the bailey"},
    {"fortres.vx", 68, 58, L::Fortress, 3, "the castle site at the fort"},
    {"castleres.vx", 76, 65, L::Fortress, 5, "the castle site at the castle"},
    {"bunkerres.vx", 74, 63, L::Fortress, 4, "the castle site at the stronghold"},
    {"buildres.vx", 56, 48, L::Fortress, 0, "the castle site while building"},
    // The bar reaches 150 pixels down: the map scrolls no lower than that under it.
    {"menutopres.vx", 1280, 152, L::TopBar, 1, "the map's top bar"},
    {"menubottomres.vx", 1280, 32, L::BottomBar, 1, "the map's bottom bar"},
    {"menuframeres.vx", 440, 370, L::Panel, 1, "the in-game menu's pages"},
    {"armouryres.vx", 608, 60, L::Panel, 1, "the blacksmith's armoury strip"},
    {"soldierlstres.vx", 180, 400, L::Panel, 1, "the recruiting dialog's unit buttons"},
    {"diplores.vx", 240, 520, L::Panel, 1, "the diplomacy dialog's tabs and lists"},
    {"realmres.vx", 215, 440, L::Panel, 1, "the realm overview's shortcuts"},
    // The third pack: blacksmith items (shown in the item scroll), units, diplomats and goods.
    {"bowres.vx", 148, 300, L::Item, 1, "the blacksmith's bow"},
    {"clubres.vx", 148, 300, L::Item, 2, "the blacksmith's club"},
    {"swordres.vx", 148, 300, L::Item, 3, "the blacksmith's sword"},
    {"helebardres.vx", 148, 300, L::Item, 4, "the blacksmith's halberd"},
    {"twohandres.vx", 148, 300, L::Item, 5, "the blacksmith's two-handed sword"},
    {"maceres.vx", 148, 300, L::Item, 6, "the blacksmith's mace"},
    {"pikeres.vx", 148, 300, L::Item, 7, "the blacksmith's pike"},
    {"crossres.vx", 148, 300, L::Item, 8, "the blacksmith's crossbow"},
    {"chainmailres.vx", 148, 300, L::Item, 9, "the blacksmith's chain mail"},
    {"plateres.vx", 148, 300, L::Item, 10, "the blacksmith's plate armour"},
    {"shieldres.vx", 148, 300, L::Item, 11, "the blacksmith's shield"},
    {"sold1res.vx", 120, 150, L::Unit, 1, "the monk"},
    {"sold2res.vx", 120, 150, L::Unit, 2, "the archer"},
    {"sold3res.vx", 120, 150, L::Unit, 3, "the clubman"},
    {"sold4res.vx", 120, 150, L::Unit, 4, "the swordsman"},
    {"sold5res.vx", 120, 150, L::Unit, 5, "the halberdier"},
    {"sold6res.vx", 120, 150, L::Unit, 6, "the two-handed swordsman"},
    {"sold7res.vx", 120, 150, L::Unit, 7, "the cavalry"},
    {"sold8res.vx", 120, 150, L::Unit, 8, "the heavy cavalry"},
    {"sold9res.vx", 120, 150, L::Unit, 9, "the champion"},
    {"sold10res.vx", 120, 150, L::Unit, 10, "the templar"},
    {"sold11res.vx", 120, 150, L::Unit, 11, "the paladin"},
    {"sold12res.vx", 120, 150, L::Unit, 12, "the longbowman"},
    {"sold13res.vx", 120, 150, L::Unit, 13, "the warlord"},
    {"sold14res.vx", 120, 150, L::Unit, 14, "the engineer"},
    {"sold15res.vx", 120, 150, L::Unit, 15, "the scout"},
    {"sold16res.vx", 120, 150, L::Unit, 16, "the guard"},
    {"sold17res.vx", 120, 150, L::Unit, 17, "the assassin"},
    {"diplo1res.vx", 128, 128, L::Envoy, 1, "the ambassador"},
    {"diplo2res.vx", 128, 128, L::Envoy, 2, "the envoy"},
    {"diplo3res.vx", 128, 128, L::Envoy, 3, "the spy"},
    {"diplo4res.vx", 128, 128, L::Envoy, 4, "the gift"},
    {"woodres.vx", 80, 80, L::Goods, 1, "wood in the trade agreements"},
    {"stoneres.vx", 80, 80, L::Goods, 2, "stone in the trade agreements"},
    {"oreres.vx", 80, 80, L::Goods, 3, "ore in the trade agreements"},
};

constexpr PictureRow LobbypackPictures[] = {
    {"graphic_caption2.vx", 316, 114, L::Title, 1, "the title screen's banner"},
    {"graphic_mainmenu.vx", 800, 600, L::Window, 1, "the title screen"},
    {"graphic_smallbox.vx", 250, 119, L::Window, 1, "the leave-the-game box"},
    {"graphic_normalbox.vx", 500, 251, L::Window, 1, "the chapter and custom battle windows"},
    // The knight (18 frames) and torch (13 frames) strips.
    {"menuknightres.vx", 2106, 117, L::Frames, 18, "the title screen's knight"},
    {"menutorch1res.vx", 1014, 117, L::Frames, 13, "the title screen's left torch"},
    {"menutorch2res.vx", 1014, 117, L::Frames, 13, "the title screen's right torch"},
    {"menuitemsres.vx", 960, 36, L::MenuItems, 6, "the main items: highlighted above, pressed below"},
    {"menupanel1res.vx", 404, 290, L::Panel, 1, "the new-game panel"},
    {"menupanel2res.vx", 404, 290, L::Panel, 1, "the second new-game panel"},
    {"menuselectorres.vx", 200, 24, L::Slider, 1, "the selector bar under the chosen item"},
    {"menubackres.vx", 32, 28, L::ButtonStates, 1, "the back button"},
    {"menuvolumeres.vx", 300, 12, L::Slider, 1, "the volume bar"},
    {"menuokres.vx", 96, 30, L::ButtonStates, 2, "the OK button, up and pressed"},
    {"menunores.vx", 96, 30, L::ButtonStates, 2, "the No button, up and pressed"},
    {"menudecores.vx", 100, 150, L::Sheet, 1, "the difficulty dialog's picture"},
    // The custom battle window.
    {"menufieldres.vx", 36, 38, L::Fortress, 6, "an open battlefield"},
    {"menuvillageres.vx", 36, 38, L::Fortress, 7, "a village battlefield"},
    {"menucastleres.vx", 36, 38, L::Fortress, 5, "a castle battlefield"},
    {"menulistframeres.vx", 212, 140, L::Panel, 1, "the battlefield list's frame"},
    {"menuscrollframeres.vx", 31, 131, L::Panel, 1, "the list's scroll bar frame"},
    {"menuspriteres.vx", 32, 29, L::Frames, 1, "the custom battle window's sprite"},
};

constexpr PictureRow TunerpanelPictures[] = {
    {"graphic_caption3.vx", 400, 160, L::Title, 1, "the title above the settings"},
};

// The parts of pictures that windows take, in the pictures' pixels. A window scaled for 96 pixels per inch is
// a quarter larger, its picture boxes and the pictures are not.
constexpr PicturePart PictureParts[] = {
    // The scroll: the boxes' background and two scrolls inside dialogs, of the same size at 96 and at 120
    // pixels per inch (the boxes grow by a quarter from their smaller twips at 96).
    {"graphic_scrollbox.vx", 0, 0, 551, 428, "the save, load, map information and about boxes"},
    {"graphic_scrollbox.vx", 0, 0, 400, 500, "the diplomacy dialog's trade scroll", true},
    {"graphic_scrollbox.vx", 0, 0, 350, 400, "the blacksmith's item scroll", true},
    // The drawings the windows copy out of the strip.
    {"drawingsres.vx", 0, 0, 153, 263, "the about box"},
    {"drawingsres.vx", 153, 0, 171, 268, "the map information box"},
    {"drawingsres.vx", 112, 403, 120, 65, "the buildings dialog"},
    {"drawingsres.vx", 112, 461, 121, 74, "the tax dialog"},
    {"drawingsres.vx", 0, 263, 154, 140, "the tournament dialog"},
    {"drawingsres.vx", 0, 403, 112, 147, "the siege dialog"},
    // The frames the dialogs copy round their lists, values and pictures.
    {"framesres.vx", 0, 0, 448, 55, "the battle results"},
    {"framesres.vx", 0, 55, 421, 104, "the army camp and split dialogs, the battle results"},
    {"framesres.vx", 0, 159, 272, 104, "the army camp dialog"},
    {"framesres.vx", 272, 159, 71, 43, "the crops dialog"},
    {"framesres.vx", 343, 159, 71, 43, "the crops dialog"},
    {"framesres.vx", 272, 202, 71, 43, "the crops dialog"},
    {"framesres.vx", 0, 263, 380, 104, "the people dialog"},
    {"framesres.vx", 0, 367, 341, 131, "the armoury"},
    {"scrollsres.vx", 0, 0, 71, 29, "the small value boxes of the people dialog and the battle results"},
    {"picturesres.vx", 429, 0, 344, 227, "the church dialog's panel"},
    {"picturesres.vx", 429, 227, 344, 227, "the science dialog's panel"},
    {"picturesres.vx", 0, 681, 182, 66, "the army camp dialog"},
    {"picturesres.vx", 0, 747, 182, 50, "the army split dialog"},
    {"picturesres.vx", 0, 0, 85, 85, "the battle results' portraits"},
    {"picturesres.vx", 0, 85, 85, 85, "the battle results' portraits"},
    // The frames the windows copy round their text boxes and lists.
    {"scrollsres.vx", 0, 77, 228, 48,
     "the text boxes of the save and load boxes, the blacksmith, the map box"},
    {"scrollsres.vx", 0, 29, 163, 48,
     "the value boxes of the people and covert dialogs and the menu's options"},
    {"picturesres.vx", 182, 681, 355, 95, "the file list of the save and load boxes"},
};

// The buttons, tabs and rows the windows lay over their pictures, in the pictures' pixels.
constexpr HotSpot HotSpots[] = {
    // The title screen's knight and torches stand in picture boxes that their animations clear to black.
    {"graphic_mainmenu.vx", "Picture2", 40, 470, 117, 117, S::Alcove, ""},
    {"graphic_mainmenu.vx", "Picture3", 150, 4, 78, 117, S::Alcove, ""},
    {"graphic_mainmenu.vx", "Picture4", 572, 4, 78, 117, S::Alcove, ""},
    // The top bar: eight square buttons, five wide ones, the end of the turn.
    {"menutopres.vx", "PeopleBtn", 258, 60, 16, 16, S::Button, "P"},
    {"menutopres.vx", "TaxBtn", 284, 60, 16, 16, S::Button, "T"},
    {"menutopres.vx", "ScienceBtn", 310, 60, 16, 16, S::Button, "S"},
    {"menutopres.vx", "DiploBtn", 336, 60, 16, 16, S::Button, "D"},
    {"menutopres.vx", "BuildBtn", 362, 60, 16, 16, S::Button, "B"},
    {"menutopres.vx", "BlacksmithBtn", 388, 60, 16, 16, S::Button, "F"},
    {"menutopres.vx", "ArmyBtn", 414, 60, 16, 16, S::Button, "A"},
    {"menutopres.vx", "SpecialBtn", 440, 60, 16, 16, S::Button, "C"},
    {"menutopres.vx", "WeatherBtn", 250, 90, 31, 14, S::Button, "Year"},
    {"menutopres.vx", "MessagessBtn", 290, 90, 31, 14, S::Button, "Log"},
    {"menutopres.vx", "MenuBtn", 330, 90, 31, 14, S::Button, "Menu"},
    {"menutopres.vx", "RealmBtn", 370, 90, 31, 14, S::Button, "Realm"},
    {"menutopres.vx", "PreviewBtn", 410, 90, 31, 14, S::Button, "Map"},
    {"menutopres.vx", "EndTurnBtn", 1000, 99, 39, 18, S::Button, "End"},
    // The buildings dialog: the slots of the buildings, then of the castle levels. The buttons carry their
    // own
    // pictures; a button the stage withholds leaves its slot empty.
    {"graphic_build.vx", "BlacksmithBtn", 28, 517, 46, 26, S::Slot, ""},
    {"graphic_build.vx", "BaracksBtn", 94, 517, 46, 26, S::Slot, ""},
    {"graphic_build.vx", "StablesBtn", 161, 517, 46, 26, S::Slot, ""},
    {"graphic_build.vx", "MarketBtn", 227, 517, 46, 26, S::Slot, ""},
    {"graphic_build.vx", "ThievesBtn", 295, 517, 46, 26, S::Slot, ""},
    {"graphic_build.vx", "KeepBtn", 26, 567, 46, 26, S::Slot, ""},
    {"graphic_build.vx", "BailyBtn", 94, 567, 46, 26, S::Slot, ""},
    {"graphic_build.vx", "FortBtn", 161, 567, 46, 26, S::Slot, ""},
    {"graphic_build.vx", "BunkerBtn", 227, 567, 46, 26, S::Slot, ""},
    {"graphic_build.vx", "CastleBtn", 295, 567, 46, 26, S::Slot, ""},
    // The recruiting dialog's units, in rows of three as the screen orders them.
    {"soldierlstres.vx", "MonkBtn", 8, 8, 47, 68, S::Button, "Monk"},
    {"soldierlstres.vx", "ArcherBtn", 63, 8, 47, 68, S::Button, "Archer"},
    {"soldierlstres.vx", "MacemanBtn", 118, 8, 47, 68, S::Button, "Club"},
    {"soldierlstres.vx", "SwordsmenBtn", 8, 84, 47, 68, S::Button, "Sword"},
    {"soldierlstres.vx", "HelebarderBtn", 63, 84, 47, 68, S::Button, "Halberd"},
    {"soldierlstres.vx", "TwoHandBtn", 118, 84, 47, 68, S::Button, "Two-hand"},
    {"soldierlstres.vx", "CavalryBtn", 8, 160, 47, 68, S::Button, "Horse"},
    {"soldierlstres.vx", "HCavalryBtn", 63, 160, 47, 68, S::Button, "Heavy"},
    {"soldierlstres.vx", "ChampionBtn", 118, 160, 47, 68, S::Button, "Champion"},
    {"soldierlstres.vx", "TemplarBtn", 8, 236, 47, 68, S::Button, "Templar"},
    {"soldierlstres.vx", "PaladinBtn", 63, 236, 47, 68, S::Button, "Paladin"},
    {"soldierlstres.vx", "EnginerBtn", 118, 236, 47, 68, S::Button, "Engineer"},
    {"soldierlstres.vx", "LongBowBtn", 8, 312, 47, 68, S::Button, "Longbow"},
    {"soldierlstres.vx", "WarlordBtn", 63, 312, 47, 68, S::Button, "Warlord"},
    // The recruiting dialog's armoury shortcut and the two rows of the chosen unit's weapons.
    {"graphic_army.vx", "ArmouryBtn", 30, 480, 40, 40, S::Button, "Arm"},
    {"graphic_army.vx", "Image3", 490, 213, 256, 60, S::Slot, ""},
    {"graphic_army.vx", "Image4", 490, 282, 256, 69, S::Slot, ""},
    // The slots of the blacksmith's items along the bottom of the dialog; the items carry their own pictures.
    {"graphic_blacksmith.vx", "BowBtn", 33, 573, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "ClubBtn", 72, 573, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "SwordBtn", 112, 573, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "HelebardBtn", 153, 573, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "TwoHandBtn", 194, 573, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "MaceBtn", 234, 572, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "PikeBtn", 272, 573, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "CrossBtn", 312, 572, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "ChainMailBtn", 352, 573, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "PlateBtn", 392, 573, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "ShieldBtn", 433, 573, 26, 26, S::Slot, ""},
    {"graphic_blacksmith.vx", "ArmouryBtn", 14, 12, 30, 30, S::Button, "Arm"},
    // The diplomacy dialog: its two tabs.
    {"diplores.vx", "Label4", 10, 0, 180, 35, S::Button, ""},
    {"diplores.vx", "Label5", 10, 45, 180, 35, S::Button, ""},
    // The diplomacy dialog's painted map: the places of the counties and the crown.
    {"graphic_diplo.vx", "Image2", 300, 440, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image4", 370, 440, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image5", 440, 440, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image6", 510, 440, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image7", 580, 440, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image8", 650, 440, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image9", 720, 440, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image10", 300, 495, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image11", 370, 495, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image12", 440, 495, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image13", 510, 495, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image14", 580, 495, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image15", 650, 495, 64, 50, S::Slot, ""},
    {"graphic_diplo.vx", "Image16", 720, 495, 64, 50, S::Slot, ""},
    // The realm overview: the shortcuts to sites and covert units, the armies, the lines below.
    {"realmres.vx", "Image2", 10, 20, 32, 32, S::Button, "W"},
    {"realmres.vx", "Image3", 80, 20, 32, 32, S::Button, "F"},
    {"realmres.vx", "Image1", 150, 20, 32, 32, S::Button, "A"},
    {"realmres.vx", "Image4", 10, 65, 32, 32, S::Button, "S"},
    {"realmres.vx", "Image5", 80, 65, 32, 32, S::Button, "C"},
    {"realmres.vx", "Image6", 150, 65, 32, 32, S::Button, "Sc"},
    {"realmres.vx", "Image7", 10, 110, 32, 32, S::Button, "O"},
    {"realmres.vx", "Image8", 80, 110, 32, 32, S::Button, "Cr"},
    {"realmres.vx", "Image9", 150, 110, 32, 32, S::Button, "G"},
    {"realmres.vx", "ArmyLbl1", 5, 160, 200, 43, S::Slot, ""},
    {"realmres.vx", "ArmyLbl2", 5, 210, 200, 43, S::Slot, ""},
    {"realmres.vx", "ArmyLbl3", 5, 260, 200, 43, S::Slot, ""},
    {"realmres.vx", "Label2", 5, 347, 200, 25, S::Slot, ""},
    {"realmres.vx", "Label3", 5, 375, 200, 25, S::Slot, ""},
    {"realmres.vx", "Label4", 5, 403, 200, 25, S::Slot, ""},
    {"graphic_realm.vx", "Image11", 270, 60, 48, 48, S::Button, "Dolmen"},
    {"graphic_realm.vx", "Image12", 370, 60, 48, 48, S::Button, "Ancient"},
    {"graphic_realm.vx", "Image13", 470, 60, 48, 48, S::Button, "Cross"},
    {"graphic_realm.vx", "Image14", 570, 60, 48, 48, S::Button, "Obelisk"},
    {"graphic_realm.vx", "Image15", 670, 60, 48, 48, S::Button, "Statue"},
    {"graphic_realm.vx", "Image16", 270, 150, 48, 48, S::Button, "Chapel"},
    {"graphic_realm.vx", "Image17", 370, 150, 48, 48, S::Button, "Great"},
    {"graphic_realm.vx", "Image18", 470, 150, 48, 48, S::Button, "Hut"},
    {"graphic_realm.vx", "Image19", 570, 150, 48, 48, S::Button, "Tavern"},
    {"graphic_realm.vx", "Image20", 670, 150, 48, 48, S::Button, "Ruins"},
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
    // The end of turn's messages: the county's in list 1, the military's in list 2.
    {Campaign, 7, "The windmill has been repaired."},
    {Campaign, 67, "Autumn floods have drowned some of the fields."},
    {Campaign, 68, "The blacksmith ran out of wood or ore: the order has stopped."},
    {Campaign, 69, "A research is finished: science has risen a level."},
    {Campaign, 70, "A new castle guard has finished his training."},
    {Campaign, 71, "The village has been rebuilt."},
    {Campaign, 72, "The building work is finished."},
    {Campaign, 74, "The tournament was held."},
    {Campaign, 75, "Your champion won the tournament: the prize comes back threefold."},
    {Campaign, 76, "Your champion lost the tournament."},
    {Campaign, 77, "Food is running low."},
    {Campaign, 78, "The people are unhappy."},
    {Campaign, 79, "Sickness spreads among the people."},
    {Campaign, 80, "Few people are left in the county."},
    {Campaign, 81, "The thieves' guild brings in its takings."},
    {Campaign, 82, "The thieves' guild has been broken up."},
    // The assassin's outcome, also the line under the assassination clips, which a rival lord's assassin
    // plays as well; the scout's outcome.
    {Campaign, 83, "The assassin's mission succeeded."},
    {Campaign, 84, "The assassin's mission failed."},
    {Campaign, 85, "Your scout's mission succeeded."},
    {Campaign, 86, "Your scout's mission failed."},
    {Campaign, 87, "The counties stop trading with you: your diplomacy is too low."},
    {Campaign, 98, "The plague has broken out."},
    // The tournament offer of every eleventh turn.
    {Campaign, 97, "Hold a tournament for 3500 gold and a prize? Refusing costs goodwill."},
    // The rival lords' messages; both lords post most of them.
    {Campaign, 88, "Your spy reports that the rival lord has raised a new army."},
    {Campaign, 91, "The rival lord lays siege to your castle."},
    {Campaign, 92, "The rival lord gathers an army in the field."},
    {Campaign, 101, "A rival lord's thieves stole from your stores."},
    {Campaign, 102, "A rival lord has levied 5000 gold from his people."},
    {Campaign, 103, "A rival lord's assassin struck your army: its morale falls."},
    {Campaign, 104, "A rival lord struck at the other rival lord's army."},
    {Campaign, 105, "A rival lord's assassin failed."},
    {Campaign, 108, "Rival lord 2 has risen in standing."},
    {Campaign, 89, "War is declared."},
    {Campaign, 90, "Our village was plundered."},
    {Campaign, 93, "Assassins have slain you."},
    {Campaign, 94, "The castle has fallen."},
    {Campaign, 99, "A new message is in the log."},
    {Campaign, 106, "The king asks for supplies. Will you send them?"},
    // The event of a lord's standing reaching 50: the player's own, and rival lord 1's.
    {Campaign, 107, "Fame spreads: a lord of the county has risen in standing."},
    {Campaign, 110, "Village 1 has risen against you."},
    {Campaign, 111, "The bishop asks for 3500 gold. Will you give it?"},
    {Campaign, 112, "The abbey asks for 2700 gold. Will you give it?"},
    {Campaign, 113, "News from the court."},
    {Campaign, 114, "A gift of arms has come."},
    {Campaign, 115, "A gift of goods has come."},
    {Campaign, 116, "Declare war?"},
    // An army that meets an enemy on the map, and a siege of a rival castle that is ready.
    {Campaign, 117, "The enemy stands before your army. Attack?"},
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
    {Captions, 5, "Army camp"},
    {Captions, 60, "The ore mine"},
    {Captions, 61, "Workers"},
    {Captions, 62, "Each turn"},
    {Captions, 82, "The stone quarry"},
    {Captions, 95, "The wood-cutter"},
    {Captions, 16, "Choose an army"},
    {Captions, 56, "Messages"},
    {Captions, 59, "Show the messages after every turn"},
    {Captions, 84, "Objectives"},
    {Captions, 85, "Continue"},
    {Captions, 86, "Close"},
    {Captions, 87, "Replay the mission"},
    {Captions, 88, "Exit to title"},
    {Captions, 89, "The story of this mission"},
    // The tournament offer: its title and the hint beside the prize.
    {Captions, 90, "Tournament"},
    {Captions, 91, "Set the prize with the arrows"},
    // The battle results: the title, the outcome after it and the caption beside the two sides' losses; the
    // siege dialog: the title and the line over the engineers and the turns the siege still needs.
    {Captions, 74, "After the battle"},
    {Campaign1, 47, "Defeat"},
    {Campaign1, 48, "Victory"},
    {Captions, 76, "Lost: ours above, theirs below"},
    {Captions, 80, "The siege"},
    {Captions, 81, "Engineers at the walls, turns to go"},
    {Campaign1, 115, "The village militia"},
    // The titles, tabs and headings of the buildings, recruiting, diplomacy and realm dialogs.
    {Captions, 4, "Recruiting"},
    // The current-work line of the buildings dialog and of the blacksmith, and the caption beside its cancel
    // button: both dialogs read the same entries.
    {Captions, 10, "Work in hand:"},
    {Captions, 11, "Stop this work"},
    {Captions, 21, "Gift"},
    {Captions, 22, "Rival lords"},
    {Captions, 23, "Counties"},
    {Captions, 25, "We sell"},
    {Captions, 26, "We buy"},
    {Captions, 27, "Our share"},
    {Captions, 28, "Their share"},
    {Captions, 68, "Realm overview"},
    {Captions, 69, "The people"},
    {Captions, 70, "Armies"},
    {Campaign1, 112, "First army"},
    {Campaign1, 113, "Second army"},
    {Campaign1, 114, "Third army"},
    {Campaign1, 30, "Building is under way: the turns left are shown."},
    {Campaign1, 128, "The crown, your liege."},
    {Campaign1, 136, "Nothing is under way."},
    {Levels, 9, "Rival lords"},
    // The diplomats the diplomacy dialog sends, and what each does.
    {Campaign1, 119, "Ambassador"},
    {Campaign1, 120, "Envoy"},
    {Campaign1, 121, "Spy"},
    {Levels, 156, "An ambassador opens talks with the court."},
    {Levels, 157, "An envoy keeps the friendship alive."},
    {Levels, 158, "A spy learns what the lord plans."},
    {Levels, 159, "A gift wins goodwill."},
    // The lists the dialogs fill from one entry, a row a line.
    // The diplomacy dialog's counties: the crown first, then the ten counties.
    {Captions, 24,
     "The crown\r\nAshvale\r\nBrackenford\r\nColdwater\r\nDunmoor\r\nElmstead\r\nFernhill\r\nGreywick\r\n"
     "Hollowmere\r\nIronbridge\r\nKingsholt"},
    // Its trading scroll: what can be sold and bought.
    {Captions, 29, "Wood\r\nStone\r\nOre"},
    // The army choice panel and the army camps: one row an army camp.
    {Campaign1, 158, "First army\r\nSecond army\r\nThird army"},
    // The split dialog's list: one row a unit type, as its counters are ordered (the engineers last).
    {Campaign1, 161,
     "Monks\r\nArchers\r\nClubmen\r\nSwordsmen\r\nHalberdiers\r\nTwo-handed swordsmen\r\nCavalry\r\n"
     "Heavy cavalry\r\nChampions\r\nTemplars\r\nPaladins\r\nLongbowmen\r\nWarlords\r\nEngineers"},
    // The assassin's missions against each rival lord; the row with index 3 is the killing.
    {Campaign1, 159, "Poison the wells\r\nBurn the stores\r\nSpread fear\r\nKill the lord"},
    {Campaign1, 160, "Poison the wells\r\nBurn the stores\r\nSpread fear\r\nKill the lord"},
    // The covert units dialog: its title, its introduction and the level's caption.
    {Captions, 36, "Special units"},
    {Captions, 37, "Choose the assassin, the scout or the guard."},
    {Captions, 38, "Level"},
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
    // The levels table: the hint over stage 1's town that stands for the castle, the county names of stages 1
    // to 17, each stage named by its part and its number there as lobbypack lists it.
    {Levels, 155, "Your castle and its town"},
    {Levels, 138, "County of the first part's stage 1"},
    {Levels, 139, "County of the first part's stage 2"},
    {Levels, 140, "County of the first part's stage 3"},
    {Levels, 141, "County of the first part's stage 4"},
    {Levels, 142, "County of the first part's stage 5"},
    {Levels, 143, "County of the first part's stage 6"},
    {Levels, 144, "County of the first part's stage 7"},
    {Levels, 145, "County of the second part's stage 1"},
    {Levels, 146, "County of the second part's stage 2"},
    {Levels, 147, "County of the second part's stage 3"},
    {Levels, 148, "County of the second part's stage 4"},
    {Levels, 149, "County of the second part's stage 5"},
    {Levels, 150, "County of the second part's stage 6"},
    {Levels, 151, "County of the third part's stage 1"},
    {Levels, 152, "County of the third part's stage 2"},
    {Levels, 153, "County of the third part's stage 3"},
    {Levels, 154, "County of the third part's stage 4"},
    // The missions table: lobbypack's description of each stage (entry stage - 1), which its chapter list and
    // its list of stages to load show on hover; stage 13's intro. lobbypack numbers the stages within their
    // part ("Stage 1" under "Second part" is stage 8), and so do the texts.
    {Missions, 0, "First part, stage 1: a county to rule and to hold."},
    {Missions, 1, "First part, stage 2: a county to rule and to hold."},
    {Missions, 2, "First part, stage 3: a county to rule and to hold."},
    {Missions, 3, "First part, stage 4: a county to rule and to hold."},
    {Missions, 4, "First part, stage 5: a county to rule and to hold."},
    {Missions, 5, "First part, stage 6: a county to rule and to hold."},
    {Missions, 6, "First part, stage 7: a county to rule and to hold."},
    {Missions, 7, "Second part, stage 1: a county to rule and to hold."},
    {Missions, 8, "Second part, stage 2: a county to rule and to hold."},
    {Missions, 9, "Second part, stage 3: a county to rule and to hold."},
    {Missions, 10, "Second part, stage 4: a county to rule and to hold."},
    {Missions, 11, "Second part, stage 5: a county to rule and to hold."},
    {Missions, 12, "Second part, stage 6: a county to rule and to hold."},
    {Missions, 13, "Third part, stage 1: a county to rule and to hold."},
    {Missions, 14, "Third part, stage 2: a county to rule and to hold."},
    {Missions, 15, "Third part, stage 3: a county to rule and to hold."},
    {Missions, 16, "Third part, stage 4: a county to rule and to hold."},
    {Missions, 32, "The rival lord gathers his men beyond the river."},
    // The buildings: what each does (the buildings dialog's description) and its name (the dialog, the status
    // line while it is built, the castle screen and its report).
    {Campaign, 10, "The blacksmith forges weapons and armour for your army."},
    {Campaign, 11, "The barracks: needed to raise an army."},
    {Campaign, 12, "The stables: needed to raise horsemen."},
    {Campaign, 13, "The market: trade goods with the counties."},
    {Campaign, 14, "The thieves' guild: brings in gold, but the people dislike it."},
    {Campaign, 15, "The keep: the first level of your castle."},
    {Campaign, 16, "The bailey: a wall round the keep."},
    {Campaign, 17, "The fort: stronger walls and towers."},
    {Campaign, 18, "The stronghold: a castle few can take."},
    {Campaign, 19, "The castle: the greatest fortress of the county."},
    {Campaign1, 74, "Barracks"},
    {Campaign1, 75, "Stables"},
    {Campaign1, 76, "Market"},
    {Campaign1, 77, "Thieves' guild"},
    {Campaign1, 78, "Keep"},
    {Campaign1, 79, "Bailey"},
    {Campaign1, 80, "Fort"},
    {Campaign1, 81, "Stronghold"},
    {Campaign1, 82, "Castle"},
    // The units: the recruiting dialog's name and description of the unit chosen, the blacksmith's list of
    // the units that use an item, in the units' order from the monk to the warlord.
    {Campaign1, 60, "Monks"},
    {Campaign1, 61, "Archers"},
    {Campaign1, 62, "Clubmen"},
    {Campaign1, 63, "Swordsmen"},
    {Campaign1, 64, "Halberdiers"},
    {Campaign1, 65, "Two-handed swordsmen"},
    {Campaign1, 66, "Cavalry"},
    {Campaign1, 67, "Heavy cavalry"},
    {Campaign1, 68, "Champions"},
    {Campaign1, 69, "Templars"},
    {Campaign1, 70, "Paladins"},
    {Campaign1, 71, "Engineers"},
    {Campaign1, 72, "Longbowmen"},
    {Campaign1, 73, "Warlords"},
    {Campaign, 20, "Monks: keep the army's spirit up; weak in combat."},
    {Campaign, 21, "Archers: cheap, strong at range, weak in close combat."},
    {Campaign, 22, "Clubmen: cheap foot soldiers, quickly raised."},
    {Campaign, 23, "Swordsmen: sturdy foot soldiers for close combat."},
    {Campaign, 24, "Halberdiers: hold off horsemen with their long blades."},
    {Campaign, 25, "Two-handed swordsmen: strike hard, but wear little armour."},
    {Campaign, 26, "Cavalry: fast riders, good at running down archers."},
    {Campaign, 27, "Heavy cavalry: armoured riders that break the enemy's lines."},
    {Campaign, 28, "Champions: the best foot soldiers, and dear."},
    {Campaign, 29, "Templars: knights of the church, strong and steadfast."},
    {Campaign, 30, "Paladins: armoured knights on horseback, the finest of all."},
    {Campaign, 31, "Engineers: build the engines that take a castle."},
    {Campaign, 32, "Longbowmen: shoot farther and harder than archers."},
    {Campaign, 33, "Warlords: lead the army and raise its morale."},
    // The recruiting dialog: the line shown from 100 men on, the hints of its areas and its refusals.
    {Captions, 7, "Ready to march"},
    {Campaign1, 14, "The armoury: the weapons and armour in stock."},
    {Campaign1, 18, "Not enough weapons or armour for one more, or no more of this unit."},
    {Campaign1, 155, "The unit's attack, defence and speed."},
    {Campaign1, 156, "What one soldier of the unit needs."},
    {Campaign1, 157, "What the armoury holds."},
    // The army camp's actions and its joining and splitting dialogs.
    {Campaign1, 38, "Disband the army: its men go home."},
    {Campaign1, 39, "Split the army in two."},
    {Campaign1, 40, "Join the army with another."},
    {Captions, 6, "Join armies"},
    {Captions, 8, "Split the army"},
    // The blacksmith's items, its order line and the heading over the units that use an item.
    {Campaign1, 49, "Bow"},
    {Campaign1, 50, "Club"},
    {Campaign1, 51, "Sword"},
    {Campaign1, 52, "Halberd"},
    {Campaign1, 53, "Two-handed sword"},
    {Campaign1, 54, "Mace"},
    {Campaign1, 55, "Pike"},
    {Campaign1, 56, "Crossbow"},
    {Campaign1, 57, "Chain mail"},
    {Campaign1, 58, "Plate armour"},
    {Campaign1, 59, "Shield"},
    {Captions, 12, "Made each turn"},
    {Captions, 13, "Used by"},
    {Campaign1, 140, "Made each turn:"},
    // The buildings dialog's refusal; the castle's report and screen.
    {Campaign1, 22, "Choose a building first."},
    {Captions, 14, "Fortification"},
    // The report's line runs on under its OK and No buttons, which stand 213 pixels from its start: the text
    // ends before them.
    {Captions, 15, "Open the castle screen?"},
    {Campaign1, 37, "Send the garrison out of the castle."},
    // The crops and pasture reports.
    {Captions, 17, "The pastures"},
    {Captions, 18, "Cattle, herdsmen and what they bring"},
    {Captions, 19, "The crops"},
    {Captions, 20, "Fields, farmers and what they bring"},
    // The covert units dialog: each unit's name and what it does, the hints of its pages.
    {Campaign1, 118, "Your castle guard"},
    {Campaign, 53,
     "The assassin strikes at a rival lord: his wells, his stores, his people or the lord himself."},
    {Campaign, 54, "The scout goes to a site of the map and wins it for you."},
    {Campaign, 55, "The castle guard keeps assassins away from you and your armies."},
    {Campaign1, 31, "This unit is away on a mission."},
    {Campaign1, 150, "Turns for the scout to get there:"},
    // The diplomacy dialog: the crown's and the counties' descriptions, each row's standing, the refusals,
    // the heading of the trade's gold and the gift's thanks.
    {Missions, 55, "The crown: your liege, the king."},
    {Missions, 66, "Ashvale: orchards and sheep on gentle hills."},
    {Missions, 65, "Brackenford: a river town of millers and boatmen."},
    {Missions, 64, "Coldwater: poor moorland, proud people."},
    {Missions, 63, "Dunmoor: peat, wool and old grudges."},
    {Missions, 62, "Elmstead: rich farmland and a busy market."},
    {Missions, 60, "Fernhill: woods and charcoal burners."},
    {Missions, 59, "Greywick: quarries and stonemasons."},
    {Missions, 58, "Hollowmere: fishers on a great lake."},
    {Missions, 56, "Ironbridge: mines and forges."},
    {Missions, 57, "Kingsholt: the king's hunting forests."},
    // The other regions of the dialog's map.
    {Missions, 53, "Lands held by rival lord 1."},
    {Missions, 54, "Lands held by rival lord 2."},
    {Missions, 61, "Your own county."},
    {Campaign1, 124, "No relations yet: send an ambassador."},
    {Campaign1, 125, "Talks are open."},
    {Campaign1, 126, "A friend of your realm."},
    {Campaign1, 127, "A rival lord: he wants your county for himself."},
    {Campaign1, 129, "This lord is beaten."},
    {Campaign1, 24, "They will not receive that: send an ambassador first."},
    {Campaign1, 32, "A war is already under way."},
    {Campaign1, 142, "Gold"},
    {Campaign, 122, "The county thanks you for your gift."},
    // The leader profile: its title and caption, the player's own description.
    {Captions, 39, "The lord"},
    {Captions, 40, "Morale, leadership, nobility, diplomacy and faith"},
    {Campaign, 56, "You, the lord of this county."},
    // The map information's difficulty, the scroll keys' hints.
    {Campaign1, 43, "Easy"},
    {Campaign1, 44, "Normal"},
    {Campaign1, 45, "Hard"},
    {Campaign1, 151, "The map scrolls faster."},
    {Campaign1, 152, "The map scrolls slower."},
    {Campaign1, 153, "The map scrolls at its normal speed."},
    // The loading window's lines.
    {Captions, 41, "Loading the county"},
    {Captions, 42, "Please wait"},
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
    {Captions, 53, "Auto-save\r\nMusic\r\nAnimated clips"},
    {Captions, 54, "Music and sound volume"},
    // The in-game menu, the quit confirmation and the information boxes.
    // The blacksmith: the box that shows the armoury's stock.
    {Captions, 9, "Armoury"},
    // The people dialog: its title, the heading over the expected changes, the soldiers, the idle people and
    // last season's people.
    {Captions, 63, "The people"},
    {Captions, 64, "Expected changes each season"},
    {Captions, 65, "Soldiers"},
    {Captions, 66, "Idle people"},
    {Captions, 67, "Last season's people"},
    // The hints of the top bar's buttons, the objectives button and the covert units' status icons.
    {Campaign1, 0, "The year and the weather"},
    {Campaign1, 1, "The messages of the realm"},
    {Campaign1, 2, "The menu: save, load, options, leave"},
    {Campaign1, 3, "Your realm at a glance"},
    {Campaign1, 4, "The whole county"},
    {Campaign1, 6, "Your people and their rations"},
    {Campaign1, 7, "Taxes"},
    {Campaign1, 8, "Science"},
    {Campaign1, 9, "Diplomacy with the counties and the rival lords"},
    {Campaign1, 10, "Buildings and fortifications"},
    {Campaign1, 11, "The blacksmith"},
    {Campaign1, 12, "Recruiting"},
    {Campaign1, 13, "Guards, scouts and assassins"},
    {Campaign1, 15, "The objectives of the stage"},
    // The scout's and the assassin's names: their status icons' hints, their pages' titles, their clips'.
    {Campaign1, 116, "Your scout"},
    {Campaign1, 117, "Your assassin"},
    {Captions, 0, "About the game"},
    {Captions, 1, "A game of lords, counties and long winters."},
    {Captions, 2, "About this map"},
    {Captions, 3, "Map size\r\nScroll speed\r\nScreen\r\nColours\r\nDifficulty"},
    {Captions, 43, "Leave the stage?"},
    {Captions, 44, "Menu"},
    {Captions, 45, "Options"},
    {Captions, 46, "More"},
    {Captions, 47, "Save game"},
    {Captions, 48, "Load game"},
    // The save and load boxes: the heading over the list, the label of the date, the label of the rename box.
    {Captions, 96, "Saved games"},
    {Captions, 97, "Saved on"},
    {Captions, 98, "Rename to"},
    {Captions, 49, "Exit"},
    {Captions, 50, "Exit to title"},
    {Captions, 51, "Save and exit"},
    {Captions, 52, "About"},
    {Captions, 55,
     "Map animations\r\nClear the log each turn\r\nMessage sound\r\nSelection rings\r\nArmy status icons\r\n"
     "Floating tooltips\r\nCalculate battles"},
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

std::span<const PictureRow> ProgramPictures(DemoProgram program) {
    switch (program) {
    case DemoProgram::Stage:
        return StagePictures;
    case DemoProgram::Lobbypack:
        return LobbypackPictures;
    case DemoProgram::Tunerpanel:
        return TunerpanelPictures;
    }
    return {};
}

std::vector<PictureRow> DemoPictures() {
    std::vector<PictureRow> rows;
    for (const DemoProgram program : {DemoProgram::Stage, DemoProgram::Lobbypack, DemoProgram::Tunerpanel}) {
        for (const PictureRow& row : ProgramPictures(program)) {
            const bool known = std::any_of(rows.begin(), rows.end(),
                                           [&row](const PictureRow& kept) { return kept.file == row.file; });
            if (!known) rows.push_back(row);
        }
    }
    return rows;
}

namespace {

// The top bar's ten values (its numbers stand at the left of their slots, the icon at the right end, where
// even a six-digit stock does not reach) and, under the four plot counts, the legend colour each counts.
constexpr FieldLabel FieldLabels[] = {
    {"menutopres.vx", "GoldLbl", 300, 11, 14, 14, FieldMark::Gold},
    {"menutopres.vx", "WoodLbl", 372, 11, 14, 14, FieldMark::Wood},
    {"menutopres.vx", "StoneLbl", 444, 11, 14, 14, FieldMark::Stone},
    {"menutopres.vx", "OreLbl", 516, 11, 14, 14, FieldMark::Ore},
    {"menutopres.vx", "CropsLbl", 588, 11, 14, 14, FieldMark::Crops},
    {"menutopres.vx", "CattleLbl", 660, 11, 14, 14, FieldMark::Cattle},
    {"menutopres.vx", "PeopleLbl", 732, 11, 14, 14, FieldMark::People},
    {"menutopres.vx", "HappinessLbl", 804, 11, 14, 14, FieldMark::Happiness},
    {"menutopres.vx", "HealthLbl", 876, 11, 14, 14, FieldMark::Health},
    {"menutopres.vx", "TaxLbl", 932, 13, 10, 10, FieldMark::Tax},
    {"menutopres.vx", "CHireLbl", 808, 81, 22, 9, FieldMark::HiredOut},
    {"menutopres.vx", "CEmptyLbl", 848, 81, 22, 9, FieldMark::Empty},
    {"menutopres.vx", "CCattleLbl", 888, 81, 22, 9, FieldMark::Pasture},
    {"menutopres.vx", "CCropsLbl", 928, 81, 22, 9, FieldMark::CropPlot},
    // The recruiting dialog: the names of the chosen unit's attack, defence and speed under their numbers;
    // the equipment columns over the needed row and the rows' names left of their frames; the men of the
    // chosen unit and of the whole army left of their counts. The hover areas over the statistics (to y 260)
    // and the two rows (from x 490) stay clear.
    {"graphic_army.vx", "AttackLbl", 240, 262, 58, 12, FieldMark::None, "Attack"},
    {"graphic_army.vx", "DefenceLbl", 300, 262, 58, 12, FieldMark::None, "Defence"},
    {"graphic_army.vx", "SpeedLbl", 360, 262, 58, 12, FieldMark::None, "Speed"},
    {"graphic_army.vx", "WeaponNeededLbl", 548, 199, 48, 12, FieldMark::None, "Weapon"},
    {"graphic_army.vx", "ShieldNeededLbl", 598, 199, 48, 12, FieldMark::None, "Shield"},
    {"graphic_army.vx", "chainMailNeededLbl", 648, 199, 48, 12, FieldMark::None, "Mail"},
    {"graphic_army.vx", "PlateNeededLbl", 698, 199, 48, 12, FieldMark::None, "Plate"},
    {"graphic_army.vx", "Image3", 428, 234, 58, 12, FieldMark::None, "Needed"},
    {"graphic_army.vx", "Image4", 428, 304, 58, 12, FieldMark::None, "In stock"},
    {"graphic_army.vx", "RaisedLbl", 215, 412, 20, 20, FieldMark::Soldier},
    {"graphic_army.vx", "TotalLbl", 321, 412, 18, 20, FieldMark::Company},
    // The blacksmith: the realm's wood and ore left of their numbers, below the item scroll.
    {"graphic_blacksmith.vx", "WoodLbl", 481, 487, 16, 16, FieldMark::Wood},
    {"graphic_blacksmith.vx", "OreLbl", 600, 487, 16, 16, FieldMark::Ore},
    // The diplomacy dialog: the gift's price stands in the action bar, whose picture box covers the
    // background, so its name and coin stand just right of the bar; the action panel's price has its name
    // above and its coin left of its number.
    {"graphic_diplo.vx", "VARN_Label6", 254, 547, 30, 12, FieldMark::None, "Gold"},
    {"graphic_diplo.vx", "VARN_Label6", 283, 546, 14, 14, FieldMark::Gold},
    {"graphic_diploframe.vx", "GoldLbl", 180, 66, 60, 12, FieldMark::None, "Price"},
    {"graphic_diploframe.vx", "GoldLbl", 160, 84, 18, 18, FieldMark::Gold},
    // Under the relation bar of the chosen county or rival (it grows to the right from the panel's left),
    // above the trade and war buttons.
    {"diplores.vx", "DiploStatusImg", 10, 369, 110, 12, FieldMark::None, "Relation"},
    // The realm overview's nine rows of lights and bars, named left of their lights (the lights stand at x
    // 381, every 27 pixels from y 297; the bars of a row lie from y 295 to 300).
    {"graphic_realm.vx", "Gold", 262, 289, 112, 14, FieldMark::Gold, "Gold"},
    {"graphic_realm.vx", "Wood", 262, 316, 112, 14, FieldMark::Wood, "Wood"},
    {"graphic_realm.vx", "Stone", 262, 343, 112, 14, FieldMark::Stone, "Stone"},
    {"graphic_realm.vx", "Ore", 262, 370, 112, 14, FieldMark::Ore, "Ore"},
    {"graphic_realm.vx", "Crops", 262, 397, 112, 14, FieldMark::Crops, "Crops"},
    {"graphic_realm.vx", "Cattle", 262, 424, 112, 14, FieldMark::Cattle, "Cattle"},
    {"graphic_realm.vx", "People", 262, 451, 112, 14, FieldMark::People, "People"},
    {"graphic_realm.vx", "Happiness", 262, 478, 112, 14, FieldMark::Happiness, "Happiness"},
    {"graphic_realm.vx", "Health", 262, 505, 112, 14, FieldMark::Health, "Health"},
    // The buildings dialog's three costs and the construction turns, each left of its number.
    {"graphic_build.vx", "GoldLbl", 420, 581, 17, 17, FieldMark::Gold},
    {"graphic_build.vx", "WoodLbl", 533, 581, 17, 17, FieldMark::Wood},
    {"graphic_build.vx", "StoneLbl", 650, 581, 17, 17, FieldMark::Stone},
    {"graphic_build.vx", "VARN_Label1", 51, 431, 17, 19, FieldMark::Turns},
    // The people dialog's frame of the expected changes, a name over each of its five figures (the frame is
    // copied to (60, 215); the figures stand from 20 pixels in, every 70, 75 down).
    {"framesres.vx", "FromTaxLbl", 20, 263 + 56, 68, 14, FieldMark::None, "Tax"},
    {"framesres.vx", "FromFoodLbl", 90, 263 + 56, 68, 14, FieldMark::None, "Food"},
    {"framesres.vx", "FromRelLbl", 160, 263 + 56, 68, 14, FieldMark::None, "Church"},
    {"framesres.vx", "FromTourLbl", 230, 263 + 56, 68, 14, FieldMark::None, "Tourney"},
    {"framesres.vx", "FromPlagueLbl", 300, 263 + 56, 68, 14, FieldMark::None, "Health"},
    // The battle results' plunder band (copied to (23, 330)): the good left of each amount, which stands
    // from 27 pixels in, every 85, 20 down.
    {"framesres.vx", "PlunderLbl1", 8, 21, 16, 16, FieldMark::Wood},
    {"framesres.vx", "PlunderLbl2", 93, 21, 16, 16, FieldMark::Stone},
    {"framesres.vx", "PlunderLbl3", 178, 21, 16, 16, FieldMark::Ore},
    {"framesres.vx", "PlunderLbl4", 263, 21, 16, 16, FieldMark::Crops},
    {"framesres.vx", "PlunderLbl5", 348, 21, 16, 16, FieldMark::Cattle},
    // The army camp's lower count strip (copied to (30, 330), and by no other window): over each of its five
    // counts (from 10 pixels in, every 52, 68 down, 40 wide) the unit it counts, from the count's left edge
    // where its number starts.
    {"framesres.vx", "TemplarLbl", 10, 159 + 32, 20, 34, FieldMark::Unit, {}, 10},
    {"framesres.vx", "PaladinLbl", 62, 159 + 32, 20, 34, FieldMark::Unit, {}, 11},
    {"framesres.vx", "LongBowLbl", 114, 159 + 32, 20, 34, FieldMark::Unit, {}, 12},
    {"framesres.vx", "WarlordLbl", 166, 159 + 32, 20, 34, FieldMark::Unit, {}, 13},
    {"framesres.vx", "EnginerLbl", 218, 159 + 32, 20, 34, FieldMark::Unit, {}, 0},
};

// The icons sheet's plates, one every 30 pixels: each row stands for one kind of value in every dialog that
// copies it (row 0 under gold in the tax, church, trade, science, scout, tournament and fortification
// dialogs, row 360 under the happiness and under an army's morale ...), so its icon, in the plate's left
// 40 pixels that the dialogs leave free of their numbers and copy alone beside the people's rations, names
// the value wherever the row is shown.
struct IconPlate {
    int row;
    FieldMark mark;
    std::string_view value; // a field it stands under, for the test's report
};
constexpr IconPlate IconPlates[] = {
    {0, FieldMark::Gold, "GoldLbl"},
    {30, FieldMark::TaxRate, "TaxLbl"},
    {60, FieldMark::People, "PeopleLbl"},
    {120, FieldMark::Soldiers, "RegrutedLbl"},
    {150, FieldMark::Engineers, "RegrutedLbl of the siege"},
    {180, FieldMark::Wood, "WoodLbl"},
    {210, FieldMark::Stone, "StoneLbl"},
    {240, FieldMark::Ore, "OreLbl"},
    {270, FieldMark::Crops, "CropsLbl"},
    {300, FieldMark::Cattle, "MeatLbl"},
    {360, FieldMark::Happiness, "HappinessLbl, MoralLbl"},
    {390, FieldMark::Health, "HealthLbl"},
    {420, FieldMark::Weather, "WeatherLbl2"},
    {450, FieldMark::Moves, "WalkLbl"},
    {570, FieldMark::Turns, "SeasonLbl"},
};

// The castle screen's figures (in pixels, where the window puts them): right of the level's short figures
// the gold's coin and the word for the men its garrison holds ("600 men"), left of the garrison's men the
// helm, over each siege defence's "yes" or "no" the defence's name, and over each of the garrison's unit
// counts its unit. The counts stand on two staggered rows (from y 579 and 585) closer than a mark is wide,
// so that the marks take one row above both, each from its count's left edge, in the counts' order from left
// to right; the nearest two counts (the monk's and the archer's) start 15 pixels apart.
constexpr FieldLabel CastleLabels[] = {
    {{}, "GoldLbl", 292, 482, 18, 18, FieldMark::Gold},
    {{}, "GarisonLbl", 290, 511, 34, 14, FieldMark::None, "men"},
    {{}, "RegrutedLbl", 585, 481, 18, 18, FieldMark::Soldiers},
    {{}, "FireArrowsLbl", 48, 568, 72, 12, FieldMark::None, "Fire arrows"},
    {{}, "PikesLbl", 122, 568, 72, 12, FieldMark::None, "Pikes"},
    {{}, "StonesLbl", 203, 568, 72, 12, FieldMark::None, "Stones"},
    {{}, "OilsLbl", 283, 568, 72, 12, FieldMark::None, "Oil"},
    {{}, "EnginerLbl", 357, 553, 14, 24, FieldMark::Unit, {}, 0},
    {{}, "MonkLbl", 381, 553, 14, 24, FieldMark::Unit, {}, 1},
    {{}, "ArcherLbl", 396, 553, 14, 24, FieldMark::Unit, {}, 2},
    {{}, "ClubManLbl", 421, 553, 14, 24, FieldMark::Unit, {}, 3},
    {{}, "SwordManLbl", 444, 553, 14, 24, FieldMark::Unit, {}, 4},
    {{}, "HelebarderLbl", 469, 553, 14, 24, FieldMark::Unit, {}, 5},
    {{}, "TwoHandLbl", 495, 553, 14, 24, FieldMark::Unit, {}, 6},
    {{}, "CavalryLbl", 532, 553, 14, 24, FieldMark::Unit, {}, 7},
    {{}, "HCavalryLbl", 579, 553, 14, 24, FieldMark::Unit, {}, 8},
    {{}, "ChampionLbl", 626, 553, 14, 24, FieldMark::Unit, {}, 9},
    {{}, "TemplarLbl", 663, 553, 14, 24, FieldMark::Unit, {}, 10},
    {{}, "PaladinLbl", 715, 553, 14, 24, FieldMark::Unit, {}, 11},
    {{}, "LongBowLbl", 689, 553, 14, 24, FieldMark::Unit, {}, 12},
    {{}, "WarlordLbl", 748, 553, 14, 24, FieldMark::Unit, {}, 13},
};

// The bar's values start in its cream and an end of turn writes the five watched ones black (or red at a
// shortage, which reads by its hue: no ground is far in lightness from cream, black and red at once). The
// difficulty dialog and the custom battle window write their choices black and the chosen one dark blue;
// their box is the stages' report box too, whose captions are white: the box's whole field takes the one
// ground all three read on.
constexpr uint32_t BarCream = 0xF0E0C0;
constexpr TextGround TextGrounds[] = {
    {"menutopres.vx", "CropsLbl", 538, 10, 66, 16, {BarCream, 0x000000, BarCream}},
    {"menutopres.vx", "CattleLbl", 610, 10, 66, 16, {BarCream, 0x000000, BarCream}},
    {"menutopres.vx", "PeopleLbl", 682, 10, 66, 16, {BarCream, 0x000000, BarCream}},
    {"menutopres.vx", "HappinessLbl", 754, 10, 66, 16, {BarCream, 0x000000, BarCream}},
    {"menutopres.vx", "HealthLbl", 826, 10, 66, 16, {BarCream, 0x000000, BarCream}},
    {"graphic_normalbox.vx", "OptionsFrm.VARN_Label2", 30, 92, 110, 22, {0x000000, 0x000096, 0xFFFFFF}},
    {"graphic_normalbox.vx", "OptionsFrm.VARN_Label3", 146, 92, 110, 22, {0x000000, 0x000096, 0xFFFFFF}},
    {"graphic_normalbox.vx", "OptionsFrm.VARN_Label4", 262, 92, 110, 22, {0x000000, 0x000096, 0xFFFFFF}},
    {"graphic_normalbox.vx", "BattleFrm.VARN_Label1", 300, 85, 70, 25, {0x000000, 0x000096, 0xFFFFFF}},
    {"graphic_normalbox.vx", "BattleFrm.VARN_Label2", 400, 85, 70, 25, {0x000000, 0x000096, 0xFFFFFF}},
    {"graphic_normalbox.vx", "BattleFrm.VARN_Label6", 300, 130, 70, 25, {0x000000, 0x000096, 0xFFFFFF}},
    {"graphic_normalbox.vx", "BattleFrm.VARN_Label7", 400, 130, 70, 25, {0x000000, 0x000096, 0xFFFFFF}},
    {"graphic_normalbox.vx", "BattleFrm.VARN_Label8", 300, 160, 106, 25, {0x000000, 0x000096, 0xFFFFFF}},
};

} // namespace

std::span<const FieldLabel> DemoFieldLabels() {
    static const std::vector<FieldLabel> labels = [] {
        std::vector<FieldLabel> all(std::begin(FieldLabels), std::end(FieldLabels));
        // Inside the plate's frame, which is 5 pixels thick.
        for (const IconPlate& plate : IconPlates)
            all.push_back({"iconsres.vx", plate.value, 11, plate.row + 6, 18, 18, plate.mark});
        for (const PictureRow& row : StagePictures) {
            if (row.look != PictureLook::Fortress || row.width < 200) continue;
            for (FieldLabel label : CastleLabels) {
                label.picture = row.file;
                all.push_back(label);
            }
        }
        return all;
    }();
    return labels;
}

std::span<const TextGround> DemoTextGrounds() {
    return TextGrounds;
}

std::span<const HotSpot> DemoHotSpots() {
    return HotSpots;
}

std::span<const PicturePart> DemoPictureParts() {
    static const std::vector<PicturePart> parts = [] {
        std::vector<PicturePart> all(std::begin(PictureParts), std::end(PictureParts));
        // The objectives screen fills the screen with its background and, under the intro, its frame; at
        // 800 x 600 and 1024 x 768 both lie at (-50, -100). The display's edge bounds the background, so it
        // meets seams; the frame is framed at each screen's edges.
        constexpr PicturePart Screens[] = {
            {{}, 50, 100, 800, 600, "the objectives screen at 800 x 600"},
            {{}, 50, 100, 1024, 768, "the objectives screen at 1024 x 768"},
            {{}, 0, 0, 1280, 960, "the objectives screen at 1280 x 960"},
            {{}, 0, 0, 1280, 1024, "the objectives screen at 1280 x 1024"},
        };
        for (const std::string_view picture : {"graphic_objectives.vx", "graphic_objectivesframe.vx"}) {
            for (PicturePart screen : Screens) {
                screen.picture = picture;
                screen.seam = picture == "graphic_objectives.vx";
                all.push_back(screen);
            }
        }
        // The season report's pictures, one a season down the pictures sheet.
        for (uint8_t season = 1; const SeasonReportRow* row = SeasonReportFor(season); ++season) {
            all.push_back({"picturesres.vx", kSeasonPictureX, row->PictureRow, kSeasonPictureWidth,
                           kSeasonPictureHeight, "the season report"});
        }
        // The message box's scenes: the one under every message and the one of each event.
        all.push_back({"picturesres.vx", kBaseEventTile.x, kBaseEventTile.y, kEventTileWidth,
                       kEventTileHeight, "the message box"});
        std::set<std::pair<int, int>> tiles = {{kBaseEventTile.x, kBaseEventTile.y}};
        for (uint8_t code = 1; const std::optional<EventTile> tile = EventTileOf(code); ++code) {
            if (tiles.insert({tile->x, tile->y}).second)
                all.push_back(
                    {"picturesres.vx", tile->x, tile->y, kEventTileWidth, kEventTileHeight, "the event box"});
        }
        // The icons sheet's name plates, one every 30 pixels down its left edge, which the dialogs copy
        // under their values and names.
        constexpr int PlateWidth = 115;
        constexpr int PlateHeight = 30;
        for (int top = 0; top + PlateHeight <= 630; top += PlateHeight)
            all.push_back({"iconsres.vx", 0, top, PlateWidth, PlateHeight, "the dialogs' name plates"});
        return all;
    }();
    return parts;
}

std::span<const StageMapRow> DemoStageMaps() {
    // Made once and kept: the rows point into the names, sites and roads kept beside them.
    struct Made {
        std::deque<std::string> names;
        std::deque<std::vector<MapSite>> sites;
        std::deque<std::vector<MapRoad>> roads;
        std::vector<StageMapRow> rows;
    };
    static const Made maps = [] {
        // A waypoint marker is 52 x 25 pixels; the roads join the markers' middles.
        constexpr int MarkerHalfWidth = 26;
        constexpr int MarkerHalfHeight = 12;
        Made made;
        for (const RegisteredStage& stage : RegisteredStages()) {
            const std::unique_ptr<Scenario> scenario = stage.MakeScenario();
            const StageData& data = scenario->Data();
            // The sites where the stage's layout puts them, named as the map names them.
            std::vector<MapSite>& sites = made.sites.emplace_back();
            for (const MapPlacement& place : data.Layout) {
                if (place.object.control == MapControl::MapSurface) continue;
                // A plot that the design hides or holds is no field the player can farm: the land shows none.
                if (place.object.control == MapControl::FieldImg && place.start != DesignStart::AsDesigned)
                    continue;
                const std::string& name = made.names.emplace_back(MapObjectName(place.object));
                sites.push_back({name, place.rect.left, place.rect.top, place.rect.width, place.rect.height,
                                 place.object.control});
            }
            // Each link of the waypoint graph once, whatever its condition.
            std::vector<MapRoad>& roads = made.roads.emplace_back();
            const auto markerOf = [&data](uint8_t waypoint) -> const WaypointRow* {
                for (const WaypointRow& row : data.Waypoints)
                    if (row.waypoint == waypoint) return &row;
                return nullptr;
            };
            std::set<std::pair<uint8_t, uint8_t>> joined;
            for (const WaypointRow& row : data.Waypoints) {
                for (const WaypointLink& link : row.links) {
                    const WaypointRow* to = markerOf(link.to);
                    if (to == nullptr || !joined.insert(std::minmax(row.waypoint, to->waypoint)).second)
                        continue;
                    roads.push_back({row.marker.x + MarkerHalfWidth, row.marker.y + MarkerHalfHeight,
                                     to->marker.x + MarkerHalfWidth, to->marker.y + MarkerHalfHeight});
                }
            }
            made.rows.push_back(
                {stage.Listing.Number, data.Map.Surface.width, data.Map.Surface.height, sites, roads});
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
    // Made once and kept: the rows' texts live beside them. The stages' rows come first, so that a row
    // written out above says more where it names the same entry.
    struct Made {
        std::deque<std::string> texts;
        std::vector<KnownTextRow> rows;
    };
    static const Made known = [] {
        Made made;
        const auto add = [&made](int kind, int16_t entry, std::string text) {
            if (entry <= 0) return;
            made.rows.push_back({TextTableFileName(kind), entry, made.texts.emplace_back(std::move(text))});
        };
        for (const StageTextRow& row : DemoStageTexts()) add(row.kind, row.entry, row.text);
        made.rows.insert(made.rows.end(), std::begin(KnownTexts), std::end(KnownTexts));
        // The tutorial's step texts, from the table the tutorial journey plays.
        for (const TutorialLesson& lesson : DemoTutorialLessons())
            if (!lesson.text.empty()) made.rows.push_back({Tutorial, lesson.step, lesson.text});
        return made;
    }();
    return known.rows;
}

std::vector<StageTextRow> DemoStageTexts() {
    std::vector<StageTextRow> rows;
    // Every stage's objective lines, the stages without a bundle too: each tested line says its goal as the
    // stage's rules write it beside its test. The screen's other lines stay empty, so that none of them reads
    // as a goal the stage does not have (unless another stage tests the same entry).
    std::set<int16_t> testedEntries;
    std::set<int16_t> untestedEntries;
    std::vector<StageTextRow> goals;
    for (const StageListing& stage : kStageList) {
        const ObjectiveRules* objectives = StageObjectivesOf(stage.Number);
        if (objectives == nullptr) continue;
        const int tested = TestedObjectiveLines(objectives);
        for (int line = 0; line < kObjectiveLineCount; ++line) {
            const auto at = static_cast<std::size_t>(line);
            const int16_t entry = objectives->LineEntries[at];
            (line < tested ? testedEntries : untestedEntries).insert(entry);
            if (line < tested) goals.push_back({5, entry, std::string(objectives->Goals[at])});
        }
    }
    for (const int16_t entry : untestedEntries)
        if (!testedEntries.contains(entry)) rows.push_back({5, entry, ""});
    rows.insert(rows.end(), goals.begin(), goals.end());

    for (const RegisteredStage& stage : RegisteredStages()) {
        const std::unique_ptr<Scenario> scenario = stage.MakeScenario();
        const StageData& data = scenario->Data();
        // A stage as lobbypack lists it: its part (stages 1 to 7, 8 to 13, 14 to 17) and its number there.
        // The intro's heading is the part's, which the part's stages share.
        const int number = stage.Listing.Number;
        const int part = number >= 14 ? 2 : number >= 8 ? 1 : 0;
        static constexpr std::string_view Parts[] = {"first", "second", "third"};
        const int first = part == 2 ? 14 : part == 1 ? 8 : 1;
        const std::string name =
            "the " + std::string(Parts[part]) + " part's stage " + std::to_string(number - first + 1);
        if (data.Objectives != nullptr && data.Objectives->Intro) {
            rows.push_back({2, data.Objectives->Intro->Chapter, "The " + std::string(Parts[part]) + " part"});
            rows.push_back({2, data.Objectives->Intro->Intro, "How " + name + " begins."});
        }
        // The diplomacy dialog's rival list holds one row a rival lord.
        rows.push_back({5, data.Diplomacy.Tabs.RivalList, "Rival lord 1\r\nRival lord 2"});
        for (std::size_t leader = 0; leader < data.Overview.Leaders.size(); ++leader) {
            if (data.Overview.Leaders[leader].Listed == LeaderListing::Never) continue;
            rows.push_back(
                {5, data.Overview.Leaders[leader].Caption, "Rival lord " + std::to_string(leader + 1)});
        }
    }
    return rows;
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
