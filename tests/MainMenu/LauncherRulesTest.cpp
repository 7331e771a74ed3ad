/*
 * Checks the menu's rules without opening a window: whether the start-up may go on, what the
 * campaign offers, which files a launch writes, how volumes step and how the title animation
 * moves. The fixture's tests work on a scratch game folder with known numbers in its hand-over
 * files, call one rule and read the files back. Facts about the machine come from probes with
 * fixed answers, and program starts, messages and the end of the menu go to a recorder, whose list
 * also proves their order. The remaining tests need no folder and check pure calculations from
 * tables.
 */
#include "LauncherRules.h"
#include "support/RecordingLauncherSystem.h"
#include "support/ScratchPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace thornmere::lobby {
namespace {

using test::RecordingSystem;
using Calls = std::vector<std::string>;

class GameFolderFixture : public ::testing::Test {
  protected:
    // These numbers are the starting point for the whole fixture: a test that expects 10, 10, 3 or
    // 0 afterwards is checking that a file was left alone.
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("lobby_rules");
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        Write(HandOverFile::camp, 10);
        Write(HandOverFile::levelinfo, 10);
        Write(HandOverFile::Options, 3);
        Write(HandOverFile::LGame, 0);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // ASSERT needs a function that returns nothing, and a failure leaves only this helper: the
    // calling test goes on, already marked as failed.
    void Write(HandOverFile file, uint8_t value) { ASSERT_TRUE(WriteHandOverFile(folder(), file, value)); }
    // The files hold numbers from 0 to 255, so -1 for an unreadable file can never be taken for a
    // stored value.
    [[nodiscard]] int Read(HandOverFile file) const {
        const HandOverNumber number = ReadHandOverFile(folder(), file);
        return number.ok() ? number.value : -1;
    }
    [[nodiscard]] GameFolder folder() const { return GameFolder(root_); }

    std::filesystem::path root_;
};

// Every answer is captured by value, so the probes stay usable after this call. The arguments are,
// in order, another running instance, the density, the number of sound devices, the font and the
// display.
LauncherProbes Probes(bool other, int ppi, int sound, bool font, bool display) {
    return {[other] { return other; }, [ppi] { return ppi; }, [sound] { return sound; },
            [font] { return font; }, [display] { return display; }};
}

// The start-up's refusals come in their order: a second instance silently, then the density before any
// file is read, then a missing camp, and once the title screen is made the font and the display.
TEST_F(GameFolderFixture, StartUpRefusalsInTheirOrder) {
    struct Case {
        bool other;
        int ppi;
        bool font;
        bool display;
        bool campMissing;
        bool silent;
        std::string message;
    };
    // Several things are wrong at once in most rows, so the message shows which check comes first.
    // Row one fails everything and still ends silently; row two differs only in having no other
    // instance, and the density is reported, not the missing camp. 96 and 120 are accepted, 72 and
    // 144 refused. With font and display both bad, the font is named.
    const Case cases[] = {
        {true, 144, false, false, true, true, ""},
        {false, 144, false, false, true, false, "Error ID: 001"},
        {false, 72, true, true, false, false, "Error ID: 001"},
        {false, 96, true, true, true, false, HandOverReadMessage(HandOverFile::camp)},
        {false, 120, false, false, false, false, "Error ID: 002"},
        {false, 96, true, false, false, false, "Error ID: 003"},
        {false, 120, true, true, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ppi << " " << c.message);
        // The rows share one folder, so camp is removed or written again each time and no row
        // depends on the one before.
        if (c.campMissing)
            std::filesystem::remove(root_ / "camp.vx");
        else
            Write(HandOverFile::camp, 10);
        const LauncherProbes probes = Probes(c.other, c.ppi, 1, c.font, c.display);
        const LauncherStartUp plan = PlanLauncherStartUp(folder(), probes);
        EXPECT_EQ(plan.EndSilently, c.silent);
        // The display check is a second step that is only asked for when the plan lets the
        // start-up go on, in the order the menu needs.
        const std::optional<std::string> message =
            plan.Ends() ? plan.EndMessage : CheckLauncherDisplay(probes, "lobbypack").EndMessage;
        EXPECT_EQ(message.value_or(""), c.message);
        // An empty text and no message look the same in the comparison above; this line tells them
        // apart and also covers the silent end.
        EXPECT_EQ(plan.Ends() || message.has_value(), c.silent || !c.message.empty());
    }
}

TEST_F(GameFolderFixture, StartUpReadsItsSettingsAndDecidesSoundAndDisplay) {
    DisplaySettings settings;
    settings.ColorBits = 16;
    settings.SoundsOff = Bool16::True();
    ASSERT_TRUE(WriteDisplaySettings(folder(), settings));
    GameOptions options;
    options.MusicLevel = 4;
    ASSERT_TRUE(WriteGameOptions(folder(), options));

    // The first plan runs with density 96 and 16 colour bits and must scale the forms and take the
    // high folder. The second runs with 120 and 32 and must do neither.
    LauncherStartUp plan = PlanLauncherStartUp(folder(), Probes(false, 96, 2, true, true));
    EXPECT_TRUE(plan.ScaleForms.isTrue());
    EXPECT_EQ(plan.GraphicsFolder, "\\graphics\\high\\");
    EXPECT_EQ(plan.Options.MusicLevel, 4);
    EXPECT_EQ(plan.CampaignProgress, 10);
    EXPECT_TRUE(plan.Settings.SoundsOff.isTrue());

    settings.SoundsOff = Bool16::False();
    settings.ColorBits = 32;
    ASSERT_TRUE(WriteDisplaySettings(folder(), settings));
    plan = PlanLauncherStartUp(folder(), Probes(false, 120, 0, true, true));
    EXPECT_FALSE(plan.ScaleForms.isTrue());
    EXPECT_EQ(plan.GraphicsFolder, "\\graphics\\low\\");

    // The display mode is set but under the developer's build's name ("mainmenu" is not that name).
    const std::pair<std::string_view, bool> names[] = {
        {"lobbypack", true}, {"MainMenu", false}, {"mainmenu", true}};
    for (const auto& [name, setsMode] : names)
        EXPECT_EQ(CheckLauncherDisplay(Probes(false, 120, 1, true, true), name).SetDisplayMode, setsMode)
            << name;
}

// Sound needs a device and sounds not switched off; with sounds off the devices are not even counted, so that
// the start-up never waits for the count it would not use.
TEST(LauncherSound, ADeviceAndSoundsNotSwitchedOff) {
    struct Case {
        bool soundsOff;
        int devices;
        bool available;
        int counted;
    };
    // The last number is how often the devices were counted: once when sounds are allowed, even if
    // there turn out to be none, and not at all when they are off.
    const Case cases[] = {
        {false, 2, true, 1}, {false, 0, false, 1}, {true, 2, false, 0}, {true, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sounds off " << c.soundsOff << ", devices " << c.devices);
        int counted = 0;
        // Only the sound probe is filled in, so the decision has to manage without the others.
        LauncherProbes probes;
        probes.SoundDeviceCount = [&] {
            ++counted;
            return c.devices;
        };
        DisplaySettings settings;
        settings.SoundsOff = Bool16::From(c.soundsOff);
        EXPECT_EQ(DecideSoundAvailable(probes, settings).isTrue(), c.available);
        EXPECT_EQ(counted, c.counted);
    }
}

TEST_F(GameFolderFixture, CampaignEndStartsTheCreditsOnce) {
    // Stage 17 triggers the credits, and the check itself puts levelinfo back to 1. That write is
    // what makes the second check find nothing to start; camp keeps its 10.
    Write(HandOverFile::levelinfo, 17);
    CampaignEndCheck check = CheckCampaignEnd(folder());
    EXPECT_EQ(check.StartStage, 17);
    EXPECT_TRUE(check.StartCredits);
    EXPECT_EQ(Read(HandOverFile::levelinfo), 1);
    EXPECT_EQ(Read(HandOverFile::camp), 10);
    check = CheckCampaignEnd(folder());
    EXPECT_FALSE(check.StartCredits);

    // A missing file reads as stage 0, which starts no credits, and the check must not create the
    // file.
    std::filesystem::remove(root_ / "levelinfo.vx");
    check = CheckCampaignEnd(folder());
    EXPECT_EQ(check.StartStage, 0);
    EXPECT_FALSE(check.StartCredits);
    EXPECT_FALSE(std::filesystem::exists(root_ / "levelinfo.vx"));
}

TEST(CampaignProgress, ChaptersAndStagesOffered) {
    // Chapters open at progress 1, 5, 8, 9, 12 and 15, so 7 still lies in chapter 2 while 8 opens
    // chapter 3. Every stage up to the progress is offered. 0 and values above 17 offer nothing
    // instead of being cut to the nearest valid one.
    const std::pair<int, std::pair<int, int>> cases[] = {
        {0, {0, 0}},   {1, {1, 1}},   {4, {1, 4}},   {5, {2, 5}},   {7, {2, 7}},
        {8, {3, 8}},   {9, {4, 9}},   {11, {4, 11}}, {12, {5, 12}}, {14, {5, 14}},
        {15, {6, 15}}, {17, {6, 17}}, {18, {0, 0}},  {255, {0, 0}},
    };
    for (const auto& [progress, offered] : cases) {
        SCOPED_TRACE(progress);
        EXPECT_EQ(ChaptersOffered(static_cast<uint8_t>(progress)), offered.first);
        EXPECT_EQ(StagesOffered(static_cast<uint8_t>(progress)), offered.second);
    }
}

TEST(CampaignProgress, StagePlacesAndPrograms) {
    // The groups start at stages 1, 8 and 14, and the number counts from there. Columns hold three
    // stages: stage 13 is number 13 - 8 + 1 = 6, so column (6 - 1) / 3 + 1 = 2 and row (6 - 1) % 3
    // + 1 = 3.
    const std::pair<int, StagePlace> cases[] = {
        {1, {1, 1, 1, 1}},  {4, {1, 4, 2, 1}},  {7, {1, 7, 3, 1}},  {8, {2, 1, 1, 1}},
        {13, {2, 6, 2, 3}}, {14, {3, 1, 1, 1}}, {17, {3, 4, 2, 1}},
    };
    for (const auto& [stage, place] : cases) {
        SCOPED_TRACE(stage);
        const StagePlace got = PlaceOfStage(stage);
        EXPECT_EQ(got.Group, place.Group);
        EXPECT_EQ(got.Number, place.Number);
        EXPECT_EQ(got.Column, place.Column);
        EXPECT_EQ(got.Row, place.Row);
    }
    EXPECT_EQ(StageProgramFile(13), "\\stage13pack.vx");
}

TEST_F(GameFolderFixture, ChapterStartWritesTheFilesThenHandsOver) {
    Write(HandOverFile::LGame, 1); // a saved stage's launch was the last hand-over
    RecordingSystem system;
    EXPECT_TRUE(StartChapter(folder(), system, 8, 2));
    EXPECT_EQ(Read(HandOverFile::levelinfo), 8);
    EXPECT_EQ(Read(HandOverFile::Options), 2);
    EXPECT_EQ(Read(HandOverFile::LGame), 0);
    EXPECT_EQ(Read(HandOverFile::camp), 10);
    // The display is given back before any program starts, and the menu ends only after the last
    // start has worked.
    EXPECT_EQ(system.calls, (Calls{"display back", "start \\splash.vx", "start \\openingpack.vx", "end"}));
}

// The chapter start writes levelinfo, then Options, then LGame, and stops at the first that fails: the files
// before it hold the new numbers, it and the later ones the old, and nothing is started.
TEST_F(GameFolderFixture, ChapterStartWritesLevelinfoThenOptionsThenLGame) {
    struct Case {
        HandOverFile blocked;
        int levelinfo;
        int options;
        int lgame;
    };
    const Case cases[] = {{HandOverFile::levelinfo, 10, 3, 1},
                          {HandOverFile::Options, 8, 3, 1},
                          {HandOverFile::LGame, 8, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(HandOverFileName(c.blocked)));
        // Each round may have changed some of the files, so all three get their old numbers back.
        // 10, 3 and 1 differ from the new 8, 2 and 0, so every file shows whether it was written.
        Write(HandOverFile::levelinfo, 10);
        Write(HandOverFile::Options, 3);
        Write(HandOverFile::LGame, 1);
        // A folder where the write's copy would go makes that one write fail.
        const std::filesystem::path block = WriteCopyOf(folder().Path(HandOverFileName(c.blocked)));
        // The inner folder keeps the blocking one from being empty, so it cannot simply be removed
        // to make room for the copy.
        std::filesystem::create_directories(block / "x");
        RecordingSystem system;
        EXPECT_FALSE(StartChapter(folder(), system, 8, 2));
        std::filesystem::remove_all(block);
        EXPECT_EQ(Read(HandOverFile::levelinfo), c.levelinfo);
        EXPECT_EQ(Read(HandOverFile::Options), c.options);
        EXPECT_EQ(Read(HandOverFile::LGame), c.lgame);
        ASSERT_EQ(system.calls.size(), 1U);
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the call begins with "message ".
        EXPECT_EQ(system.calls[0].rfind("message ", 0), 0U) << system.calls[0];
        EXPECT_FALSE(system.ended);
    }
}

TEST_F(GameFolderFixture, StageLaunchWritesOnlyTheLoadFlag) {
    RecordingSystem system;
    EXPECT_TRUE(LaunchStage(folder(), system, 13));
    // The stage number travels only in the program's name; the 1 in LGame marks the launch of a
    // saved stage, where a chapter start writes 0.
    EXPECT_EQ(Read(HandOverFile::LGame), 1);
    EXPECT_EQ(Read(HandOverFile::levelinfo), 10);
    EXPECT_EQ(Read(HandOverFile::Options), 3);
    EXPECT_EQ(Read(HandOverFile::camp), 10);
    EXPECT_EQ(system.calls, (Calls{"display back", "start \\splash.vx", "start \\stage13pack.vx", "end"}));
}

TEST_F(GameFolderFixture, HandOverThatCannotStartStaysInTheMenu) {
    RecordingSystem system;
    system.startWorks = false;
    EXPECT_FALSE(LaunchStage(folder(), system, 2));
    EXPECT_FALSE(system.ended);
    ASSERT_FALSE(system.calls.empty());
    EXPECT_EQ(system.calls.back(), "message The program \"\\stage2pack.vx\" could not be started.");
}

TEST_F(GameFolderFixture, ChapterStartThatCannotWriteStartsNothing) {
    // A folder in place of the file cannot be replaced by a file.
    std::filesystem::remove(root_ / "Options.vx");
    std::filesystem::create_directory(root_ / "Options.vx");
    RecordingSystem system;
    EXPECT_FALSE(StartChapter(folder(), system, 4, 1));
    // The single message names Options, so levelinfo went through before it and nothing was
    // started after it.
    EXPECT_EQ(system.calls, (Calls{"message " + HandOverWriteMessage(HandOverFile::Options)}));
    EXPECT_EQ(Read(HandOverFile::LGame), 0);
}

TEST_F(GameFolderFixture, HiddenPanelSetsCampAndLevelinfo) {
    RecordingSystem system;
    // The value goes up to 17 and then down to 1, so lowering the progress must work as well as
    // raising it.
    for (const uint8_t value : {uint8_t{17}, uint8_t{1}}) {
        EXPECT_TRUE(SetCampaignProgress(folder(), system, value));
        EXPECT_EQ(Read(HandOverFile::camp), value);
        EXPECT_EQ(Read(HandOverFile::levelinfo), value);
        EXPECT_EQ(ReadCampaignProgressFile(folder()), value);
    }
    EXPECT_TRUE(system.calls.empty());
}

TEST(MenuOptions, MusicSwitchAndVolumeSteps) {
    GameOptions options;
    // The music and volume steps have no business with these two, so they are set to True to show
    // that they come through unchanged.
    options.MapAnimations = Bool16::True();
    options.AutoCalc = Bool16::True();
    SetMusicSwitch(options, false);
    EXPECT_EQ(options.MusicVolume, -10000);
    EXPECT_EQ(options.SoundLevel, 0);
    EXPECT_FALSE(StepMusicVolume(options, -1)); // already at 0
    EXPECT_TRUE(StepMusicVolume(options, 1));
    EXPECT_EQ(options.MusicLevel, 1);
    // A step adds 350 to the present volume instead of working it out from the level: -10000 + 350
    // = -9650. The sound volume shows the same size further down, where ten steps from 0 lead to
    // -3500.
    EXPECT_EQ(options.MusicVolume, -9650);

    SetMusicSwitch(options, true);
    EXPECT_EQ(options.MusicOn, Bool16::True());
    EXPECT_EQ(options.MusicVolume, 0);
    EXPECT_EQ(options.SoundVolume, 0);
    EXPECT_FALSE(StepSoundVolume(options, 1)); // already at 10
    for (int step = 0; step < 10; ++step) EXPECT_TRUE(StepSoundVolume(options, -1));
    EXPECT_EQ(options.SoundVolume, -3500);
    EXPECT_EQ(options.SoundLevel, 0);

    // Without sound the volume is written as full, 0 at level 10, although the options in hand say
    // -3500 at level 0. With sound they are written exactly as they are.
    const GameOptions written = OptionsToWrite(options, false);
    EXPECT_EQ(written.SoundVolume, 0);
    EXPECT_EQ(written.SoundLevel, 10);
    EXPECT_EQ(written.MapAnimations, Bool16::True()); // the in-game options come back as read
    EXPECT_EQ(written.AutoCalc, Bool16::True());
    EXPECT_EQ(OptionsToWrite(options, true), options);
}

TEST(TitleAnimation, FadeDrawsFiftyBlendsThenFinishes) {
    // The counter belongs to the caller and moves on with each tick. Ticks 1 to 50 give that
    // number as the alpha, and tick 51 draws no blend and only reports the end.
    uint8_t step = 0;
    for (int tick = 1; tick <= 50; ++tick) {
        const FadeTick got = TitleFadeTick(step, false);
        EXPECT_EQ(got.Alpha, tick);
        EXPECT_FALSE(got.Finish);
    }
    const FadeTick last = TitleFadeTick(step, false);
    EXPECT_EQ(last.Alpha, 0);
    EXPECT_TRUE(last.Finish);

    // With fades off the very first tick finishes, although the counter is still at 0.
    uint8_t off = 0;
    const FadeTick noFade = TitleFadeTick(off, true);
    EXPECT_EQ(noFade.Alpha, 0);
    EXPECT_TRUE(noFade.Finish);
}

TEST(TitleAnimation, KnightRunShowsSeventeenTwiceAndTorchesWrap) {
    KnightState knight;
    std::vector<int> frames;
    while (!KnightForwardTick(knight)) frames.push_back(knight.Frame);
    frames.push_back(knight.Frame); // the switching tick draws too
    while (!KnightBackwardTick(knight)) frames.push_back(knight.Frame);
    frames.push_back(knight.Frame);
    // 17 frames forward and 18 back: the turning point is shown twice, and the way back goes on to
    // 0, a frame that the way forward never shows.
    std::vector<int> expected;
    for (int f = 1; f <= 17; ++f) expected.push_back(f);
    for (int f = 17; f >= 0; --f) expected.push_back(f);
    EXPECT_EQ(frames, expected);
    KnightPauseTick(knight);
    EXPECT_EQ(knight.Frame, 0);

    // The second argument is the number of frames, so 13 means 0 to 12 and 12 is followed by 0.
    EXPECT_EQ(NextTorchFrame(0, 13), 1);
    EXPECT_EQ(NextTorchFrame(11, 13), 12);
    EXPECT_EQ(NextTorchFrame(12, 13), 0);
}

TEST_F(GameFolderFixture, TextTablesKeepTheirOwnCapacities) {
    // A menu table of 60 entries keeps 56.
    std::vector<uint8_t> bytes = {60, 0};
    // The table is a count, then for each entry a length and its characters, all as two bytes with
    // the low one first. Each entry is one letter that follows from its number, so a shifted entry
    // would be noticed: entry 55 is 'A' + 3, which is 'D'.
    for (int entry = 0; entry < 60; ++entry)
        bytes.insert(bytes.end(), {1, 0, static_cast<uint8_t>('A' + entry % 26), 0});
    std::filesystem::create_directories(root_ / "localizations");
    std::ofstream(root_ / "localizations" / "menu.loc", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const LauncherTexts texts = LoadLauncherTexts(folder());
    EXPECT_EQ(texts.Menu.Capacity(), 56);
    EXPECT_EQ(texts.Captions.Capacity(), 100);
    EXPECT_EQ(texts.Missions.Capacity(), 68);
    // Entry 55 is the last one kept. Asking for 56 is allowed and gives an empty text, as does any
    // table whose file is missing.
    ASSERT_EQ(texts.Menu.Entry(55).size(), 1u);
    EXPECT_EQ(texts.Menu.Entry(55)[0], 'A' + 55 % 26);
    EXPECT_TRUE(texts.Menu.Entry(56).empty());
    EXPECT_TRUE(texts.Captions.Entry(0).empty()); // missing file
}

} // namespace
} // namespace thornmere::lobby
