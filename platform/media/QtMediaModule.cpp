// The media module: sound channels and clip players on Qt's media player, which on Linux plays through
// GStreamer. The programs load this file at run time (MediaModule.cpp), so that neither Qt Multimedia nor
// GStreamer and the sound server's client are loaded before their main runs.

#include "MediaEngine.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <array>
#include <dlfcn.h>
#include <gst/gst.h>

namespace thornmere::media {

namespace {

// What the player, its video output and its audio output make as soon as they exist: without the decoder bin
// the player's constructor fails, without the converters its outputs link nothing.
constexpr std::array kPlayerElements = {
    "uridecodebin", "input-selector", "queue",        "identity", "fakesink",      "typefind",
    "videoconvert", "videoscale",     "audioconvert", "volume",   "audioresample", "autoaudiosink",
};

// GStreamer itself, loaded when the registry is first asked (before the first player, which needs it anyway):
// counting the audio outputs, which the start-up waits for, needs none of it.
struct GStreamer {
    decltype(&gst_init_check) initCheck = nullptr;
    decltype(&gst_element_factory_find) findFactory = nullptr;
    decltype(&gst_object_unref) unref = nullptr;
};

bool LoadGStreamer(GStreamer& gst) {
    void* library = ::dlopen("libgstreamer-1.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) return false;
    gst.initCheck = reinterpret_cast<decltype(gst.initCheck)>(::dlsym(library, "gst_init_check"));
    gst.findFactory =
        reinterpret_cast<decltype(gst.findFactory)>(::dlsym(library, "gst_element_factory_find"));
    gst.unref = reinterpret_cast<decltype(gst.unref)>(::dlsym(library, "gst_object_unref"));
    return gst.initCheck != nullptr && gst.findFactory != nullptr && gst.unref != nullptr;
}

class QtSoundOutput final : public SoundOutput {
  public:
    explicit QtSoundOutput(int playCount) : output_(new QAudioOutput(&player_)) {
        player_.setAudioOutput(output_);
        player_.setLoops(playCount == 0 ? QMediaPlayer::Infinite : playCount);
    }
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    void SetSource(const QString& file) override {
        player_.setSource(file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file));
    }
    void Play() override { player_.play(); }
    void Stop() override { player_.stop(); }
    void Pause() override { player_.pause(); }
    void SetGain(float gain) override { output_->setVolume(gain); }
    [[nodiscard]] bool IsPlaying() const override {
        return player_.playbackState() == QMediaPlayer::PlayingState;
    }

  private:
    QMediaPlayer player_;
    QAudioOutput* output_; // the player's child
};

class QtClipOutput final : public ClipOutput {
  public:
    QtClipOutput(bool audio, std::function<void(const QImage&)> frames) {
        // The pictures' output first, then the sound's, as the player is set up in the game's windows.
        SetFrames(std::move(frames));
        if (audio) {
            output_ = new QAudioOutput(&player_);
            player_.setAudioOutput(output_);
        }
    }
    ~QtClipOutput() override {
        QObject::disconnect(&player_, nullptr, &watcher_, nullptr);
        player_.setVideoOutput(nullptr);
    }
    QtClipOutput(const QtClipOutput&) = delete;
    QtClipOutput& operator=(const QtClipOutput&) = delete;

    void SetFrames(std::function<void(const QImage&)> frames) override {
        if (!frames) {
            if (sink_) player_.setVideoOutput(nullptr);
            sink_.reset();
            return;
        }
        if (!sink_) sink_ = std::make_unique<QVideoSink>();
        // The sink may be handed its frames on the backend's own thread; the watcher lives on the main one,
        // so each picture reaches the window from the event loop, as a window's own sink would give it.
        QObject::disconnect(sink_.get(), nullptr, &watcher_, nullptr);
        QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, &watcher_,
                         [frames = std::move(frames)](const QVideoFrame& frame) { frames(frame.toImage()); });
        player_.setVideoOutput(sink_.get());
    }
    [[nodiscard]] bool IsAvailable() const override { return player_.isAvailable(); }
    void Watch(std::function<void()> ended) override {
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &watcher_,
                         [ended](QMediaPlayer::MediaStatus s) {
                             if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) ended();
                         });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &watcher_,
                         [ended](QMediaPlayer::Error error, const QString&) {
                             if (error != QMediaPlayer::NoError) ended();
                         });
    }
    void Unwatch() override { QObject::disconnect(&player_, nullptr, &watcher_, nullptr); }
    void Play(const QString& absoluteFile) override {
        player_.setSource(QUrl::fromLocalFile(absoluteFile));
        player_.play();
    }
    void Stop() override {
        player_.stop();
        player_.setSource(QUrl());
    }

  private:
    // Declared first, so that it is gone last: the receiver of the player's and the sink's signals.
    QObject watcher_;
    std::unique_ptr<QVideoSink> sink_;
    QMediaPlayer player_;
    QAudioOutput* output_ = nullptr; // the player's child
};

class QtEngine final : public Engine {
  public:
    [[nodiscard]] std::vector<std::string> MissingElements() const override {
        std::vector<std::string> missing;
        GStreamer gst;
        if (!LoadGStreamer(gst) || !gst.initCheck(nullptr, nullptr, nullptr)) {
            missing.emplace_back("gstreamer");
            return missing;
        }
        for (const char* name : kPlayerElements) {
            GstElementFactory* factory = gst.findFactory(name);
            if (factory == nullptr)
                missing.emplace_back(name);
            else
                gst.unref(factory);
        }
        return missing;
    }
    [[nodiscard]] int AudioOutputCount() const override {
        return static_cast<int>(QMediaDevices::audioOutputs().size());
    }
    [[nodiscard]] std::unique_ptr<SoundOutput> MakeSound(int playCount) const override {
        return std::make_unique<QtSoundOutput>(playCount);
    }
    [[nodiscard]] std::unique_ptr<ClipOutput>
    MakeClip(bool audio, std::function<void(const QImage&)> frames) const override {
        return std::make_unique<QtClipOutput>(audio, std::move(frames));
    }
};

} // namespace

} // namespace thornmere::media

extern "C" Q_DECL_EXPORT thornmere::media::Engine* thornmere_media_engine() {
    static thornmere::media::QtEngine engine;
    return &engine;
}
