// stage13pack (and every registered stage's start, win and debug victory, and each stage's first map, a row
// per stage) as the player meets it, from the launcher's hand-over to the next program: the stage program's
// own start-up, set-up and dialogs run in this process over a generated game folder; only main() and the end
// of the process are left out. The programs it starts are the built stand-ins.

#include "program/StageProgram.h"

#include "CampaignFiles.h"
#include "DemoFolder.h"
#include "GameOptions.h"
#include "LauncherRules.h"
#include "PictureControls.h"
#include "Pictures.h"
#include "StageList.h"
#include "VarnControls.h"
#include "army/UnitCatalogue.h"
#include "core/SaveRecord.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapStatus.h"
#include "map/MapViews.h"
#include "platform/system/QtTestApp.h"
#include "scenario/Scenario.h"
#include "stages/StageRegistry.h"
#include "support/FakeScenarioView.h"
#include "support/ModalSteps.h"
#include "support/ProgramStartJournal.h"
#include "support/RecordingLauncherSystem.h"
#include "support/ScratchGameFolder.h"
#include "support/StageProgramRun.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;
using test::ClickControl;
using test::CloseObjectivesNext;
using test::LoadNext;
using test::OnNextModal;
using test::WaitUntil;

// What the map shows of one image: whether it shows, where, and its picture.
struct MapImageSeen {
    bool shown = false;
    QRect place;
    QImage picture;
};

class StageProgramRunTest : public ::testing::Test {
  protected:
    // The stage played: a registered stage, 13 unless a fixture picks another.
    explicit StageProgramRunTest(uint8_t stage = 13) : stage_(stage), run_(stage) {}

    void SetUp() override {
        root_ = test::ScratchGameFolderPath("thornmere_stage_run");
        ASSERT_TRUE(test::MakeScratchGameFolder(root_, {.camp = stage_, .levelinfo = stage_}));
    }
    void TearDown() override {
        program_.reset();
        fs::remove_all(root_);
    }

    [[nodiscard]] GameFolder Folder() const { return GameFolder(root_); }
    [[nodiscard]] int HandOver(HandOverFile file) const { return ReadHandOverFile(Folder(), file).value; }

    // The stage program from its loading screen to the map the player sees.
    Camp1Frm* StartStage() { return run_.Start(root_ / std::string(FindStageListing(stage_)->ProgramFile)); }

    // The stage started with its objectives closed: its map opens at `view` and reaches the window's right
    // edge and the bottom bar there. Nothing when the map never showed.
    Camp1Frm* StartStageAt(QPoint view) {
        CloseObjectivesNext();
        Camp1Frm* map = StartStage();
        if (map == nullptr) return nullptr;
        const QRect surface = map->findChild<QWidget*>("MapSurface")->geometry();
        EXPECT_EQ(surface.topLeft(), view);
        EXPECT_GE(surface.right() + 1, map->width());
        EXPECT_GE(surface.bottom() + 1, map->height() - 15) << "a band between the map and the bottom bar";
        return map;
    }

    // Each program that the stage end or the programs after it may start notes its start; the intro and the
    // outro are the built stand-ins, which go on to the next stage's program or the main menu.
    void RecordProgramStarts() const {
        const test::ProgramStartJournal journal(root_);
        for (const char* program : {"splash.vx", "lobbypack.vx"}) journal.Record(program);
        for (const StageListing& stage : kStageList) journal.Record(std::string(stage.ProgramFile));
        fs::copy_file(THORNMERE_OPENINGPACK, root_ / "openingpack.vx", fs::copy_options::overwrite_existing);
        fs::copy_file(THORNMERE_CLOSINGPACK, root_ / "closingpack.vx", fs::copy_options::overwrite_existing);
    }
    // The programs that noted their start, by file name.
    [[nodiscard]] std::set<std::string> Started() const { return test::ProgramStartJournal(root_).Started(); }

    // How far an image's middle lies from the top middle of a waypoint's marker, in pixels along the axes.
    [[nodiscard]] int PixelsFromMarker(const MapImageSeen& image, uint8_t waypoint) const {
        const MapRect marker = scenario_->Graph().MarkerRect(waypoint);
        return (image.place.center() - QPoint(marker.left + marker.width / 2, marker.top)).manhattanLength();
    }

    fs::path root_;
    const uint8_t stage_;
    test::StageProgramRun run_;
    std::unique_ptr<Scenario>& scenario_ = run_.scenario;
    StageTutorialHooks& tutorial_ = run_.tutorial;
    MapDialogWindows& dialogs_ = run_.dialogs;
    std::unique_ptr<StageProgram>& program_ = run_.program;
    int& programEnds_ = run_.ends;
};

TEST_F(StageProgramRunTest, ContinuingASavedStageFromTheLauncherRestoresTheChosenGame) {
    SavedState saved;
    saved.StageNumber = 13;
    saved.Gold = 4321;
    saved.TurnNumber = 17;
    const SaveRecord record = CopyStateToSaveRecord(saved);
    fs::create_directories(root_ / "Save Game");
    std::ofstream(root_ / "Save Game" / "Before the siege.s13", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));

    // The launcher's "continue" writes the load flag and starts the stage's program.
    lobby::test::RecordingSystem launcher;
    ASSERT_TRUE(lobby::LaunchStage(Folder(), launcher, 13));
    EXPECT_EQ(launcher.calls, (std::vector<std::string>{"display back", "start \\splash.vx",
                                                        "start \\stage13pack.vx", "end"}));
    EXPECT_EQ(HandOver(HandOverFile::LGame), 1);

    // The set-up offers the load dialog; the player picks the save; the loaded message is acknowledged.
    bool chosen = false;
    LoadNext("Before the siege.s13", chosen);
    Camp1Frm* map = StartStage();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(program_->State().Gold, 4321);
    EXPECT_EQ(program_->State().TurnNumber, 17);
    // The next start of the program begins a new stage.
    EXPECT_EQ(HandOver(HandOverFile::LGame), 0);
    EXPECT_EQ(programEnds_, 0);
}

// Every registered stage can be won: its debug "Victory" values meet its own victory test, the next end of
// turn opens the objectives screen on its won view, and its continue records the campaign's progress and
// starts the splash and the program that follows the stage. A stage joins by its registry line.
class StageWinRunTest : public StageProgramRunTest, public ::testing::WithParamInterface<uint8_t> {
  protected:
    StageWinRunTest() : StageProgramRunTest(GetParam()) {}

    void SetUp() override {
        StageProgramRunTest::SetUp();
        RecordProgramStarts();
    }

    // The stage end after a win: the campaign's progress is the next stage (the last one after itself), the
    // program ended once, and the splash started, then the outro after the parts' last stages, else the
    // intro; both go on to the next stage's program, the outro after the last stage to the main menu.
    void ExpectTheStageEndWentOn() const {
        if (FindStageListing(stage_)->Tutorial) return ExpectTheTutorialEndWentOn();
        const int next = stage_ == LastCampaignStage() ? stage_ : stage_ + 1;
        EXPECT_EQ(HandOver(HandOverFile::LGame), 0);
        EXPECT_EQ(HandOver(HandOverFile::camp), next);
        EXPECT_EQ(HandOver(HandOverFile::levelinfo), next);
        EXPECT_EQ(programEnds_, 1);
        const std::string after =
            stage_ == LastCampaignStage() ? "lobbypack.vx" : std::string(FindStageListing(next)->ProgramFile);
        ASSERT_TRUE(WaitUntil([&] { return Started().size() >= 2; }, 10000))
            << testing::PrintToString(Started());
        EXPECT_EQ(Started(), (std::set<std::string>{"splash.vx", after}));
    }
    // The tutorial's end leaves the campaign's progress as it was and goes back to the main menu.
    void ExpectTheTutorialEndWentOn() const {
        EXPECT_EQ(HandOver(HandOverFile::LGame), 0);
        EXPECT_EQ(HandOver(HandOverFile::camp), stage_);
        EXPECT_EQ(HandOver(HandOverFile::levelinfo), stage_);
        EXPECT_EQ(programEnds_, 1);
        ASSERT_TRUE(WaitUntil([&] { return Started().size() >= 2; }, 10000))
            << testing::PrintToString(Started());
        EXPECT_EQ(Started(), (std::set<std::string>{"splash.vx", "lobbypack.vx"}));
    }
};

std::vector<uint8_t> RegisteredStageNumbers() {
    std::vector<uint8_t> numbers;
    for (const RegisteredStage& stage : RegisteredStages()) numbers.push_back(stage.Listing.Number);
    return numbers;
}

// The stage's goal as its debug "Victory" sets it, met for real: the army totals that the debug values give
// the objectives screen in the recruiting scratch also stand in army camp 1, where the victory test of such a
// stage counts them after every turn, and camp 1 stands in the castle, for a goal that asks for a camp there
// (the objectives screen has no line for it, so the debug values do not set it).
void ReachTheStageGoal(Scenario& scenario, GameState& state) {
    state.TempArmy.Units = {};
    scenario.SetStageGoalValues(state);
    state.ArmyWaypoint1 = scenario.MapData().CastleWaypoint;
    state.ArmyMarker1 = MapMarker::Waypoint(state.ArmyWaypoint1);
    for (const UnitCatalogueRow& row : UnitCatalogue()) {
        const int32_t goal = UnitCountOf(state.TempArmy.Units, row.Type);
        if (goal <= 0) continue;
        SetUnitCount(state.ArmyUnits1, row.Type, UnitCountOf(state.ArmyUnits1, row.Type) + goal);
        state.ArmySize1 = ClampToInt16(state.ArmySize1 + goal);
    }
}

TEST_P(StageWinRunTest, TheGoalWinsAtTheEndOfTurnAndContinueGoesOnToTheNextProgram) {
    CloseObjectivesNext();
    Camp1Frm* map = StartStage();
    ASSERT_NE(map, nullptr);
    GameState& state = program_->State();
    // The turn's draws repeat from run to run.
    state.Random.SetClock([] { return 43210.5; });
    state.Random.Seed(20240601);
    {
        GameState judged = state;
        ReachTheStageGoal(*scenario_, judged);
        test::FakeScenarioView view(scenario_->Data());
        scenario_->CheckStageVictory(judged, view);
        // The tutorial is never won by an end of turn: it ends by its finish label or the objectives screen.
        if (FindStageListing(stage_)->Tutorial) {
            EXPECT_FALSE(view.Called("ShowObjectives")) << "an end of turn ends the tutorial";
            return;
        }
        ASSERT_TRUE(view.Called("ShowObjectives"))
            << "the debug Victory's values fail the stage's victory test";
    }

    // The end of turn with the message viewer, which shows once the turn's own changes are through and before
    // the victory test: the goal is reached there, so that the food the turn eats cannot take it away again.
    // The objectives screen must then show its won view, whose continue is taken; whatever else the turn
    // opens is closed.
    state.ShowMessagesEachTurn = Bool16::True();
    const int16_t turn = state.TurnNumber;
    std::vector<std::string> opened;
    bool reached = false;
    bool wonView = false;
    bool continued = false;
    QTimer modals;
    QObject::connect(&modals, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal == nullptr || !modal->isVisible() || continued) return;
        const std::string name = modal->objectName().toStdString();
        opened.push_back(name);
        if (name == "MessagesFrm" && !reached) {
            ReachTheStageGoal(*scenario_, state);
            reached = true;
        }
        if (name != "TipsFrm") return modal->done(0);
        auto* next = modal->findChild<QWidget*>("NextLbl");
        wonView = next != nullptr && !next->isHidden() && modal->findChild<QWidget*>("Image1")->isHidden();
        if (!wonView) return modal->done(0);
        continued = true;
        ClickControl(*modal, "NextLbl");
    });
    modals.start(50);
    ClickControl(*map, "EndTurnBtn");
    const auto turnOver = [&] {
        return state.TurnNumber != turn && !state.EndTurnRunning &&
               QApplication::activeModalWidget() == nullptr;
    };
    ASSERT_TRUE(WaitUntil([&] { return programEnds_ > 0 || turnOver(); }, 30000));
    modals.stop();
    ASSERT_TRUE(continued) << "the end of turn opened " << testing::PrintToString(opened);
    EXPECT_TRUE(wonView);

    ExpectTheStageEndWentOn();
}

// The debug mode's "Victory" opens the objectives' won view at once and changes no army, its units or its
// size (a stage whose goal counts armies finds the totals its debug values give in the recruiting scratch),
// with the goal's values in place (its diplomacy among them); their continue goes on as a won stage does.
TEST_P(StageWinRunTest, TheDebugVictoryOpensTheWonViewAtOnceWithNoArmyChanged) {
    CloseObjectivesNext();
    Camp1Frm* map = StartStage();
    ASSERT_NE(map, nullptr);
    const GameState before = program_->State();
    GameState goal = before;
    scenario_->SetStageGoalValues(goal);

    bool wonView = false;
    OnNextModal([&](QWidget& objectives) {
        EXPECT_EQ(objectives.objectName(), "TipsFrm");
        auto* next = objectives.findChild<QWidget*>("NextLbl");
        wonView =
            next != nullptr && !next->isHidden() && objectives.findChild<QWidget*>("Image1")->isHidden();
        ClickControl(objectives, "NextLbl");
    });
    auto* victory = map->findChild<QWidget*>("Command8");
    ASSERT_NE(victory, nullptr);
    victory->show(); // as the debug mode shows it
    // On the stage's own top bar art the button stands below the bar, where the mouse can reach all of it.
    auto* topBar = map->findChild<QWidget*>("MenuTop");
    ASSERT_NE(topBar, nullptr);
    EXPECT_GT(victory->y(), topBar->geometry().bottom());
    ClickControl(*map, "Command8");
    ASSERT_TRUE(wonView);
    const GameState& after = program_->State();
    for (const auto& [now, then] :
         {std::pair{&after.ArmyUnits1, &before.ArmyUnits1}, std::pair{&after.ArmyUnits2, &before.ArmyUnits2},
          std::pair{&after.ArmyUnits3, &before.ArmyUnits3}})
        EXPECT_EQ(*now, *then) << "no army changes";
    EXPECT_EQ((std::array{after.ArmySize1, after.ArmySize2, after.ArmySize3}),
              (std::array{before.ArmySize1, before.ArmySize2, before.ArmySize3}))
        << "no army changes";
    EXPECT_EQ(after.TempArmy.Units, goal.TempArmy.Units);
    EXPECT_EQ(after.Diplomacy, goal.Diplomacy);
    ExpectTheStageEndWentOn();
}

INSTANTIATE_TEST_SUITE_P(RegisteredStages, StageWinRunTest, ::testing::ValuesIn(RegisteredStageNumbers()),
                         [](const ::testing::TestParamInfo<uint8_t>& stage) {
                             return "Stage" + std::to_string(stage.param);
                         });

// The map as the test leaves it, kept for the README when THORNMERE_SCREENSHOTS names a folder.
void KeepScreenshot(Camp1Frm& map, const char* file) {
    if (const char* folder = std::getenv("THORNMERE_SCREENSHOTS"))
        map.grab().save(QString(folder) + "/" + file);
}

std::map<std::string, MapImageSeen> MapImagesSeen(Camp1Frm& map) {
    std::map<std::string, MapImageSeen> seen;
    auto* surface = map.findChild<QWidget*>("MapSurface");
    for (ImageControl* image : surface->findChildren<ImageControl*>()) {
        seen[image->objectName().toStdString()] = {!image->isHidden(), image->geometry(),
                                                   image->Picture().convertToFormat(QImage::Format_ARGB32)};
    }
    return seen;
}

// What the map shows of the named image, an image it never made showing as a hidden one.
auto ImageOf(const std::map<std::string, MapImageSeen>& seen) {
    return [&seen](const std::string& name) {
        const auto it = seen.find(name);
        return it == seen.end() ? MapImageSeen{} : it->second;
    };
}

// Every registered stage's map on the demo folder as a new player first sees it.
class StageMapRunTest : public StageProgramRunTest, public ::testing::WithParamInterface<uint8_t> {
  protected:
    StageMapRunTest() : StageProgramRunTest(GetParam()) {}
};

// Every image that shows has a picture: the folder's, an animation's frame or the map's own, never the
// labelled placeholder of a picture that nothing gives.
TEST_P(StageMapRunTest, NoImageOnTheMapShowsALabelledPlaceholder) {
    CloseObjectivesNext();
    Camp1Frm* map = StartStage();
    ASSERT_NE(map, nullptr);
    std::vector<std::string> placeholders;
    for (const auto& [name, image] : MapImagesSeen(*map)) {
        if (!image.shown || image.picture.isNull()) continue;
        const QImage placeholder = PlaceholderPicture(QString::fromStdString(name), image.picture.size());
        if (image.picture == placeholder.convertToFormat(QImage::Format_ARGB32)) placeholders.push_back(name);
    }
    EXPECT_EQ(placeholders, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(RegisteredStages, StageMapRunTest, ::testing::ValuesIn(RegisteredStageNumbers()),
                         [](const ::testing::TestParamInfo<uint8_t>& stage) {
                             return "Stage" + std::to_string(stage.param);
                         });

TEST_F(StageProgramRunTest, ANewStageShowsTheMapOfItsFirstSaveLoaded) {
    // Still pictures only: the windmills' animation would show each map at another frame.
    GameOptions options = ReadGameOptions(Folder());
    options.MapAnimations = Bool16::False();
    ASSERT_TRUE(WriteGameOptions(Folder(), options));
    CloseObjectivesNext();
    Camp1Frm* map = StartStage();
    ASSERT_NE(map, nullptr);
    const std::map<std::string, MapImageSeen> fresh = MapImagesSeen(*map);
    program_.reset();

    // The same stage started again from the launcher's "continue", loading the first save.
    ASSERT_TRUE(WriteHandOverFile(Folder(), HandOverFile::LGame, 1));
    bool chosen = false;
    LoadNext("FirstSave.s13", chosen);
    map = StartStage();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(chosen);
    const std::map<std::string, MapImageSeen> loaded = MapImagesSeen(*map);

    // Images that only one of the two maps made are compared with a hidden one.
    std::set<std::string> names;
    for (const auto* seen : {&fresh, &loaded})
        for (const auto& [name, image] : *seen) names.insert(name);
    const auto at = [](const std::map<std::string, MapImageSeen>& seen, const std::string& name) {
        const auto it = seen.find(name);
        return it == seen.end() ? MapImageSeen{} : it->second;
    };
    int shownOnBoth = 0;
    for (const std::string& name : names) {
        const MapImageSeen a = at(fresh, name);
        const MapImageSeen b = at(loaded, name);
        EXPECT_EQ(a.shown, b.shown) << name;
        if (!a.shown || !b.shown) continue;
        ++shownOnBoth;
        EXPECT_EQ(a.place, b.place) << name;
        EXPECT_TRUE(a.picture == b.picture) << name;
    }
    EXPECT_GT(shownOnBoth, 20);
    // What the review saw wrong on the new stage: signs of forces that are not there, pictureless plots.
    for (const char* absent : {"GarisonImg", "SiegeImg", "RebelionArmyImg1"})
        EXPECT_FALSE(at(fresh, absent).shown) << absent;
}

// The stage opens on its castle view: the map must reach every edge of the window there (but for the bars'
// scroll gaps), at every screen mode.
TEST_F(StageProgramRunTest, TheCastleViewIsAllMapAtEveryScreenMode) {
    for (const uint8_t resolution : {0, 1, 2, 3}) {
        SCOPED_TRACE(static_cast<int>(resolution));
        DisplaySettings settings = ReadDisplaySettings(Folder());
        settings.Resolution = resolution;
        ASSERT_TRUE(WriteDisplaySettings(Folder(), settings));
        CloseObjectivesNext();
        Camp1Frm* map = StartStage();
        ASSERT_NE(map, nullptr);
        const QRect surface = map->findChild<QWidget*>("MapSurface")->geometry();
        EXPECT_EQ(surface.topLeft(), QPoint(0, -700));
        EXPECT_LE(surface.top(), 150);
        EXPECT_LE(surface.left(), 0);
        EXPECT_GE(surface.right() + 1, map->width());
        EXPECT_GE(surface.bottom() + 1, map->height() - 15) << "a band between the map and the bottom bar";
        program_.reset();
    }
}

TEST_F(StageProgramRunTest, ALoadEmptiesTheBlacksmithsOrderDisplay) {
    CloseObjectivesNext();
    ASSERT_NE(StartStage(), nullptr);
    GameState& state = program_->State();
    state.Wood = state.Ore = 100000;

    // A batch of bows ordered at the blacksmith...
    QString ordered;
    OnNextModal([&ordered](QWidget& smith) {
        EXPECT_EQ(smith.objectName(), "BlacksmithFrm");
        ClickControl(smith, "BowBtn");
        ClickControl(smith, "OkAniBtn");
        ordered = smith.findChild<VarnLabel*>("Label6")->text();
    });
    dialogs_.ShowDialog(DialogType::BlacksmithFrm);
    ASSERT_NE(state.WeaponOrder, 0);
    ASSERT_FALSE(ordered.isEmpty());

    // ...then the first save, which orders nothing, loaded from the in-game menu.
    bool chosen = false;
    LoadNext("FirstSave.s13", chosen, false);
    dialogs_.ShowLoadGame();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(state.WeaponOrder, 0);

    QString batch = "unread";
    OnNextModal([&batch](QWidget& smith) {
        batch = smith.findChild<VarnLabel*>("Label6")->text();
        ClickControl(smith, "Noanibtn");
    });
    dialogs_.ShowDialog(DialogType::BlacksmithFrm);
    EXPECT_TRUE(batch.isEmpty()) << batch.toStdString();
}

TEST_F(StageProgramRunTest, AnUnreadableLoadFlagIsToldAndEndsTheProgram) {
    struct Case {
        const char* name;
        std::optional<std::string> content; // none: no file
        const char* told;
    };
    const fs::path flag = root_ / "LGame.vx";
    ASSERT_TRUE(fs::exists(flag));
    for (const Case& c : {Case{"missing", std::nullopt, "File not found: LGame.vx"},
                          Case{"empty", "", "No number from 0 to 255 in LGame.vx"},
                          Case{"no number", "continue\n", "No number from 0 to 255 in LGame.vx"}}) {
        SCOPED_TRACE(c.name);
        fs::remove(flag);
        if (c.content) std::ofstream(flag) << *c.content;
        const int endsBefore = programEnds_;
        QString told;
        OnNextModal([&told](QWidget& box) {
            EXPECT_EQ(box.objectName(), "ErrorFrm");
            auto* message = box.findChild<VarnLabel*>("ErrorLabel");
            ASSERT_NE(message, nullptr);
            told = message->text();
            ClickControl(box, "Command1");
        });
        program_ = std::make_unique<StageProgram>(QString::fromStdString((root_ / "stage13pack.vx").string()),
                                                  *scenario_, tutorial_, dialogs_);
        ASSERT_TRUE(program_->Start());
        ASSERT_TRUE(WaitUntil([&] { return programEnds_ > endsBefore; }, 20000));
        EXPECT_EQ(told.toStdString(), c.told);
        EXPECT_EQ(programEnds_, endsBefore + 1);
        // The set-up went no further: the load flag was not rewritten.
        EXPECT_EQ(fs::exists(flag), c.content.has_value());
        program_.reset();
    }
}

class Stage6ProgramRunTest : public StageProgramRunTest {
  protected:
    Stage6ProgramRunTest() : StageProgramRunTest(6) {}
};

// Rival lord 1's assassin strikes inside the end of turn (every 24th turn, with no castle guard in service),
// on a realm in want, and the defeat view's Replay the mission is taken: the top bar shows the first save's
// figures at once, in the colour of the stage's beginning, with no window activated after the restore.
TEST_F(Stage6ProgramRunTest, AReplayAfterTheRivalsAssassinShowsTheFirstSavesFiguresAtOnce) {
    CloseObjectivesNext();
    Camp1Frm* map = StartStage();
    ASSERT_NE(map, nullptr);
    GameState& state = program_->State();
    GameState start = state;
    const StatusBarRefresh shown = RefreshStatusBar(start);
    state.Random.SetClock([] { return 43210.5; });
    state.Random.Seed(20240601);
    state.TurnNumber = 23;
    state.Guards = 0;
    state.Rival1.RivalAssassins = 5;
    state.Gold = 0;
    state.People = 0;
    state.Happiness = 2;
    state.Health = 2;

    std::vector<std::string> opened;
    bool replayed = false;
    QTimer modals;
    QObject::connect(&modals, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal == nullptr || !modal->isVisible() || replayed) return;
        opened.push_back(modal->objectName().toStdString());
        // A message takes its effect as its button closes it: the assassin's opens the defeat view.
        if (modal->objectName() == "MsgFrm") {
            for (const char* button : {"Noanibtn", "OkAniBtn"}) {
                const QWidget* face = modal->findChild<QWidget*>(button);
                // Later, from the loop: the defeat view it opens must find this timer free to tick.
                if (face != nullptr && face->isVisible())
                    return QTimer::singleShot(0, modal, [modal, button] { ClickControl(*modal, button); });
            }
        }
        const QWidget* replay = modal->findChild<QWidget*>("Image3");
        if (modal->objectName() != "TipsFrm" || replay == nullptr || replay->isHidden())
            return modal->done(0);
        replayed = true;
        ClickControl(*modal, "Image3");
    });
    modals.start(50);
    ClickControl(*map, "EndTurnBtn");
    ASSERT_TRUE(WaitUntil([&] { return replayed && !state.EndTurnRunning; }, 30000))
        << "the end of turn opened " << testing::PrintToString(opened);
    modals.stop();
    ASSERT_EQ(state.Gold, start.Gold);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);

    for (const MapLabel label : {MapLabel::GoldLbl, MapLabel::CropsLbl, MapLabel::CattleLbl,
                                 MapLabel::PeopleLbl, MapLabel::HappinessLbl, MapLabel::HealthLbl}) {
        const std::string name(MapLabelName(label));
        const auto* bar = map->findChild<VarnLabel*>(QString::fromStdString(name));
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_EQ(bar->Caption().toStdString(), shown.Captions.at(static_cast<std::size_t>(label))) << name;
        EXPECT_EQ(bar->ForeColor(), kBarTextColour) << name;
    }
    KeepScreenshot(*map, "stage6-replayed.png");
}

// ---- Each stage's first map, a row per stage

// An image beside a waypoint's marker: its middle within 90 pixels of the marker's top middle.
struct Beside {
    const char* image;
    uint8_t waypoint;
};
// A camp standing on a waypoint's marker, 25 pixels above its top.
struct StandsOn {
    const char* camp;
    uint8_t waypoint;
};
// An image whose bottom touches the top of another's (a garrison's sign over its castle), or a flag 35
// pixels above its monument, at its left.
struct Above {
    const char* upper;
    const char* lower;
};
// A building's picture against a file of the game folder's graphics.
enum class PictureIs { SameSize, Equal, NotTheFilesSize };
struct Building {
    const char* image;
    const char* file;
    PictureIs match = PictureIs::SameSize;
};

// What the test saw of a started stage, for a row's own further checks.
struct StartSeen {
    Camp1Frm& map;
    const std::map<std::string, MapImageSeen>& seen;
    const Scenario& scenario;
    const GameState& state;

    [[nodiscard]] MapImageSeen At(const std::string& name) const { return ImageOf(seen)(name); }
    [[nodiscard]] MapRect Marker(uint8_t waypoint) const { return scenario.Graph().MarkerRect(waypoint); }
};

struct StageStartRow {
    uint8_t stage = 0;
    QPoint view;   // where the map opens, the objectives closed
    QSize surface; // the map's size
    std::vector<const char*> shown{}, hidden{};
    std::vector<const char*> unplaced{}; // sites of other maps, not on this one at all
    std::vector<Building> buildings{};
    std::vector<StandsOn> camps{}; // the first is camp 1, on its start waypoint
    std::vector<Above> flags{};    // 35 pixels above
    std::vector<Above> signs{};    // touching
    std::vector<Beside> beside{};
    std::optional<QPoint> castleAt{}; // the castle site as the form designs it, no building drawn
    const char* firstSave = "";
    void (*more)(const StartSeen&) = nullptr; // what only this stage shows
};

// A failure names the row by its stage.
void PrintTo(const StageStartRow& row, std::ostream* out) {
    *out << "stage " << int{row.stage};
}

// Stage 1 opens on stage 4's view of the same map: its bands beside 6, 17 and 42 (within 120 pixels of the
// marker's top left corner), and nothing of what the holder keeps off the map in sight: hidden, or left of
// the map picture.
void Stage1Holder(const StartSeen& seen) {
    for (const auto& [band, waypoint] :
         {std::pair{"OutLawArmyImg1", 6}, std::pair{"OutLawArmyImg2", 17}, std::pair{"OutLawArmyImg3", 42}}) {
        const MapRect marker = seen.Marker(static_cast<uint8_t>(waypoint));
        const QPoint offset = seen.At(band).place.center() - QPoint(marker.left, marker.top);
        EXPECT_LT(offset.manhattanLength(), 120) << band;
    }
    for (const MapPlacement& place : seen.scenario.Data().Layout) {
        if (place.rect.left >= 0 || place.object.control == MapControl::MapSurface) continue;
        const std::string name = MapObjectName(place.object);
        const MapImageSeen image = seen.At(name);
        EXPECT_TRUE(!image.shown || image.place.right() < 0) << name;
    }
}

// Stage 2's two allied armies and three outlaw bands wait where the stage's map places them.
void Stage2Forces(const StartSeen& seen) {
    for (const MapPlacement& place : seen.scenario.Data().Layout) {
        const MapControl control = place.object.control;
        if (control != MapControl::AlliesArmyImg && control != MapControl::OutLawArmyImg) continue;
        const std::string name = MapObjectName(place.object);
        ASSERT_TRUE(seen.seen.contains(name)) << name;
        EXPECT_TRUE(seen.At(name).shown) << name;
        EXPECT_EQ(seen.At(name).place.topLeft(), QPoint(place.rect.left, place.rect.top)) << name;
    }
}

// Stage 3's band 1 stands on the road between 27 and 28.
void Stage3Band(const StartSeen& seen) {
    const int band = seen.At("OutLawArmyImg1").place.center().x();
    EXPECT_GT(band, seen.Marker(27).left);
    EXPECT_LT(band, seen.Marker(28).left + seen.Marker(28).width);
}

// Stage 7's forts are centred on their sites.
void Stage7Forts(const StartSeen& seen) {
    const auto centredOn = [&](const char* fort, QPoint site) {
        const QRect place = seen.At(fort).place;
        const QPoint offset = place.topLeft() + QPoint(place.width() / 2, place.height() / 2) - site;
        return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
    };
    EXPECT_TRUE(centredOn("WarBuilding", QPoint(454, 335))) << seen.At("WarBuilding").place.x();
    EXPECT_TRUE(centredOn("WarBuilding2", QPoint(1545, 1190))) << seen.At("WarBuilding2").place.x();
}

// Stage 10 has stage 8's map, its WalkTo27 a pixel further right.
void Stage10Marker27(const StartSeen& seen) {
    EXPECT_EQ(seen.Marker(27).left, seen.Marker(26).left + 1);
}

// A start health of 20 or less brings the skull over village 1 and asks for the death clip after the
// objectives; more brings neither. The demo folder's options play no clips: the clip window closes at once
// and the death clip stays asked for, for a later turn.
void Stage14Plague(const StartSeen& seen) {
    const bool plague = seen.state.Health <= 20;
    ASSERT_FALSE(seen.state.GameOptions.AnimatedClips.isTrue());
    EXPECT_EQ(seen.At("ScullImg(1)").shown, plague) << "health " << seen.state.Health;
    EXPECT_EQ(seen.state.PendingMovie[2], plague ? 1 : 0) << "health " << seen.state.Health;
}

// The tutorial's map opens beside its panel, pinned open on the introduction.
void TutorialPanel(const StartSeen& seen) {
    auto* panel = seen.map.findChild<QWidget*>("Picture2");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 320, seen.map.height()));
}

const StageStartRow kStageStarts[] = {
    // The castle image, camp 1 at the gate, the three bands.
    {.stage = 1,
     .view = {-250, -450},
     .surface = {1530, 1460},
     .shown = {"WarBuilding1_2", "ArmyCamp1Img", "OutLawArmyImg1", "OutLawArmyImg2", "OutLawArmyImg3"},
     .camps = {{"ArmyCamp1Img", 2}},
     .firstSave = "FirstSave.s1_",
     .more = Stage1Holder},
    // The castle view; camp 1 at the castle gate, the allies and the bands where the map places them.
    {.stage = 2,
     .view = {0, -1000},
     .surface = {2130, 2010},
     .shown = {"ArmyCamp1Img"},
     .camps = {{"ArmyCamp1Img", 2}},
     .firstSave = "FirstSave.s2_",
     .more = Stage2Forces},
    // The castle view with camp 1 at the gate, band 1 before village 2, both villages and windmills, and no
    // other army, flag or skull.
    {.stage = 3,
     .view = {0, -300},
     .surface = {1210, 1310},
     .shown = {"WarBuilding1_2", "ArmyCamp1Img", "OutLawArmyImg1", "VillageImg1", "VillageImg2",
               "WindmillImg1", "WindmillImg2"},
     .hidden = {"OutLawArmyImg2", "OutLawArmyImg3", "RebelionArmyImg1", "RebelionArmyImg2", "ArmyCamp2Img",
                "GarisonImg", "FlagImg(1)", "ScullImg(1)"},
     .camps = {{"ArmyCamp1Img", 2}},
     .firstSave = "FirstSave.s3_",
     .more = Stage3Band},
    // Its own view: the stronghold, the player's flag over the dolmen, camp 1 at the gate.
    {.stage = 4,
     .view = {-250, -450},
     .surface = {1530, 1460},
     .shown = {"WarBuilding", "FlagImg(1)", "ArmyCamp1Img"},
     .hidden = {"GarisonImg", "SiegeImg", "OutLawArmyImg1", "RebelionArmyImg1", "ScullImg(1)"},
     .buildings = {{"WarBuilding", "bunkerres.vx", PictureIs::Equal}},
     .camps = {{"ArmyCamp1Img", 2}},
     .flags = {{"FlagImg(1)", "DolmenImg1"}},
     .firstSave = "FirstSave.s4_"},
    // The castle view with the bailey, camp 1 at the gate, band 1 beside 23, no other army, flag or skull;
    // the sites of other maps, which the layout does not place, are out of play: not on the map at all, even
    // those the restore touches on every stage.
    {.stage = 5,
     .view = {-250, -450},
     .surface = {1530, 1460},
     .shown = {"WarBuilding", "ArmyCamp1Img", "OutLawArmyImg1", "VillageImg1", "WindmillImg1", "StatueImg1",
               "CaveImg1"},
     .hidden = {"OutLawArmyImg2", "OutLawArmyImg3", "RebelionArmyImg1", "ArmyCamp2Img", "GarisonImg",
                "FlagImg(1)", "ScullImg(1)"},
     .unplaced = {"VillageImg2", "VillageImg3", "WindmillImg2", "WindmillImg3", "ChestImg1", "WarBuilding1_2",
                  "WarBuilding2", "HBattlefieldImg1", "CrossImg1", "GChapelImg1"},
     .buildings = {{"WarBuilding", "bailyres.vx", PictureIs::Equal}},
     .camps = {{"ArmyCamp1Img", 2}},
     .beside = {{"OutLawArmyImg1", 23}},
     .firstSave = "FirstSave.s5_"},
    // Stage 7's map at its top left corner: the keep and rival lord 1's bailey, bands 1 and 2 beside 10 and
    // 33, camp 1 at the gate, nothing of stage 7's allies, chests or flags.
    {.stage = 6,
     .view = {0, 0},
     .surface = {1720, 1370},
     .shown = {"WarBuilding", "WarBuilding2", "OutLawArmyImg1", "OutLawArmyImg2", "ArmyCamp1Img"},
     .hidden = {"FlagImg(1)", "FlagImg(2)", "FlagImg(3)", "FlagImg(4)", "AlliesArmyImg1", "AlliesArmyImg2",
                "ChestImg1", "ChestImg2", "OutLawArmyImg3", "ArmyCamp2Img", "GarisonImg", "EnemyGarisonImg",
                "EnemyCamp1Img", "SiegeImg"},
     .buildings = {{"WarBuilding", "keepres.vx"}, {"WarBuilding2", "bailyres.vx"}},
     .camps = {{"ArmyCamp1Img", 2}},
     .beside = {{"OutLawArmyImg1", 10}, {"OutLawArmyImg2", 33}},
     .firstSave = "FirstSave.s6_"},
    // The map's top left corner: the two forts, the player's flags on the old battlefield and the cross, both
    // allied armies and band 1 waiting, camp 1 at the gate.
    {.stage = 7,
     .view = {0, 0},
     .surface = {1720, 1370},
     .shown = {"WarBuilding", "WarBuilding2", "FlagImg(1)", "FlagImg(2)", "AlliesArmyImg1", "AlliesArmyImg2",
               "OutLawArmyImg1", "ArmyCamp1Img", "CrossImg1", "HBattlefieldImg1"},
     .hidden = {"FlagImg(3)", "FlagImg(4)", "EFlagImg1(1)", "OutLawArmyImg2", "OutLawArmyImg3",
                "ArmyCamp2Img", "GarisonImg", "EnemyGarisonImg", "EnemyCamp1Img", "SiegeImg"},
     .camps = {{"ArmyCamp1Img", 2}},
     .flags = {{"FlagImg(1)", "HBattlefieldImg1"}, {"FlagImg(2)", "CrossImg1"}},
     .firstSave = "FirstSave.s7_",
     .more = Stage7Forts},
    // The top left corner: the keep, camp 1 at the gate, bands 1 and 2 beside 35 and 52, no flag, rival
    // castle or third band.
    {.stage = 8,
     .view = {0, 0},
     .surface = {1330, 990},
     .shown = {"WarBuilding", "ArmyCamp1Img", "OutLawArmyImg1", "OutLawArmyImg2", "TavernImg1", "GChapelImg1",
               "CaveImg1", "ChestImg1", "VillageImg1"},
     .hidden = {"FlagImg(1)", "FlagImg(2)", "OutLawArmyImg3", "ArmyCamp2Img", "WarBuilding2", "GarisonImg",
                "ScullImg(1)"},
     .buildings = {{"WarBuilding", "keepres.vx"}},
     .camps = {{"ArmyCamp1Img", 2}},
     .beside = {{"OutLawArmyImg1", 35}, {"OutLawArmyImg2", 52}},
     .firstSave = "FirstSave.s8_"},
    // The top left corner: the fort and rival lord 1's stronghold, the rival's garrison over his castle and
    // his camp on 51, band 1 beside 24, camp 1 at the gate.
    {.stage = 9,
     .view = {0, 0},
     .surface = {1340, 1100},
     .shown = {"WarBuilding", "WarBuilding2", "EnemyGarisonImg", "EnemyCamp1Img", "OutLawArmyImg1",
               "ArmyCamp1Img"},
     .hidden = {"FlagImg(1)", "FlagImg(2)", "FlagImg(3)", "EFlagImg1(1)", "OutLawArmyImg2", "OutLawArmyImg3",
                "ArmyCamp2Img", "GarisonImg", "SiegeImg", "ChestImg1"},
     .buildings = {{"WarBuilding", "fortres.vx"}, {"WarBuilding2", "bunkerres.vx"}},
     .camps = {{"ArmyCamp1Img", 2}, {"EnemyCamp1Img", 51}},
     .signs = {{"EnemyGarisonImg", "WarBuilding2"}},
     .beside = {{"OutLawArmyImg1", 24}},
     .firstSave = "FirstSave.s9_"},
    // Stage 8's map at its top left corner: the fort, the player's flag over the tavern, camp 1 at the gate,
    // the three bands beside the roads they block at 23, 54 and 16; no other flag, no chest, no second camp.
    {.stage = 10,
     .view = {0, 0},
     .surface = {1330, 990},
     .shown = {"WarBuilding", "FlagImg(1)", "TavernImg1", "ArmyCamp1Img", "OutLawArmyImg1", "OutLawArmyImg2",
               "OutLawArmyImg3", "GChapelImg1", "CaveImg1", "VillageImg1", "WindmillImg1"},
     .hidden = {"FlagImg(2)", "ChestImg1", "ArmyCamp2Img", "WarBuilding2", "GarisonImg", "ScullImg(1)"},
     .buildings = {{"WarBuilding", "fortres.vx"}},
     .camps = {{"ArmyCamp1Img", 2}},
     .flags = {{"FlagImg(1)", "TavernImg1"}},
     .beside = {{"OutLawArmyImg1", 23}, {"OutLawArmyImg2", 54}, {"OutLawArmyImg3", 16}},
     .firstSave = "FirstSave.s10",
     .more = Stage10Marker27},
    // The top left corner: the keep with camp 1 at its gate, rival lord 1's castle with its garrison sign
    // above it and his garrison's camp on 21, band 1 beside 14, the allies waiting by 22; no garrison of the
    // player's, no second camp.
    {.stage = 11,
     .view = {0, 0},
     .surface = {1340, 1060},
     .shown = {"WarBuilding", "WarBuilding2", "EnemyGarisonImg", "EnemyCamp1Img", "ArmyCamp1Img",
               "OutLawArmyImg1", "AlliesArmyImg1", "HutImg1", "HBattlefieldImg1", "VillageImg1",
               "VillageImg2", "WindmillImg1", "WindmillImg2"},
     .hidden = {"ArmyCamp2Img", "GarisonImg", "OutLawArmyImg2", "OutpostImg1", "RebelionArmyImg1",
                "RebelionArmyImg2", "EnemyCamp2Img", "SiegeImg"},
     .buildings = {{"WarBuilding", "keepres.vx"}},
     .camps = {{"ArmyCamp1Img", 2}, {"EnemyCamp1Img", 21}},
     .signs = {{"EnemyGarisonImg", "WarBuilding2"}},
     .beside = {{"OutLawArmyImg1", 14}},
     .firstSave = "FirstSave.s11"},
    // The top left corner: the stronghold, the player's flag over the hut, camp 1 on village 1's waypoint
    // (20) below the castle, bands 1 and 2 beside their road blocks at 8 and 27; no garrison, no other flag,
    // no second camp, no rival castle.
    {.stage = 12,
     .view = {0, 0},
     .surface = {1340, 1060},
     .shown = {"WarBuilding", "FlagImg(2)", "HutImg1", "ArmyCamp1Img", "OutLawArmyImg1", "OutLawArmyImg2",
               "HBattlefieldImg1", "OutpostImg1", "VillageImg1", "VillageImg2", "WindmillImg1"},
     .hidden = {"FlagImg(1)", "FlagImg(4)", "ArmyCamp2Img", "WarBuilding2", "GarisonImg", "OutLawArmyImg3",
                "AlliesArmyImg1", "RebelionArmyImg1"},
     .buildings = {{"WarBuilding", "bunkerres.vx"}},
     .camps = {{"ArmyCamp1Img", 20}},
     .flags = {{"FlagImg(2)", "HutImg1"}},
     .beside = {{"OutLawArmyImg1", 8}, {"OutLawArmyImg2", 27}},
     .firstSave = "FirstSave.s12"},
    // Stage 15's map at its view: the castle site as the form designs it (no building), camp 1 at the gate,
    // the three bands beside the main road's 7, 9 and 21 and chest 1 beside 30; no flag, no allies, no
    // rebels, no second camp.
    {.stage = 14,
     .view = {-250, 0},
     .surface = {1530, 1020},
     .shown = {"WarBuilding", "ArmyCamp1Img", "OutLawArmyImg1", "OutLawArmyImg2", "OutLawArmyImg3",
               "ChestImg1", "ObeliskImg1", "DolmenImg1", "OutpostImg1", "VillageImg1", "WindmillImg1",
               "WindmillImg3"},
     .hidden = {"FlagImg(1)", "FlagImg(2)", "FlagImg(4)", "AlliesArmyImg1", "RebelionArmyImg1",
                "ArmyCamp2Img", "GarisonImg", "WalkTo62"},
     .buildings = {{"WarBuilding", "fortres.vx", PictureIs::NotTheFilesSize}},
     .camps = {{"ArmyCamp1Img", 2}},
     .beside = {{"OutLawArmyImg1", 7}, {"OutLawArmyImg2", 9}, {"OutLawArmyImg3", 21}, {"ChestImg1", 30}},
     .castleAt = QPoint(1060, 382),
     .firstSave = "FirstSave.s14",
     .more = Stage14Plague},
    // Its view: the fort, the player's flag over the obelisk, camp 1 at the gate, the three bands beside 40,
    // 51 and 53 and the allies beside 25; no other flag, no rebels, no second camp.
    {.stage = 15,
     .view = {-250, 0},
     .surface = {1530, 1020},
     .shown = {"WarBuilding", "FlagImg(2)", "ObeliskImg1", "DolmenImg1", "OutpostImg1", "VillageImg1",
               "ArmyCamp1Img", "AlliesArmyImg1", "WindmillImg1", "WindmillImg3", "OutLawArmyImg1",
               "OutLawArmyImg2", "OutLawArmyImg3"},
     .hidden = {"FlagImg(1)", "FlagImg(4)", "RebelionArmyImg1", "ArmyCamp2Img", "GarisonImg", "ScullImg(1)",
                "WalkTo62"},
     .buildings = {{"WarBuilding", "fortres.vx"}},
     .camps = {{"ArmyCamp1Img", 2}},
     .flags = {{"FlagImg(2)", "ObeliskImg1"}},
     .beside =
         {{"OutLawArmyImg1", 40}, {"OutLawArmyImg2", 51}, {"OutLawArmyImg3", 53}, {"AlliesArmyImg1", 25}},
     .firstSave = "FirstSave.s15"},
    // (0, 0): the castle site as designed, camp 1 at the gate, the three bands beside 7, 18 and 27, chest 1
    // beside 26, the tavern, the chapel and the hut without a flag; no rebels, no second camp, no garrison.
    {.stage = 16,
     .view = {0, 0},
     .surface = {1280, 900},
     .shown = {"WarBuilding", "ArmyCamp1Img", "OutLawArmyImg1", "OutLawArmyImg2", "OutLawArmyImg3",
               "ChestImg1", "TavernImg1", "ChapelImg1", "HutImg1", "VillageImg1", "WindmillImg1"},
     .hidden = {"FlagImg(1)", "FlagImg(2)", "FlagImg(3)", "RebelionArmyImg1", "ArmyCamp2Img", "GarisonImg",
                "WalkTo62", "AlliesArmyImg1", "EnemyCamp1Img"},
     .unplaced = {"OutpostImg1", "DolmenImg1", "ObeliskImg1", "VillageImg2", "ChestImg2", "WarBuilding2",
                  "CaveImg1"},
     .camps = {{"ArmyCamp1Img", 2}},
     .beside = {{"OutLawArmyImg1", 7}, {"OutLawArmyImg2", 18}, {"OutLawArmyImg3", 27}, {"ChestImg1", 26}},
     .castleAt = QPoint(626, 505),
     .firstSave = "FirstSave.s16"},
    // The tutorial at (300, 200), beside its panel: the castle, camp 1 at the gate, village 1, the dolmen and
    // band 1 beside its road block at 8; the flags' and the skull's templates hidden.
    {.stage = 18,
     .view = {300, 200},
     .surface = {1980, 1485},
     .shown = {"WarBuilding", "ArmyCamp1Img", "VillageImg1", "DolmenImg1", "OutLawArmyImg1"},
     .hidden = {"FlagImg(0)", "EFlagImg1(0)", "EFlagImg2(0)", "ScullImg(0)", "ArmyCamp2Img"},
     .camps = {{"ArmyCamp1Img", 2}},
     .beside = {{"OutLawArmyImg1", 8}},
     .firstSave = "FirstSave.s18",
     .more = TutorialPanel},
};

class StageStartRunTest : public StageProgramRunTest, public ::testing::WithParamInterface<StageStartRow> {
  protected:
    StageStartRunTest() : StageProgramRunTest(GetParam().stage) {}
};

// Each stage's program opens on its map at its view, with what the stage places shown where it stands, what
// it keeps back hidden, and its first save written. No clip window opens on the way.
TEST_P(StageStartRunTest, TheStageBeginsWithWhatItsMapPlaces) {
    const StageStartRow& row = GetParam();
    SCOPED_TRACE("stage " + std::to_string(row.stage));
    int clips = 0;
    QTimer movies;
    QObject::connect(&movies, &QTimer::timeout, [&clips] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal == nullptr || !modal->isVisible() || modal->objectName() != "MovieFrm") return;
        ++clips;
        modal->done(0);
    });
    movies.start(50);
    Camp1Frm* map = StartStageAt(row.view);
    movies.stop();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->findChild<QWidget*>("MapSurface")->size(), row.surface);
    EXPECT_EQ(clips, 0);

    const std::map<std::string, MapImageSeen> seen = MapImagesSeen(*map);
    const auto at = ImageOf(seen);
    for (const char* shown : row.shown) EXPECT_TRUE(at(shown).shown) << shown;
    for (const char* hidden : row.hidden) EXPECT_FALSE(at(hidden).shown) << hidden;
    for (const char* unplaced : row.unplaced) EXPECT_EQ(seen.count(unplaced), 0U) << unplaced;
    for (const Building& building : row.buildings) {
        const QImage file(QString::fromStdString((root_ / "graphics/high" / building.file).string()));
        ASSERT_FALSE(file.isNull()) << building.file;
        const QImage& shown = at(building.image).picture;
        switch (building.match) {
        case PictureIs::Equal:
            EXPECT_TRUE(shown == file.convertToFormat(QImage::Format_ARGB32)) << building.image;
            break;
        case PictureIs::SameSize:
            EXPECT_EQ(shown.size(), file.size()) << building.image;
            break;
        case PictureIs::NotTheFilesSize:
            EXPECT_NE(shown.size(), file.size()) << building.image;
            break;
        }
    }
    if (row.castleAt) {
        EXPECT_EQ(at("WarBuilding").place.topLeft(), *row.castleAt) << "the castle site as designed";
    }
    // Each camp stands on its marker, which shows where the graph has it.
    for (const StandsOn& camp : row.camps) {
        const MapRect marker = scenario_->Graph().MarkerRect(camp.waypoint);
        EXPECT_EQ(at(camp.camp).place.topLeft(), QPoint(marker.left, marker.top - 25)) << camp.camp;
        EXPECT_EQ(at("WalkTo" + std::to_string(camp.waypoint)).place.topLeft(),
                  QPoint(marker.left, marker.top))
            << "marker " << int{camp.waypoint};
    }
    ASSERT_FALSE(row.camps.empty());
    EXPECT_EQ(program_->State().ArmyWaypoint1, row.camps.front().waypoint);
    EXPECT_EQ(program_->State().GarrisonArmy, 0);
    for (const Above& flag : row.flags)
        EXPECT_EQ(at(flag.upper).place.topLeft(), at(flag.lower).place.topLeft() - QPoint(0, 35))
            << flag.upper;
    for (const Above& sign : row.signs)
        EXPECT_EQ(at(sign.upper).place.bottom() + 1, at(sign.lower).place.top()) << sign.upper;
    for (const Beside& beside : row.beside)
        EXPECT_LE(PixelsFromMarker(at(beside.image), beside.waypoint), 90) << beside.image;
    if (row.more != nullptr) row.more({*map, seen, *scenario_, program_->State()});

    EXPECT_EQ(program_->State().StageNumber, row.stage);
    EXPECT_TRUE(fs::exists(root_ / "Save Game" / row.firstSave)) << row.firstSave;
    KeepScreenshot(*map, ("stage" + std::to_string(row.stage) + "-map.png").c_str());
}

INSTANTIATE_TEST_SUITE_P(Stages, StageStartRunTest, ::testing::ValuesIn(kStageStarts),
                         [](const ::testing::TestParamInfo<StageStartRow>& row) {
                             return "Stage" + std::to_string(row.param.stage);
                         });

} // namespace

} // namespace thornmere
