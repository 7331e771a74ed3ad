// The map's rules without its window: the status bar, the layout, scrolling, the key table, the end-turn
// order, the quick save and load, the cheat codes, the animation orders and the battle wait.

#include "Level_13/Stage13Scenario.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "dialogs/StageEnd.h"
#include "map/AnimationSequences.h"
#include "map/CheatCodes.h"
#include "map/MapCommands.h"
#include "map/MapScroll.h"
#include "map/MapStatus.h"
#include "map/TimerRules.h"
#include "stages/StageCounty.h"
#include "support/RecordingDialogHosts.h"
#include "support/RecordingMap.h"
#include "support/ScratchPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <unistd.h>

namespace thornmere {
namespace {

using test::RecordingMap;
using test::RecordingTutorial;
using Calls = std::vector<std::string>;

// ---- Status bar

TEST(StatusBar, ShowsBeforeClampingAndStoresClamped) {
    // The inputs straddle both ends of the ranges: gold and health below 0, happiness above 100.
    // This shows which limit is applied before the captions are made and which only when the value
    // is stored.
    GameState s;
    s.Gold = -5;
    s.Wood = 0;
    s.People = 1200;
    s.Happiness = 105;
    s.Health = -3;
    s.TaxRate = 12;
    s.CropWorkers = 300;
    s.CattleWorkers = 90;
    s.HiredPlots = 2;
    // The refresh does two jobs: it returns the captions and writes the clamped values back into
    // the state. The captions below must therefore come from this one result, since a second call
    // would already see corrected numbers.
    const StatusBarRefresh first = RefreshStatusBar(s);
    auto caption = [&](const StatusBarRefresh& r, MapLabel l) { return r.Captions[static_cast<size_t>(l)]; };
    // The lower limit reaches the caption in the same refresh: -5 shows as 0 at once. Only the
    // upper limit on happiness is a refresh late.
    EXPECT_EQ(caption(first, MapLabel::GoldLbl), "0");
    EXPECT_EQ(caption(first, MapLabel::WoodLbl), "0");
    EXPECT_EQ(caption(first, MapLabel::PeopleLbl), "1200");
    EXPECT_EQ(caption(first, MapLabel::HappinessLbl), "105"); // shown once as it was
    EXPECT_EQ(caption(first, MapLabel::HealthLbl), "0");
    EXPECT_EQ(caption(first, MapLabel::TaxLbl), "12 %");
    EXPECT_EQ(caption(first, MapLabel::CEmptyLbl), "5");
    EXPECT_EQ(caption(first, MapLabel::CHireLbl), "2");
    EXPECT_EQ(caption(first, MapLabel::CCropsLbl), "3");
    EXPECT_EQ(caption(first, MapLabel::CCattleLbl), "2");
    EXPECT_EQ(s.Gold, 0);
    EXPECT_EQ(s.Happiness, 100);
    EXPECT_EQ(s.Health, 0);
    // With 100 stored by the first refresh, the second one shows 100, so the 105 is visible for a
    // single refresh.
    EXPECT_EQ(caption(RefreshStatusBar(s), MapLabel::HappinessLbl), "100");
}

// Index 0 means nothing is being built and clears the label. Index 11 lies past the named
// buildings: it gives no name and no turns, yet does not ask for a clear. The numbers for 2 and 10
// fit 72 + index (74 and 82), while index 1 has its own, 11.
TEST(StatusBar, ConstructionAndBlacksmithLabels) {
    struct Row {
        uint8_t index;
        bool clear;
        std::optional<TableText> name;
    };
    for (const Row& row :
         {Row{0, true, std::nullopt}, Row{1, false, TableText{4, 11}}, Row{2, false, TableText{4, 74}},
          Row{10, false, TableText{4, 82}}, Row{11, false, std::nullopt}}) {
        GameState s;
        s.ConstructionIndex = row.index;
        // The turns are 4 in each row, so a missing TurnsLeft can only come from the index having
        // no name.
        s.ConstructionTurns = 4;
        // Only the first row has no weapon order, which is why the blacksmith label is expected to
        // clear for index 0 alone.
        s.WeaponOrder = row.index == 0 ? 0 : 3;
        const StatusBarRefresh r = RefreshStatusBar(s);
        EXPECT_EQ(r.ClearBuild, row.clear) << int(row.index);
        EXPECT_EQ(r.BuildName, row.name) << int(row.index);
        EXPECT_EQ(r.TurnsLeft.has_value(), row.name.has_value()) << int(row.index);
        EXPECT_EQ(r.ClearBlacksmith, row.index == 0);
    }
}

TEST(StatusBar, CountyNameOnlyForStagesOneToSeventeen) {
    // The text number is 137 + stage, so 1 gives 138 and 17 gives 154. The neighbours 0 and 18
    // give 0, which stands for no county name.
    for (uint8_t stage : {1, 13, 17, 18, 0})
        EXPECT_EQ(StageCountyNameOf(stage), stage >= 1 && stage <= 17 ? 137 + stage : 0) << int{stage};
}

// Mode 2 is the layout the offsets are measured from, so all its values are zero. A mode outside
// the table, such as 7, falls back to the same zeros instead of failing.
TEST(Layout, OffsetsPerScreenMode) {
    EXPECT_EQ(LayoutOffsetsFor(0), (LayoutOffsets{-240, -480, -360, 240, 480, 480, -360, -240}));
    EXPECT_EQ(LayoutOffsetsFor(1), (LayoutOffsets{-128, -256, -192, 128, 256, 256, -192, -128}));
    EXPECT_EQ(LayoutOffsetsFor(2), LayoutOffsets{});
    EXPECT_EQ(LayoutOffsetsFor(3), (LayoutOffsets{0, 0, 64, 0, 0, 0, 64, 0}));
    EXPECT_EQ(LayoutOffsetsFor(7), LayoutOffsets{});
}

// ---- Scrolling

TEST(Scrolling, StepsAndLimits) {
    // Directions 1 and 2 raise and lower Top, 3 and 4 raise and lower Left, and 0 is no scrolling.
    // The limit is tested before the step and the step is not shortened to fit: Top -560 is still
    // short of -567, so it moves the full 10 to -570 and only the next step is refused.
    struct Row {
        uint8_t direction;
        float speed;
        bool tutorial;
        int left, top; // before
        ScrollStepResult result;
        int leftAfter, topAfter;
    };
    // A 1680 x 1320 map in a 1024 x 768 window.
    const Row rows[] = {
        {1, 1.0F, false, 0, 145, ScrollStepResult::Moved, 0, 155}, // passes the limit by less than a step
        {1, 1.0F, false, 0, 155, ScrollStepResult::AtLimit, 0, 155},
        {1, 0.5F, false, 0, 0, ScrollStepResult::Moved, 0, 5},
        {1, 2.0F, false, 0, 0, ScrollStepResult::Moved, 0, 20},
        {2, 1.0F, false, 0, -560, ScrollStepResult::Moved, 0, -570},
        {2, 1.0F, false, 0, -567, ScrollStepResult::AtLimit, 0, -567}, // 768 - 1320 - 15 = -567
        {3, 1.5F, false, -10, 0, ScrollStepResult::Moved, 5, 0},
        {3, 1.0F, false, 0, 0, ScrollStepResult::AtLimit, 0, 0},
        {3, 1.0F, true, 0, 0, ScrollStepResult::Moved, 10, 0}, // the pinned panel: up to 320
        {3, 1.0F, true, 320, 0, ScrollStepResult::AtLimit, 320, 0},
        {4, 1.0F, false, -650, 0, ScrollStepResult::Moved, -660, 0},
        {4, 1.0F, false, -656, 0, ScrollStepResult::AtLimit, -656, 0}, // 1024 - 1680
        {0, 1.0F, false, 0, 0, ScrollStepResult::Idle, 0, 0},
    };
    for (const Row& row : rows) {
        // Left and Top come first, then the map's size, then the window's. The frame is built anew
        // for each row because the step changes it in place.
        MapFrame map{row.left, row.top, 1680, 1320, 1024, 768};
        EXPECT_EQ(ScrollStep(map, row.direction, row.speed, row.tutorial), row.result) << int(row.direction);
        EXPECT_EQ(map.Left, row.leftAfter) << int(row.direction);
        EXPECT_EQ(map.Top, row.topAfter) << int(row.direction);
    }
}

// The margin test is looser than the limit of the step itself. At the right it allows Left down to
// -1279 and refuses -1280, which is 400 - 1680, while a step already stops at -656. Passing this
// test therefore does not promise that the map will move.
TEST(Scrolling, MarginsStartOnlyANewDirectionWithinTheLooseLimit) {
    const MapFrame map{-100, -100, 1680, 1320, 1024, 768};
    EXPECT_TRUE(MarginStartsScroll(ScrollMargin::TopMargin, map, 0));
    EXPECT_FALSE(MarginStartsScroll(ScrollMargin::TopMargin, map, 1)); // already under way
    // Another direction under way does not block the margin; only the margin's own direction does,
    // so the pointer can turn a running scroll.
    EXPECT_TRUE(MarginStartsScroll(ScrollMargin::TopMargin, map, 3));
    EXPECT_FALSE(MarginStartsScroll(ScrollMargin::LeftMargin, MapFrame{400, 0, 1680, 1320, 1024, 768}, 0));
    EXPECT_FALSE(MarginStartsScroll(ScrollMargin::RightMargin, MapFrame{-1280, 0, 1680, 1320, 1024, 768}, 0));
    EXPECT_TRUE(MarginStartsScroll(ScrollMargin::RightMargin, MapFrame{-1279, 0, 1680, 1320, 1024, 768}, 0));
}

// ---- Keys

struct KeyCase {
    // A virtual key code, not a character: letters and digits equal their capital ASCII codes, the
    // function keys run from 112 for F1, and the keypad has codes of its own.
    int key;
    // The modifier keys. Enter ends the turn with 2, which is Ctrl, but not with 0 or 1; the
    // letter P works with 4 held as well.
    int shift;
    Calls expected;
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, EachKeyItsCommand) {
    GameState s;
    // Keys 2 and 3 open the leader dialog only for a living rival, so both must be alive for their
    // rows to expect it.
    s.Rival1.RivalAlive = Bool16::True();
    s.Rival2.RivalAlive = Bool16::True();
    // With the fades off the recorded end of turn has no Fade step, which keeps the expected list
    // to the fixed steps.
    s.DisplaySettings.FadesOff = Bool16::True();
    RecordingMap map;
    StageTutorialHooks tutorial;
    MapKeyUp(s, map, tutorial, GetParam().key, GetParam().shift);
    EXPECT_EQ(map.Calls, GetParam().expected);
}

// The end of turn for a state with default options. With autosave and the messages of each turn
// switched on, the list also has a ClearHint before EndTurn and Show MessagesFrm after it, as the
// SaveFolder test expects.
const Calls kTurnOffFades{"ClearTopBar", "TurnSound", "EndTurn",   "Victory",
                          "Disable",     "Animation", "ClearHint", "Tools"};

// The rows with an empty list matter as much as the others: they pin keys that must do nothing,
// such as Enter without Ctrl or F1. F6 and F7 are not here because they write and read files; the
// SaveFolder tests cover them.
INSTANTIATE_TEST_SUITE_P(
    Map, KeyTable,
    ::testing::Values(KeyCase{13, 2, kTurnOffFades}, KeyCase{13, 0, {}}, KeyCase{13, 1, {}},
                      KeyCase{27, 0, {"Show MainScreenExit"}}, KeyCase{37, 0, {"StopScroll"}},
                      KeyCase{38, 0, {"StopScroll"}}, KeyCase{39, 0, {"StopScroll"}},
                      KeyCase{40, 0, {"StopScroll"}}, KeyCase{45, 0, {"Show CheatFrm"}},
                      KeyCase{'1', 0, {"Show LeaderFrm"}}, KeyCase{'2', 0, {"Show LeaderFrm"}},
                      KeyCase{'3', 0, {"Show LeaderFrm"}}, KeyCase{97, 0, {}}, // keypad 1 is not the digit
                      KeyCase{'A', 0, {"Click ArmyBtn"}}, KeyCase{'B', 0, {"Click BlacksmithBtn"}},
                      KeyCase{'D', 0, {"Click DiploBtn"}}, KeyCase{'L', 0, {"Show ReligionFrm"}},
                      KeyCase{'M', 0, {"Click SpecialBtn"}}, KeyCase{'P', 4, {"Click PeopleBtn"}},
                      KeyCase{'R', 0, {"Click RealmBtn"}}, KeyCase{'S', 0, {"Click ScienceBtn"}},
                      KeyCase{'T', 0, {"Click TaxBtn"}}, KeyCase{'U', 0, {"Click BuildBtn"}},
                      KeyCase{'W', 0, {"Click WeatherBtn"}}, KeyCase{'Y', 0, {"Show ArmouryFrm"}},
                      KeyCase{107, 0, {"Hint 151"}}, KeyCase{109, 0, {"Hint 152"}},
                      KeyCase{111, 0, {"Hint 153"}}, KeyCase{187, 0, {}}, // the main keyboard's plus
                      KeyCase{113, 0, {"Click PreviewBtn"}}, KeyCase{114, 0, {"CastleView"}},
                      KeyCase{115, 0, {"Click MessagessBtn"}}, KeyCase{116, 0, {"Click MenuBtn"}},
                      KeyCase{122, 0, {"Show AboutMapFrm"}}, KeyCase{123, 0, {"Show AboutFrm"}},
                      KeyCase{'C', 0, {}}, KeyCase{112, 0, {}}, KeyCase{0, 0, {}}));

// A stage that replaces the end-turn button's click gets Ctrl+Enter too; the other keys stay the shared ones.
TEST(Keys, CtrlEnterIsTheStagesOwnEndTurnClick) {
    // Only the button's click is replaced. The key handler has to reach it through the virtual
    // method; if it called the shared EndTurnBtnClick directly, the count would stay 0 and the map
    // would record the shared steps.
    class OwnEndTurn final : public Stage13Scenario {
      public:
        int clicks = 0;
        void EndTurnBtn_Click(GameState&, MapCommands&, TutorialHooks&) override { ++clicks; }
    };
    GameState s;
    RecordingMap map;
    StageTutorialHooks tutorial;
    OwnEndTurn stage;
    stage.MapForm_KeyUp(s, map, tutorial, kEnterKey, kShiftCtrl);
    EXPECT_EQ(stage.clicks, 1);
    EXPECT_TRUE(map.Calls.empty()) << "the shared end of turn did not run";
    // Enter without Ctrl must not count as a click, and a letter must still reach the shared key
    // table. The single recorded call proves both.
    stage.MapForm_KeyUp(s, map, tutorial, kEnterKey, 0);
    stage.MapForm_KeyUp(s, map, tutorial, 'A', 0);
    EXPECT_EQ(stage.clicks, 1);
    EXPECT_EQ(map.Calls, (Calls{"Click ArmyBtn"}));
}

TEST(Keys, RefusalsWithoutMessage) {
    GameState s;
    RecordingMap map;
    StageTutorialHooks tutorial;
    // A walk under way blocks quick save and quick load, keys 117 and 118. The rivals are dead in
    // a fresh state, which blocks 2 and 3. Each refusal is silent: no message, hint or dialog.
    map.Walking = true;
    for (int key : {int{'2'}, int{'3'}, 117, 118})
        MapKeyUp(s, map, tutorial, key, 0); // dead rivals, a walk under way
    EXPECT_TRUE(map.Calls.empty());
}

TEST(Keys, ScrollSpeedStaysWithinItsRange) {
    GameState s;
    s.ScrollSpeed = 1.0F;
    RecordingMap map;
    StageTutorialHooks tutorial;
    // Each press adds 0.5 up to the top of 2.0, where further presses change nothing.
    const float faster[] = {1.5F, 2.0F, 2.0F, 2.0F};
    for (float expected : faster) {
        MapKeyUp(s, map, tutorial, 107, 0);
        EXPECT_FLOAT_EQ(s.ScrollSpeed, expected);
    }
    // From 2.0 three presses reach 0.5; the last two are held at that lower limit.
    for (int i = 0; i < 5; ++i) MapKeyUp(s, map, tutorial, 109, 0);
    EXPECT_FLOAT_EQ(s.ScrollSpeed, 0.5F);
    MapKeyUp(s, map, tutorial, 111, 0);
    EXPECT_FLOAT_EQ(s.ScrollSpeed, 1.0F);
    // Four presses up, five down and one reset make ten hints, and nothing else is recorded.
    EXPECT_EQ(map.Calls.size(), 10U); // the hint every time, also at the limits
    // A step is ten pixels times the speed, so the range of 0.5 to 2.0 gives steps of 5 to 20
    // pixels.
    EXPECT_EQ(ScrollStepPixels(0.5F), 5);
    EXPECT_EQ(ScrollStepPixels(2.0F), 20);
}

// These are the direction numbers that ScrollStep takes: up 1, down 2, left 3, right 4. A key that
// is no arrow gives 0, which ScrollStep treats as idle.
TEST(Keys, ArrowDirections) {
    EXPECT_EQ(ArrowScrollDirection(38), 1);
    EXPECT_EQ(ArrowScrollDirection(40), 2);
    EXPECT_EQ(ArrowScrollDirection(37), 3);
    EXPECT_EQ(ArrowScrollDirection(39), 4);
    EXPECT_EQ(ArrowScrollDirection(13), 0);
}

// ---- Quick save and load, the end of turn: through the save folder of a temporary game folder

class SaveFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("thornmere_map");
        // Files left by a run that broke off would make the checks for missing saves fail, so the
        // folder is emptied before it is used.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        state_.AppPath = GameFolder(root_);
        state_.StageNumber = 13;
        // This must match the extension in SaveFile below, or the existence checks would look for
        // a different file than the game writes.
        state_.SaveExtension = ".s13";
        state_.Gold = 777;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    [[nodiscard]] std::filesystem::path SaveFile(std::string_view name) const {
        return SaveFilePath(state_.AppPath, name, ".s13");
    }

    std::filesystem::path root_;
    GameState state_;
};

TEST_F(SaveFolder, QuickSaveThenQuickLoadRestoresTheSavedMoment) {
    RecordingMap map;
    StageTutorialHooks tutorial;
    MapKeyUp(state_, map, tutorial, 117, 0);
    EXPECT_TRUE(std::filesystem::exists(SaveFile("QuickSave")));
    // The gold is changed after the save so that getting 777 back can only come from the loaded
    // file.
    state_.Gold = 5;
    MapKeyUp(state_, map, tutorial, 118, 0);
    EXPECT_EQ(state_.Gold, 777);
    EXPECT_EQ(map.Calls, (Calls{"Message 126", "Message 130"}));
}

TEST_F(SaveFolder, QuickLoadWithoutAQuickSaveFailsAndCreatesNothing) {
    RecordingMap map;
    StageTutorialHooks tutorial;
    MapKeyUp(state_, map, tutorial, 118, 0);
    EXPECT_EQ(map.Calls, (Calls{"Message 131"}));
    // A failed load must leave no file behind, or the next quick load would find one. The state
    // must also keep its values, as the gold below shows.
    EXPECT_FALSE(std::filesystem::exists(SaveFile("QuickSave")));
    EXPECT_EQ(state_.Gold, 777);
}

TEST_F(SaveFolder, EndTurnOrderIsTheSameWithFadesOnAndOff) {
    for (bool fadesOff : {true, false}) {
        RecordingMap map;
        StageTutorialHooks tutorial;
        state_.GameOptions.AutoSaveOn = Bool16::True();
        state_.ShowMessagesEachTurn = Bool16::True();
        state_.DisplaySettings.FadesOff = Bool16::From(fadesOff);
        EndTurnBtnClick(state_, map, tutorial);
        Calls expected{"ClearTopBar", "TurnSound", "ClearHint"};
        // The fade is the only difference between the two runs. It comes after the hint is cleared
        // and before the turn itself, so the turn is computed in the same place either way.
        if (!fadesOff) expected.emplace_back("Fade");
        for (const char* step :
             {"EndTurn", "Show MessagesFrm", "Victory", "Disable", "Animation", "ClearHint", "Tools"})
            expected.emplace_back(step);
        EXPECT_EQ(map.Calls, expected) << fadesOff;
        // The fade must be finished by the time the click returns, not left pending in the state.
        EXPECT_EQ(state_.FadeMode, 0);
        EXPECT_TRUE(std::filesystem::exists(SaveFile("AutoSave")));
    }
}

TEST_F(SaveFolder, AutoSaveHoldsTheStateFromBeforeTheTurn) {
    RecordingMap map;
    StageTutorialHooks tutorial;
    state_.GameOptions.AutoSaveOn = Bool16::False();
    state_.DisplaySettings.FadesOff = Bool16::True();
    // The first turn runs with autosave off and must write nothing. The file found later can then
    // only come from the second turn.
    EndTurnBtnClick(state_, map, tutorial);
    EXPECT_FALSE(std::filesystem::exists(SaveFile("AutoSave")));
    state_.GameOptions.AutoSaveOn = Bool16::True();
    EndTurnBtnClick(state_, map, tutorial);
    state_.Gold = 1;
    test::NullRestoreView view;
    // Loaded by name and not through the quick load key, which reads QuickSave. The gold was set
    // to 1 after the turn, so 777 must come from the file.
    ASSERT_EQ(LoadSaveGame(state_, kAutoSaveName, view), LoadResult::Loaded);
    EXPECT_EQ(state_.Gold, 777);
}

// A replay chosen on the objectives screen during the turn (the rival lords' defeat) waits until the turn
// has returned, then runs instead of the viewer and the victory test.
TEST_F(SaveFolder, AReplayChosenDuringTheTurnRunsAfterItInsteadOfTheLaterSteps) {
    for (bool chosen : {false, true}) {
        RecordingMap map;
        test::RecordingLauncher host;
        StageTutorialHooks tutorial;
        map.StageEndTo = &host;
        state_.ShowMessagesEachTurn = Bool16::True();
        state_.DisplaySettings.FadesOff = Bool16::True();
        std::optional<ReplayOutcome> outcome;
        // The hook runs inside the recorded EndTurn call, the only moment when a replay is chosen
        // with the turn still running. ChooseReplay then only notes the wish and answers Deferred;
        // EndTurnBtnClick carries it out once the turn has returned.
        map.DuringEndTurn = [&] {
            EXPECT_TRUE(state_.EndTurnRunning);
            if (chosen) outcome = ChooseReplay(state_, host);
        };
        EndTurnBtnClick(state_, map, tutorial);
        // Both flags must be down again when the click returns, whether or not a replay was
        // chosen, so that the next turn starts without a leftover request.
        EXPECT_FALSE(state_.EndTurnRunning);
        EXPECT_FALSE(state_.ReplayRequested);
        // Victory stands for the steps after the turn: present in a normal turn, absent when a
        // replay takes their place.
        const bool laterSteps = std::ranges::find(map.Calls, "Victory") != map.Calls.end();
        EXPECT_EQ(laterSteps, !chosen) << chosen;
        if (chosen) {
            EXPECT_EQ(outcome, ReplayOutcome::Deferred);
            // No first save in the folder: the replay is refused and told, after the turn.
            EXPECT_EQ(host.Trace, (Calls{"message 1/" + std::to_string(kReplayFailedText)}));
        }
    }
}

// ---- The tutorial's gates

TEST(TutorialGates, EachGateAtItsStepOnly) {
    struct Row {
        int16_t step;
        bool fadesOff;
        Calls expected;
    };
    // Steps 43, 47 and 53 advance the tutorial, while 50 points an arrow at a site instead. Step
    // 43 is tried with the fades on and off because the gate must fire once in both cases.
    const Row rows[] = {
        {43, true, {"next at 43"}},
        {43, false, {"next at 43"}},
        {47, false, {"next at 47"}},
        {50, true, {"arrow MapSurface 1 DolmenImg1"}},
        {53, true, {"next at 53"}},
        {44, true, {}},
        {12, true, {}}, // F3's gate is not an end-turn gate
    };
    for (const Row& row : rows) {
        GameState s;
        s.DisplaySettings.FadesOff = Bool16::From(row.fadesOff);
        RecordingMap map;
        RecordingTutorial tutorial;
        tutorial.Step = row.step;
        EndTurnBtnClick(s, map, tutorial);
        EXPECT_EQ(tutorial.Calls, row.expected) << row.step;
        EXPECT_EQ(map.Calls.back(), "Tools") << "the gates come after the whole turn";
    }
}

TEST(TutorialGates, F3AdvancesAtStepTwelveInTheTutorialOnly) {
    for (uint8_t stage : {18, 13}) {
        for (int16_t step : {12, 11}) {
            GameState s;
            s.StageNumber = stage;
            RecordingMap map;
            RecordingTutorial tutorial;
            tutorial.Step = step;
            MapKeyUp(s, map, tutorial, 114, 0);
            // Both conditions are needed: stage 18, the tutorial, and step 12. The castle view
            // opens in all four combinations, since the gate only adds to the key's normal work.
            const Calls expected = stage == 18 && step == 12 ? Calls{"next at 12", "show next"} : Calls{};
            EXPECT_EQ(tutorial.Calls, expected) << int(stage) << " " << step;
            EXPECT_EQ(map.Calls, (Calls{"CastleView"}));
        }
    }
}

// ---- Cheat codes

TEST(CheatCodes, ExactMatchesOnly) {
    // These are near misses: a trailing space, another letter case, an empty text. The text is
    // compared as typed, without trimming or folding case.
    for (std::string_view text :
         {"Coin keeps us up ", "coin keeps us up", "", "Mm, grand roast on my tables!", "KG", "vorte "}) {
        GameState s;
        const GameState before = s;
        EXPECT_EQ(ApplyCheatCode(s, text), CheatResult::NoCode) << text;
        // The casts limit the comparison to the saved part of the state; members outside
        // SavedState are not compared here.
        EXPECT_TRUE(static_cast<const SavedState&>(s) == static_cast<const SavedState&>(before)) << text;
    }
}

TEST(CheatCodes, EffectsAndRepetition) {
    // One state is used throughout, so each code acts on what the earlier ones left. The values
    // set in between are there to show whether a code adds or overwrites.
    GameState s;
    s.Gold = 100;
    ASSERT_EQ(ApplyCheatCode(s, "Coin keeps us up"), CheatResult::Applied);
    ASSERT_EQ(ApplyCheatCode(s, "Coin keeps us up"), CheatResult::Applied);
    // Each use adds 5000, so two uses give 100 + 2 x 5000 = 10100. A code may be repeated and its
    // effect adds up.
    EXPECT_EQ(s.Gold, 10100);
    EXPECT_EQ(s.Ore, 10000);

    s.People = 9000;
    s.Happiness = 95;
    ApplyCheatCode(s, "Speak again, wise master");
    // The people and happiness start above the expected values, so this check shows that a code
    // can also lower them.
    EXPECT_EQ(s.People, 4000);
    EXPECT_EQ(s.Happiness, 90);
    EXPECT_FLOAT_EQ(s.Morale, 100);

    ApplyCheatCode(s, "Bring swords and shields to my hall!");
    EXPECT_EQ(s.ArmouryStock.SwordStock, 1000);
    EXPECT_EQ(s.ArmouryStock.ShieldStock, 1000); // the 16-bit stock, like the other items
    EXPECT_EQ(s.ArmouryStock.WarlordStock, 100);

    ApplyCheatCode(s, "So tall I touch sky!");
    EXPECT_EQ(s.Religion, 100);

    s.Gold = 90000;
    s.TaxRate = 40;
    ApplyCheatCode(s, kKingsGrantCode);
    // The grant overwrites and does not add: 90000 gold becomes 30000, and the 1000 shields from
    // the code above drop to 300.
    EXPECT_EQ(s.Gold, 30000);
    EXPECT_EQ(s.TaxRate, 0);
    EXPECT_EQ(s.ArmouryStock.ShieldStock, 300);
    EXPECT_EQ(s.ArmouryStock.EnginerStock, 3);

    EXPECT_TRUE(s.RestrictionsOn.isSet());
    // This code reports a result of its own, not Applied, and lifts the restrictions, which are on
    // in a fresh state and untouched by the codes before.
    EXPECT_EQ(ApplyCheatCode(s, "vorte"), CheatResult::DebugMode);
    EXPECT_FALSE(s.RestrictionsOn.isSet());
}

// ---- Animation orders

TEST(Animations, FrameOrders) {
    // Each counter is called past its end to show the wrap. The swing runs up to 4 and back down
    // to 2 before it starts again, a cycle of six in which the end frames are not doubled.
    FrameCounter swing{kSwingFrames};
    FrameCounter eight{kEightFrames};
    FrameCounter four{kFourFrames};
    std::vector<int> s, e, f;
    for (int i = 0; i < 8; ++i) s.push_back(swing.Next());
    for (int i = 0; i < 9; ++i) e.push_back(eight.Next());
    for (int i = 0; i < 5; ++i) f.push_back(four.Next());
    EXPECT_EQ(s, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 2}));
    EXPECT_EQ(e, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_EQ(f, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST(Animations, FishJumpsOnceThenStops) {
    FishJump fish;
    std::vector<int> frames;
    frames.reserve(10);
    for (int i = 0; i < 10; ++i) frames.push_back(fish.Next());
    // The 0 after frame 8 is the signal to stop. The counter itself does not stay there: one more
    // call starts a new jump at 1, so the caller has to end the timer on 0.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
}

// The flags passed in come back as the rings to show, and a tick with all three false asks for a
// stop.
TEST(Animations, RingsStopOnATickWithoutArmies) {
    RingAnimation rings;
    RingTick t1 = rings.Next(true, false, true);
    EXPECT_EQ(t1.Frame, 1);
    EXPECT_FALSE(t1.Stop);
    EXPECT_EQ(t1.RingShown, (std::array<bool, 3>{true, false, true}));
    RingTick t2 = rings.Next(false, false, false);
    EXPECT_TRUE(t2.Stop);
    EXPECT_EQ(t2.Frame, 2); // the tick still advances
}

TEST(Animations, WalkTimersAndFrames) {
    // Each entry is direction, then timer and first frame. A walk has eight frames, so the first
    // six directions fill 1 to 48 in order; the last two start at 56 and 64, leaving 49 to 55
    // unused.
    const std::pair<int, WalkAnimation> table[] = {{1, {4, 1}},  {2, {1, 9}},  {3, {5, 17}}, {4, {6, 25}},
                                                   {5, {7, 33}}, {6, {8, 41}}, {7, {2, 56}}, {8, {3, 64}}};
    for (const auto& [direction, walk] : table) {
        EXPECT_EQ(WalkAnimationFor(static_cast<uint8_t>(direction)).Timer, walk.Timer);
        EXPECT_EQ(WalkAnimationFor(static_cast<uint8_t>(direction)).FirstFrame, walk.FirstFrame);
    }
    // Direction 0 is standing still and has no timer.
    EXPECT_EQ(WalkAnimationFor(0).Timer, 0);
    uint8_t walkFrame = 0;
    std::vector<int> frames;
    frames.reserve(9);
    // The counter is kept by the caller and changed in place. From 0 the first call gives the
    // first frame, 64, and after 71 it returns to 64.
    for (int i = 0; i < 9; ++i) frames.push_back(NextWalkFrame(walkFrame, 64));
    EXPECT_EQ(frames, (std::vector<int>{64, 65, 66, 67, 68, 69, 70, 71, 64}));
}

TEST(Animations, DialogCellsShareOneCounter) {
    uint8_t cell = 0;
    std::vector<int> fire, candle;
    for (int i = 0; i < 10; ++i) fire.push_back(NextDialogCell(cell, kFireLastCell));
    EXPECT_EQ(fire, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
    // The fire loop leaves the counter at 1. Without this reset the candle would begin at cell 2,
    // because both use the same counter.
    cell = 0;
    for (int i = 0; i < 7; ++i) candle.push_back(NextDialogCell(cell, kCandleLastCell));
    EXPECT_EQ(candle, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
}

TEST(Animations, BirdsComeBackAtTheLeftEdge) {
    VbRandom random;
    int left = 100;
    int top = 50;
    // Bird 0 moves 3 to the right and 2 down per step.
    MoveBird(0, left, top, 1680, 1320, random);
    EXPECT_EQ(left, 103);
    EXPECT_EQ(top, 52);
    // At the map's right edge the bird re-enters at the left at a random height. Only the range, 1
    // to 921, can be checked.
    left = 1680;
    MoveBird(3, left, top, 1680, 1320, random);
    EXPECT_EQ(left, 0);
    EXPECT_GE(top, 1);
    EXPECT_LE(top, 1320 - 399);
}

// ---- The timer window's rules

TEST(TimerRules, ClockShowsHoursAndMinutes) {
    // Hours and minutes are padded to two digits and the seconds are dropped, not rounded: 59
    // seconds past midnight is still 00:00.
    EXPECT_EQ(ClockText(14, 5, 9), "14:05");
    EXPECT_EQ(ClockText(0, 0, 59), "00:00");
}

TEST(TimerRules, TooltipSizes) {
    EXPECT_EQ(TooltipSizeFor(20, 0), (TooltipSize{160, 30}));
    EXPECT_EQ(TooltipSizeFor(3, 1), (TooltipSize{220, 70}));
}

TEST(TimerRules, EndTurnAnimationShowsFourFrames) {
    EndTurnAnimation animation;
    std::vector<int> frames;
    bool over = false;
    while (!over) {
        // The offset is read before Advance because Advance also rewinds: the call that reports
        // the end has already put the offset back to 0. Read afterwards, the first frame would be
        // missed and 0 would come last.
        frames.push_back(animation.FrameX());
        over = animation.Advance();
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 39, 78, 117}));
    EXPECT_EQ(animation.FrameX(), 0);
}

} // namespace
} // namespace thornmere
