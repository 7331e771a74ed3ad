// The in-game menu's options acting on the game, its volume steps, the record its OK writes, Save and Exit
// and the quit confirmation.

#include "dialogs/MenuOptions.h"

#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "core/SaveMessages.h"
#include "core/SaveRecord.h"
#include "support/RecordingDialogHosts.h"
#include "support/RecordingOptionsHost.h"
#include "support/RecordingRestoreView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

using test::RecordingOptionsHost;

// Collects the text numbers instead of showing them, so a test can tell a silent success from a
// reported failure.
class RecordingMessages : public SaveMessages {
  public:
    std::vector<int16_t> Messages;

    void ShowMessage(int16_t entry) override { Messages.push_back(entry); }
};

// Owns a directory for one test: created with the object and removed with its contents when the
// object goes.
class ScratchFolder {
  public:
    ScratchFolder() {
        // The process id keeps test programs running side by side apart, and the counter separates
        // the folders made within one process.
        root_ = fs::temp_directory_path() /
                ("thornmere-menu-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(root_);
    }
    ~ScratchFolder() {
        // The overload with an error code reports a failed removal there instead of throwing,
        // which in a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // A copy would delete the folder while the first owner still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const fs::path& Root() const { return root_; }

  private:
    static inline int counter_ = 0;
    fs::path root_;
};

// Reads without text conversion. A file that can't be opened gives an empty vector, so the
// comparison in the test fails instead of this helper.
std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class MenuOptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Points the game at the scratch folder, so the options record and the save are written
        // there.
        state_.AppPath = GameFolder(folder_.Root());
        state_.StageNumber = 13;
        // Becomes the ending of the file that the save test looks for, "Save and Exit.s13".
        state_.SaveExtension = ".s13";
        state_.SoundAvailable = Bool16::True();
    }

    // Declared first and therefore destroyed last, after the state and the host.
    ScratchFolder folder_;
    GameState state_;
    RecordingOptionsHost host_;
};

TEST_F(MenuOptionsTest, EachBoxSetsItsOwnFieldAndShowsItBack) {
    struct Case {
        // Expected raw values of the 16-bit boolean, where true is -1. The message sound box is
        // inverted, since its field says that the sound is off: checking it stores 0.
        MenuOption box;
        Bool16 GameOptions::*field;
        int16_t whenChecked;
        int16_t whenClear;
    };
    const std::vector<Case> cases = {
        {MenuOption::AutoSaveOption, &GameOptions::AutoSaveOn, -1, 0},
        {MenuOption::AnimatedSOption, &GameOptions::AnimatedClips, -1, 0},
        {MenuOption::DeleteMsgOption, &GameOptions::DeleteMessages, -1, 0},
        {MenuOption::TooltipOption, &GameOptions::ShowTooltips, -1, 0},
        {MenuOption::AutoCalcOption, &GameOptions::AutoCalc, -1, 0},
        {MenuOption::DisableMsgSOption, &GameOptions::MessageSoundOff, 0, -1}, // checked: the sound plays
        {MenuOption::MapAnimOption, &GameOptions::MapAnimations, -1, 0},
        {MenuOption::TrooperOption, &GameOptions::ShowSelectors, -1, 0},
        {MenuOption::WalkOption, &GameOptions::ShowStatusIcons, -1, 0},
        {MenuOption::MusicOption, &GameOptions::MusicOn, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.box));
        // Checks first and clears second, so each box is seen to write both of its values.
        for (const bool checked : {true, false}) {
            const GameOptions before = state_.GameOptions;
            MenuOption_Click(state_, host_, c.box, checked);
            EXPECT_EQ((state_.GameOptions.*c.field).raw, checked ? c.whenChecked : c.whenClear);
            EXPECT_EQ(OptionChecked(state_.GameOptions, c.box), checked);
            // No other switch moves.
            GameOptions others = state_.GameOptions;
            others.*c.field = before.*c.field;
            if (c.box == MenuOption::MusicOption) {
                others.MusicVolume = before.MusicVolume;
                others.SoundVolume = before.SoundVolume;
                others.MusicLevel = before.MusicLevel;
                others.SoundLevel = before.SoundLevel;
            }
            EXPECT_EQ(others, before);
        }
    }
    // Twenty clicks leave just these four lines.
    EXPECT_EQ(host_.Trace,
              (std::vector<std::string>{"animations on", "animations off", "music on", "music off"}));
}

TEST_F(MenuOptionsTest, TheMusicSwitchSetsBothSlidersAndTheStepsMoveFromTheStoredVolume) {
    MenuOption_Click(state_, host_, MenuOption::MusicOption, false);
    EXPECT_EQ(state_.GameOptions.MusicVolume, -10000);
    EXPECT_EQ(state_.GameOptions.SoundVolume, -10000);
    EXPECT_EQ(state_.GameOptions.MusicLevel, 0);
    EXPECT_EQ(state_.GameOptions.SoundLevel, 0);
    // Steps of 350 from the stored -10000: -9650, -9300, -8950, with the level rising from 0 to 3.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(StepVolume(state_, host_, VolumeSlider::Music, true));
    EXPECT_EQ(state_.GameOptions.MusicVolume, -8950);
    EXPECT_EQ(state_.GameOptions.MusicLevel, 3);
    EXPECT_EQ(state_.GameOptions.SoundVolume, -10000);
    EXPECT_EQ(host_.Trace, (std::vector<std::string>{"music off", "music volume -9650", "music volume -9300",
                                                     "music volume -8950"}));

    host_.Trace.clear();
    MenuOption_Click(state_, host_, MenuOption::MusicOption, true);
    EXPECT_EQ(state_.GameOptions.MusicVolume, 0);
    EXPECT_EQ(state_.GameOptions.SoundLevel, 10);
    EXPECT_FALSE(StepVolume(state_, host_, VolumeSlider::Sound, true)); // at the top already
    // Ten steps of 350 down from 0 end at -3500 with level 0. Level 0 therefore doesn't fix the
    // volume: the music switch reaches the same level at -10000.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(StepVolume(state_, host_, VolumeSlider::Sound, false));
    EXPECT_FALSE(StepVolume(state_, host_, VolumeSlider::Sound, false)); // the eleventh changes nothing
    EXPECT_EQ(state_.GameOptions.SoundVolume, -3500);
    EXPECT_EQ(state_.GameOptions.SoundLevel, 0);
    EXPECT_EQ(state_.GameOptions.MusicVolume, 0);
    EXPECT_EQ(host_.Trace.front(), "music on");
    EXPECT_EQ(host_.Trace.back(), "sound volume -3500");
    // One line for the switch and ten for the steps that moved. The two refused steps left none.
    EXPECT_EQ(host_.Trace.size(), 11U);
}

TEST_F(MenuOptionsTest, SelectorRingsGoUnderTheArmiesThatExist) {
    state_.ArmyExists1 = Bool16::True();
    state_.ArmyExists3 = Bool16::True();
    // The ring takes the camp's left edge and lies 30 below its top: 200 becomes 230 here, and 50
    // becomes 80 for army 3. Ring indexes are the army number less one.
    host_.Map.places["ArmyCamp1Img"] = {100, 200, 40, 40};
    host_.Map.places["ArmyCamp3Img"] = {300, 50, 40, 40};
    MenuOption_Click(state_, host_, MenuOption::TrooperOption, true);
    EXPECT_EQ(host_.Map.calls,
              (std::vector<std::string>{"Move SelectorImg(0) 100 230", "SetVisible SelectorImg(0) true",
                                        "Move SelectorImg(2) 300 80", "SetVisible SelectorImg(2) true"}));
    // Cleared so that the second click is judged alone. Switching off hides the three rings
    // without asking which armies exist, army 2's included.
    host_.Map.calls.clear();
    MenuOption_Click(state_, host_, MenuOption::TrooperOption, false);
    EXPECT_EQ(host_.Map.calls,
              (std::vector<std::string>{"SetVisible SelectorImg(0) false", "SetVisible SelectorImg(1) false",
                                        "SetVisible SelectorImg(2) false"}));
}

TEST_F(MenuOptionsTest, StatusIconsShowTheSelectedArmyAndMarkArmiesWithoutMoves) {
    state_.SelectedArmy = 2;
    // Armies 1 and 3 have no moves and get the second picture. Army 2 has moves left and is
    // selected, so it gets the first picture and is the one made visible.
    state_.MovesLeft1 = 0;
    state_.MovesLeft2 = 3;
    state_.MovesLeft3 = 0;
    MenuOption_Click(state_, host_, MenuOption::WalkOption, true);
    EXPECT_EQ(host_.Map.calls, (std::vector<std::string>{"SetPicture Camp2StatusImg CampStatusRes1",
                                                         "SetVisible Camp2StatusImg true",
                                                         "SetPicture Camp1StatusImg CampStatusRes2",
                                                         "SetPicture Camp3StatusImg CampStatusRes2"}));
    // No army selected (or the militia): no icon is shown, the marks are still set.
    host_.Map.calls.clear();
    state_.SelectedArmy = 4;
    MenuOption_Click(state_, host_, MenuOption::WalkOption, true);
    // The two calls left are the pictures for armies 1 and 3.
    EXPECT_EQ(host_.Map.calls.size(), 2U);
    host_.Map.calls.clear();
    MenuOption_Click(state_, host_, MenuOption::WalkOption, false);
    // Clearing the option hides the three icons, whichever army is selected.
    EXPECT_EQ(host_.Map.calls.size(), 3U);
    EXPECT_FALSE(host_.Map.visible["Camp2StatusImg"]);
}

TEST_F(MenuOptionsTest, OkWritesTheRecordByteForByte) {
    struct Case {
        bool sound;
        // Ten switches of two bytes, two volumes of two bytes and two levels of one byte make 26.
        // Numbers are stored low byte first: -8950 is 0xDD0A and appears as 0A DD, and -350 is
        // 0xFEA2 and appears as A2 FE.
        std::vector<uint8_t> bytes;
    };
    // Map animations off, messages deleted, message sound on, selectors, icons, tooltips, auto-calc off,
    // music on, auto-save, clips; music -8950 at 3, sound -350 at 9.
    const std::vector<Case> cases = {
        {true, {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0A, 0xDD, 0xA2, 0xFE, 0x03, 0x09}},
        // Without sound the volumes are stored full, whatever the sliders showed.
        {false, {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x0A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        state_.SoundAvailable = Bool16::From(c.sound);
        GameOptions& o = state_.GameOptions;
        // Starts from the defaults again, so nothing from the first case reaches the second.
        o = GameOptions{};
        for (const MenuOption box :
             {MenuOption::DeleteMsgOption, MenuOption::DisableMsgSOption, MenuOption::TrooperOption,
              MenuOption::WalkOption, MenuOption::TooltipOption, MenuOption::MusicOption,
              MenuOption::AutoSaveOption, MenuOption::AnimatedSOption})
            MenuOption_Click(state_, host_, box, true);
        // Must follow the clicks, because the music box sets both sliders to full and would
        // overwrite these values.
        o.MusicVolume = -8950;
        o.MusicLevel = 3;
        o.SoundVolume = -350;
        o.SoundLevel = 9;
        // Drops the lines left by the clicks, so the trace below shows what confirming does.
        host_.Trace.clear();
        EXPECT_TRUE(ConfirmMenuOptions(state_, host_));
        EXPECT_EQ(FileBytes(folder_.Root() / "Advanced.vx"), c.bytes);
        EXPECT_EQ(host_.Trace, std::vector<std::string>{"tooltips on"});
    }
}

TEST_F(MenuOptionsTest, SaveAndExitEndsOnlyAfterTheSaveIsWritten) {
    // A value of its own, so the saved record is not just that of an untouched state.
    state_.Gold = 4321;
    test::RecordingLauncher program;
    RecordingMessages messages;
    EXPECT_EQ(SaveAndExit(state_, messages, program), SaveAndExitResult::Ended);
    EXPECT_EQ(program.Trace, std::vector<std::string>{"end"});
    EXPECT_TRUE(messages.Messages.empty());
    const std::vector<uint8_t> saved = FileBytes(folder_.Root() / "Save Game" / "Save and Exit.s13");
    const SaveRecord record = CopyStateToSaveRecord(state_);
    // The file must hold the record and nothing more, since the comparison includes the length.
    EXPECT_EQ(saved, std::vector<uint8_t>(record.begin(), record.end()));
}

TEST_F(MenuOptionsTest, AFailedSaveAndExitTellsThePlayerAndTheGameGoesOn) {
    // A file where the save folder should be: nothing can be written there.
    std::ofstream(folder_.Root() / "Save Game") << "not a folder";
    test::RecordingLauncher program;
    RecordingMessages messages;
    EXPECT_EQ(SaveAndExit(state_, messages, program), SaveAndExitResult::Failed);
    // Exactly one message, and no end of the program: the launcher is called after a successful
    // write.
    EXPECT_EQ(messages.Messages, std::vector<int16_t>{kSaveFailedText});
    EXPECT_TRUE(program.Trace.empty());
    EXPECT_FALSE(program.Ended);
}

TEST_F(MenuOptionsTest, TheQuitConfirmationEndsOrGoesBackToTheTitleByThePendingCode) {
    struct Case {
        uint8_t pending;
        std::vector<std::string> trace;
    };
    // The order matters in each trace: the display is put back first, and for the title both
    // programs are started before this one ends.
    const std::vector<Case> cases = {
        {kQuitCode, {"display back", "end"}},
        {0, {"display back", "end"}}, // the map's Esc right after the start
        {kExitToTitleCode, {"display back", "start \\splash.vx", "start \\lobbypack.vx", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        state_.PendingEvent = c.pending;
        test::RecordingLauncher program;
        ConfirmQuit(state_, program);
        EXPECT_EQ(program.Trace, c.trace);
        EXPECT_EQ(state_.PendingEvent, c.pending); // the box reads the code and never writes it
    }
}

} // namespace
} // namespace thornmere
