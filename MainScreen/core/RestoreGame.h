#pragma once
// Restoring a saved game: the record replaces the running state, then everything on the county map that the
// state decides is redrawn at once (plots, status icons, rings, castles, villages, windmills, chests, the war
// warning, the rival lords, rebels, outlaws and allies), and what the record does not hold is rebuilt (the
// rules tables of the difficulty and the researched batch sizes).
//
// The redraw goes through RestoreView, the map port with the restore's own steps, which the map window
// implements; a test records the calls.

#include "core/GameState.h"
#include "core/MapPort.h"

#include <cstdint>
#include <span>

namespace thornmere {

// What a restore changes on the windows: the map's objects, pictures and labels through the map port, and two
// steps of the restore's own.
class RestoreView : public virtual MapPort {
  public:
    // The stage's own: puts the player's army camps on their waypoints (mode 1) or draws the owners' flags
    // over the monuments and outposts (mode 2).
    virtual void RestoreArmyPositions(uint8_t mode) = 0;
    // The blacksmith dialog shows no order: its order display emptied, its OK button shown, the order line
    // back to its "no order" text and the batch line empty (the end of turn's host asks the same).
    virtual void ResetBlacksmithOrder() = 0;

  protected:
    RestoreView() = default;
    RestoreView(const RestoreView&) = default;
    RestoreView& operator=(const RestoreView&) = default;
};

enum class RestoreResult {
    Restored,   // the state is now the saved game's and the windows show it
    OtherStage, // a record of another stage: nothing changed
    NotASave,   // fewer than 792 bytes: nothing changed
};

// RestoreStateFromSaveRecord: checks the record whole (length, stage) and only then replaces the state and
// redraws; nothing can fail after the state has been replaced.
RestoreResult RestoreStateFromSaveRecord(std::span<const uint8_t> record, GameState& state,
                                         RestoreView& view);

// The steps after the copy back, in their order: the armies of a rival lord out of the game disbanded, the
// map brought in line with the state (ShowStateOnMap) and the rebuilt rules tables. Running it twice gives
// the same result.
void RedrawRestoredState(GameState& state, RestoreView& view);

// Everything on the county map that the state decides, drawn from the state alone: a new stage and a load
// both end with it, so the map of a new stage is the map of its first save loaded. What the map shows of the
// rival armies' camps is decided here from their army states and kept in `EnemyCampShown`, which the rival
// lords read; the map mirrors that flag. The stage's own part goes through RestoreArmyPositions.
void ShowStateOnMap(GameState& state, RestoreView& view);

} // namespace thornmere
