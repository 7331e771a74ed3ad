#pragma once
// Leaving a stage from the objectives screen: Continue ends a won stage, records the campaign's progress in
// the hand-over files and starts the next program; Exit to Title goes back to the main menu program; Replay
// the mission puts the state of the stage's new start (the first save) back in place.
//
// Continue and Exit to Title end the stage program: every file is written before the first program starts,
// and nothing runs after them. A replay chosen while the end of turn runs (the defeat of the rival lords'
// turn) waits until the end of turn has returned, so no step of the turn runs on the restored state:
//
//     {
//         EndTurnScope scope(state);
//         EndTurn(state, host, rivals, scout);
//     }
//     if (RunPendingReplay(state, stageEnd)) return; // the stage starts over: no viewer, no victory test

#include "CampaignFiles.h"
#include "StageList.h"
#include "core/MessageLog.h"

#include <cstdint>
#include <string_view>

namespace thornmere {

struct GameState;
class RestoreView;

// Program files a stage program starts at its end.
inline constexpr std::string_view kSplashProgram = "\\splash.vx";
inline constexpr std::string_view kIntroProgram = "\\openingpack.vx";
inline constexpr std::string_view kOutroProgram = "\\closingpack.vx";
inline constexpr std::string_view kMainMenuProgram = "\\lobbypack.vx";

// The entry of the campaign table that tells a replay could not restore the stage's start.
inline constexpr int16_t kReplayFailedText = 131;

class StageEndHost {
  public:
    virtual ~StageEndHost() = default;

    // The display goes back to the desktop's mode before another program starts.
    virtual void HandDisplayBack() = 0;
    // Starts a program of the game folder by its file name, without waiting. False when it could not start.
    virtual bool StartProgram(std::string_view fileName) = 0;
    // An error box: a hand-over file could not be read or written, or a program could not be started. Returns
    // when the player has closed it.
    virtual void ShowHandOverError(HandOverFile file) = 0;
    virtual void ShowProgramError(std::string_view fileName) = 0;
    // Ends the stage program at once: no window closes, nothing is saved. The real one never returns.
    virtual void EndProgram() = 0;

    // Replay: whether an army walks on the map (the timer window's ArmyTimer runs), the map a restore
    // redraws, and the message dialog for a plain message (its OK hidden).
    [[nodiscard]] virtual bool ArmyWalking() const = 0;
    virtual RestoreView& MapView() = 0;
    virtual void ShowMessage(TableText text) = 0;
    // The stage's start is back in place: the windows show it at once, as after a load, with the top bar's
    // figures of the restored game and its colours as the stage began, even while no window is activated.
    virtual void ShowRestoredStart() = 0;

  protected:
    StageEndHost() = default;
    StageEndHost(const StageEndHost&) = default;
    StageEndHost& operator=(const StageEndHost&) = default;
};

// What Continue writes after LGame.vx = 0, and the program it starts after the splash. Winning stage N
// always makes N + 1 (the last stage at most) the stage to play next, and raises the campaign's progress only
// when it is lower, so replaying an earlier chapter never loses progress and never repeats the same stage.
struct ContinuePlan {
    bool WriteCamp = false;
    uint8_t Camp = 0;
    bool WriteLevelinfo = false;
    uint8_t Levelinfo = 0;
    std::string_view NextProgram;

    friend bool operator==(const ContinuePlan&, const ContinuePlan&) = default;
};
// The stage's entry in the stage list says what follows it; without one (a number the list does not hold)
// only the intro starts and no file is written.
ContinuePlan PlanContinue(const StageListing* stage, uint8_t camp);

// Continue (`NextLbl_Click`): the won stage ends. A hand-over file that cannot be read or written, or a
// program that cannot be started, is told in an error box; the program ends all the same, and starts nothing
// after a file failed.
void ContinueStage(GameState& state, StageEndHost& host);

// Exit to Title: the splash and the main menu program start and the stage program ends; no file is written.
void ExitToTitle(StageEndHost& host);

enum class ReplayOutcome {
    ArmyWalking, // nothing happens; the screen stays open
    Deferred,    // the end of turn runs: the replay waits for RunPendingReplay
    Restored,    // the stage's start is back in place
    Refused,     // the first save could not be read or is of another stage: the player was told
};
// Replay the mission, as the objectives screen's Replay chooses it.
ReplayOutcome ChooseReplay(GameState& state, StageEndHost& host);

// After the end of turn has returned: the replay chosen meanwhile, if any. True when one ran (restored or
// refused); the caller then skips the rest of its end-turn sequence.
bool RunPendingReplay(GameState& state, StageEndHost& host);

// Marks the end of turn as running for as long as it lives.
class EndTurnScope {
  public:
    explicit EndTurnScope(GameState& state);
    ~EndTurnScope();
    EndTurnScope(const EndTurnScope&) = delete;
    EndTurnScope& operator=(const EndTurnScope&) = delete;

  private:
    GameState& state_;
    bool outer_;
};

} // namespace thornmere
