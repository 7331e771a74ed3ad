// The media backend: the check made before any player exists, real demo clips that play to their end, and the
// same paths on a machine without any GStreamer plugin (NoMediaBackendTest runs only there: CTest gives it an
// empty plugin folder and a registry of its own, and runs it again from a folder without the media module).

#include "MediaBackend.h"
#include "ClipPlayer.h"
#include "ClipWriter.h"
#include "SoundChannel.h"
#include "platform/system/QtTestApp.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace thornmere {
namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + " ";
    return text;
}

QString WriteDemoClip(const QTemporaryDir& dir, const QString& name, const demo::ClipShape& shape) {
    const std::vector<uint8_t> bytes = demo::EncodeDemoClip(shape);
    QFile file(dir.path() + "/" + name);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return file.fileName();
}

// The game's clips and sounds need GStreamer's base and good plugins at run time; nothing links them, so only
// this tells a machine set up without them.
TEST(MediaBackendTest, ThisMachineHasEveryElementThePlayerNeeds) {
    EXPECT_TRUE(MediaBackendCanPlay()) << "missing GStreamer elements: " << Joined(MissingMediaElements())
                                       << "(scripts/install-deps.sh installs them)";
}

class ClipPlaybackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        player_.SetVideoOutput(&window_, [this](const QImage& frame) {
            if (!frame.isNull()) ++frames_;
        });
        QObject::connect(&player_, &ClipPlayer::Finished, [this] { ++finished_; });
    }

    QTemporaryDir dir_;
    QObject window_;
    ClipPlayer player_;
    int finished_ = 0;
    int frames_ = 0;
};

TEST_F(ClipPlaybackTest, ADemoClipShowsItsFramesForItsLengthAndEndsOnce) {
    const QString clip = WriteDemoClip(dir_, "scout_ok.vx", {.frames = 8, .framesPerSecond = 16});
    ASSERT_FALSE(clip.isEmpty());
    QElapsedTimer clock;
    clock.start();
    player_.Play(clip);
    ASSERT_TRUE(test::WaitUntil([this] { return finished_ > 0; }, 10000));
    // Half a second of video: a clip that failed would have ended at once, without frames.
    EXPECT_GE(clock.elapsed(), 350);
    EXPECT_GE(frames_, 4);
    test::WaitUntil([] { return false; }, 200);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(player_.IsPlaying());

    // The same player plays the next clip from its beginning.
    frames_ = 0;
    player_.Play(WriteDemoClip(dir_, "death.vx", {.frames = 4, .framesPerSecond = 16}));
    ASSERT_TRUE(test::WaitUntil([this] { return finished_ > 1; }, 10000));
    EXPECT_GE(frames_, 2);
    EXPECT_EQ(finished_, 2);
}

TEST(NoMediaBackendTest, ClipsEndAtOnceAndSoundsStaySilent) {
    ASSERT_FALSE(MediaBackendCanPlay())
        << "this case runs only with an empty GStreamer registry or no module";
    EXPECT_FALSE(MissingMediaElements().empty());

    QTemporaryDir dir;
    ClipPlayer player;
    int finished = 0;
    QObject::connect(&player, &ClipPlayer::Finished, [&finished] { ++finished; });
    player.Play(WriteDemoClip(dir, "death.vx", {}));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(test::WaitUntil([&finished] { return finished > 0; }, 1000));
    EXPECT_EQ(finished, 1);

    SoundChannel channel;
    channel.SetFileName(dir.path() + "/death.vx");
    channel.Play();
    EXPECT_FALSE(channel.HasOutput());
    EXPECT_FALSE(channel.IsPlaying());
}

} // namespace
} // namespace thornmere
