#include "TimerFrm.h"

namespace thornmere::lobby {

TimerFrm::TimerFrm(QObject* parent) : QObject(parent) {
    setObjectName("TimerFrm");
}

void SwitchMenuMusic(SoundChannels& channels, bool on, int musicVolume, int soundVolume,
                     bool soundAvailable) {
    SoundChannel* const others[] = {&channels.ClickChanel01, &channels.ClickChanel02, &channels.EnvChanel01,
                                    &channels.EnvChanel02,   &channels.EnvChanel03,   &channels.EnvChanel04};
    if (on) {
        channels.MusicChanel01.SetVolume(musicVolume);
        if (soundAvailable) channels.MusicChanel01.Play();
        for (SoundChannel* channel : others) channel->SetVolume(soundVolume);
    } else {
        channels.MusicChanel01.SetVolume(kSilent);
        channels.MusicChanel01.Stop();
        for (SoundChannel* channel : others) channel->SetVolume(kSilent);
    }
}

void PlayMenuSound(SoundChannel& channel, int slot, std::string_view file, const GameFolder& appPath,
                   bool soundAvailable) {
    PlayChannelSound(channel, slot, file, appPath, soundAvailable);
}

} // namespace thornmere::lobby
