/*
 * Switches and plays the sound channels that the caller owns and passes in. PlayChannelSound gives
 * one channel its file and starts it; SwitchMusic sets the volume of all eight and starts or halts
 * the two that repeat as music and ambience. Nothing is kept between calls.
 */
#include "SoundRoutines.h"

#include "GameFolder.h"

#include <QFile>
#include <string>

namespace thornmere {

namespace {
// GainOfVolume turns this value into a gain of exactly 0.
constexpr int SilentVolume = -10000;
}

SoundChannel* SoundChannels::EnvChanel(int number) {
    switch (number) {
    case 1:
        return &EnvChanel01;
    case 2:
        return &EnvChanel02;
    case 3:
        return &EnvChanel03;
    case 4:
        return &EnvChanel04;
    default:
        return nullptr;
    }
}

void PlayChannelSound(SoundChannel& channel, int number, std::string_view file, const GameFolder& appPath,
                      bool soundAvailable) {
    // The number is only checked for its range; the sound goes to the channel passed in.
    if (!soundAvailable || number < 1 || number > 4) return;
    std::string name = "\\sounds\\";
    name += file;
    // SetFileName also stops the channel, so the Play after it starts from the beginning even for
    // the same file.
    channel.SetFileName(QFile::decodeName(appPath.Path(name).c_str()));
    channel.Play();
}

void SwitchMusic(SoundChannels& channels, bool on, int musicVolume, int soundVolume, bool soundAvailable,
                 MusicOff off) {
    SoundChannel* const others[] = {&channels.ClickChanel01, &channels.ClickChanel02, &channels.EnvChanel01,
                                    &channels.EnvChanel02,   &channels.EnvChanel03,   &channels.EnvChanel04};
    if (on) {
        // Volumes come before Play, so that nothing is heard at the old level.
        channels.MusicChanel01.SetVolume(musicVolume);
        channels.FaunaChanel01.SetVolume(soundVolume);
        if (soundAvailable) {
            // Play does nothing on a channel that has no file yet.
            channels.MusicChanel01.Play();
            channels.FaunaChanel01.Play();
        }
        for (SoundChannel* channel : others) channel->SetVolume(soundVolume);
    } else {
        channels.MusicChanel01.SetVolume(SilentVolume);
        channels.FaunaChanel01.SetVolume(SilentVolume);
        for (SoundChannel* channel : {&channels.MusicChanel01, &channels.FaunaChanel01}) {
            if (off == MusicOff::Stop)
                channel->Stop();
            else
                channel->Pause();
        }
        // These are silenced but not halted: a sound still running goes on unheard.
        for (SoundChannel* channel : others) channel->SetVolume(SilentVolume);
    }
}

} // namespace thornmere
