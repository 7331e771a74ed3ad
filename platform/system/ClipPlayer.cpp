#include "ClipPlayer.h"

#include "MediaBackend.h"
#include "SoundChannel.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace thornmere {

ClipPlayer::ClipPlayer(QObject* parent) : QObject(parent) {}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::SetVideoOutput(QObject* output) {
    videoOutput_ = output;
    if (player_) player_->setVideoOutput(output);
}

void ClipPlayer::Play(const QString& file) {
    Stop();
    const unsigned generation = ++generation_;
    playing_ = true;
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable() || !MediaBackendCanPlay()) {
        FinishSoon(generation);
        return;
    }
    if (!player_) {
        const bool audio = SoundDeviceCount() > 0; // before the player: the count may still be being taken
        player_ = new QMediaPlayer(this);
        if (videoOutput_) player_->setVideoOutput(videoOutput_);
        if (audio) {
            output_ = new QAudioOutput(player_);
            player_->setAudioOutput(output_);
        }
    }
    if (!player_->isAvailable()) {
        FinishSoon(generation);
        return;
    }
    // The connections of one Play carry its generation, so a late signal of an earlier clip ends nothing.
    connect(player_, &QMediaPlayer::mediaStatusChanged, this,
            [this, generation](QMediaPlayer::MediaStatus s) {
                if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) Finish(generation);
            });
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this, generation](QMediaPlayer::Error error, const QString&) {
                if (error != QMediaPlayer::NoError) Finish(generation);
            });
    player_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    player_->play();
}

void ClipPlayer::Stop() {
    ++generation_;
    playing_ = false;
    if (!player_) return;
    disconnect(player_, nullptr, this, nullptr);
    player_->stop();
    player_->setSource(QUrl());
}

void ClipPlayer::FinishSoon(unsigned generation) {
    QTimer::singleShot(0, this, [this, generation] { Finish(generation); });
}

void ClipPlayer::Finish(unsigned generation) {
    if (generation != generation_ || !playing_) return;
    playing_ = false;
    if (player_) disconnect(player_, nullptr, this, nullptr);
    emit Finished();
}

} // namespace thornmere
