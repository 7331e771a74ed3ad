/*
 * Turns released keys into map commands and runs the end-turn button's sequence. MapKeyUp tries
 * two tables, one for top-bar buttons and one for dialogs, then a switch for keys that need a
 * condition or change the state themselves. Ctrl+Enter leads to the same EndTurnBtnClick as the
 * button. The work on the window goes through MapCommands, while the state is changed here or by
 * the save and turn routines.
 */
#include "map/MapCommands.h"

#include "StageList.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "core/TutorialHooks.h"
#include "dialogs/StageEnd.h"
#include "map/MapScroll.h"

#include <array>

namespace thornmere {

namespace {

// Must keep the order of MapButton, whose value is the index: TaxBtn is 6 and finds the seventh
// name. The spelling matters wherever a control is looked up by it.
constexpr std::array<std::string_view, 13> kButtonNames{
    "WeatherBtn", "MessagessBtn", "MenuBtn",  "RealmBtn",      "PreviewBtn", "PeopleBtn", "TaxBtn",
    "ScienceBtn", "DiploBtn",     "BuildBtn", "BlacksmithBtn", "ArmyBtn",    "SpecialBtn"};

// The letters and function keys that are a top-bar button's click.
struct ButtonKey {
    // Letter keys carry their capital's character code, so 'A' stands for 65; the plain numbers
    // are function keys, 113 being F2.
    int key;
    MapButton button;
};
constexpr ButtonKey kButtonKeys[] = {
    {'A', MapButton::ArmyBtn},    {'B', MapButton::BlacksmithBtn}, {'D', MapButton::DiploBtn},
    {'M', MapButton::SpecialBtn}, {'P', MapButton::PeopleBtn},     {'R', MapButton::RealmBtn},
    {'S', MapButton::ScienceBtn}, {'T', MapButton::TaxBtn},        {'U', MapButton::BuildBtn},
    {'W', MapButton::WeatherBtn}, {113, MapButton::PreviewBtn},    {115, MapButton::MessagessBtn},
    {116, MapButton::MenuBtn},
};

struct DialogKey {
    int key;
    DialogType dialog;
};
constexpr DialogKey kDialogKeys[] = {
    {27, DialogType::MainScreenExit}, {45, DialogType::CheatFrm},     {'L', DialogType::ReligionFrm},
    {'Y', DialogType::ArmouryFrm},    {122, DialogType::AboutMapFrm}, {123, DialogType::AboutFrm},
};

// The selector is set first, because the dialog is modal and the call returns only after it has
// closed.
void ShowLeader(GameState& state, MapCommands& map, uint8_t leader) {
    state.LeaderSelector = leader;
    map.ShowDialog(DialogType::LeaderFrm);
}

// The end of turn's three steps, the same with and without the fade.
void RunTurnSteps(GameState& state, MapCommands& map) {
    {
        // The inner block ends this scope as soon as the turn has run, so the replay, the message
        // viewer and the victory test happen outside it.
        EndTurnScope scope(state);
        map.RunEndTurn();
    }
    // A replay chosen during the turn restored the stage's start: no viewer, no victory test on it.
    if (StageEndHost* stageEnd = map.StageEnd(); stageEnd != nullptr && RunPendingReplay(state, *stageEnd))
        return;
    if (state.ShowMessagesEachTurn.isTrue()) map.ShowDialog(DialogType::MessagesFrm);
    map.CheckStageVictory();
}

} // namespace

std::string_view MapButtonName(MapButton button) {
    // at() throws for a value past the last button instead of reading outside the array.
    return kButtonNames.at(static_cast<size_t>(button));
}

// Key codes run left, up, right, down from 37, while directions run up, down, left, right from 1,
// so an offset cannot replace the table.
uint8_t ArrowScrollDirection(int keyCode) {
    switch (keyCode) {
    case 38:
        return 1;
    case 40:
        return 2;
    case 37:
        return 3;
    case 39:
        return 4;
    default:
        return 0;
    }
}

void MapKeyUp(GameState& state, MapCommands& map, TutorialHooks& tutorial, int keyCode, int shift) {
    // The tables are searched before the switch, so a key listed in one of them never reaches a
    // case below.
    for (const ButtonKey& k : kButtonKeys)
        if (k.key == keyCode) return map.ClickButton(k.button);
    for (const DialogKey& k : kDialogKeys)
        if (k.key == keyCode) return map.ShowDialog(k.dialog);

    switch (keyCode) {
    case 13:
        // Tests the single bit, so Ctrl with Shift held as well still ends the turn; Enter without
        // Ctrl does nothing.
        if ((shift & kShiftCtrl) != 0) EndTurnBtnClick(state, map, tutorial);
        return;
    case 37:
    case 38:
    case 39:
    case 40:
        // Releasing one arrow stops the scrolling without looking at whether another is still
        // held.
        return map.StopKeyboardScroll();
    case '1':
        return ShowLeader(state, map, 1);
    case '2':
        // Leader numbers are one ahead of the rivals': leader 2 is Rival1 and leader 3 is Rival2.
        // A dead rival's key does nothing.
        if (state.Rival1.RivalAlive.isTrue()) ShowLeader(state, map, 2);
        return;
    case '3':
        if (state.Rival2.RivalAlive.isTrue()) ShowLeader(state, map, 3);
        return;
    case 107:
        // The speed is changed before the hint is shown; 111 below returns to 1.0 however far it
        // has been moved.
        state.ScrollSpeed = FasterScroll(state.ScrollSpeed);
        return map.ShowHint(151);
    case 109:
        state.ScrollSpeed = SlowerScroll(state.ScrollSpeed);
        return map.ShowHint(152);
    case 111:
        state.ScrollSpeed = 1.0F;
        return map.ShowHint(153);
    case 114:
        if (IsTutorialStage(state.StageNumber)) tutorial.AdvanceAndShowAt(12);
        return map.ShowCastleView();
    case 117:
        // While an army walks the key is dropped, not kept for later; quick load follows the same
        // rule.
        if (!map.ArmyWalking()) QuickSave(state, map);
        return;
    case 118:
        if (!map.ArmyWalking()) QuickLoad(state, map);
        return;
    default:
        return;
    }
}

void QuickSave(GameState& state, MapCommands& map) {
    const SaveResult result = WriteSaveGame(state, kQuickSaveName);
    // Reports success as well as failure, unlike the auto-save, which discards its result.
    map.ShowResultMessage(result == SaveResult::Saved ? kSavedText : kSaveFailedText);
}

void QuickLoad(GameState& state, MapCommands& map) {
    const LoadResult result = LoadSaveGame(state, kQuickSaveName, map.MapRestoreView());
    map.ShowResultMessage(LoadResultText(result));
}

// The order matters: the auto-save comes before the turn, so it holds the realm as the player left
// it, and the map is locked only after the turn's dialogs have closed.
void EndTurnBtnClick(GameState& state, MapCommands& map, TutorialHooks& tutorial) {
    map.ClearTopBarDrawing();
    map.PlayTurnSound();
    if (state.GameOptions.AutoSaveOn.isTrue()) {
        map.ClearHint();
        // A failed auto-save must not stop the turn; the next end of turn tries again.
        (void)WriteSaveGame(state, kAutoSaveName);
    }
    if (state.DisplaySettings.FadesOff.isSet()) {
        RunTurnSteps(state, map);
    } else {
        // FadeMode is 1 only until the callback starts, so the turn's steps and their dialogs run
        // with it back at 0, as they would with fades off.
        state.FadeMode = 1;
        map.FadeAroundTurn([&] {
            state.FadeMode = 0;
            RunTurnSteps(state, map);
        });
    }
    // Locked before the animation starts, because the animation's end unlocks the map; locking
    // later could leave it disabled.
    map.SetMapEnabled(false);
    map.StartEndTurnAnimation();
    map.ClearHint();
    map.RefreshDeveloperWindows();

    // The tutorial's gates, after the whole turn (one click advances at most once).
    tutorial.AdvanceAt(43);
    tutorial.AdvanceAt(47);
    // Only moves the tutorial's arrow; step 50 is not advanced here.
    if (tutorial.AtStep(50)) tutorial.PointTutorialArrow("MapSurface", 1, "DolmenImg1");
    tutorial.AdvanceAt(53);
}

} // namespace thornmere
