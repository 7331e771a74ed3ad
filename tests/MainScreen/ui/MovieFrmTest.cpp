// The event clip window with clip stand-ins (files that are no clips, or none, end at once): the order of the
// clips, moving on at a click, Escape or a clip's end, and a window that always closes. Then with the demo
// folder's real clips: played one after another to their ends, and, on a machine without any media backend
// (NoMediaBackendTest, run by CTest with an empty GStreamer registry, and again from a folder without the
// media module), ended at once.

#include "dialogs/MovieFrm.h"

#include "ClipWriter.h"
#include "MediaBackend.h"

#include "NumberedTables.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "platform/system/QtTestApp.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

class MovieFrmTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                (std::string("thornmere-movie-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "anim");
        WriteNumberedTables(root_);
        // Stand-ins for the clips: files the player cannot play, so each ends as soon as it starts.
        for (const char* clip : {"assassin_ok.vx", "assassin_failed.vx", "scout_ok.vx", "death.vx"})
            std::ofstream(root_ / "anim" / clip) << std::string(2048, 'x');
        state_.AppPath = GameFolder(root_);
        state_.TextTables.LoadStageTables(state_.AppPath);
        state_.GameOptions.AnimatedClips = Bool16::True();
    }
    void TearDown() override { fs::remove_all(root_); }

    // Real clips of the given length in place of the stand-ins.
    void WriteRealClips(int frames) {
        for (const char* clip : {"assassin_ok.vx", "assassin_failed.vx", "scout_ok.vx", "death.vx"}) {
            const std::vector<uint8_t> bytes =
                demo::EncodeDemoClip({.frames = frames, .framesPerSecond = 16});
            std::ofstream(root_ / "anim" / clip, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
    }

    static QString Caption(QWidget& window, const char* label) {
        return window.findChild<VarnLabel*>(label)->Caption();
    }

    fs::path root_;
    GameState state_;
};

TEST_F(MovieFrmTest, AClickOrEscapeMovesOnInTheFixedOrderAndTheLastClosesTheWindow) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        state_.PendingMovie = {2, 1, 1};
        MovieFrm window(state_);
        window.show(); // its activation plays the first clip
        EXPECT_EQ(Caption(window, "MovieLbl"), "4/117");
        EXPECT_EQ(Caption(window, "MsgLbl"), "1/84");
        EXPECT_EQ(state_.PendingMovie, (std::array<uint8_t, 3>{0, 1, 1}));

        const auto moveOn = [&] {
            if (escape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(3, 3));
        };
        QTest::keyClick(&window, Qt::Key_Space); // other keys do nothing
        EXPECT_EQ(Caption(window, "MsgLbl"), "1/84");
        moveOn();
        EXPECT_EQ(Caption(window, "MovieLbl"), "4/116");
        EXPECT_EQ(Caption(window, "MsgLbl"), "1/85");
        // A click on the clip itself moves on too.
        QTest::mouseClick(window.findChild<QWidget*>("WeatherAnim"), Qt::LeftButton);
        EXPECT_EQ(Caption(window, "MovieLbl"), "");
        EXPECT_EQ(Caption(window, "MsgLbl"), "1/98");
        EXPECT_EQ(state_.PendingMovie, (std::array<uint8_t, 3>{0, 0, 0}));
        moveOn();
        EXPECT_TRUE(window.isHidden());
        // The ends of the clips left behind close nothing more and play nothing more.
        QCoreApplication::processEvents();
        EXPECT_EQ(Caption(window, "MsgLbl"), "1/98");
    }
}

TEST_F(MovieFrmTest, EachClipsEndPlaysTheNextUntilNoneIsLeft) {
    state_.PendingMovie = {1, 0, 1};
    MovieFrm window(state_);
    QTimer::singleShot(10000, &window, [&window] { window.done(1); }); // a window that hangs fails the test
    EXPECT_EQ(window.ShowModal(), 0);
    EXPECT_EQ(Caption(window, "MsgLbl"), "1/98"); // the death clip came last
    EXPECT_EQ(state_.PendingMovie, (std::array<uint8_t, 3>{0, 0, 0}));
}

TEST_F(MovieFrmTest, AWindowWithNothingToPlayClosesAtOnceAndKeepsTheFlags) {
    struct Case {
        bool clips;
        std::array<uint8_t, 3> flags;
    };
    for (const Case& c : {Case{false, {1, 2, 1}}, Case{true, {3, 7, 0}}}) {
        SCOPED_TRACE(c.clips);
        state_.GameOptions.AnimatedClips = Bool16::From(c.clips);
        state_.PendingMovie = c.flags;
        MovieFrm window(state_);
        QTimer::singleShot(5000, &window, [&window] { window.done(1); });
        EXPECT_EQ(window.ShowModal(), 0);
        EXPECT_EQ(state_.PendingMovie, c.flags);
        EXPECT_EQ(Caption(window, "MsgLbl"), "");
    }
}

using MovieFrmPlaybackTest = MovieFrmTest;

TEST_F(MovieFrmPlaybackTest, RealClipsPlayToTheirEndsOneAfterAnother) {
    WriteRealClips(6); // 375 ms each
    state_.PendingMovie = {1, 0, 1};
    MovieFrm window(state_);
    QTimer::singleShot(15000, &window, [&window] { window.done(1); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(window.ShowModal(), 0);
    // Each clip ran its length before the next began; a clip that failed would have ended at once.
    EXPECT_GE(clock.elapsed(), 600);
    EXPECT_EQ(Caption(window, "MsgLbl"), "1/98");
    EXPECT_EQ(state_.PendingMovie, (std::array<uint8_t, 3>{0, 0, 0}));
}

using NoMediaBackendTest = MovieFrmTest;

TEST_F(NoMediaBackendTest, TheClipWindowShowsEachTextAndClosesWithoutPlaying) {
    ASSERT_FALSE(MediaBackendCanPlay())
        << "this case runs only with an empty GStreamer registry or no module";
    WriteRealClips(64); // four seconds each, were they played
    state_.PendingMovie = {2, 1, 1};
    MovieFrm window(state_);
    QTimer::singleShot(8000, &window, [&window] { window.done(1); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(window.ShowModal(), 0);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(Caption(window, "MsgLbl"), "1/98");
    EXPECT_EQ(state_.PendingMovie, (std::array<uint8_t, 3>{0, 0, 0}));
}

} // namespace
} // namespace thornmere
