#include "core/RestoreGame.h"

#include "core/RulesTable.h"
#include "core/SaveRecord.h"

#include <array>
#include <string>
#include <utility>

namespace thornmere {

namespace {

MapObject Numbered(MapControl control, int number) {
    return Map(control, static_cast<uint8_t>(number));
}

// A place computed in halves of a picture's size lands on the whole pixel towards zero, as the map's controls
// have always taken it.
int16_t WholePixel(double place) {
    return static_cast<int16_t>(place);
}

constexpr std::size_t kKeepFlag = 5; // the keep's place in BuiltFlags; the four higher levels follow it

// Gives a picture to an image and centres the image on a point of the map.
void CentrePicture(RestoreView& view, MapObject image, MapPicture picture,
                   const std::array<int16_t, 2>& centre) {
    view.SetObjectPicture(image, picture);
    const MapRect place = view.ObjectRect(image);
    view.MoveObject(image, WholePixel(centre[0] - place.width / 2.0),
                    WholePixel(centre[1] - place.height / 2.0));
}

// Step 3: each plot shows its use.
void RedrawPlots(const GameState& state, RestoreView& view) {
    for (int plot = 1; plot <= 10; ++plot) {
        const MapObject image = Numbered(MapControl::FieldImg, plot);
        switch (state.FieldState[static_cast<std::size_t>(plot - 1)]) {
        case 0:
            view.SetObjectPicture(image, MapPicture::EmptyRes);
            break;
        case 1:
            // Crops look like their season; a season out of range leaves the picture.
            if (state.Season >= 1 && state.Season <= 4)
                view.SetObjectPicture(image, static_cast<MapPicture>(static_cast<int>(MapPicture::CropsRes1) +
                                                                     state.Season - 1));
            break;
        case 2:
            view.SetObjectPicture(image, MapPicture::CattleRes);
            break;
        case 3:
            view.SetObjectPicture(image, MapPicture::FloodRes);
            break;
        case 4:
            view.SetObjectPicture(image, MapPicture::HireRes);
            break;
        default:
            break;
        }
    }
}

struct Camp {
    const Bool16& Exists;
    uint8_t MovesLeft;
    uint8_t Waypoint;
};

std::array<Camp, 3> Camps(const GameState& state) {
    return {Camp{state.ArmyExists1, state.MovesLeft1, state.ArmyWaypoint1},
            Camp{state.ArmyExists2, state.MovesLeft2, state.ArmyWaypoint2},
            Camp{state.ArmyExists3, state.MovesLeft3, state.ArmyWaypoint3}};
}

// Step 6: the camps' status icons and selector rings.
void RedrawCampMarks(const GameState& state, RestoreView& view) {
    for (int ring = 0; ring <= 2; ++ring)
        view.SetObjectVisible(Numbered(MapControl::SelectorImg, ring), false);
    for (int camp = 1; camp <= 3; ++camp)
        view.SetObjectVisible(Numbered(MapControl::CampStatusImg, camp), false);
    for (int camp = 1; camp <= 3; ++camp)
        view.SetObjectPicture(Numbered(MapControl::CampStatusImg, camp), MapPicture::CampStatusRes1);
    const auto camps = Camps(state);
    if (state.GameOptions.ShowStatusIcons.isTrue()) {
        for (int camp = 1; camp <= 3; ++camp) {
            const Camp& c = camps[static_cast<std::size_t>(camp - 1)];
            const MapObject icon = Numbered(MapControl::CampStatusImg, camp);
            if (c.Exists.isTrue()) view.SetObjectVisible(icon, true);
            if (c.MovesLeft == 0) view.SetObjectPicture(icon, MapPicture::CampStatusRes2);
        }
    }
    if (state.GameOptions.ShowSelectors.isTrue()) {
        for (int camp = 1; camp <= 3; ++camp) {
            if (!camps[static_cast<std::size_t>(camp - 1)].Exists.isTrue()) continue;
            const MapRect image = view.ObjectRect(Numbered(MapControl::ArmyCampImg, camp));
            const MapObject ring = Numbered(MapControl::SelectorImg, camp - 1);
            view.MoveObject(ring, image.left, static_cast<int16_t>(image.top + 30));
            view.SetObjectVisible(ring, true);
        }
    }
}

bool SiegeUnderWay(uint8_t turns) {
    return turns >= 1 && turns <= 199;
}

// Step 7: camps at a siege are drawn by the siege signs instead, with their rings, as when the siege began;
// only while that siege counts. A stage may name its own castle as a siege waypoint (stage 12 does), and a
// camp standing there with no siege under way is the garrison, which must stay in sight and in reach.
void RedrawSieges(const GameState& state, RestoreView& view) {
    const auto camps = Camps(state);
    const std::array<std::pair<uint8_t, uint8_t>, 2> sieges = {{
        {state.Rival1SiegeWaypoint, state.PlayerSiegeTurns1},
        {state.Rival2SiegeWaypoint, state.PlayerSiegeTurns2},
    }};
    for (const auto& [siegeWaypoint, turns] : sieges) {
        if (siegeWaypoint == 0 || !SiegeUnderWay(turns)) continue;
        for (int camp = 1; camp <= 3; ++camp) {
            if (camps[static_cast<std::size_t>(camp - 1)].Waypoint != siegeWaypoint) continue;
            view.SetObjectVisible(Numbered(MapControl::ArmyCampImg, camp), false);
            view.SetObjectVisible(Numbered(MapControl::SelectorImg, camp - 1), false);
        }
    }
    view.SetObjectVisible(Map(MapControl::SiegeImg), false);
    view.SetObjectVisible(Map(MapControl::SiegeImg2), false);
    view.SetObjectVisible(Map(MapControl::SiegeImg3), false);
    if (SiegeUnderWay(state.PlayerSiegeTurns1)) view.SetObjectVisible(Map(MapControl::SiegeImg2), true);
    if (SiegeUnderWay(state.PlayerSiegeTurns2)) view.SetObjectVisible(Map(MapControl::SiegeImg3), true);
}

// Step 8: the covert units' icons. An icon of a unit that is home again (200) is hidden, so a load never
// shows the icon of the game that was running before.
void RedrawCovertUnits(const GameState& state, RestoreView& view) {
    view.SetObjectVisible(Map(MapControl::AssassinStatusImg), state.AssassinState != 200);
    view.SetObjectVisible(Map(MapControl::ScoutStatusImg), state.ScoutState != 200);
}

// Step 9: the player's castle site: the highest fortification level built, or the building site.
void RedrawPlayerCastle(const GameState& state, RestoreView& view) {
    const MapObject castle = Map(MapControl::WarBuilding);
    view.SetObjectPicture(castle, MapPicture::HutRes);
    view.MoveObject(castle, state.CastlePosition[0], state.CastlePosition[1]);
    for (std::size_t level = 0; level < std::size(kFortificationPictures); ++level) {
        if (!state.BuiltFlags[kKeepFlag + level].isTrue()) continue;
        CentrePicture(view, castle, kFortificationPictures[level], state.CastlePosition);
        view.SetObjectVisible(castle, true);
    }
    if (state.ConstructionIndex >= kFirstFortificationLevel) {
        CentrePicture(view, castle, MapPicture::BuildRes, state.CastlePosition);
        view.SetObjectVisible(castle, true);
    }
}

// Step 11: villages and windmills, intact or ruined. An intact windmill gets its intact picture back, so a
// load never shows the ruin of the game that was running before (the animation that would redraw it may be
// off).
void RedrawVillagesAndWindmills(const GameState& state, RestoreView& view) {
    for (int village = 1; village <= 3; ++village) {
        const bool intact = state.VillageState[static_cast<std::size_t>(village - 1)] >= 100;
        view.SetObjectPicture(Numbered(MapControl::VillageImg, village),
                              intact ? MapPicture::VillageRes1 : MapPicture::VillageRes2);
    }
    for (int windmill = 1; windmill <= 3; ++windmill) {
        const bool intact = state.WindmillState[static_cast<std::size_t>(windmill - 1)] >= 100;
        view.SetObjectPicture(Numbered(MapControl::WindmillImg, windmill),
                              intact ? MapPicture::WindMillRes1 : MapPicture::WindMillRes2);
    }
}

// Step 12: the chests still on the map.
void RedrawChests(const GameState& state, RestoreView& view) {
    for (int chest = 1; chest <= 3; ++chest)
        view.SetObjectVisible(Numbered(MapControl::ChestImg, chest), true);
    for (int chest = 1; chest <= 3; ++chest) {
        if (state.ChestState[static_cast<std::size_t>(chest - 1)] != 1)
            view.SetObjectVisible(Numbered(MapControl::ChestImg, chest), false);
    }
}

// Step 13: the war warning. The countdown is compared as text with "10", as the game always has: "1" and "10"
// keep the label, "2" to "9", "11" and above hide it and leave the warning picture.
void RedrawWarWarning(const GameState& state, RestoreView& view) {
    const MapObject label = Map(MapControl::WarLbl);
    const MapObject warning = Map(MapControl::WarwarningImg);
    view.SetObjectVisible(label, false);
    view.ClearLabel(MapLabel::WarLbl);
    view.SetObjectVisible(warning, false);
    std::string caption;
    for (const uint8_t countdown : {state.Rival1WarCountdown, state.Rival2WarCountdown}) {
        if (countdown == 0) continue;
        caption = std::to_string(countdown);
        view.SetLabelNumber(MapLabel::WarLbl, countdown);
        view.SetObjectVisible(label, true);
        view.SetObjectVisible(warning, true);
    }
    if (caption > "10") {
        view.SetObjectVisible(label, false);
        view.ClearLabel(MapLabel::WarLbl);
    }
}

// The controls of one rival lord on the map; camps 1..3 of `EnemyCampShown` are rival lord 1's, 4 and 5 rival
// lord 2's.
struct RivalControls {
    MapObject Castle;          // WarBuilding2, WarBuilding3
    MapObject Garrison;        // EnemyGarisonImg, EnemyGarisonImg2
    std::size_t FirstCamp = 0; // the index in `EnemyCampShown` of the first army's camp

    // The army's camp image: EnemyCamp1Img.. for rival lord 1, EnemyCamp4Img.. for rival lord 2.
    [[nodiscard]] MapObject Camp(std::size_t army) const {
        return Map(MapControl::EnemyCampImg, static_cast<uint8_t>(FirstCamp + army + 1));
    }
};

constexpr RivalControls kRival1Controls{Map(MapControl::WarBuilding2), Map(MapControl::EnemyGarisonImg), 0};
constexpr RivalControls kRival2Controls{Map(MapControl::WarBuilding3), Map(MapControl::EnemyGarisonImg2), 3};

// A rival lord out of the game, beaten or never in it, has no army left on the map: his armies go. His
// realm's numbers stay as they were saved: villages 2 and 3 take the size of their militia and of their
// plunder from his people, so clearing them would make a loaded game fight and plunder empty villages where
// the saved game did not.
template <std::size_t Armies> void DisbandDeadRivalArmies(RivalState<Armies>& rival) {
    if (rival.RivalAlive.isSet()) return;
    rival.RivalArmyOn = {};
    rival.RivalArmyState = {};
    rival.RivalArmyUnits = {};
}

// Whether each army's camp shows, from the army's state: the first army camps at its castle, the others on
// the battlefield; an army off the map, besieging (the siege sign shows instead) or of a dead rival lord
// shows none. Another state value keeps what was shown.
template <std::size_t Armies>
void DecideCampsShown(const RivalState<Armies>& rival, const RivalControls& controls, GameState& state) {
    for (std::size_t army = 0; army < Armies; ++army) {
        Bool16& shown = state.EnemyCampShown[controls.FirstCamp + army];
        const uint8_t place = rival.RivalArmyState[army];
        const uint8_t showsCamp = army == 0 ? kRivalArmyAtCamp : kRivalArmyOnField;
        if (!rival.RivalAlive.isSet() || place == kRivalArmyOffMap || place == kRivalArmyBesieging)
            shown = Bool16::False();
        else if (place == showsCamp)
            shown = Bool16::True();
    }
}

// Steps 14 and 15: a rival lord's castle and armies, or nothing of a dead one. The camps show as
// `EnemyCampShown` says.
template <std::size_t Armies>
void RedrawRival(GameState& state, const RivalState<Armies>& rival, const RivalControls& controls,
                 const std::array<int16_t, 2>& castlePos, uint8_t campMarker, RestoreView& view) {
    DecideCampsShown(rival, controls, state);
    const auto showCamps = [&] {
        for (std::size_t army = 0; army < Armies; ++army)
            view.SetObjectVisible(controls.Camp(army),
                                  state.EnemyCampShown[controls.FirstCamp + army].isTrue());
    };
    if (!rival.RivalAlive.isSet()) {
        view.SetObjectVisible(controls.Castle, false);
        view.SetObjectVisible(controls.Garrison, false);
        showCamps();
        return;
    }
    view.SetObjectPicture(controls.Castle, MapPicture::HutRes);
    view.MoveObject(controls.Castle, castlePos[0], castlePos[1]);
    view.SetObjectVisible(controls.Castle, true);
    for (std::size_t level = 0; level < std::size(kFortificationPictures); ++level) {
        if (rival.RivalCastleLevel[level].isTrue())
            CentrePicture(view, controls.Castle, kFortificationPictures[level], castlePos);
    }
    view.SetObjectVisible(controls.Garrison, false);

    // The first army, garrisoned at its castle, camps beside the castle's marker.
    if (rival.RivalArmyState[0] == kRivalArmyAtCamp) {
        const MapRect castle = view.ObjectRect(controls.Castle);
        const MapRect garrison = view.ObjectRect(controls.Garrison);
        view.MoveObject(controls.Garrison, WholePixel(castle.left + castle.width / 2.0 - 15),
                        static_cast<int16_t>(castle.top - garrison.height));
        view.SetObjectVisible(controls.Garrison, true);
        const MapRect marker = view.ObjectRect(Map(MapControl::WalkTo, campMarker));
        view.MoveObject(controls.Camp(0), marker.left, static_cast<int16_t>(marker.top - 25));
    }
    // The others stand on the battlefield or besiege the player's castle.
    for (std::size_t army = 1; army < Armies; ++army) {
        switch (rival.RivalArmyState[army]) {
        case kRivalArmyOnField: {
            const MapRect field = view.ObjectRect(Map(MapControl::BattleFieldImg));
            view.MoveObject(controls.Camp(army), field.left, static_cast<int16_t>(field.top - 25));
            break;
        }
        case kRivalArmyBesieging:
            view.SetObjectVisible(Map(MapControl::SiegeImg), true);
            break;
        default:
            break;
        }
    }
    showCamps();
}

// Step 16: the forces that show while their flag is set.
void RedrawOtherForces(const GameState& state, RestoreView& view) {
    // Each force hidden first, then shown while its flag is set.
    const auto redraw = [&view](MapControl image, const auto& on) {
        for (int army = 1; army <= static_cast<int>(std::size(on)); ++army)
            view.SetObjectVisible(Numbered(image, army), false);
        for (int army = 1; army <= static_cast<int>(std::size(on)); ++army) {
            if (on[static_cast<std::size_t>(army - 1)].isTrue())
                view.SetObjectVisible(Numbered(image, army), true);
        }
    };
    redraw(MapControl::RebelionArmyImg, state.RebelArmyOn);
    redraw(MapControl::OutLawArmyImg, state.OutlawArmyOn);
    redraw(MapControl::AlliesArmyImg, std::array<Bool16, 2>{state.AlliesWaiting1, state.AlliesWaiting2});
}

} // namespace

void ShowStateOnMap(GameState& state, RestoreView& view) {
    RedrawPlots(state, view);
    view.ResetBlacksmithOrder(); // the blacksmith dialog shows no order
    view.RestoreArmyPositions(1);
    RedrawCampMarks(state, view);
    RedrawSieges(state, view);
    RedrawCovertUnits(state, view);
    RedrawPlayerCastle(state, view);
    view.RestoreArmyPositions(2);
    RedrawVillagesAndWindmills(state, view);
    RedrawChests(state, view);
    RedrawWarWarning(state, view);
    RedrawRival(state, state.Rival1, kRival1Controls, state.Rival1CastlePos, state.Rival1CampMarker, view);
    RedrawRival(state, state.Rival2, kRival2Controls, state.Rival2CastlePos, state.Rival2CampMarker, view);
    RedrawOtherForces(state, view);
}

void RedrawRestoredState(GameState& state, RestoreView& view) {
    DisbandDeadRivalArmies(state.Rival1);
    DisbandDeadRivalArmies(state.Rival2);
    ShowStateOnMap(state, view);
    // The rules are not saved: the difficulty's tables, and every research done raises the batch sizes again.
    ApplyDifficultyConstants(state.RulesTable, state.Difficulty);
    RaiseBatchSizesForResearch(state.RulesTable, state.ScienceLevel);
}

RestoreResult RestoreStateFromSaveRecord(std::span<const uint8_t> record, GameState& state,
                                         RestoreView& view) {
    switch (RestoreSavedFields(record, state)) {
    case SaveReadResult::Ok:
        break;
    case SaveReadResult::OtherStage:
        return RestoreResult::OtherStage;
    case SaveReadResult::Missing:
    case SaveReadResult::Short:
        return RestoreResult::NotASave;
    }
    RedrawRestoredState(state, view);
    return RestoreResult::Restored;
}

} // namespace thornmere
