#include "SoundChannel.h"

#include "MediaBackend.h"
#include "MediaModule.h"
#include "ThreadPlacement.h"

#include <QThread>
#include <cmath>

namespace thornmere {

namespace {

constexpr int SilentVolume = -10000;

// Without the media module the machine has no audio output for the game.
int CountAudioOutputs() {
    media::Engine* engine = MediaEngine();
    return engine != nullptr ? engine->AudioOutputCount() : 0;
}

// The count, once a probe is started; its thread is joined as the program ends.
WorkAside<int>& SoundDeviceProbe() {
    static WorkAside<int> probe;
    return probe;
}

} // namespace

int SoundDeviceCount() {
    // Nothing of the media module is touched while the probe loads and sets it up; afterwards asking is
    // cheap.
    if (SoundDeviceProbe().Started()) (void)SoundDeviceProbe().Get();
    return CountAudioOutputs();
}

void StartSoundDeviceProbe() {
    if (SoundDeviceProbe().Started()) return;
    // Qt takes the first thread that asks for its thread data as the program's main thread: this one.
    (void)QThread::currentThread();
    // The module is loaded here, where the dynamic loader loaded the media libraries when the programs linked
    // them: loaded on the probe's thread it would hold the loader's lock while the application object loads
    // its platform plugin, and the first screen asks for the count a few milliseconds after main anyway.
    (void)MediaEngine();
    StartSoundDeviceProbeAside();
}

void StartSoundDeviceProbeAside() {
    // The count loads the module first, when no one has.
    if (!SoundDeviceProbe().Started()) SoundDeviceProbe() = WorkAside<int>(CountAudioOutputs);
}

double GainOfVolume(int hundredthsOfDecibel) {
    if (hundredthsOfDecibel >= 0) return 1.0;
    if (hundredthsOfDecibel <= SilentVolume) return 0.0;
    return std::pow(10.0, hundredthsOfDecibel / 2000.0);
}

SoundChannel::SoundChannel(int playCount, QObject* parent)
    : QObject(parent), playCount_(playCount < 0 ? 1 : playCount) {}

SoundChannel::~SoundChannel() = default;

bool SoundChannel::EnsurePlayer() {
    if (playerChecked_) return player_ != nullptr;
    playerChecked_ = true;
    if (SoundDeviceCount() == 0 || !MediaBackendCanPlay()) return false;
    player_ = MediaEngine()->MakeSound(playCount_);
    player_->SetGain(static_cast<float>(GainOfVolume(volume_)));
    if (!fileName_.isEmpty()) player_->SetSource(fileName_);
    return true;
}

void SoundChannel::SetFileName(const QString& file) {
    fileName_ = file;
    if (!EnsurePlayer()) return;
    // The same file again still stops the channel, so the next Play starts it afresh.
    player_->Stop();
    player_->SetSource(file);
}

void SoundChannel::Play() {
    if (fileName_.isEmpty() || !EnsurePlayer()) return;
    player_->Play();
}

void SoundChannel::Stop() {
    if (player_) player_->Stop();
}

void SoundChannel::Pause() {
    // Only a playing channel pauses: a halted one stays as it was, so its next Play starts it afresh.
    if (IsPlaying()) player_->Pause();
}

void SoundChannel::SetVolume(int hundredthsOfDecibel) {
    volume_ = hundredthsOfDecibel;
    if (player_) player_->SetGain(static_cast<float>(GainOfVolume(volume_)));
}

bool SoundChannel::IsPlaying() const {
    return player_ && player_->IsPlaying();
}

} // namespace thornmere
