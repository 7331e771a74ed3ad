#include "TimerFrm.h"

namespace thornmere::lobby {

TimerFrm::TimerFrm(QObject* parent) : QObject(parent) {
    setObjectName("TimerFrm");
}

void PlayMenuSound(SoundChannel& channel, int slot, std::string_view file, const GameFolder& appPath,
                   bool soundAvailable) {
    PlayChannelSound(channel, slot, file, appPath, soundAvailable);
}

} // namespace thornmere::lobby
