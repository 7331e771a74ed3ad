#pragma once
// Small procedures that every stage's scenario uses: the map's placing
// rules (a camp stands on its marker, a flag over its site, a garrison mark over its castle, a castle picture
// centred on its site).

#include "VbTypes.h"
#include "core/ArmyCamp.h"
#include "core/MapMarker.h"
#include "core/MapObject.h"
#include "scenario/ScenarioView.h"

#include <cstdint>

namespace thornmere {

struct GameState;

// The camp's image stands on the marker: its left on the marker's left, its top 25 pixels above the
// marker's top.
void StandOnMarker(ScenarioView& view, uint8_t camp, MapMarker marker);

// A mark over a building (a castle's garrison mark): its bottom on the building's top edge, its left 15
// pixels left of the building's horizontal centre. The building is taken as it stands now.
void PlaceMarkOver(ScenarioView& view, MapObject mark, MapObject building);

// The object takes the picture and is centred on the point.
void CentrePicture(MapPort& view, MapObject object, MapPicture picture, MapPoint centre);

// The element of a flag array stands over the site: its left on the site's left, its top 35 pixels above the
// site's top; created when missing, then shown.
void RaiseFlag(ScenarioView& view, MapControl flags, uint8_t element, MapObject site);

// The player takes the site's flag place: the rival lords' flags there are removed and the player's raised.
void ClaimFlagPlace(ScenarioView& view, uint8_t element, MapObject site);

// The element of the skull array stands over the village: its top on the village's top, its left at the
// village's horizontal centre; created when missing, shown and brought to the front.
void RaiseSkull(ScenarioView& view, uint8_t element, MapObject village);

// True when an army camp's saved waypoint is the castle's.
bool CampInCastle(const GameState& state, uint8_t castleWaypoint);

} // namespace thornmere
