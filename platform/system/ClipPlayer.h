#pragma once
// Plays one event clip (the files of "\anim\") and tells when it has ended.
//
// A clip that cannot be played (missing file, unknown format, no media backend or module) counts as ended at
// once: Finished still comes, from the event loop, so a window waiting for it closes instead of hanging.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace thornmere {

namespace media {
class ClipOutput;
}

class ClipPlayer : public QObject {
    Q_OBJECT
  public:
    explicit ClipPlayer(QObject* parent = nullptr);
    ~ClipPlayer() override;

    // Where the pictures go: each picture of the clip is given to show, from the event loop, while receiver
    // (the window that shows the clip) lives.
    void SetVideoOutput(QObject* receiver, std::function<void(const QImage&)> show);

    // Starts the clip; whatever was playing is dropped without a Finished of its own.
    void Play(const QString& file);
    // Ends the clip without a Finished.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing_; }

  signals:
    // Once per Play: the clip played to its end or could not be played.
    void Finished();

  private:
    void FinishSoon(unsigned generation);
    void Finish(unsigned generation);
    [[nodiscard]] std::function<void(const QImage&)> Frames() const;

    std::unique_ptr<media::ClipOutput> player_;
    QPointer<QObject> receiver_;
    std::function<void(const QImage&)> show_;
    bool playing_ = false;
    unsigned generation_ = 0; // tells the ends of older clips from the current one's
};

} // namespace thornmere
