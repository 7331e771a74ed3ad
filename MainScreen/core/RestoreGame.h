#pragma once
// Restoring a saved game: the record replaces the running state, then everything on the county map that the
// state decides is redrawn at once (plots, status icons, rings, castles, villages, windmills, chests, the war
// warning, the rival lords, rebels, outlaws and allies), and what the record does not hold is rebuilt (the
// rules tables of the difficulty and the researched batch sizes).
//
// The redraw goes through RestoreView, which the map window implements; a test records the calls.

#include "core/GameState.h"
#include "core/MessageLog.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace thornmere {

// A control's place in pixels of its container (the map surface for the map's images).
struct ControlPlace {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// What a restore changes on the windows. Controls are named as in the windows' control tables ("FieldImg3",
// the array element "SelectorImg(0)", the marker "WalkTo65"); a control of another window than the map
// carries its window's name first ("BlacksmithFrm.Label4"). Pictures are those of the picture host
// ("CropsRes2").
class RestoreView {
  public:
    virtual ~RestoreView() = default;

    virtual void SetPicture(std::string_view control, std::string_view picture) = 0;
    virtual void SetVisible(std::string_view control, bool visible) = 0;
    // Left and top in pixels of the control's container.
    virtual void Move(std::string_view control, double left, double top) = 0;
    // Where the control is and how large it is now (an image takes the size of its picture).
    [[nodiscard]] virtual ControlPlace Place(std::string_view control) const = 0;
    virtual void SetCaption(std::string_view control, std::string_view caption) = 0;
    virtual void ShowTableText(std::string_view control, TableText text) = 0;

    // The stage's own: puts the player's army camps on their waypoints (mode 1) or draws the owners' flags
    // over the monuments and outposts (mode 2).
    virtual void RestoreArmyPositions(uint8_t mode) = 0;
    // The blacksmith dialog's order display, emptied.
    virtual void ResetScrollBox() = 0;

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

// The steps after the copy back, in their order: a dead rival lord's values zeroed, the map brought in line
// with the state (ShowStateOnMap) and the rebuilt rules tables. Running it twice gives the same result.
void RedrawRestoredState(GameState& state, RestoreView& view);

// Everything on the county map that the state decides, drawn from the state alone: a new stage and a load
// both end with it, so the map of a new stage is the map of its first save loaded. What the map shows of the
// rival armies' camps is decided here from their army states and kept in `EnemyCampShown`, which the rival
// lords read; the map mirrors that flag. The stage's own part goes through RestoreArmyPositions.
void ShowStateOnMap(GameState& state, RestoreView& view);

} // namespace thornmere
