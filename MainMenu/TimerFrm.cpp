/*
 * A click without sound returns at once, otherwise checkBox picks the first or second click
 * channel; PlayMenuSound hands its arguments on unchanged, the sound flag included.
 */
#include "TimerFrm.h"

namespace thornmere::lobby {

TimerFrm::TimerFrm(QObject* parent) : QObject(parent) {
    setObjectName("TimerFrm");
}

void PlayMenuClick(TimerFrm& timers, const LauncherState& state, bool checkBox) {
    if (!state.SoundAvailable.isTrue()) return;
    (checkBox ? timers.Channels.ClickChanel01 : timers.Channels.ClickChanel02).Play();
}

void PlayMenuSound(SoundChannel& channel, int slot, std::string_view file, const GameFolder& appPath,
                   bool soundAvailable) {
    PlayChannelSound(channel, slot, file, appPath, soundAvailable);
}

} // namespace thornmere::lobby
