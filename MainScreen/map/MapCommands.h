#pragma once
// The map window's keyboard commands and its end-turn button, as the stage programs share them. The map
// window implements MapCommands (what these ask of it); the stage's Scenario calls MapKeyUp and
// EndTurnBtnClick as its defaults, so a stage that needs other versions replaces them there.
//
// Keys are the game's key codes (13 Enter, 27 Esc, 37..40 the arrows, 45 Insert, 48..57 the digits, 65..90
// the letters, 107 keypad +, 109 keypad -, 111 keypad /, 112..123 F1..F12); the shift state's bit 2 is Ctrl.

#include "dialogs/DialogType.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace thornmere {

struct GameState;
class RestoreView;
class TutorialHooks;

// Buttons of the top bar whose click handlers the keys call (the handlers' refusals included).
enum class MapButton : uint8_t {
    WeatherBtn,
    MessagessBtn,
    MenuBtn,
    RealmBtn,
    PreviewBtn,
    PeopleBtn,
    TaxBtn,
    ScienceBtn,
    DiploBtn,
    BuildBtn,
    BlacksmithBtn,
    ArmyBtn,
    SpecialBtn,
};
std::string_view MapButtonName(MapButton button);

// Dialogs the keys and the end-turn button show modal.

class StageEndHost;

class MapCommands {
  public:
    virtual ~MapCommands() = default;

    virtual void ClickButton(MapButton button) = 0;
    virtual void ShowDialog(DialogType dialog) = 0;
    // Entry `entry` of table 4 into the hint line; the empty hint.
    virtual void ShowHint(int16_t entry) = 0;
    virtual void ClearHint() = 0;
    // A released arrow: no direction, the map enabled again, the sprite back on the map.
    virtual void StopKeyboardScroll() = 0;
    // `MapSurface` to the stage's castle view.
    virtual void ShowCastleView() = 0;
    // An army walks (the timer window's `ArmyTimer` is on).
    [[nodiscard]] virtual bool ArmyWalking() const = 0;
    // Entry `entry` of the campaign table in the message dialog, its OK hidden; returns once it is closed.
    virtual void ShowResultMessage(int16_t entry) = 0;
    // The map a loaded game is drawn on.
    virtual RestoreView& MapRestoreView() = 0;

    // The end-turn button's steps.
    virtual void ClearTopBarDrawing() = 0;
    virtual void PlayTurnSound() = 0; // "turn01.wav" on the fourth environment channel
    // The end of turn itself, with the map as its host.
    virtual void RunEndTurn() = 0;
    virtual void CheckStageVictory() = 0;
    // The end-turn fade: cursor hidden, the map faded to black and back, cursor shown; then afterFade runs.
    virtual void FadeAroundTurn(const std::function<void()>& afterFade) = 0;
    virtual void SetMapEnabled(bool enabled) = 0;
    // The button's four frames, after which the map is enabled again.
    virtual void StartEndTurnAnimation() = 0;
    // The rival lords' developer windows read their values again (they stay hidden).
    virtual void RefreshDeveloperWindows() = 0;
    // Where a replay chosen during the end of turn runs once the turn has returned; nothing when the map has
    // no objectives screen to choose one.
    virtual StageEndHost* StageEnd() { return nullptr; }

  protected:
    MapCommands() = default;
    MapCommands(const MapCommands&) = default;
    MapCommands& operator=(const MapCommands&) = default;
};

inline constexpr int kShiftCtrl = 2;
inline constexpr int kEnterKey = 13;

// The map's key-up: one command per key, every other key does nothing.
void MapKeyUp(GameState& state, MapCommands& map, TutorialHooks& tutorial, int keyCode, int shift);

// Which arrow key scrolls which way (1 up, 2 down, 3 left, 4 right); 0 for any other key.
uint8_t ArrowScrollDirection(int keyCode);

// Quick save and quick load (F6, F7): through the one save writer and the one reader, told in the message
// dialog. A save that cannot be written tells "saving failed"; a missing quick save "loading failed".
void QuickSave(GameState& state, MapCommands& map);
void QuickLoad(GameState& state, MapCommands& map);

// The end-turn button: the turn sound, the auto-save, the end of turn (wrapped in the fade when fades are
// on), the message viewer and the victory test, then the map locked for the button's animation. Everything
// has run when this returns, with fades on and off alike; the tutorial's gates come last.
void EndTurnBtnClick(GameState& state, MapCommands& map, TutorialHooks& tutorial);

} // namespace thornmere
