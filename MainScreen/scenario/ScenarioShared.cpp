/*
 * Places the map's movable pictures relative to other objects: each helper asks the view for the
 * current rectangles and moves its object from there. An object used as the reference must
 * therefore already have its final picture and place when a helper is called. The remaining
 * functions order the steps of a load, fill the battle work slot and open the army choice panel.
 */
#include "scenario/ScenarioShared.h"

#include "core/GameState.h"
#include "scenario/Scenario.h"

#include <cassert>

namespace thornmere {

namespace {
constexpr int16_t kCampAboveMarker = 25;
constexpr int16_t kFlagAboveSite = 35;
constexpr double kMarkLeftOfCentre = 15;
} // namespace

void StandOnMarker(ScenarioView& view, uint8_t camp, MapMarker marker) {
    // A marker at left 200, top 300 puts the camp's picture at left 200, top 275.
    const MapRect place = view.ObjectRect(MarkerObject(marker));
    view.MoveObject(Map(MapControl::ArmyCampImg, camp), place.left,
                    static_cast<int16_t>(place.top - kCampAboveMarker));
}

void PlaceMarkOver(ScenarioView& view, MapObject mark, MapObject building) {
    const MapRect site = view.ObjectRect(building);
    const MapRect own = view.ObjectRect(mark);
    // The mark's own height decides its top, so its picture must be set before the call. A
    // building at left 100, top 60, 80 wide, with a mark 20 high, gives left 100 + 40 - 15 = 125
    // and top 40.
    view.MoveObject(mark, ToInt16(site.left + site.width / 2.0 - kMarkLeftOfCentre),
                    static_cast<int16_t>(site.top - own.height));
}

void CentrePicture(MapPort& view, MapObject object, MapPicture picture, MapPoint centre) {
    // Set before the size is read, so that the centring uses the size the object has with this
    // picture.
    view.SetObjectPicture(object, picture);
    const MapRect size = view.ObjectRect(object);
    view.MoveObject(object, ToInt16(centre.x - size.width / 2.0), ToInt16(centre.y - size.height / 2.0));
}

void RaiseFlag(ScenarioView& view, MapControl flags, uint8_t element, MapObject site) {
    const MapObject flag = Map(flags, element);
    // The element must exist before it is moved, and it is shown last so that it does not appear
    // at an earlier place.
    view.CreateElement(flag);
    const MapRect place = view.ObjectRect(site);
    view.MoveObject(flag, place.left, static_cast<int16_t>(place.top - kFlagAboveSite));
    view.SetObjectVisible(flag, true);
}

void ClaimFlagPlace(ScenarioView& view, uint8_t element, MapObject site) {
    // The three flag arrays use the same element number for a site, so a rival's flag left here
    // would stand in the same place as the player's.
    view.RemoveElement(Map(MapControl::EFlagImg1, element));
    view.RemoveElement(Map(MapControl::EFlagImg2, element));
    RaiseFlag(view, MapControl::FlagImg, element, site);
}

void RaiseSkull(ScenarioView& view, uint8_t element, MapObject village) {
    const MapObject skull = Map(MapControl::ScullImg, element);
    view.CreateElement(skull);
    const MapRect place = view.ObjectRect(village);
    view.MoveObject(skull, ToInt16(place.left + place.width / 2.0), place.top);
    view.SetObjectVisible(skull, true);
    view.BringToFront(skull);
}

bool CampInCastle(const GameState& state, uint8_t castleWaypoint) {
    // Goes by the saved waypoint alone; whether the camp exists is not asked.
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        if (Camp(state, camp).Waypoint == castleWaypoint) return true;
    }
    return false;
}

// ---- The procedures of the scenario that are the same in every stage program

void Scenario::RestoreArmyPositions(GameState& state, ScenarioView& view, uint8_t mode) {
    if (mode == 1) {
        RestoreArmyCamps(state, view);
    } else if (mode == 2) {
        // The garrison mark goes over the castle only now that the castle picture has the loaded level and
        // place: placed with the army camps, it would stand over the picture from before the load.
        if (CampInCastle(state, MapData().CastleWaypoint)) {
            PlaceMarkOver(view, Map(MapControl::GarisonImg), Map(MapControl::WarBuilding));
            view.SetObjectVisible(Map(MapControl::GarisonImg), true);
        }
        RestoreSiteFlags(state, view);
    }
}

void LoadArmyToWorkSlot(GameState& state, uint8_t force) {
    auto& forces = state.NeutralUnits.Force;
    if (force >= forces.size()) return;
    // The work slot needs its own case: copied onto itself it would keep the counts of the last
    // battle instead of being emptied.
    forces[kBattleWorkSlot] = force == kBattleWorkSlot ? RivalArmyUnits{} : forces[force];
}

void ShowGoToList(ScenarioView& view, Bool16 quiet) {
    view.ClearArmyList();
    if (!quiet.isSet()) {
        view.SetObjectVisible(Map(MapControl::WarwarningImg), true);
        view.SetObjectVisible(Map(MapControl::WarLbl), true);
    }
    view.SetObjectVisible(Map(MapControl::GoToPic), true);
    view.FillArmyList(TableText{4, 158});
}

} // namespace thornmere
