#include "core/RestoreGame.h"

#include "core/RulesTable.h"
#include "core/SaveRecord.h"

#include <array>
#include <string>

namespace thornmere {

namespace {

std::string Numbered(std::string_view prefix, int number, std::string_view suffix = {}) {
    return std::string(prefix) + std::to_string(number) + std::string(suffix);
}

std::string Element(std::string_view array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

// The pictures of the five fortification levels: keep, bailey, fort, stronghold, castle.
constexpr std::array<std::string_view, 5> kFortificationPictures = {"KeepRes", "BailyRes", "FortRes",
                                                                    "BunkerRes", "CastleRes"};
constexpr std::size_t kKeepFlag = 5; // the keep's place in BuiltFlags; the four higher levels follow it

// Gives a picture to an image and centres the image on a point of the map.
void CentrePicture(RestoreView& view, std::string_view control, std::string_view picture,
                   const std::array<int16_t, 2>& centre) {
    view.SetPicture(control, picture);
    const ControlPlace place = view.Place(control);
    view.Move(control, centre[0] - place.Width / 2, centre[1] - place.Height / 2);
}

// Step 3: each plot shows its use.
void RedrawPlots(const GameState& state, RestoreView& view) {
    for (int plot = 1; plot <= 10; ++plot) {
        const std::string image = Numbered("FieldImg", plot);
        switch (state.FieldState[static_cast<std::size_t>(plot - 1)]) {
        case 0:
            view.SetPicture(image, "EmptyRes");
            break;
        case 1:
            // Crops look like their season; a season out of range leaves the picture.
            if (state.Season >= 1 && state.Season <= 4)
                view.SetPicture(image, Numbered("CropsRes", state.Season));
            break;
        case 2:
            view.SetPicture(image, "CattleRes");
            break;
        case 3:
            view.SetPicture(image, "FloodRes");
            break;
        case 4:
            view.SetPicture(image, "HireRes");
            break;
        default:
            break;
        }
    }
}

// Step 4: the blacksmith dialog shows no order.
void ResetBlacksmithDialog(RestoreView& view) {
    view.ResetScrollBox();
    view.SetVisible("BlacksmithFrm.OkAniBtn", true);
    view.ShowTableText("BlacksmithFrm.Label4", TableText{4, 136});
    view.SetCaption("BlacksmithFrm.Label6", "");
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
    for (int ring = 0; ring <= 2; ++ring) view.SetVisible(Element("SelectorImg", ring), false);
    for (int camp = 1; camp <= 3; ++camp) view.SetVisible(Numbered("Camp", camp, "StatusImg"), false);
    for (int camp = 1; camp <= 3; ++camp)
        view.SetPicture(Numbered("Camp", camp, "StatusImg"), "CampStatusRes1");
    const auto camps = Camps(state);
    if (state.GameOptions.ShowStatusIcons.isTrue()) {
        for (int camp = 1; camp <= 3; ++camp) {
            const Camp& c = camps[static_cast<std::size_t>(camp - 1)];
            const std::string icon = Numbered("Camp", camp, "StatusImg");
            if (c.Exists.isTrue()) view.SetVisible(icon, true);
            if (c.MovesLeft == 0) view.SetPicture(icon, "CampStatusRes2");
        }
    }
    if (state.GameOptions.ShowSelectors.isTrue()) {
        for (int camp = 1; camp <= 3; ++camp) {
            if (!camps[static_cast<std::size_t>(camp - 1)].Exists.isTrue()) continue;
            const ControlPlace image = view.Place(Numbered("ArmyCamp", camp, "Img"));
            const std::string ring = Element("SelectorImg", camp - 1);
            view.Move(ring, image.Left, image.Top + 30);
            view.SetVisible(ring, true);
        }
    }
}

bool SiegeUnderWay(uint8_t turns) {
    return turns >= 1 && turns <= 199;
}

// Step 7: camps at a siege are drawn by the siege signs instead.
void RedrawSieges(const GameState& state, RestoreView& view) {
    const auto camps = Camps(state);
    for (const uint8_t siegeWaypoint : {state.Rival1SiegeWaypoint, state.Rival2SiegeWaypoint}) {
        for (int camp = 1; camp <= 3; ++camp) {
            if (camps[static_cast<std::size_t>(camp - 1)].Waypoint == siegeWaypoint)
                view.SetVisible(Numbered("ArmyCamp", camp, "Img"), false);
        }
    }
    view.SetVisible("SiegeImg", false);
    view.SetVisible("SiegeImg2", false);
    view.SetVisible("SiegeImg3", false);
    if (SiegeUnderWay(state.PlayerSiegeTurns1)) view.SetVisible("SiegeImg2", true);
    if (SiegeUnderWay(state.PlayerSiegeTurns2)) view.SetVisible("SiegeImg3", true);
}

// Step 8: the covert units' icons. An icon of a unit that is home again (200) is hidden, so a load never
// shows the icon of the game that was running before.
void RedrawCovertUnits(const GameState& state, RestoreView& view) {
    view.SetVisible("AssassinStatusImg", state.AssassinState != 200);
    view.SetVisible("ScoutStatusImg", state.ScoutState != 200);
}

// Step 9: the player's castle site: the highest fortification level built, or the building site.
void RedrawPlayerCastle(const GameState& state, RestoreView& view) {
    view.SetPicture("WarBuilding", "HutRes");
    view.Move("WarBuilding", state.CastlePosition[0], state.CastlePosition[1]);
    for (std::size_t level = 0; level < kFortificationPictures.size(); ++level) {
        if (!state.BuiltFlags[kKeepFlag + level].isTrue()) continue;
        CentrePicture(view, "WarBuilding", kFortificationPictures[level], state.CastlePosition);
        view.SetVisible("WarBuilding", true);
    }
    if (state.ConstructionIndex >= kFirstFortificationLevel) {
        CentrePicture(view, "WarBuilding", "BuildRes", state.CastlePosition);
        view.SetVisible("WarBuilding", true);
    }
}

// Step 11: villages and windmills, intact or ruined. An intact windmill gets its intact picture back, so a
// load never shows the ruin of the game that was running before (the animation that would redraw it may be
// off).
void RedrawVillagesAndWindmills(const GameState& state, RestoreView& view) {
    for (int village = 1; village <= 3; ++village) {
        const bool intact = state.VillageState[static_cast<std::size_t>(village - 1)] >= 100;
        view.SetPicture(Numbered("VillageImg", village), intact ? "VillageRes1" : "VillageRes2");
    }
    for (int windmill = 1; windmill <= 3; ++windmill) {
        const bool intact = state.WindmillState[static_cast<std::size_t>(windmill - 1)] >= 100;
        view.SetPicture(Numbered("WindmillImg", windmill), intact ? "WindMillRes1" : "WindMillRes2");
    }
}

// Step 12: the chests still on the map.
void RedrawChests(const GameState& state, RestoreView& view) {
    for (int chest = 1; chest <= 3; ++chest) view.SetVisible(Numbered("ChestImg", chest), true);
    for (int chest = 1; chest <= 3; ++chest) {
        if (state.ChestState[static_cast<std::size_t>(chest - 1)] != 1)
            view.SetVisible(Numbered("ChestImg", chest), false);
    }
}

// Step 13: the war warning. The countdown is compared as text with "10", as the game always has: "1" and "10"
// keep the label, "2" to "9", "11" and above hide it and leave the warning picture.
void RedrawWarWarning(const GameState& state, RestoreView& view) {
    view.SetVisible("WarLbl", false);
    view.SetCaption("WarLbl", "");
    view.SetVisible("WarwarningImg", false);
    std::string caption;
    for (const uint8_t countdown : {state.Rival1WarCountdown, state.Rival2WarCountdown}) {
        if (countdown == 0) continue;
        caption = std::to_string(countdown);
        view.SetCaption("WarLbl", caption);
        view.SetVisible("WarLbl", true);
        view.SetVisible("WarwarningImg", true);
    }
    if (caption > "10") {
        view.SetVisible("WarLbl", false);
        view.SetCaption("WarLbl", "");
    }
}

// The controls of one rival lord on the map; camps 1..3 of `EnemyCampShown` are rival lord 1's, 4 and 5 rival
// lord 2's.
struct RivalControls {
    std::string_view Castle;   // WarBuilding2, WarBuilding3
    std::string_view Garrison; // EnemyGarisonImg, EnemyGarisonImg2
    std::array<std::string_view, 3> Camps;
    std::size_t FirstCamp; // the index in `EnemyCampShown` of the first army's camp
};

constexpr RivalControls kRival1Controls{
    "WarBuilding2", "EnemyGarisonImg", {"EnemyCamp1Img", "EnemyCamp2Img", "EnemyCamp3Img"}, 0};
constexpr RivalControls kRival2Controls{
    "WarBuilding3", "EnemyGarisonImg2", {"EnemyCamp4Img", "EnemyCamp5Img", ""}, 3};

// A dead rival lord keeps nothing: every value of his record is zeroed.
template <std::size_t Armies> void ForgetDeadRival(RivalState<Armies>& rival) {
    if (!rival.RivalAlive.isSet()) rival = RivalState<Armies>{};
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
            view.SetVisible(controls.Camps[army], state.EnemyCampShown[controls.FirstCamp + army].isTrue());
    };
    if (!rival.RivalAlive.isSet()) {
        view.SetVisible(controls.Castle, false);
        view.SetVisible(controls.Garrison, false);
        showCamps();
        return;
    }
    view.SetPicture(controls.Castle, "HutRes");
    view.Move(controls.Castle, castlePos[0], castlePos[1]);
    view.SetVisible(controls.Castle, true);
    for (std::size_t level = 0; level < kFortificationPictures.size(); ++level) {
        if (rival.RivalCastleLevel[level].isTrue())
            CentrePicture(view, controls.Castle, kFortificationPictures[level], castlePos);
    }
    view.SetVisible(controls.Garrison, false);

    // The first army, garrisoned at its castle, camps beside the castle's marker.
    if (rival.RivalArmyState[0] == kRivalArmyAtCamp) {
        const ControlPlace castle = view.Place(controls.Castle);
        const ControlPlace garrison = view.Place(controls.Garrison);
        view.Move(controls.Garrison, castle.Left + castle.Width / 2 - 15, castle.Top - garrison.Height);
        view.SetVisible(controls.Garrison, true);
        const ControlPlace marker = view.Place(Numbered("WalkTo", campMarker));
        view.Move(controls.Camps[0], marker.Left, marker.Top - 25);
    }
    // The others stand on the battlefield or besiege the player's castle.
    for (std::size_t army = 1; army < Armies; ++army) {
        switch (rival.RivalArmyState[army]) {
        case kRivalArmyOnField: {
            const ControlPlace field = view.Place("BattleFieldImg");
            view.Move(controls.Camps[army], field.Left, field.Top - 25);
            break;
        }
        case kRivalArmyBesieging:
            view.SetVisible("SiegeImg", true);
            break;
        default:
            break;
        }
    }
    showCamps();
}

// Step 16: the forces that show while their flag is set.
void RedrawOtherForces(const GameState& state, RestoreView& view) {
    for (int army = 1; army <= 3; ++army) view.SetVisible(Numbered("RebelionArmyImg", army), false);
    for (int army = 1; army <= 3; ++army) {
        if (state.RebelArmyOn[static_cast<std::size_t>(army - 1)].isTrue())
            view.SetVisible(Numbered("RebelionArmyImg", army), true);
    }
    for (int band = 1; band <= 3; ++band) view.SetVisible(Numbered("OutLawArmyImg", band), false);
    for (int band = 1; band <= 3; ++band) {
        if (state.OutlawArmyOn[static_cast<std::size_t>(band - 1)].isTrue())
            view.SetVisible(Numbered("OutLawArmyImg", band), true);
    }
    view.SetVisible("AlliesArmyImg1", false);
    view.SetVisible("AlliesArmyImg2", false);
    if (state.AlliesWaiting1.isTrue()) view.SetVisible("AlliesArmyImg1", true);
    if (state.AlliesWaiting2.isTrue()) view.SetVisible("AlliesArmyImg2", true);
}

} // namespace

void ShowStateOnMap(GameState& state, RestoreView& view) {
    RedrawPlots(state, view);
    ResetBlacksmithDialog(view);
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
    ForgetDeadRival(state.Rival1);
    ForgetDeadRival(state.Rival2);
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
