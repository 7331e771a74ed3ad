#pragma once
// The game's eight sound channels and the two routines every window plays its sounds through.
//
// Nothing here is global: the caller passes the channels, the game folder, the sound switch and the volumes.

#include "SoundChannel.h"

#include <string_view>

namespace thornmere {

class GameFolder;

// The channels of the timer window, with the play counts they are made with (0 repeats without end).
struct SoundChannels {
    SoundChannel MusicChanel01{0};
    SoundChannel FaunaChanel01{0};
    SoundChannel EnvChanel01{1};
    SoundChannel EnvChanel02{1};
    SoundChannel EnvChanel03{0};
    SoundChannel EnvChanel04{1};
    SoundChannel ClickChanel01{1};
    SoundChannel ClickChanel02{1};

    // EnvChanel01 to EnvChanel04 by number 1 to 4; nothing for another number.
    SoundChannel* EnvChanel(int number);
};

// Plays the file "\sounds\" + file of the game folder on an environment channel. Does nothing when sound is
// not available or the number is not 1 to 4; a file that cannot be played stays silent.
void PlayChannelSound(SoundChannel& channel, int number, std::string_view file, const GameFolder& appPath,
                      bool soundAvailable);

// How the switch leaves the music when off: the stage programs pause it (switched on again it goes on where
// it was), lobbypack stops it.
enum class MusicOff { Pause, Stop };

// On: every channel takes its volume from the options (music the music volume, the others the sound volume)
// and, with sound available, music and ambience play. Off: every channel is silenced and music and ambience
// pause or stop.
void SwitchMusic(SoundChannels& channels, bool on, int musicVolume, int soundVolume, bool soundAvailable,
                 MusicOff off = MusicOff::Pause);

} // namespace thornmere
