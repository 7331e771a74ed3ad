#pragma once
// lobbypack's hidden timer window: the timers of the title screen and the battle hand-over, the seven sound
// channels, and the counters of the knight and torch animations. It is never shown, so it is no widget.

#include "GameTimer.h"
#include "LauncherRules.h"
#include "SoundRoutines.h"

#include <QObject>

namespace thornmere::lobby {

class TimerFrm : public QObject {
    Q_OBJECT
  public:
    explicit TimerFrm(QObject* parent = nullptr);

    GameTimer TitleTimer{kTitleFirstInterval, false};
    GameTimer CreditsTimer{4500, false};
    GameTimer FireTimer1{120, true};
    GameTimer KnightTimer1{80, true};
    GameTimer KnightTimer2{100, false};
    GameTimer KnightTimer3{5000, false};
    // The custom battle's start and poll.
    GameTimer BattleTimer{3000, false};
    GameTimer RunBattleTimer{3000, false};

    // lobbypack has no fauna channel; FaunaChanel01 stays unused.
    SoundChannels Channels;

    KnightState Knight;
    uint8_t FireFrame = 0;
    uint8_t FireFrameCount = 13;
};

// The click of a check box or a list (`ClickChanel01`) or of a button (`ClickChanel02`), only with sound.
void PlayMenuClick(TimerFrm& timers, const LauncherState& state, bool checkBox);

// PlayMenuSound: "\sounds\" + file on the channel, for slots 1 to 4 and only with sound.
void PlayMenuSound(SoundChannel& channel, int slot, std::string_view file, const GameFolder& appPath,
                   bool soundAvailable);

} // namespace thornmere::lobby
