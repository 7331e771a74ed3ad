#pragma once
// The objects of the county map that the logic places, shows and hides (through MapPort), named as the map's
// controls are. An object is a control and, for the numbered controls and the control arrays, its number:
// marker `WalkTo65` is {WalkTo, 65}, the player's flag element 2 is {FlagImg, 2}, army camp 3's image is
// {ArmyCampImg, 3}.

#include "core/MapMarker.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace thornmere {

enum class MapControl : uint8_t {
    MapSurface, // the map picture itself; every other object lies on it
    MenuTop,
    MenuBottom,
    // Waypoint markers and the camps' parking markers
    WalkTo,      // 1.. the stage's waypoints
    WalkToEmpty, // 1..3
    // The player's army camps
    ArmyCampImg,   // 1..3
    CampStatusImg, // 1..3, the status icons
    SelectorImg,   // 0..2, the selector rings of camps 1..3
    GarisonImg,    // the mark over the castle while a camp stands in it
    ScoutStatusImg,
    AssassinStatusImg,
    // Castles
    WarBuilding,      // the player's castle site
    WarBuilding2,     // rival lord 1's castle
    WarBuilding3,     // rival lord 2's castle
    EnemyGarisonImg,  // rival lord 1's garrison mark
    EnemyGarisonImg2, // rival lord 2's garrison mark
    EnemyCampImg,     // 1..5, the rival lords' army camps
    // Sites
    VillageImg,  // 1..3
    WindmillImg, // 1..3
    FieldImg,    // 1..10, the farm plots
    OutpostImg,  // 1..2
    ChestImg,    // 1..3
    DolmenImg1,
    CrossImg1,
    StatueImg1,
    HBattlefieldImg1, // the old battlefield
    GChapelImg1,      // the great chapel
    ObeliskImg1,
    // Armies of others and where armies meet
    OutLawArmyImg,   // 1..3
    RebelionArmyImg, // 1..3
    AlliesArmyImg,   // 1..2
    BattlefieldImg1,
    BattleFieldImg, // the invisible anchor beside which rival armies stand before they attack the village
    SiegeImg,       // a rival lord besieges the player's castle
    SiegeImg2,      // the player besieges rival lord 1's castle
    SiegeImg3,      // the player besieges rival lord 2's castle
    // Control arrays made at run time; element 0 is the hidden design template
    FlagImg,   // the player's flags
    EFlagImg1, // rival lord 1's flags
    EFlagImg2, // rival lord 2's flags
    ScullImg,  // the plague's skulls over the villages
    // The army choice panel and the war warning
    GoToPic,
    WarwarningImg,
    WarLbl,
    // An object that a stage adds to its own map, known to the shared code by its name only
    StageObject,
};

struct MapObject {
    MapControl control = MapControl::MapSurface;
    uint8_t index = 0;     // the number of a numbered control or the element of a control array; 0 otherwise
    std::string_view name; // a StageObject's control name

    friend constexpr bool operator==(MapObject, MapObject) = default;
};

constexpr MapObject Map(MapControl control, uint8_t index = 0) {
    return MapObject{control, index, {}};
}

// A stage's own map object by its control name ("WellImg1"): its layout row places it, its tables name it,
// and the map makes and finds it by the name like every other object.
constexpr MapObject StageObject(std::string_view name) {
    return MapObject{MapControl::StageObject, 0, name};
}

// The marker image a marker reference names.
constexpr MapObject MarkerObject(MapMarker marker) {
    return marker.kind == MapMarker::Kind::Waypoint ? Map(MapControl::WalkTo, marker.number)
                                                    : Map(MapControl::WalkToEmpty, marker.number);
}

// The control's name on the map form, as the windows name their controls: "WalkTo65", "ArmyCamp2Img",
// "Camp1StatusImg", "FlagImg(2)", "SelectorImg(0)", "VillageImg1".
std::string MapObjectName(MapObject object);

// A place on the map in whole map pixels.
struct MapPoint {
    int16_t x = 0;
    int16_t y = 0;

    friend constexpr bool operator==(MapPoint, MapPoint) = default;
};

struct MapRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t height = 0;

    friend constexpr bool operator==(MapRect, MapRect) = default;
};

// Pictures that the logic gives map images: the picture host's, and the animation window's standing camps.
enum class MapPicture : uint8_t {
    SoldierRes2,    // a camp just placed
    SoldierRes3,    // a camp facing down, as in the castle
    CampStatusRes1, // an army camp with moves left
    CampStatusRes2, // an army camp without moves left
    HutRes,         // the castle site without a fortification level
    BuildRes,       // a fortification level under construction
    KeepRes,
    BailyRes,
    FortRes,
    BunkerRes, // the stronghold
    CastleRes,
    VillageRes1, // an intact village
    VillageRes2, // a plundered one
    WindMillRes1,
    WindMillRes2,
    // The plots' uses: empty, crops in seasons 1..4, cattle, flooded, hired out
    EmptyRes,
    CropsRes1,
    CropsRes2,
    CropsRes3,
    CropsRes4,
    CattleRes,
    FloodRes,
    HireRes,
};

// The picture's control name on the window that holds it.
std::string_view MapPictureName(MapPicture picture);

// The fortification levels keep, bailey, fort, stronghold and castle in their order.
inline constexpr MapPicture kFortificationPictures[5] = {MapPicture::KeepRes, MapPicture::BailyRes,
                                                         MapPicture::FortRes, MapPicture::BunkerRes,
                                                         MapPicture::CastleRes};

// Labels of the map's bars. The status bar's come first, in the order the map's activation fills them.
enum class MapLabel : uint8_t {
    GoldLbl,
    WoodLbl,
    StoneLbl,
    OreLbl,
    CropsLbl,
    CattleLbl,
    PeopleLbl,
    HappinessLbl,
    HealthLbl,
    TaxLbl,
    CHireLbl,
    CEmptyLbl,
    CCattleLbl,
    CCropsLbl,
    BlacksmithLbl, // the blacksmith's order
    ProduceWeaponLbl,
    BuildLbl,   // the building under construction
    SeassonLbl, // its turns left
    WarLbl,     // the war warning's countdown beside `WarwarningImg`
};
inline constexpr int kStatusBarLabelCount = 14;

// The label's control name.
std::string_view MapLabelName(MapLabel label);

// Label colours are RGB values as the game's label control keeps them (red in the low byte).
inline constexpr uint32_t kLabelRed = 255;
inline constexpr uint32_t kLabelBlack = 0;

// The map-animation timers of the animation window. Its ring animation is `SelectorTimer` on that window, not
// to be mixed up with the timer window's one-shot flash of the same name.
enum class AnimationTimer : uint8_t {
    CaveTimer,
    WatterFallTimer,
    WindMillTimer,
    GarryTimer,
    ChapelTimer,
    GChapelTimer,
    HutTimer,
    ChestTimer,
    FishTimer,
    BirdTimer,
    RingSelectorTimer,
};

} // namespace thornmere
