// The media module, loaded at run time from beside the program: the game folder's module plays, a file that
// is no module gives no engine, and a program without its module runs without sound (NoMediaModuleTest runs
// only from a folder without the module, which CTest gives it).

#include "MediaModule.h"
#include "ClipPlayer.h"
#include "ClipWriter.h"
#include "MediaBackend.h"
#include "SoundChannel.h"
#include "WaveWriter.h"
#include "platform/system/QtTestApp.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

QString WriteClip(const QTemporaryDir& dir, const demo::ClipShape& shape) {
    const std::vector<uint8_t> bytes = demo::EncodeDemoClip(shape);
    QFile file(dir.path() + "/death.vx");
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return file.fileName();
}

// The programs of the build's game folder find the module there; it is the one this test program loads (a
// link to it lies beside the test), and a clip plays through it with its pictures to its end.
TEST(MediaModuleTest, TheGameFoldersModuleLoadsAndPlaysAClip) {
    const fs::path module = MediaModulePathFor(fs::path(THORNMERE_GAME_DIR) / "stage13pack.vx");
    ASSERT_EQ(module, fs::path(THORNMERE_GAME_DIR) / kMediaModuleFileName);
    std::string error;
    media::Engine* engine = LoadMediaEngine(module, error);
    ASSERT_NE(engine, nullptr) << error;
    EXPECT_EQ(engine, MediaEngine());
    EXPECT_TRUE(engine->MissingElements().empty());

    QTemporaryDir dir;
    int frames = 0;
    int ended = 0;
    const std::unique_ptr<media::ClipOutput> clip = engine->MakeClip(false, [&frames](const QImage& frame) {
        if (!frame.isNull()) ++frames;
    });
    ASSERT_TRUE(clip->IsAvailable());
    clip->Watch([&ended] { ++ended; });
    clip->Play(WriteClip(dir, {.frames = 4, .framesPerSecond = 16}));
    ASSERT_TRUE(test::WaitUntil([&ended] { return ended > 0; }, 10000));
    clip->Unwatch();
    EXPECT_GE(frames, 2);
}

// A channel's sound through the module, whether or not the machine has an audio output: a click plays, stops,
// and plays again from its beginning.
TEST(MediaModuleTest, AClickPlaysThroughTheGameFoldersModule) {
    std::string error;
    media::Engine* engine = LoadMediaEngine(fs::path(THORNMERE_GAME_DIR) / kMediaModuleFileName, error);
    ASSERT_NE(engine, nullptr) << error;
    QTemporaryDir dir;
    const std::vector<uint8_t> bytes = demo::EncodeSineWave(440, 1000);
    QFile wave(dir.path() + "/click02.wav");
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    wave.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    wave.close();

    const std::unique_ptr<media::SoundOutput> click = engine->MakeSound(1);
    click->SetGain(0.5F);
    click->SetSource(wave.fileName());
    click->Play();
    EXPECT_TRUE(click->IsPlaying());
    click->Stop();
    EXPECT_FALSE(click->IsPlaying());
    click->Play();
    EXPECT_TRUE(click->IsPlaying());
    click->SetSource(QString());
    EXPECT_FALSE(click->IsPlaying());
}

TEST(MediaModuleTest, AFileThatIsNoModuleGivesNoEngine) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    std::ofstream(folder / "text.so") << "no module";
    for (const fs::path& path : {folder / "missing.so", folder / "text.so"}) {
        std::string error;
        EXPECT_EQ(LoadMediaEngine(path, error), nullptr) << path;
        EXPECT_NE(error.find(path.filename().string()), std::string::npos) << error;
    }
}

// What the game takes for a machine without sound: no audio output, so its sound option is off; channels that
// keep their values and play nothing; clips that end at once. Said once on the error stream, however often
// the program asks.
TEST(NoMediaModuleTest, WithoutItsModuleTheProgramHasNoSoundAndSaysSoOnce) {
    ::testing::internal::CaptureStderr();
    StartSoundDeviceProbe();
    EXPECT_EQ(SoundDeviceCount(), 0);
    EXPECT_EQ(MediaEngine(), nullptr);
    EXPECT_FALSE(MediaBackendCanPlay());
    EXPECT_EQ(MissingMediaElements(), std::vector<std::string>{kMediaModuleFileName});

    QTemporaryDir dir;
    ClipPlayer player;
    int finished = 0;
    QObject::connect(&player, &ClipPlayer::Finished, [&finished] { ++finished; });
    player.Play(WriteClip(dir, {}));
    EXPECT_TRUE(test::WaitUntil([&finished] { return finished > 0; }, 1000));
    SoundChannel channel;
    channel.SetVolume(-700);
    channel.SetFileName(dir.path() + "/death.vx");
    channel.Play();
    EXPECT_FALSE(channel.HasOutput());
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(channel.Volume(), -700);
    EXPECT_EQ(SoundDeviceCount(), 0);

    const std::string told = ::testing::internal::GetCapturedStderr();
    const std::string line = "media module did not load";
    const std::size_t first = told.find(line);
    ASSERT_NE(first, std::string::npos) << told;
    EXPECT_EQ(told.find(line, first + 1), std::string::npos) << told;
    EXPECT_NE(told.find(kMediaModuleFileName), std::string::npos) << told;
}

} // namespace
} // namespace thornmere
