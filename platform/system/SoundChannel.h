#pragma once
// One sound channel: a media player that plays one file at a time.
//
// Volumes are in hundredths of a decibel, 0 full and -10000 silent, as the game's options store them. A
// machine without an audio output, or whose media backend cannot play, plays nothing and reports nothing:
// every operation still keeps its values, so the game behaves the same with and without sound.

#include <QObject>
#include <QString>

#include <memory>

namespace thornmere::media {
class SoundOutput;
}

namespace thornmere {

// The number of audio output devices; 0 means the game has no sound (so too without the media module). Waits
// for the probe when one runs.
int SoundDeviceCount();

// Loads the media module, then counts the audio outputs on a thread of its own. Asking the sound server takes
// tens of milliseconds, which the program spends making its application object instead, so the start-up finds
// the count ready. For a program's main, before its application object; SoundDeviceCount waits for the count.
void StartSoundDeviceProbe();

// Loads the media module and counts the audio outputs, both on a thread of its own, for a program whose first
// screen needs the count only once its window is made. Call once the application object exists and the other
// threads of the start-up are started: a thread started while the module loads waits for the load.
void StartSoundDeviceProbeAside();

// The linear gain of a volume in hundredths of a decibel: 10^(v/2000), full at 0 and above, exactly 0 at
// -10000 and below.
double GainOfVolume(int hundredthsOfDecibel);

class SoundChannel : public QObject {
    Q_OBJECT
  public:
    // playCount: how often a Play plays the file; 0 repeats it without end.
    explicit SoundChannel(int playCount = 1, QObject* parent = nullptr);
    ~SoundChannel() override;

    // Giving another file replaces what the channel was playing (it stops).
    void SetFileName(const QString& file);
    [[nodiscard]] const QString& FileName() const { return fileName_; }

    // Starts the file from its beginning, or resumes it after Pause. Playing on while already playing.
    void Play();
    // Halts; the next Play starts the file from its beginning.
    void Stop();
    // Halts a playing channel; the next Play resumes where it stopped.
    void Pause();

    void SetVolume(int hundredthsOfDecibel);
    [[nodiscard]] int Volume() const { return volume_; }
    [[nodiscard]] int PlayCount() const { return playCount_; }

    // True when the channel reaches an audio output (false on a machine without one or without a backend).
    [[nodiscard]] bool HasOutput() const { return player_ != nullptr; }
    // True while the file is being played (always false without an output).
    [[nodiscard]] bool IsPlaying() const;

  private:
    // The player is made on first need, and only when an output exists.
    bool EnsurePlayer();

    int playCount_;
    int volume_ = 0;
    QString fileName_;
    bool playerChecked_ = false;
    std::unique_ptr<media::SoundOutput> player_;
};

} // namespace thornmere
