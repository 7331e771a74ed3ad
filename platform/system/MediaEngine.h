#pragma once
// What the media module gives the sound channels and clip players: Qt's media player behind an interface of
// our own, so that the programs link neither Qt Multimedia nor GStreamer and load them with the module at run
// time (see MediaModule.h).
//
// Only the module implements this; everything here is called on the program's main thread, but for
// AudioOutputCount, which the sound-device probe calls on its own.

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace thornmere::media {

// One sound channel's player and audio output.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // The file to play; an empty name clears it.
    virtual void SetSource(const QString& file) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    // Linear gain, 0 silent and 1 full.
    virtual void SetGain(float gain) = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
};

// One clip player, with or without an audio output.
class ClipOutput {
  public:
    virtual ~ClipOutput() = default;
    // Each picture of the clip, on the main thread; an empty function shows no pictures.
    virtual void SetFrames(std::function<void(const QImage&)> frames) = 0;
    // False when the backend could not make the player.
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    // Calls ended when the clip reaches its end, is no clip, or fails, until Unwatch.
    virtual void Watch(std::function<void()> ended) = 0;
    virtual void Unwatch() = 0;
    virtual void Play(const QString& absoluteFile) = 0;
    // Stops and forgets the clip.
    virtual void Stop() = 0;
};

class Engine {
  public:
    // The GStreamer elements Qt's media player builds its pipeline from that this machine lacks (none when it
    // can play).
    [[nodiscard]] virtual std::vector<std::string> MissingElements() const = 0;
    [[nodiscard]] virtual int AudioOutputCount() const = 0;
    // playCount: how often a Play plays the file; 0 repeats it without end.
    [[nodiscard]] virtual std::unique_ptr<SoundOutput> MakeSound(int playCount) const = 0;
    // frames: as ClipOutput::SetFrames.
    [[nodiscard]] virtual std::unique_ptr<ClipOutput>
    MakeClip(bool audio, std::function<void(const QImage&)> frames) const = 0;

  protected:
    ~Engine() = default;
};

// The module's one exported function, by this name, gives its engine (which lives as long as the program).
using EngineEntry = Engine* (*)();
inline constexpr const char* kEngineEntryName = "thornmere_media_engine";

} // namespace thornmere::media
