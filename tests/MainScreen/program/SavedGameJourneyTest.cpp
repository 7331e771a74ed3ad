// A game saved in the middle of each campaign stage and continued from lobbypack, as a player does it, with
// every hand-over between the programs checked where the next program finds it and every save by its bytes.
//
// What it drives, for each stage: the stage's program started as the intro starts it (camp.vx and
// levelinfo.vx at the stage), its objectives closed, one end of turn, F6 (the quick save), the tax rate moved
// one step in the tax dialog, a save under a name of the player's through the game menu's save dialog, and
// "Exit to title" through the menu and its question: the splash and lobbypack follow. Then lobbypack's Load
// game panel and the stage's item: the splash and the stage's program follow, with LGame.vx at 1. The stage's
// program opens its load dialog before the objectives; it lists both saves, and the named one is continued.
// Then the quick save is continued through the menu's load dialog, and "Save and exit" ends the program
// without starting another. The tax step lies between the two saves so that they differ: a load that gives
// back the wrong file shows.
//
// "The state back byte for byte": a save holds the game as its 792-byte record, and that record is all that a
// load gives back; the rules tables of the difficulty, the message logs and the map's passing state (scroll,
// hover, walk) are rebuilt or begin anew. So each file the program saves is compared, every byte, with the
// record of the game as it was at the save, and the record of the game loaded with the file it came from.
// A load gives every byte back: also the realm of a rival lord out of the game, from which villages 2 and 3
// raise their militia. (A load disbands only the armies of such a lord, and none has any on these walks.)
//
// After the last stage's exit to the title, lobbypack finds levelinfo.vx at the last stage, which is also how
// the campaign's end reaches it: it starts the credits and writes 1 there. The stage's program still
// continues, since camp.vx opens it.
//
// How the programs run and hand over: JourneyFixture.h. Under the sanitizers a stage's walk takes about four
// and a half seconds (two starts of its program and one of lobbypack), its case about ten with the folder.

#include "JourneyFixture.h"
#include "StageList.h"
#include "TextTable.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "core/SaveRecord.h"
#include "map/Camp1Frm.h"
#include "stages/StageRegistry.h"
#include "support/StageProgramRun.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace thornmere {
namespace {

using test::HandOverValues;
using test::kNormal;
using test::StageProgramRun;
using test::WaitUntil;

using Bytes = std::vector<uint8_t>;

// The name the player types in the save dialog.
constexpr std::string_view kNamedSave = "Halfway there";
constexpr int kPatienceMs = 10000;

// A click on a control as a player clicks it: only while it shows and takes clicks. Empty when it was
// clicked, else why not.
std::string PlayerClick(QWidget* control, const std::string& name) {
    if (std::string why = test::Unreachable(control, name); !why.empty()) return why;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    return {};
}
std::string PlayerClick(QWidget& window, const std::string& name) {
    return PlayerClick(window.findChild<QWidget*>(QString::fromStdString(name)), name);
}

// What a player does in one modal window: empty when it went as it should, else what went wrong.
using ModalAct = std::function<std::string(QWidget&)>;
struct ModalStep {
    std::string window; // its object name
    ModalAct act;
};

// The modal windows a program opens one after another, each met once it is on top. The next step waits from
// before the act, since the act's click opens the next window inside it. A window that does not come within
// the time, or an act that goes wrong, ends the walk with a note; from then on every modal window that comes
// is closed, so that the program gets back to where the test can see the failure.
class ModalWalk {
  public:
    explicit ModalWalk(std::vector<ModalStep> steps) : steps_(std::move(steps)) {
        QObject::connect(&closer_, &QTimer::timeout, [] {
            if (QWidget* top = test::ShownModal()) test::CloseModal(*top);
        });
        if (!steps_.empty()) Arm(0);
    }
    ModalWalk(const ModalWalk&) = delete;
    ModalWalk& operator=(const ModalWalk&) = delete;
    ModalWalk(ModalWalk&&) = delete;
    ModalWalk& operator=(ModalWalk&&) = delete;
    ~ModalWalk() = default;

    // Every window came and was acted in as the steps say.
    ::testing::AssertionResult Walked() {
        WaitUntil([&] { return met_ == steps_.size() || !trouble_.empty(); }, kPatienceMs + 2000);
        if (!trouble_.empty()) return ::testing::AssertionFailure() << trouble_;
        if (met_ < steps_.size())
            return ::testing::AssertionFailure() << "no " << steps_[met_].window << " came";
        return ::testing::AssertionSuccess();
    }

  private:
    struct Waiting {
        QTimer poll;
        QElapsedTimer since;
    };

    void Arm(size_t index) {
        Waiting& waiting = *waits_.emplace_back(std::make_unique<Waiting>());
        waiting.since.start();
        QObject::connect(&waiting.poll, &QTimer::timeout, [this, &waiting, index] { Meet(waiting, index); });
        waiting.poll.start(50);
    }
    void Meet(Waiting& waiting, size_t index) {
        const ModalStep& step = steps_[index];
        QWidget* top = test::ShownModal();
        const bool shown = top != nullptr;
        if (!shown || top->objectName().toStdString() != step.window) {
            if (waiting.since.elapsed() < kPatienceMs) return;
            return GiveUp("no " + step.window + " came" +
                          (shown ? " (" + top->objectName().toStdString() + " was on top)" : ""));
        }
        waiting.poll.stop();
        ++met_;
        if (index + 1 < steps_.size()) Arm(index + 1);
        const std::string wrong = step.act(*top);
        if (!wrong.empty()) GiveUp(step.window + ": " + wrong);
    }
    void GiveUp(const std::string& why) {
        if (trouble_.empty()) trouble_ = why;
        for (const auto& waiting : waits_) waiting->poll.stop();
        closer_.start(50);
    }

    std::vector<ModalStep> steps_;
    std::vector<std::unique_ptr<Waiting>> waits_;
    QTimer closer_;
    size_t met_ = 0;
    std::string trouble_;
};

ModalAct Click(const std::string& control) {
    return [control](QWidget& window) { return PlayerClick(window, control); };
}

// The text of an entry of the campaign table, as the game's labels show it.
QString CampaignEntry(const TextTables& texts, int16_t entry) {
    QString text;
    for (const int16_t code : texts.Text(1, entry)) text += QChar(static_cast<char16_t>(code));
    return text;
}

// The result message read and closed with its one button.
ModalAct Acknowledge(const TextTables& texts, int16_t entry) {
    return [expected = CampaignEntry(texts, entry), entry](QWidget& message) -> std::string {
        auto* label = message.findChild<VarnLabel*>("MsgLbl");
        if (label == nullptr) return "no MsgLbl";
        if (label->Caption() != expected)
            return "the message reads \"" + label->Caption().toStdString() + "\" where campaign entry " +
                   std::to_string(entry) + " \"" + expected.toStdString() + "\" was expected";
        return PlayerClick(message, "Noanibtn");
    };
}

// The name typed into the save dialog, and its OK.
ModalAct TypeAndSave(const std::string& name) {
    return [name](QWidget& dialog) -> std::string {
        if (std::string wrong = PlayerClick(dialog, "FileNameTxt"); !wrong.empty()) return wrong;
        QTest::keyClicks(dialog.findChild<QWidget*>("FileNameTxt"), QString::fromStdString(name));
        const QString typed = dialog.findChild<VarnTextBox*>("FileNameTxt")->Text();
        if (typed.toStdString() != name) return "the name box took \"" + typed.toStdString() + "\"";
        return PlayerClick(dialog, "OkAniBtn");
    };
}

// A file of the load dialog's list chosen, and its OK; the list must hold every file of `listed`.
ModalAct ChooseAndLoad(const std::string& file, const std::vector<std::string>& listed) {
    return [file, listed](QWidget& dialog) -> std::string {
        auto* list = dialog.findChild<QListWidget*>("FileLst");
        if (list == nullptr) return "no FileLst";
        QStringList rows;
        for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
        for (const std::string& wanted : listed) {
            if (!rows.contains(QString::fromStdString(wanted)))
                return "the list lacks \"" + wanted + "\"; it holds " + rows.join(", ").toStdString();
        }
        const auto found = list->findItems(QString::fromStdString(file), Qt::MatchExactly);
        if (found.isEmpty()) return "the list lacks \"" + file + "\"";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        return PlayerClick(dialog, "OkAniBtn");
    };
}

Bytes RecordOf(const SavedState& state) {
    const SaveRecord record = CopyStateToSaveRecord(state);
    return {record.begin(), record.end()};
}

// Two records, byte for byte; the failure tells how many bytes differ and where the first lies.
// A missing file on either side fails.
::testing::AssertionResult SameRecord(const std::string& what, const std::optional<Bytes>& found,
                                      const std::optional<Bytes>& expected) {
    if (!found || !expected) return ::testing::AssertionFailure() << what << ": the save file is missing";
    if (found->size() != expected->size())
        return ::testing::AssertionFailure()
               << what << ": " << found->size() << " bytes where " << expected->size() << " were expected";
    std::vector<size_t> differ;
    for (size_t at = 0; at < found->size(); ++at)
        if ((*found)[at] != (*expected)[at]) differ.push_back(at);
    if (differ.empty()) return ::testing::AssertionSuccess();
    std::ostringstream offsets;
    for (size_t shown = 0; shown < differ.size() && shown < 12; ++shown)
        offsets << (shown == 0 ? "" : ", ") << differ[shown];
    if (differ.size() > 12) offsets << ", ...";
    const size_t first = differ.front();
    return ::testing::AssertionFailure()
           << what << ": " << differ.size() << " of " << expected->size() << " bytes differ, at offsets "
           << offsets.str() << " (the first " << int{(*found)[first]} << " where " << int{(*expected)[first]}
           << " was expected)";
}

class SavedGameJourneyTest : public test::JourneyFixture, public ::testing::WithParamInterface<uint8_t> {
  protected:
    void SetUp() override {
        const uint8_t stage = GetParam();
        MakeFolder({.camp = stage, .levelinfo = stage, .difficulty = kNormal});
        texts_.Load(Folder(), 1);
    }

    [[nodiscard]] std::optional<Bytes> SaveFile(const std::string& file) const {
        return ReadWholeFile(SaveGameFolder(Folder()) / file);
    }

    // The four files as they are now.
    ::testing::AssertionResult FilesHold(const std::string& where, const HandOverValues& values) const {
        std::ostringstream wrong;
        NoteWrongFiles(wrong, "", "holds", journal_.Now("now").files, values);
        if (!wrong.str().empty()) return ::testing::AssertionFailure() << where << ":" << wrong.str();
        return ::testing::AssertionSuccess();
    }

    // A click on the map that opens the walk's windows; the click returns when the last of them has closed.
    static ::testing::AssertionResult ThroughTheMap(Camp1Frm& map, const std::string& control,
                                                    std::vector<ModalStep> steps) {
        ModalWalk walk(std::move(steps));
        if (std::string wrong = PlayerClick(map, control); !wrong.empty())
            return ::testing::AssertionFailure() << "the map's " << wrong;
        return walk.Walked();
    }

    // F6 on the map, and the message that the game was saved.
    ::testing::AssertionResult QuickSaveByF6(Camp1Frm& map) const {
        ModalWalk walk({{"MsgFrm", Acknowledge(texts_, kSavedText)}});
        QTest::keyClick(&map, Qt::Key_F6);
        return walk.Walked();
    }

    // The tax dialog from the top bar: one step up (down from the top rate), OK.
    static ::testing::AssertionResult MoveTheTaxRate(Camp1Frm& map, const GameState& state) {
        const uint8_t before = state.TaxRate;
        const std::string step = before < 100 ? "TaxUp" : "TaxDown";
        auto moved =
            ThroughTheMap(map, "TaxBtn", {{"TaxFrm", [step](QWidget& tax) {
                                               std::string wrong = PlayerClick(tax, step);
                                               return wrong.empty() ? PlayerClick(tax, "OkAniBtn") : wrong;
                                           }}});
        if (!moved) return moved;
        if (state.TaxRate == before)
            return ::testing::AssertionFailure()
                   << "the tax dialog's " << step << " left the rate at " << int{before};
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult SaveThroughTheMenu(Camp1Frm& map, const std::string& name) const {
        return ThroughTheMap(map, "MenuBtn",
                             {{"MenuFrm", Click("SaveGameLbl")},
                              {"SaveGameFrm", TypeAndSave(name)},
                              {"MsgFrm", Acknowledge(texts_, kSavedText)}});
    }

    ::testing::AssertionResult LoadThroughTheMenu(Camp1Frm& map, const std::string& file) const {
        return ThroughTheMap(map, "MenuBtn",
                             {{"MenuFrm", Click("LoadGameLbl")},
                              {"LoadGameFrm", ChooseAndLoad(file, {file})},
                              {"MsgFrm", Acknowledge(texts_, kLoadedText)}});
    }

    // lobbypack's Load game item, then the stage's item on its panel; lobbypack hands over and ends.
    static ::testing::AssertionResult ContinueFromTheLoadPanel(test::LobbypackOnFolder& lobby,
                                                               uint8_t stage) {
        const WindowControls& controls = lobby.menu.Controls();
        if (std::string wrong = PlayerClick(controls.Find("LoadGameLbl"), "LoadGameLbl"); !wrong.empty())
            return ::testing::AssertionFailure() << "lobbypack's " << wrong;
        if (!controls.Find("LoadGameFrm")->isVisible())
            return ::testing::AssertionFailure() << "lobbypack's Load game panel did not open";
        const std::string item = "LevelLbl" + std::to_string(stage);
        if (std::string wrong = PlayerClick(controls.Find(item), item); !wrong.empty())
            return ::testing::AssertionFailure() << "lobbypack's Load game panel: " << wrong;
        if (auto handed = LobbypackHandedOverTo(lobby, "lobbypack's stage launch",
                                                std::string(FindStageListing(stage)->ProgramFile));
            !handed)
            return handed;
        if (!lobby.system.ended) return ::testing::AssertionFailure() << "lobbypack did not end";
        return ::testing::AssertionSuccess();
    }

    TextTables texts_;
};

TEST_P(SavedGameJourneyTest, AGameSavedMidStageIsContinuedFromLobbypacksLoadPanel) {
    QElapsedTimer clock;
    clock.start();
    const uint8_t stage = GetParam();
    const std::string name = "stage " + std::to_string(stage);
    const std::string program = ProgramFound(stage);
    const std::string extension(FindStageListing(stage)->SaveExtension);
    const std::string quickFile = std::string(kQuickSaveName) + extension;
    const std::string namedFile = std::string(kNamedSave) + extension;
    const std::string exitFile = std::string(kSaveAndExitName) + extension;
    const HandOverValues playing{0, kNormal, stage, stage};

    // The stage played into its second turn, saved twice and left for the title.
    {
        StageProgramRun run(stage);
        run.dialogs.SetStartProgram(Starter());
        test::CloseObjectivesNext();
        Camp1Frm* map = run.Start(root_ / program);
        ASSERT_NE(map, nullptr) << name << ": the map did not show";
        ASSERT_TRUE(EndOneTurn(run, *map)) << name;
        const GameState& state = run.program->State();

        const Bytes atQuickSave = RecordOf(state);
        ASSERT_TRUE(QuickSaveByF6(*map)) << name << ": F6";
        ASSERT_TRUE(SameRecord(name + ": F6 wrote " + quickFile, SaveFile(quickFile), atQuickSave));

        ASSERT_TRUE(MoveTheTaxRate(*map, state)) << name;
        const Bytes atNamedSave = RecordOf(state);
        ASSERT_TRUE(SaveThroughTheMenu(*map, std::string(kNamedSave))) << name << ": the menu's save";
        ASSERT_TRUE(
            SameRecord(name + ": the save dialog wrote " + namedFile, SaveFile(namedFile), atNamedSave));

        ASSERT_TRUE(ThroughTheMap(
            *map, "MenuBtn", {{"MenuFrm", Click("ExitTitlelbl")}, {"MainScreenExit", Click("OkAniBtn")}}))
            << name << ": Exit to title";
        ASSERT_EQ(run.ends, 1) << name << ": Exit to title did not end the program";
    }
    ASSERT_TRUE(
        HandedOver(name + ": Exit to title -> splash, lobbypack", {"splash.vx", "lobbypack.vx"}, playing));

    // lobbypack's Load game panel, the stage's item.
    HandOverValues atTitle = playing;
    {
        std::unique_ptr<test::LobbypackOnFolder> lobby = StartLobbypack();
        ASSERT_NE(lobby, nullptr) << name << ": lobbypack's title did not become usable";
        if (stage == LastCampaignStage()) {
            atTitle.levelinfo = 1;
            ASSERT_TRUE(HandedOver(name + ": lobbypack's start at the last stage -> credits", {"credits.vx"},
                                   atTitle));
        }
        ASSERT_TRUE(ContinueFromTheLoadPanel(*lobby, stage)) << name;
    }
    HandOverValues launched = atTitle;
    launched.LGame = 1;
    ASSERT_TRUE(
        HandedOver(name + " continued: lobbypack -> splash, " + program, {"splash.vx", program}, launched));

    // The stage's program opens its load dialog before the objectives: the named save continued.
    {
        StageProgramRun run(stage);
        run.dialogs.SetStartProgram(Starter());
        ModalWalk load({{"LoadGameFrm", ChooseAndLoad(namedFile, {namedFile, quickFile})},
                        {"MsgFrm", Acknowledge(texts_, kLoadedText)},
                        {"TipsFrm", Click("Image1")}});
        Camp1Frm* map = run.Start(root_ / program);
        ASSERT_TRUE(load.Walked()) << name << ": the load dialog that LGame.vx 1 opens at the start";
        ASSERT_NE(map, nullptr) << name << ": the map did not show after the load";
        const GameState& state = run.program->State();
        EXPECT_TRUE(SameRecord(name + ": the game continued from " + namedFile + ", saved again",
                               RecordOf(state), SaveFile(namedFile)));
        EXPECT_TRUE(FilesHold(name + ": after the load dialog", atTitle));

        // The quick save, through the menu's load dialog.
        ASSERT_TRUE(LoadThroughTheMenu(*map, quickFile)) << name << ": the menu's load";
        EXPECT_TRUE(SameRecord(name + ": the game loaded from " + quickFile + ", saved again",
                               RecordOf(state), SaveFile(quickFile)));

        // Save and exit: the game written, the program ended, nothing started.
        const Bytes atExit = RecordOf(state);
        ASSERT_TRUE(ThroughTheMap(*map, "MenuBtn", {{"MenuFrm", Click("SaveExitLbl")}}))
            << name << ": Save and exit";
        EXPECT_EQ(run.ends, 1) << name << ": Save and exit did not end the program";
        EXPECT_TRUE(SameRecord(name + ": Save and exit wrote " + exitFile, SaveFile(exitFile), atExit));
    }
    ASSERT_TRUE(HandedOver(name + ": Save and exit", {}, atTitle));
    EXPECT_TRUE(FilesHold(name + ": after Save and exit", atTitle));
    std::cout << "[ saves    ] " << name << " saved, left, continued and saved again in " << std::fixed
              << std::setprecision(1) << static_cast<double>(clock.elapsed()) / 1000 << " s\n";
}

std::vector<uint8_t> CampaignStagesBuilt() {
    std::vector<uint8_t> numbers;
    for (const RegisteredStage& stage : RegisteredStages())
        if (!stage.Listing.Tutorial) numbers.push_back(stage.Listing.Number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(EveryCampaignStage, SavedGameJourneyTest, ::testing::ValuesIn(CampaignStagesBuilt()),
                         [](const ::testing::TestParamInfo<uint8_t>& stage) {
                             return "Stage" + std::to_string(stage.param);
                         });

} // namespace
} // namespace thornmere
