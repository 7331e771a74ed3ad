/*
 * Tests how the program decides at start-up whether and how to run, and which stages it lets the
 * player start. Each test writes small files into a folder of its own, asks for a plan and
 * compares the plan's end message or settings. Where the plan goes on, ApplyStartUp carries it
 * into a GameState and LoadStartUpTables then fills the text tables from there. The stage gate is
 * separate and reads two other files from the same folder.
 */
#include "core/StartUp.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

class StartUpTest : public ::testing::Test {
  protected:
    // The process id keeps test programs that run at the same time out of each other's folders.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                (std::string("thornmere-startup-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Creates the parent folders first, so a name may contain a subfolder. An existing file is
    // replaced, which lets a test go through several contents under one name.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        fs::create_directories((root_ / name).parent_path());
        std::ofstream out(root_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The characters are written as they are, in binary mode, so "\r\n" reaches the file as two
    // bytes on any platform.
    void WriteText(const std::string& name, const std::string& text) const {
        Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    void WriteSettings(const DisplaySettings& settings) const {
        const auto bytes = EncodeDisplaySettings(settings);
        Write("Optim.vx", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }

    // The defaults describe a start that succeeds once Options.vx is valid, so a test names only
    // what it varies.
    [[nodiscard]] StartUpPlan Plan(int pixelsPerInch = 120, int soundDevices = 1,
                                   bool developer = false) const {
        // Screen density and sound device count are handed in as functions, so no real screen or
        // sound card is needed.
        return PlanStartUp(GameFolder(root_), {[=] { return pixelsPerInch; }, [=] { return soundDevices; }},
                           developer);
    }

    fs::path root_;
};

TEST_F(StartUpTest, OnlyScreensOf96Or120PixelsPerInchRunAndTheDensityIsCheckedBeforeAnyFile) {
    struct Case {
        int pixelsPerInch;
        std::optional<int16_t> scaleForms; // nothing: the program ends with Error ID 001
    };
    // No Options.vx: a density that is refused must end the program before the missing file is noticed.
    for (const Case c : {Case{96, -1}, Case{120, 0}, Case{144, std::nullopt}, Case{72, std::nullopt},
                         Case{0, std::nullopt}}) {
        SCOPED_TRACE(c.pixelsPerInch);
        const StartUpPlan plan = Plan(c.pixelsPerInch);
        if (c.scaleForms) {
            // An accepted density gets as far as the missing file, and that message proves the
            // first check was passed.
            EXPECT_EQ(plan.EndMessage, "File not found: Options.vx");
            // ScaleForms is filled in even though the plan ends here: -1 at 96 pixels per inch, 0
            // at 120.
            EXPECT_EQ(plan.ScaleForms.raw, *c.scaleForms);
        } else {
            EXPECT_EQ(plan.EndMessage, "Error ID: 001");
        }
    }
}

TEST_F(StartUpTest, TheDifficultyComesFromOptionsVxAndAMissingOrEmptyFileEndsTheProgram) {
    EXPECT_EQ(Plan().EndMessage, "File not found: Options.vx");
    WriteText("Options.vx", "");
    EXPECT_EQ(Plan().EndMessage, "No number from 0 to 255 in Options.vx");
    // 300 is refused and not wrapped to a byte, which would give 44.
    WriteText("Options.vx", "300\r\n");
    EXPECT_EQ(Plan().EndMessage, "No number from 0 to 255 in Options.vx");
    WriteText("OPTIONS.VX", "3\r\n"); // found whatever its case
    // Where file names are case-sensitive, this leaves only the upper-case name to be found.
    fs::remove(root_ / "Options.vx");
    const StartUpPlan plan = Plan();
    EXPECT_FALSE(plan.Ends());
    EXPECT_EQ(plan.Difficulty, 3);
}

// There are two kinds of refusal. Text without a number from 0 to 255, such as -1 or "hard", gets
// the first message; a number that fits a byte but is not 1, 2 or 3, such as 0 or 255, gets the
// other.
TEST_F(StartUpTest, ANumberThatIsNoDifficultyEndsTheProgramAsAFileWithoutANumberDoes) {
    struct Case {
        const char* stored;
        const char* told; // empty: the program goes on at that difficulty
    };
    for (const Case& c : {Case{"0\r\n", "No difficulty from 1 to 3 in Options.vx"}, Case{"1\r\n", ""},
                          Case{"3\r\n", ""}, Case{"4\r\n", "No difficulty from 1 to 3 in Options.vx"},
                          Case{"5\r\n", "No difficulty from 1 to 3 in Options.vx"},
                          Case{"255\r\n", "No difficulty from 1 to 3 in Options.vx"},
                          Case{"-1\r\n", "No number from 0 to 255 in Options.vx"},
                          Case{"hard\r\n", "No number from 0 to 255 in Options.vx"}}) {
        SCOPED_TRACE(c.stored);
        WriteText("Options.vx", c.stored);
        const StartUpPlan plan = Plan();
        EXPECT_EQ(plan.EndMessage.value_or(""), c.told);
        if (!plan.Ends()) {
            // Taking the first character is enough, because the contents that pass have a single
            // digit.
            EXPECT_EQ(plan.Difficulty, c.stored[0] - '0');
        }
    }
}

TEST_F(StartUpTest, AMissingOrShortSettingsFileReadsAsZeros) {
    WriteText("Options.vx", "2\r\n");
    const StartUpPlan missing = Plan();
    ASSERT_FALSE(missing.Ends());
    // A missing file is no error: the plan goes on with settings equal to a value-initialised
    // DisplaySettings.
    EXPECT_EQ(missing.Settings, DisplaySettings{});
    EXPECT_EQ(missing.GraphicsFolder, "\\graphics\\low\\");
    EXPECT_EQ(missing.Mode, (ModeRequest{800, 600}));
    EXPECT_TRUE(missing.FadeObjects);
    EXPECT_TRUE(missing.SoundAvailable.isTrue());

    // Five bytes: WeatherOff and FadesOff true, ShadowsOff cut after its first byte.
    Write("Optim.vx", {0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    const StartUpPlan shortFile = Plan();
    EXPECT_TRUE(shortFile.Settings.WeatherOff.isTrue());
    EXPECT_TRUE(shortFile.Settings.FadesOff.isTrue());
    // The byte that is there is the low one and the missing high byte counts as 0, so the word is
    // 0x0001. That is neither true (-1) nor false (0).
    EXPECT_EQ(shortFile.Settings.ShadowsOff.raw, 1);
    EXPECT_EQ(shortFile.Settings.Resolution, 0);
    EXPECT_EQ(shortFile.Settings.FadeWord, 0);
    EXPECT_TRUE(shortFile.FadeObjects) << "fades off, FadeWord 0";
}

TEST_F(StartUpTest, TheModeFollowsResolutionUnlessTheRecommendedModeIsChosen) {
    WriteText("Options.vx", "1\r\n");
    struct Case {
        int16_t recommended;
        uint8_t resolution;
        std::optional<ModeRequest> mode;
        bool ends; // Error ID 003: no mode asked for and a fade canvas of no size
    };
    // RecommendedMode wins only at -1: then the mode is 1024 by 768 whatever Resolution says, even
    // for 7. A raw value of 1 does not count as chosen, so 1/2 still gives 1280 by 960.
    const std::vector<Case> cases = {
        {0, 0, ModeRequest{800, 600}, false},
        {0, 1, ModeRequest{1024, 768}, false},
        {0, 2, ModeRequest{1280, 960}, false},
        {0, 3, ModeRequest{1280, 1024}, false},
        {0, 7, std::nullopt, true},
        {-1, 0, ModeRequest{1024, 768}, false},
        {-1, 7, ModeRequest{1024, 768}, false},
        {1, 2, ModeRequest{1280, 960}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.recommended) + "/" + std::to_string(c.resolution));
        DisplaySettings settings;
        settings.RecommendedMode.raw = c.recommended;
        settings.Resolution = c.resolution;
        WriteSettings(settings);
        const StartUpPlan plan = Plan();
        EXPECT_EQ(plan.Mode, c.mode);
        EXPECT_EQ(plan.EndMessage, c.ends ? std::optional<std::string>("Error ID: 003") : std::nullopt);
        EXPECT_EQ(plan.Settings.Resolution, c.resolution) << "the map and the fade still follow Resolution";
    }

    // The developer's build asks for no mode, so an unknown Resolution ends it unless the fade is skipped.
    DisplaySettings settings;
    // Resolution 1 is a known one, so the fade canvas has a size and the lack of a mode alone does
    // not end the plan.
    settings.Resolution = 1;
    WriteSettings(settings);
    EXPECT_EQ(Plan(120, 1, true).Mode, std::nullopt);
    EXPECT_FALSE(Plan(120, 1, true).Ends());
    settings.Resolution = 7;
    WriteSettings(settings);
    EXPECT_EQ(Plan(120, 1, true).EndMessage, "Error ID: 003");
    settings.FadesOff = Bool16::True();
    // Both settings are needed to skip the fade objects; with FadesOff at -1 and FadeWord 0 they
    // would still be made.
    settings.FadeWord = 5;
    WriteSettings(settings);
    EXPECT_FALSE(Plan(120, 1, true).Ends()) << "no fade objects, nothing to fail";
    // The file name is matched with its case, unlike the lookup of Options.vx.
    EXPECT_TRUE(IsDeveloperBuild("/games/thornmere/camp1.vx"));
    EXPECT_FALSE(IsDeveloperBuild("/games/thornmere/Camp1.vx"));
    EXPECT_FALSE(IsDeveloperBuild("/games/thornmere/stage13pack.vx"));
}

TEST_F(StartUpTest, TheFadeObjectsAreMadeUnlessFadesAreOffWithAFadeWordOrFadesOffIsNotMinusOne) {
    WriteText("Options.vx", "1\r\n");
    struct Case {
        int16_t fadesOff;
        int16_t fadeWord;
        bool made;
    };
    // FadeWord matters only when FadesOff is -1: 0 then keeps the objects and 5 drops them. A
    // FadesOff of 0 keeps them for both words, and a raw 1 drops them for both.
    for (const Case c : {Case{0, 0, true}, Case{0, 5, true}, Case{-1, 0, true}, Case{-1, 5, false},
                         Case{1, 0, false}, Case{1, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.fadesOff) + "/" + std::to_string(c.fadeWord));
        DisplaySettings settings;
        settings.FadesOff.raw = c.fadesOff;
        settings.FadeWord = c.fadeWord;
        WriteSettings(settings);
        EXPECT_EQ(Plan().FadeObjects, c.made);
    }
}

TEST_F(StartUpTest, TheStartUpSetsTheGlobalsFromTheFiles) {
    WriteText("Options.vx", "2\r\n");
    DisplaySettings settings;
    settings.ColorBits = 16;
    settings.Resolution = 2;
    settings.SlowProcessor = 1;
    settings.RepeatInterval = 70;
    WriteSettings(settings);
    // A tiny captions table: one entry "Hi".
    Write("localizations/captions.loc", {1, 0, 2, 0, 'H', 0, 'i', 0});

    // Sound needs at least one device and a SoundsOff other than -1. Two devices with -1 give no
    // sound, while one device with a raw 1 does.
    struct Case {
        int soundDevices;
        int16_t soundsOff;
        bool soundAvailable;
    };
    for (const Case c : {Case{1, 0, true}, Case{0, 0, false}, Case{2, -1, false}, Case{1, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.soundDevices) + "/" + std::to_string(c.soundsOff));
        settings.SoundsOff.raw = c.soundsOff;
        WriteSettings(settings);
        const StartUpPlan plan = Plan(96, c.soundDevices);
        ASSERT_FALSE(plan.Ends());

        GameState state;
        // Starts as false, so the check below shows that the start-up turns the restrictions on.
        state.RestrictionsOn = Bool16::False();
        // Has to run before the tables are loaded, since LoadStartUpTables gets only the state and
        // this call puts the game folder into it.
        ApplyStartUp(state, GameFolder(root_), plan);
        LoadStartUpTables(state);
        EXPECT_EQ(state.AppPath.Root(), root_);
        EXPECT_TRUE(state.ScaleForms.isTrue());
        EXPECT_EQ(state.SoundAvailable.isTrue(), c.soundAvailable);
        EXPECT_EQ(state.DisplaySettings, settings);
        EXPECT_EQ(state.Difficulty, 2);
        EXPECT_EQ(state.GraphicsFolder, "\\graphics\\high\\");
        EXPECT_TRUE(state.RestrictionsOn.isTrue());
        const auto hi = state.TextTables.Text(3, 0);
        EXPECT_EQ(std::vector<int16_t>(hi.begin(), hi.end()), (std::vector<int16_t>{'H', 'i'}));
        EXPECT_TRUE(state.TextTables.Text(1, 0).empty()) << "a missing table stays empty";
    }
}

TEST_F(StartUpTest, TheGateLetsAStageStartUpToTheStageReachedOrTheHighestOpened) {
    struct Case {
        uint8_t stage;
        std::optional<std::string> levelinfo; // file content; nothing: no file
        std::optional<std::string> camp;
        std::string message; // empty: passes
    };
    // Stage 18 passes without usable files. Other stages pass when either number reaches them: 13
    // passes with 4 and 17 but fails with 12 and 12. A camp number that is high enough makes a
    // missing levelinfo.vx harmless; with 12 the missing file is reported.
    const std::vector<Case> cases = {
        {18, "1\r\n", "1\r\n", ""},
        {18, std::nullopt, std::nullopt, ""},
        {18, "x", "x", ""},
        {13, "12\r\n", "12\r\n", "No, no, no... :)"},
        {13, "13\r\n", "1\r\n", ""},
        {13, "4\r\n", "13\r\n", ""},
        {13, "4\r\n", "17\r\n", ""},
        {1, "0\r\n", "0\r\n", "No, no, no... :)"},
        {17, "200\r\n", "1\r\n", ""},
        {13, std::nullopt, "13\r\n", ""},
        {13, std::nullopt, "12\r\n", "File not found: levelinfo.vx"},
        {13, "12\r\n", std::nullopt, "File not found: camp.vx"},
        {13, "12\r\n", "", "No number from 0 to 255 in camp.vx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + c.levelinfo.value_or("-") + " " + c.camp.value_or("-"));
        // The folder lasts for the whole test, so the files of the case before must go, or a case
        // without a file would read them.
        fs::remove(root_ / "levelinfo.vx");
        fs::remove(root_ / "camp.vx");
        if (c.levelinfo) WriteText("levelinfo.vx", *c.levelinfo);
        if (c.camp) WriteText("camp.vx", *c.camp);
        const GateDecision gate = RunStageUnlockGate(GameFolder(root_), c.stage);
        EXPECT_EQ(gate.Pass, c.message.empty());
        EXPECT_EQ(gate.Message, c.message);
    }
}

} // namespace
} // namespace thornmere
