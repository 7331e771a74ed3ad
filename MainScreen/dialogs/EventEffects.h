#pragma once
// What the event dialog's two buttons do, by the pending-event code: the one place where every event's
// answer takes effect, whoever raised the event (the end of turn, the rival lords, the map's waypoints and
// chests, the battle results, the diplomacy dialog).
//
// The dialog reads the code once, when it opens, and hands it back with the answer; a plain message (a save
// or load result) is answered as code 0 whatever code may be pending, so it never applies an event. Codes
// 25 to 255 (and the quit confirmation's 105 and 106) are answered like 0.

#include "core/BattleLaunch.h"
#include "core/MapObject.h"
#include "core/MessageLog.h"
#include "turn/ClsFields.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace thornmere {

struct GameState;
class VbRandom;

// What the answers change outside the game state: the map's images and markers, the battle hand-over and the
// two dialogs that open from a button. The map implements it; a test records it.
class EventEffectsHost : public MessageLogView, public FieldPlotsView {
  public:
    virtual void SetMapObjectVisible(MapObject object, bool visible) = 0;
    // A map image takes a picture of the picture host ("VillageRes2").
    virtual void SetMapObjectPicture(MapObject object, std::string_view picture) = 0;
    // The scenario's HideMarkers: every waypoint marker hidden.
    virtual void HideMarkers() = 0;
    // The scenario's LaunchConfirmedBattle: kind 1 a field battle against `EnemyKind`, 2 the siege of rival
    // lord 1's castle, both with `SelectedArmy`.
    virtual void LaunchConfirmedBattle(uint8_t kind) = 0;
    // The battle hand-over's StartBattle.
    virtual void StartBattle(const BattleLaunch& launch) = 0;
    // The trading post `GarryFrm` in its donation mode (`TradeMode` 3), modal.
    virtual void ShowDonationDialog() = 0;
    // The objectives screen `TipsFrm`, modal; with `PlayerAlive` 0 it shows its defeat view.
    virtual void ShowObjectives() = 0;

  protected:
    EventEffectsHost() = default;
    EventEffectsHost(const EventEffectsHost&) = default;
    EventEffectsHost& operator=(const EventEffectsHost&) = default;
};

enum class EventAnswer : uint8_t { Ok, No };

// A tile of the event picture strip (picture "picturesres" in the picture host's `Picture5`).
struct EventTile {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(EventTile, EventTile) = default;
};
inline constexpr int kEventTileWidth = 344;
inline constexpr int kEventTileHeight = 227;
// The base tile, drawn under every message.
inline constexpr EventTile kBaseEventTile{773, 0};

// Codes 1 to 24 are events; anything else is shown and answered as a plain message.
constexpr bool IsEventCode(uint8_t code) {
    return code >= 1 && code <= 24;
}

// The tile drawn over the base tile for a code; nothing for a plain message.
std::optional<EventTile> EventTileOf(uint8_t code);

// The answer's effect for the code the dialog opened with, then the closing: `PendingEvent` 0 after OK;
// after No also `SplitMode` 0 and the markers hidden. Codes 1 (OK) and 22 (No) open a further dialog and
// return when it has closed.
void AnswerEventDialog(GameState& state, EventEffectsHost& host, uint8_t code, EventAnswer answer);

// A treasure chest reached on the map: the event the draw (50 to 249) gives, and its text of table 1. Below
// 100 the leader's renown (16, text 119), below 150 the army's morale (17, text 120), else gold (18, text
// 121).
struct ChestEvent {
    uint8_t Code = 0;
    int16_t Text = 0;
    friend constexpr bool operator==(ChestEvent, ChestEvent) = default;
};
ChestEvent ChestEventOf(int32_t draw);
// The chest's draw on the reseeded generator, and its event.
ChestEvent DrawChestEvent(VbRandom& random);

// The siege turns an army with `engineers` engineers needs: 6 up to 10, 4 up to 20, 3 up to 30, else 2.
uint8_t SiegeTurnsFor(int32_t engineers);

} // namespace thornmere
