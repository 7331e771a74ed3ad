/*
 * Runs the loading screen's start-up, hand-over and unload in a temporary program folder, with a
 * fake host in place of the screen, the timers and the sound channels. The fixture and the tests
 * write the small files that the start-up reads, then Form_Load is called, and the outcome is read
 * from the game state, from the window's controls and from what the host recorded. The files must
 * stand before Form_Load, since it reads them at once. The hand-over needs a running event loop
 * after that, and the unload needs the stage number, which is set only once the start-up is over.
 */
#include "core/LoadingFrm.h"

#include "GameTimer.h"
#include "PictureControls.h"
#include "SoundRoutines.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/StartUp.h"
#include "platform/system/QtTestApp.h"
#include "support/FakeLoadingHost.h"

#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

using test::FakeLoadingHost;

// Builds a text table as bytes: the number of entries, then for each entry its length and its
// character codes, all as 16-bit numbers with the low byte first. A table with the single entry
// "x" becomes 01 00 01 00 78 00; an empty entry is just a length of 0.
std::vector<uint8_t> Loc(const std::vector<std::vector<int16_t>>& entries) {
    std::vector<uint8_t> bytes;
    const auto put = [&](int16_t value) {
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    };
    put(static_cast<int16_t>(entries.size()));
    for (const auto& entry : entries) {
        put(static_cast<int16_t>(entry.size()));
        for (const int16_t code : entry) put(code);
    }
    return bytes;
}

// The files opened in the watched folders, in the order the kernel saw them opened.
class OpenedFiles {
  public:
    // Non-blocking, so that Names can read until the queue is empty and come back instead of
    // waiting for another event. If the queue cannot be made, the descriptor is negative and
    // Watching says so.
    explicit OpenedFiles(const std::vector<fs::path>& folders)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // A watch covers the files directly in its folder and not those in subfolders, so each
        // folder of interest has to be listed.
        for (const fs::path& folder : folders) ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
    }
    // A copy would close the same descriptor a second time.
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;
    ~OpenedFiles() { ::close(fd_); }
    [[nodiscard]] bool Watching() const { return fd_ >= 0; }

    // Each name once, where it was first opened.
    std::vector<std::string> Names() const {
        // Reading takes the events out of the kernel's queue, so a second call reports only what
        // was opened after the first.
        std::vector<std::string> names;
        // The events are used in place through a cast pointer, so the buffer needs their
        // alignment.
        alignas(inotify_event) std::array<char, 4096> buffer{};
        ssize_t got = 0;
        // On an empty queue the read returns -1, which ends the loop.
        while ((got = ::read(fd_, buffer.data(), buffer.size())) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                // An event on the watched folder itself has a length of 0 and no name, and is
                // passed over.
                const std::string name = event->len > 0 ? std::string(event->name) : std::string();
                if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
                // The length counts the zeros that pad the name, so this step lands on the next
                // event.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

  private:
    int fd_;
};

// Gives each test its own folder, named after the test and the process, so that runs side by side
// do not touch each other's files.
class LoadingFrmTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                (std::string("thornmere-loading-") + info->name() + "-" + std::to_string(::getpid()));
        // A run that was killed leaves its folder behind, and its files could change what the
        // start-up finds.
        fs::remove_all(root_);
        fs::create_directories(root_ / "graphics" / "high");
        // The placing tests count on this size of 240 by 160.
        QImage caption(240, 160, QImage::Format_RGB32);
        caption.fill(Qt::darkRed);
        // The format is named because the ending .vx does not tell it.
        ASSERT_TRUE(caption.save(
            QString::fromStdString((root_ / "graphics/high/graphic_caption3.vx").string()), "PNG"));
        // Captions 41 and 42 are the loading screen's.
        std::vector<std::vector<int16_t>> captions(43);
        captions[41] = {'L', 'o', 'a', 'd'};
        captions[42] = {'W', 'a', 'i', 't'};
        Write("localizations/captions.loc", Loc(captions));
        // Difficulty 2, which the start-up test expects to find in the state.
        WriteText("Options.vx", "2\r\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // The file is replaced if it exists, so a case can write its own over the last one's. The
        // stream is a temporary: the file is closed and complete when the statement ends.
        fs::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteText(const std::string& name, const std::string& text) const {
        Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    void WriteSettings(const DisplaySettings& settings) const {
        const auto bytes = EncodeDisplaySettings(settings);
        Write("Optim.vx", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }

    // Only a path, with no file made for it here; the start-up takes the folder it lies in as the
    // program's root.
    [[nodiscard]] fs::path ProgramFile() const { return root_ / "stage13pack.vx"; }
    static double BarWidth(const LoadingFrm& window) {
        return window.findChild<ShapeControl*>("Shape1")->geometry().width();
    }

    fs::path root_;
    GameState state_;
    FakeLoadingHost host_;
};

TEST_F(LoadingFrmTest, TheStartUpSetsTheGlobalsAsksForTheModeAndStartsTheTimers) {
    struct Case {
        int pixelsPerInch;
        uint8_t resolution;
        int16_t fadesOff;
        int16_t fadeWord;
        std::vector<std::string> modes;
        bool fade;
    };
    // The third case has FadesOff at -1 and still fades; the fourth, with a FadeWord of 5 as well,
    // does not. The modes are listed in the order they are asked for, 16 bits before 32.
    const std::vector<Case> cases = {
        {120, 0, 0, 0, {"800x600x16", "800x600x32"}, true},
        {96, 1, 0, 0, {"1024x768x16", "1024x768x32"}, true},
        {120, 2, -1, 0, {"1280x960x16", "1280x960x32"}, true},
        {120, 3, -1, 5, {"1280x1024x16", "1280x1024x32"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        DisplaySettings settings;
        settings.Resolution = c.resolution;
        settings.ColorBits = 16;
        settings.FadesOff.raw = c.fadesOff;
        settings.FadeWord = c.fadeWord;
        WriteSettings(settings);
        // A new state and host for each case, since the host's lists of modes and fades grow with
        // each call.
        GameState state;
        FakeLoadingHost host;
        host.pixelsPerInch = c.pixelsPerInch;
        LoadingFrm window(state, host, ProgramFile());
        ASSERT_TRUE(window.Form_Load());
        EXPECT_EQ(host.ended, 0);
        EXPECT_EQ(state.AppPath.Root(), root_);
        EXPECT_EQ(state.ScaleForms.isTrue(), c.pixelsPerInch == 96);
        EXPECT_EQ(state.DisplaySettings, settings);
        EXPECT_EQ(state.Difficulty, 2);
        EXPECT_EQ(state.GraphicsFolder, "\\graphics\\high\\");
        EXPECT_TRUE(state.RestrictionsOn.isTrue());
        EXPECT_TRUE(state.SoundAvailable.isTrue());
        EXPECT_EQ(host.modes, c.modes);
        // The fade is asked for once, with the number of the resolution, or not at all.
        EXPECT_EQ(host.fades, c.fade ? std::vector<int>{c.resolution} : std::vector<int>{});
        EXPECT_TRUE(host.loadingTimer.Enabled());
        EXPECT_TRUE(host.randomizeTimer.Enabled());
        EXPECT_EQ(host.channels.MusicChanel01.FileName(),
                  QString::fromStdString((root_ / "sounds/music01.wav").string()));
        EXPECT_EQ(host.channels.ClickChanel02.FileName(),
                  QString::fromStdString((root_ / "sounds/click02.wav").string()));
        EXPECT_FALSE(state.TextTables.Text(3, 41).empty()) << "the tables are read";
        EXPECT_EQ(BarWidth(window), 20) << "10 pixels at start and the first step";
    }
}

TEST_F(LoadingFrmTest, WithoutSoundNoChannelGetsAFile) {
    DisplaySettings settings;
    settings.SoundsOff = Bool16::True();
    WriteSettings(settings);
    LoadingFrm window(state_, host_, ProgramFile());
    ASSERT_TRUE(window.Form_Load());
    EXPECT_FALSE(state_.SoundAvailable.isSet());
    EXPECT_TRUE(host_.channels.MusicChanel01.FileName().isEmpty());
    EXPECT_EQ(state_.GraphicsFolder, "\\graphics\\low\\") << "a record of zeros but for the sound switch";
}

TEST_F(LoadingFrmTest, AStartUpThatCannotGoOnEndsTheProgramWithItsMessage) {
    struct Case {
        const char* name;
        int pixelsPerInch;
        const char* options; // null: no Options.vx
        bool secondInstance;
        uint8_t resolution;
        QString message; // empty: ends without a message
    };
    // The options are checked in steps: "hard" is no number, while "4" is read as one and then
    // refused as a difficulty. The second instance ends the program too, but without a word.
    const std::vector<Case> cases = {
        {"144 pixels per inch", 144, "1\r\n", false, 0, "Error ID: 001"},
        {"72 pixels per inch", 72, "1\r\n", false, 0, "Error ID: 001"},
        {"no Options.vx", 120, nullptr, false, 0, "File not found: Options.vx"},
        {"a text in Options.vx", 120, "hard\r\n", false, 0, "No number from 0 to 255 in Options.vx"},
        {"no difficulty in Options.vx", 120, "4\r\n", false, 0, "No difficulty from 1 to 3 in Options.vx"},
        {"second instance", 120, "1\r\n", true, 0, ""},
        {"no screen mode for the fade", 120, "1\r\n", false, 7, "Error ID: 003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is shared by the cases, so the case without the file has to remove the one
        // that the case before it wrote.
        if (c.options != nullptr) {
            WriteText("Options.vx", c.options);
        } else {
            fs::remove(root_ / "Options.vx");
        }
        DisplaySettings settings;
        settings.Resolution = c.resolution;
        WriteSettings(settings);
        GameState state;
        FakeLoadingHost host;
        host.pixelsPerInch = c.pixelsPerInch;
        host.singleInstance = !c.secondInstance;
        LoadingFrm window(state, host, ProgramFile());
        EXPECT_FALSE(window.Form_Load());
        EXPECT_EQ(host.ended, 1);
        EXPECT_EQ(host.messages,
                  c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
        EXPECT_FALSE(host.loadingTimer.Enabled());
        EXPECT_FALSE(host.randomizeTimer.Enabled());
        // No mode is asked for, not even in the last case, which gets as far as the screen's
        // resolution before it fails.
        EXPECT_TRUE(host.modes.empty());
    }
}

TEST_F(LoadingFrmTest, TheLoadingTimerHandsOverOnceAndTheBarEndsAsWideAsItsFrame) {
    LoadingFrm window(state_, host_, ProgramFile());
    // The clock starts before Form_Load, so the printed time includes the reading of the files. It
    // is only printed: a slow machine does not fail the test.
    host_.handOver.start();
    ASSERT_TRUE(window.Form_Load());
    window.show();
    ASSERT_TRUE(test::WaitUntil([&] { return host_.setUps > 0; }));
    std::printf("[ timing ] start-up to the set-up's hand-over: %lld ms\n",
                static_cast<long long>(host_.handOverMilliseconds));
    EXPECT_FALSE(host_.loadingTimer.Enabled()) << "the loading timer ticks once";
    EXPECT_TRUE(host_.randomizeTimer.Enabled()) << "reseeding goes on until the set-up stops it";
    // Nothing draws a random number here, so a changed state means that the timer has reseeded it.
    const uint32_t before = state_.Random.State();
    ASSERT_TRUE(test::WaitUntil([&] { return state_.Random.State() != before; }));
    // Checked after the second wait, which gave the loading timer time for another hand-over if it
    // were still running.
    EXPECT_EQ(host_.setUps, 1);

    // The activation wrote the hidden labels.
    EXPECT_EQ(window.findChild<VarnLabel*>("Label11")->Caption(), "Load");
    EXPECT_EQ(window.findChild<VarnLabel*>("Label1")->Caption(), "Wait");

    // The picture host's seventeen pictures fill the rest of the bar; it is centred under the picture.
    for (int picture = 0; picture < 17; ++picture) window.WidenLoadingBar(10);
    const QRect bar = window.findChild<ShapeControl*>("Shape1")->geometry();
    const QRect frame = window.findChild<ShapeControl*>("Shape2")->geometry();
    const QRect image = window.findChild<ImageControl*>("Image1")->geometry();
    // The start-up leaves the bar at 20 and the pictures add 17 times 10, which makes 190; the
    // last 10 came between the two, on the way to the hand-over.
    EXPECT_EQ(bar.width(), 200);
    EXPECT_EQ(frame.width(), 200);
    EXPECT_EQ(frame.height(), bar.height() + 2);
    EXPECT_EQ(bar.topLeft(), image.topLeft() + QPoint(10, 120));
    EXPECT_EQ(frame.topLeft(), bar.topLeft() - QPoint(1, 1));
    // The centre of a QRect is a whole number, rounded down for an even width: 240 pixels from 0
    // have it at 119, not 120. Hence the tolerance of 1.
    EXPECT_NEAR(image.center().x(), window.width() / 2.0, 1);
}

// The loading picture is the window's first placing's, read after every file of the start-up (then its
// decoding runs on the loading timer's time); at either density it stands centred with the bar below it.
TEST_F(LoadingFrmTest, TheLoadingPictureIsReadAfterTheStartUpsFilesAndPlacedAtEitherDensity) {
    DisplaySettings settings;
    // With 16 colour bits the start-up takes the high graphics folder, where the fixture put the
    // picture.
    settings.ColorBits = 16;
    WriteSettings(settings);
    for (const char* table : {"levels", "campaign1", "missions", "campaign"})
        Write(std::string("localizations/") + table + ".loc", Loc({{'x'}}));
    for (const int pixelsPerInch : {120, 96}) {
        SCOPED_TRACE(pixelsPerInch);
        GameState state;
        FakeLoadingHost host;
        host.pixelsPerInch = pixelsPerInch;
        LoadingFrm window(state, host, ProgramFile());
        // Made after the files are written and just before the start-up, because writing a file
        // opens it as well and would add its name to the list.
        const OpenedFiles opened({root_, root_ / "localizations", root_ / "graphics" / "high"});
        ASSERT_TRUE(opened.Watching());
        ASSERT_TRUE(window.Form_Load());
        // The names are taken before the window is shown, so the picture, last in the list, was
        // already opened within Form_Load.
        EXPECT_EQ(opened.Names(), (std::vector<std::string>{"Optim.vx", "Options.vx", "levels.loc",
                                                            "campaign1.loc", "captions.loc", "missions.loc",
                                                            "campaign.loc", "graphic_caption3.vx"}));

        window.show();
        const QRect image = window.findChild<ImageControl*>("Image1")->geometry();
        const QRect bar = window.findChild<ShapeControl*>("Shape1")->geometry();
        EXPECT_EQ(image.size(), QSize(240, 160)) << "the picture at its own size";
        EXPECT_NEAR(image.center().x(), window.width() / 2.0, 1);
        EXPECT_NEAR(image.center().y(), window.height() / 2.0, 1);
        EXPECT_EQ(bar.topLeft(), image.topLeft() + QPoint(10, 120));
        EXPECT_EQ(bar.size(), QSize(20, 10)) << "10 pixels at either density, grown by the first step";
    }
}

TEST_F(LoadingFrmTest, TheUnloadLetsOnlyAnOpenedStageStart) {
    struct Case {
        uint8_t stage;
        const char* levelinfo;
        const char* camp;
        bool passes;
    };
    // Stage 13 is refused with 12 in both files, and one file is enough to let it pass: 13 in the
    // first, or 14 in the second though the first says 5. Stage 18 passes with 1 in both.
    for (const Case c : {Case{18, "1\r\n", "1\r\n", true}, Case{13, "12\r\n", "12\r\n", false},
                         Case{13, "13\r\n", "12\r\n", true}, Case{13, "5\r\n", "14\r\n", true}}) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + c.levelinfo + " " + c.camp);
        WriteText("levelinfo.vx", c.levelinfo);
        WriteText("camp.vx", c.camp);
        GameState state;
        FakeLoadingHost host;
        LoadingFrm window(state, host, ProgramFile());
        ASSERT_TRUE(window.Form_Load());
        window.show();
        // Set after Form_Load, as the unload compares the number that stands in the state at that
        // moment.
        state.StageNumber = c.stage; // the set-up's
        EXPECT_EQ(window.Unload(), c.passes);
        // A refusal makes Unload return false, shows the message and ends the program once.
        EXPECT_EQ(host.ended, c.passes ? 0 : 1);
        EXPECT_EQ(host.messages,
                  c.passes ? std::vector<QString>{} : std::vector<QString>{"No, no, no... :)"});
        if (c.passes) {
            EXPECT_FALSE(window.isVisible());
            // The screen never shows again: it keeps neither its picture nor its window's drawing buffer.
            EXPECT_TRUE(window.findChild<ImageControl*>("Image1")->Picture().isNull());
            EXPECT_EQ(window.backingStore(), nullptr);
            EXPECT_EQ(window.windowHandle(), nullptr);
        } else {
            // After a refusal the window keeps its picture.
            EXPECT_FALSE(window.findChild<ImageControl*>("Image1")->Picture().isNull());
        }
    }
}

} // namespace
} // namespace thornmere
