#include "SoundChannel.h"

#include "MediaBackend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>
#include <cmath>
#include <future>

namespace thornmere {

namespace {

constexpr int SilentVolume = -10000;

int CountAudioOutputs() {
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

std::shared_future<int>& SoundDeviceProbe() {
    static std::shared_future<int> probe;
    return probe;
}

} // namespace

int SoundDeviceCount() {
    // Nothing of the media library is touched while the probe sets it up; afterwards asking is cheap.
    if (SoundDeviceProbe().valid()) SoundDeviceProbe().wait();
    return CountAudioOutputs();
}

void StartSoundDeviceProbe() {
    if (SoundDeviceProbe().valid()) return;
    // Qt takes the first thread that asks for its thread data as the program's main thread: this one.
    (void)QThread::currentThread();
    SoundDeviceProbe() = std::async(std::launch::async, CountAudioOutputs).share();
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
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(player_);
    player_->setAudioOutput(output_);
    player_->setLoops(playCount_ == 0 ? QMediaPlayer::Infinite : playCount_);
    output_->setVolume(static_cast<float>(GainOfVolume(volume_)));
    if (!fileName_.isEmpty()) player_->setSource(QUrl::fromLocalFile(fileName_));
    return true;
}

void SoundChannel::SetFileName(const QString& file) {
    fileName_ = file;
    if (!EnsurePlayer()) return;
    // The same file again still stops the channel, so the next Play starts it afresh.
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(file));
}

void SoundChannel::Play() {
    if (fileName_.isEmpty() || !EnsurePlayer()) return;
    player_->play();
}

void SoundChannel::Stop() {
    if (player_) player_->stop();
}

void SoundChannel::Pause() {
    // Only a playing channel pauses: a halted one stays as it was, so its next Play starts it afresh.
    if (IsPlaying()) player_->pause();
}

void SoundChannel::SetVolume(int hundredthsOfDecibel) {
    volume_ = hundredthsOfDecibel;
    if (output_) output_->setVolume(static_cast<float>(GainOfVolume(volume_)));
}

bool SoundChannel::IsPlaying() const {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

} // namespace thornmere
