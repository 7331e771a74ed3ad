/*
 * Checks sound volume, the count of audio outputs, the game's sound channels and the end signal of
 * clips, mostly through values that can be read back, so few cases need real sound. The channel
 * cases set values or call the routines on the fixture's channels, then read volume, file name,
 * play count and playing state. The clip cases count Finished signals while WaitUntil turns the
 * event loop, because a clip's end is reported from that loop and not from inside Play. Files go
 * into a temporary folder that also serves as the game folder.
 */
#include "ClipPlayer.h"
#include "GameFolder.h"
#include "SoundChannel.h"
#include "SoundRoutines.h"
#include "platform/system/QtTestApp.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace thornmere {
namespace {

struct GainRow {
    int volume;
    double gain;
};

TEST(SoundChannelTest, VolumeInHundredthsOfDecibelMapsToGain) {
    // A gain is 10 to the power volume / 2000: -2000 is -20 dB, so 10^-1 = 0.1, and -4000 gives
    // 0.01. The ends are cut: -10000 and below is exactly 0, where the formula would still give
    // 0.00001, and a volume above 0 stays at 1.0.
    const GainRow rows[] = {{0, 1.0}, {-2000, 0.1}, {-4000, 0.01}, {-10000, 0.0}, {-12000, 0.0}, {500, 1.0}};
    for (const GainRow& row : rows) EXPECT_DOUBLE_EQ(GainOfVolume(row.volume), row.gain) << row.volume;
}

// The count taken on the probe's thread is the one the machine gives, whether the module was loaded by the
// starter or by the probe; asking while the probe still runs waits for it, and starting a probe again changes
// nothing. (Each case runs in a process of its own: a program starts one probe.)
class SoundProbeTest : public ::testing::TestWithParam<bool> {};

TEST_P(SoundProbeTest, TheProbesCountIsTheMachines) {
    const auto start = GetParam() ? StartSoundDeviceProbeAside : StartSoundDeviceProbe;
    start();
    const int probed = SoundDeviceCount();
    // Both starters are called again after the count is known, so whichever began the probe also
    // meets a second start of its own kind and one of the other.
    StartSoundDeviceProbe();
    StartSoundDeviceProbeAside();
    EXPECT_EQ(SoundDeviceCount(), probed);
    EXPECT_EQ(probed, static_cast<int>(QMediaDevices::audioOutputs().size()));
}

INSTANTIATE_TEST_SUITE_P(LoadedByStarterOrProbe, SoundProbeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             // The returned text becomes the end of the test's name, so the two
                             // must differ and hold only letters, digits or underscores.
                             return param.param ? std::string("Aside") : std::string("BeforeTheApplication");
                         });

TEST(SoundChannelTest, KeepsItsValuesWhateverTheMachine) {
    // The constructor's argument is the play count: 0 repeats without end, and leaving it out
    // means once.
    SoundChannel looping(0);
    SoundChannel once;
    EXPECT_EQ(looping.PlayCount(), 0);
    EXPECT_EQ(once.PlayCount(), 1);
    once.SetFileName("/nowhere/click02.wav");
    once.SetVolume(-2500);
    EXPECT_EQ(once.FileName(), "/nowhere/click02.wav");
    EXPECT_EQ(once.Volume(), -2500);
}

class SoundRoutinesTest : public ::testing::Test {
  protected:
    QTemporaryDir dir_;
    GameFolder folder_{dir_.path().toStdString()};
    SoundChannels channels_;
};

TEST_F(SoundRoutinesTest, PlayChannelSoundSetsTheFileOfTheSoundsFolderOnlyForChannelsOneToFour) {
    struct Row {
        int number;
        bool soundAvailable;
        bool fileSet;
    };
    // 1 and 4 are the ends of the accepted range, 0 and 5 lie just outside it, and 2 is a good
    // number refused only because sound is unavailable.
    const Row rows[] = {
        {1, true, true}, {4, true, true}, {0, true, false}, {5, true, false}, {2, false, false}};
    for (const Row& row : rows) {
        // A new channel for each row, so a file name set by an earlier row can't pass for one set
        // by this call.
        SoundChannel channel;
        PlayChannelSound(channel, row.number, "message.wav", folder_, row.soundAvailable);
        const QString expected = row.fileSet ? dir_.path() + "/sounds/message.wav" : QString();
        EXPECT_EQ(channel.FileName(), expected) << row.number << " " << row.soundAvailable;
    }
}

TEST_F(SoundRoutinesTest, SwitchMusicSetsEveryVolumeAndOffSilencesEveryChannel) {
    // The music and the other channels get different volumes, so a mix-up between the two
    // arguments would show.
    SwitchMusic(channels_, true, -1500, -700, true);
    EXPECT_EQ(channels_.MusicChanel01.Volume(), -1500);
    for (SoundChannel* channel :
         {&channels_.FaunaChanel01, &channels_.EnvChanel01, &channels_.EnvChanel02, &channels_.EnvChanel03,
          &channels_.EnvChanel04, &channels_.ClickChanel01, &channels_.ClickChanel02})
        EXPECT_EQ(channel->Volume(), -700);

    SwitchMusic(channels_, false, -1500, -700, true);
    for (SoundChannel* channel : {&channels_.MusicChanel01, &channels_.FaunaChanel01, &channels_.EnvChanel01,
                                  &channels_.EnvChanel02, &channels_.EnvChanel03, &channels_.EnvChanel04,
                                  &channels_.ClickChanel01, &channels_.ClickChanel02}) {
        // -10000 is the volume whose gain is exactly 0; switching off sets it in place of the
        // -1500 and -700 passed in.
        EXPECT_EQ(channel->Volume(), -10000);
        EXPECT_FALSE(channel->IsPlaying());
    }
}

TEST_F(SoundRoutinesTest, TheRepeatingChannelsLoopWithoutEnd) {
    EXPECT_EQ(channels_.MusicChanel01.PlayCount(), 0);
    EXPECT_EQ(channels_.FaunaChanel01.PlayCount(), 0);
    EXPECT_EQ(channels_.EnvChanel03.PlayCount(), 0);
    // Channel 3 is left out because it repeats; numbers outside 1 to 4 give a null pointer, which
    // a caller has to check.
    for (int number : {1, 2, 4}) EXPECT_EQ(channels_.EnvChanel(number)->PlayCount(), 1) << number;
    EXPECT_EQ(channels_.EnvChanel(0), nullptr);
    EXPECT_EQ(channels_.EnvChanel(5), nullptr);
}

TEST_F(SoundRoutinesTest, WithoutAnAudioOutputEverythingRunsSilently) {
    if (SoundDeviceCount() != 0) GTEST_SKIP() << "this machine has an audio output";
    QFile sound(dir_.path() + "/sounds/music01.wav");
    // The folder must exist first, since opening a QFile for writing doesn't create it.
    ASSERT_TRUE(QDir().mkpath(dir_.path() + "/sounds"));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.write("RIFF");
    sound.close();

    channels_.MusicChanel01.SetFileName(sound.fileName());
    SwitchMusic(channels_, true, 0, 0, true);
    // Unlike music01.wav, this file was never written, so the silent path is also taken with a
    // name that leads nowhere.
    PlayChannelSound(channels_.EnvChanel04, 4, "turn01.wav", folder_, true);
    channels_.ClickChanel02.Play();
    channels_.EnvChanel04.Stop();
    channels_.MusicChanel01.Pause();
    SwitchMusic(channels_, false, 0, 0, true);
    SwitchMusic(channels_, true, 0, 0, true);
    QCoreApplication::processEvents();
    for (SoundChannel* channel :
         {&channels_.MusicChanel01, &channels_.EnvChanel04, &channels_.ClickChanel02}) {
        EXPECT_FALSE(channel->HasOutput());
        EXPECT_FALSE(channel->IsPlaying());
    }
}

class ClipPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QObject::connect(&player_, &ClipPlayer::Finished, [this] { ++finished_; });
    }

    QTemporaryDir dir_;
    ClipPlayer player_;
    int finished_ = 0;
};

TEST_F(ClipPlayerTest, AMissingClipEndsAtOnceExactlyOnce) {
    player_.Play(dir_.path() + "/anim/death.vx");
    EXPECT_TRUE(player_.IsPlaying());
    EXPECT_EQ(finished_, 0); // from the event loop, after the caller has settled
    EXPECT_TRUE(test::WaitUntil([this] { return finished_ > 0; }));
    // The condition never holds, so this just turns the event loop for 100 ms, time for a wrong
    // second signal to arrive and be counted.
    test::WaitUntil([] { return false; }, 100);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(player_.IsPlaying());
}

TEST_F(ClipPlayerTest, AFileThatIsNoClipEndsToo) {
    QFile clip(dir_.path() + "/scout_ok.vx");
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    clip.write(QByteArray(4096, 'x'));
    clip.close();
    player_.Play(clip.fileName());
    EXPECT_TRUE(test::WaitUntil([this] { return finished_ > 0; }, 10000));
    EXPECT_EQ(finished_, 1);
}

TEST_F(ClipPlayerTest, AClipReplacedOrStoppedNeverReportsItsEnd) {
    player_.Play(dir_.path() + "/first.vx");
    // The second Play comes before the event loop has turned, so the first clip's end is still
    // unreported; it must be dropped, leaving a count of 1 and not 2.
    player_.Play(dir_.path() + "/second.vx");
    EXPECT_TRUE(test::WaitUntil([this] { return finished_ > 0; }));
    test::WaitUntil([] { return false; }, 100);
    EXPECT_EQ(finished_, 1);

    player_.Play(dir_.path() + "/third.vx");
    // Stopped before the loop turns, so the third clip's end must never arrive and the count stays
    // at the 1 left by the second clip.
    player_.Stop();
    test::WaitUntil([] { return false; }, 100);
    EXPECT_EQ(finished_, 1);
}

} // namespace
} // namespace thornmere
