#pragma once
// Plays one event clip (the files of "\anim\") and tells when it has ended.
//
// A clip that cannot be played (missing file, unknown format, no media backend) counts as ended at once:
// Finished still comes, from the event loop, so a window waiting for it closes instead of hanging.

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

namespace thornmere {

class ClipPlayer : public QObject {
    Q_OBJECT
  public:
    explicit ClipPlayer(QObject* parent = nullptr);
    ~ClipPlayer() override;

    // Where the pictures go: a QVideoWidget or a QVideoSink of the window that shows the clip.
    void SetVideoOutput(QObject* output);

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

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    QObject* videoOutput_ = nullptr;
    bool playing_ = false;
    unsigned generation_ = 0; // tells the ends of older clips from the current one's
};

} // namespace thornmere
