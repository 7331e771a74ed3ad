/*
 * Plays one clip at a time through a media backend object that is made on the first playable clip
 * and then reused. Play and Stop each raise the generation, and every end, whether signalled by
 * the backend or queued by FinishSoon, carries the generation it belongs to. Finish drops those
 * that no longer match.
 */
#include "ClipPlayer.h"

#include "MediaBackend.h"
#include "MediaModule.h"
#include "SoundChannel.h"

#include <QFileInfo>
#include <QTimer>

namespace thornmere {

ClipPlayer::ClipPlayer(QObject* parent) : QObject(parent) {}

ClipPlayer::~ClipPlayer() = default;

std::function<void(const QImage&)> ClipPlayer::Frames() const {
    if (!receiver_) return {};
    // The lambda holds its own copies; the copied QPointer turns null once the window is
    // destroyed, so later frames are dropped.
    return [receiver = receiver_, show = show_](const QImage& frame) {
        if (receiver) show(frame);
    };
}

void ClipPlayer::SetVideoOutput(QObject* receiver, std::function<void(const QImage&)> show) {
    receiver_ = show ? receiver : nullptr;
    show_ = std::move(show);
    if (player_) player_->SetFrames(Frames());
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
        player_ = MediaEngine()->MakeClip(audio, Frames());
    }
    if (!player_->IsAvailable()) {
        FinishSoon(generation);
        return;
    }
    // The watch of one Play carries its generation, so a late signal of an earlier clip ends nothing.
    player_->Watch([this, generation] { Finish(generation); });
    player_->Play(info.absoluteFilePath());
}

void ClipPlayer::Stop() {
    ++generation_;
    playing_ = false;
    if (!player_) return;
    player_->Unwatch();
    player_->Stop();
}

void ClipPlayer::FinishSoon(unsigned generation) {
    QTimer::singleShot(0, this, [this, generation] { Finish(generation); });
}

void ClipPlayer::Finish(unsigned generation) {
    if (generation != generation_ || !playing_) return;
    // Cleared, and the watch removed, before the signal: a slot may call Play at once, and its new
    // state and watch must survive.
    playing_ = false;
    if (player_) player_->Unwatch();
    emit Finished();
}

} // namespace thornmere
