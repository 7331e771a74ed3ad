/*
 * Runs the battle hand-over from two timers: each tick goes to the logic object, and the timers
 * are then switched to suit the phase it has reached. The logic calls back through the private
 * overrides here to silence or restore the menu's sound and to start the battle program. A launch
 * touches no timer itself, so its caller must call TimersFollow afterwards.
 */
#include "BattleHandOver.h"

#include "Programs.h"
#include "TimerFrm.h"

namespace thornmere::lobby {

namespace {

// The ambient channels' volumes while the menu plays.
constexpr int kFirstAmbientVolume = 0;
constexpr int kOtherAmbientVolume = -1500;

} // namespace

BattleHandOver::BattleHandOver(LauncherState& state, TimerFrm& timers, LauncherSystem& system,
                               QObject* parent)
    : QObject(parent), state_(state), timers_(timers), logic_(state, system, *this) {
    setObjectName("BattleHandOver");
    connect(&timers_.RunBattleTimer, &GameTimer::Tick, this, &BattleHandOver::RunBattleTimer_Timer);
    connect(&timers_.BattleTimer, &GameTimer::Tick, this, &BattleHandOver::BattleTimer_Timer);
}

void BattleHandOver::TimersFollow() {
    timers_.RunBattleTimer.SetEnabled(logic_.RunBattleTimerEnabled());
    timers_.BattleTimer.SetEnabled(logic_.BattleTimerEnabled());
}

void BattleHandOver::SilenceMenu() {
    SoundChannels& channels = timers_.Channels;
    channels.MusicChanel01.Stop();
    // The ambient channels are muted, not stopped, so RestoreMenuSound only resets their volumes,
    // while the music has to be played again.
    for (SoundChannel* channel :
         {&channels.EnvChanel01, &channels.EnvChanel02, &channels.EnvChanel03, &channels.EnvChanel04})
        channel->SetVolume(kSilent);
}

void BattleHandOver::RestoreMenuSound() {
    SoundChannels& channels = timers_.Channels;
    channels.MusicChanel01.Play();
    channels.EnvChanel01.SetVolume(kFirstAmbientVolume);
    for (SoundChannel* channel : {&channels.EnvChanel02, &channels.EnvChanel03, &channels.EnvChanel04})
        channel->SetVolume(kOtherAmbientVolume);
}

// An empty result makes the logic fail the battle at once. The returned function holds its own
// copy of the program, so it can be polled long after this call.
std::optional<BattleWatch::ProgramEnded> BattleHandOver::StartBattleProgram(std::string_view file) {
    const std::optional<StartedProgram> started = StartGameProgram(state_.AppPath, file);
    if (!started) return std::nullopt;
    return [program = *started] { return program.HasEnded(); };
}

void BattleHandOver::RunBattleTimer_Timer() {
    // One shot: the tick itself switches it off, whatever the start gives.
    timers_.RunBattleTimer.SetEnabled(false);
    logic_.RunBattleTimer_Timer();
    TimersFollow();
}

void BattleHandOver::BattleTimer_Timer() {
    logic_.BattleTimer_Timer();
    TimersFollow();
}

} // namespace thornmere::lobby
