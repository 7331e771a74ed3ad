#pragma once
// What happens at a waypoint when the player orders an army camp there: an enemy army that stops the walk
// with the attack question, the castle that admits an army of its size, an allied army that joins, a
// monument, outpost, village or windmill the player claims, a treasure chest, the siege of rival lord 1's
// castle, and a tutorial's step gates. Each stage gives its events as rows of one table; the handlers below
// are the same for every stage.
//
// An event takes effect in the click that orders the walk, not when the walking camp arrives. The "first"
// events run before the walk (an encounter, a refused castle and the siege end the click there); the "then"
// events run after the walk has started.

#include "core/MapObject.h"
#include "core/MessageLog.h"
#include "scenario/ScenarioView.h"
#include "scenario/StageData.h"
#include "turn/TurnHost.h"

#include <cstdint>
#include <span>

namespace thornmere {

struct GameState;
class Scenario;
class TutorialHooks;

enum class WaypointEventKind : uint8_t {
    // first
    CastleEntry, // the player's castle admits the selected army by its size and the fortification level
    AlliesJoin,  // the waiting allied army `index` (`AlliesWaiting1`, `AlliesWaiting2`; image `image`) joins
                 // the selected army with the counts `allies` draws
    Siege,       // the siege of rival lord 1's castle is offered in place of the walk
    // then
    MonumentClaim, // `MonumentOwner[index]` becomes the player's, flag element `site` over `image`
    OutpostClaim,  // `OutpostState[index]` 100 becomes 200, flag element `site` over `image`
    VillageGift,   // `VillageState[index]` 100: the village joins with its gift of goods
    WindmillClaim, // `WindmillState[index]` := 200, whatever it was
    Highlight,     // `image` flashes
    Chest,         // treasure chest `ChestState[index]` while 1: the drawn find
    // either, by `then`
    TutorialGate,
    // no arrival: windmill `index` + 1 offers its menu to a right click only while an army camp stands on
    // the row's waypoint (0: on none) and the windmill is not the player's
    WindmillMenu,

    // first: the siege of rival lord 1's castle, which falls at once while his first army is not raised
    SiegeOrFall,
};

// What the tutorial does at a step, and only at that step.
enum class GateAction : uint8_t { Advance, AdvanceAndShow, PointArrow };
struct TutorialGate {
    int16_t step = 0;
    GateAction action = GateAction::Advance;
    uint8_t direction = 0; // PointArrow: 1 left of the target, 2 right of it
    MapObject target;      // PointArrow's target on `MapSurface`
};

// The goods a village gives when it joins.
struct StockGift {
    int32_t Gold = 0;
    int32_t Wood = 0;
    int32_t Stone = 0;
    int32_t Ore = 0;
};

// A count the allies add to the army they join: Int(r x span + base) of the unit.
struct AllyDraw {
    UnitType unit = UnitType::None;
    int32_t span = 0;
    int32_t base = 0;
};

struct WaypointEvent {
    uint8_t waypoint = 0;
    WaypointEventKind kind = WaypointEventKind::Highlight;
    uint8_t index = 0;       // index into the state's array the kind names
    MapObject image;         // the site image (flashed, hidden, or the flag's place)
    uint8_t site = 0;        // the flag element of a claimed site
    uint8_t scoutTarget = 0; // MonumentClaim: the scout target whose mission the arrival ends; 0 none
    StockGift gift;          // VillageGift
    TutorialGate gate;       // TutorialGate
    bool then = false;       // TutorialGate: after the walk instead of before it

    // AlliesJoin: the counts added, drawn in this order; `index` 0 waits on `AlliesWaiting1`, 1 on
    // `AlliesWaiting2`
    std::span<const AllyDraw> allies;
};

// A gate of the tutorial on the right press of an army camp that shows its markers.
struct CampGate {
    uint8_t camp = 0;
    TutorialGate gate;
};

// A walk between two waypoints that ends with the camp placed exactly on its marker.
struct WalkEdge {
    uint8_t from = 0;
    uint8_t to = 0;
};

enum class FirstEvents : uint8_t;
struct WaypointEventContext;

// An arrival behaviour that a stage adds in its own folder, beside the shared kinds above: it runs for its
// waypoint after the shared events of its phase, before the walk (it may end the click there) or after it.
struct ArrivalHandler {
    uint8_t waypoint = 0;
    bool then = true;
    FirstEvents (*run)(const WaypointEventContext& context, uint8_t waypoint) = nullptr;
};

// A stage's events and walk rules. The encounters are the stage's table of armies met on the way.
struct WaypointEventTable {
    std::span<const Encounter> encounters;
    std::span<const WaypointEvent> events;
    std::span<const CampGate> campGates;
    std::span<const WalkEdge> placedOnMarker;
    std::span<const ArrivalHandler> handlers; // the stage's own arrivals

    // The "then" events also run when the split dialog left the split pending (neither confirmed nor
    // cancelled), so that no camp walks: the site is claimed, flashed or opened all the same. Every stage's
    // sites answer such a click; only a cancelled split, or no camp to walk, leaves them as they were.
    bool thenAfterPendingSplit = true;
};

// The rows of a stage's event table: an event of its site, a claim with its flag element and scout target, a
// tutorial step gate.
constexpr WaypointEvent SiteEvent(uint8_t waypoint, WaypointEventKind kind, uint8_t index = 0,
                                  MapObject image = {}) {
    return WaypointEvent{waypoint, kind, index, image, 0, 0, {}, {}, false, {}};
}
constexpr WaypointEvent SiteClaim(uint8_t waypoint, WaypointEventKind kind, uint8_t index, MapObject image,
                                  uint8_t site, uint8_t scoutTarget = 0) {
    return WaypointEvent{waypoint, kind, index, image, site, scoutTarget, {}, {}, false, {}};
}
constexpr WaypointEvent VillageGiftEvent(uint8_t waypoint, uint8_t village, MapObject image, StockGift gift) {
    return WaypointEvent{waypoint, WaypointEventKind::VillageGift, village, image, 0, 0, gift, {}, false, {}};
}
constexpr WaypointEvent AlliesEvent(uint8_t waypoint, uint8_t allies, MapObject image,
                                    std::span<const AllyDraw> draws) {
    return WaypointEvent{waypoint, WaypointEventKind::AlliesJoin, allies, image, 0, 0, {}, {}, false, draws};
}
constexpr WaypointEvent StepGate(uint8_t waypoint, bool then, int16_t step, GateAction action,
                                 uint8_t direction = 0, MapObject target = {}) {
    return WaypointEvent{waypoint, WaypointEventKind::TutorialGate,   0,    {}, 0, 0,
                         {},       {step, action, direction, target}, then, {}};
}

// What the events ask of the map: its images, the hint line, the event dialog and the stock labels.
class WaypointEventView {
  public:
    virtual ~WaypointEventView() = default;
    virtual ScenarioView& MapView() = 0;
    // `Helper`, the hint line.
    virtual void ShowHint(TableText text) = 0;
    // `MsgFrm` modal for the event whose code is stored in `PendingEvent`; returns when it has closed, its
    // answer applied.
    virtual void ShowEvent(uint8_t code, TableText text, EventButton hidden) = 0;
    // `GoldLbl`, `WoodLbl`, `StoneLbl` and `OreLbl` show the stocks.
    virtual void ShowStocks() = 0;

  protected:
    WaypointEventView() = default;
    WaypointEventView(const WaypointEventView&) = default;
    WaypointEventView& operator=(const WaypointEventView&) = default;
};

enum class FirstEvents : uint8_t {
    Walk,             // on with the walk, split mode included
    WalkWithoutSplit, // the castle admitted the army: the walk without its split-mode part
    End,              // the click ends here: no walk, no later event
};

// Everything one marker click's events need.
struct WaypointEventContext {
    GameState& state;
    Scenario& scenario;
    WaypointEventView& view;
    TutorialHooks& tutorial;
    const WaypointEventTable& table;
};

// The events before the walk.
FirstEvents RunFirstEvents(const WaypointEventContext& context, uint8_t waypoint);
// The events after the walk code (also after a pending split, not after a cancelled one).
void RunThenEvents(const WaypointEventContext& context, uint8_t waypoint);
// The gates of a camp's right press that showed its markers.
void RunCampGates(TutorialHooks& tutorial, std::span<const CampGate> gates, uint8_t camp);

// The stage's menu row of windmill 1..3; null when the windmill's menu is the shared one.
const WaypointEvent* FindWindmillMenu(const WaypointEventTable& table, uint8_t windmill);

// The castle's caps by fortification level, keep to castle.
inline constexpr int16_t kCastleCaps[5] = {400, 600, 700, 1500, 1100};

} // namespace thornmere
