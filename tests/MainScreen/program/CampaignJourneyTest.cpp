// The campaign as a new player walks it, from lobbypack's first chapter through the stage programs to the
// credits, with every hand-over between the programs checked where the next program finds it.
//
// How the programs run and hand over: JourneyFixture.h.
//
// What it drives: lobbypack's title, and a second lobbypack started from its file meanwhile, which must
// end at once; lobbypack's New game, Campaign, chapter 1, Normal and OK; the splash and the intro; then
// each stage in turn: a second start of its program refused while it runs, its objectives closed, one end of
// turn, the debug mode (Insert and its access word in the cheat box) and its Victory button, the objectives'
// continue; the splash and the outro after stages 7, 13 and 17, the intro after the others, the intro or
// outro going on to the next stage. After stage 17 the outro goes back to lobbypack, which finds the
// campaign's end, writes 1 to levelinfo.vx and starts the credits. Where the chain reaches a stage whose
// program the folder lacks (as the build's folder lacks the stages not built yet), the intro goes back to
// lobbypack: the journey checks that hand-over and ends there. It takes about a second and a half a stage
// under the sanitizers, and a few seconds for the folder and lobbypack's title.

#include "JourneyFixture.h"
#include "LauncherRules.h"
#include "StageList.h"
#include "stages/StageRegistry.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::CloseObjectivesNext;
using test::HandOverValues;
using test::kNormal;

// The campaign's last stage, after which lobbypack and the credits come.
constexpr uint8_t kLastStage = 17;
// The stages that end a part of the campaign: the outro follows them, the intro every other. Written out,
// not read from the stage list, so that a list or a stage end gone wrong shows here.
constexpr std::array<uint8_t, 3> kPartEnds = {7, 13, 17};

class CampaignJourneyTest : public test::JourneyFixture {};

TEST_F(CampaignJourneyTest, FromTheFirstChapterThroughEveryBuiltStageToTheCredits) {
    QElapsedTimer clock;
    clock.start();
    // lobbypack: the first chapter at normal difficulty.
    {
        std::unique_ptr<test::LobbypackOnFolder> lobby = StartLobbypack();
        ASSERT_NE(lobby, nullptr) << "lobbypack's title did not become usable";
        ASSERT_TRUE(SecondInstanceRefused("lobbypack's title shown", "lobbypack.vx"));
        ASSERT_TRUE(StartChapter(*lobby, 1));
        ASSERT_TRUE(lobby->system.ended) << "lobbypack did not end after the chapter start";
    }
    const HandOverValues chapterStart{0, kNormal, 1, 1};
    ASSERT_TRUE(HandedOver("chapter 1 started: lobbypack -> splash, intro, " + ProgramFound(1),
                           {"splash.vx", "openingpack.vx", ProgramFound(1)}, chapterStart));

    std::vector<int> won;
    for (uint8_t stage = 1;; ++stage) {
        if (ProgramFound(stage) == "lobbypack.vx") break; // the hand-over to lobbypack was checked
        const std::string name = "stage " + std::to_string(stage);
        ASSERT_TRUE(PlayStage(stage)) << name;
        won.push_back(stage);

        // What the stage end writes: the next stage, the last stage once more after the last.
        const uint8_t next = stage < kLastStage ? static_cast<uint8_t>(stage + 1) : kLastStage;
        const bool outro = std::find(kPartEnds.begin(), kPartEnds.end(), stage) != kPartEnds.end();
        const std::string between = outro ? "closingpack.vx" : "openingpack.vx";
        const bool last = stage == kLastStage;
        const std::string after = last ? "lobbypack.vx" : ProgramFound(next);
        std::string where = name;
        where += outro ? " won -> splash, outro, " : " won -> splash, intro, ";
        where += after;
        ASSERT_TRUE(HandedOver(where, {"splash.vx", between, after}, {0, kNormal, next, next}));
        if (last) {
            // lobbypack, started again, finds the campaign's end: levelinfo.vx back to 1 and the credits.
            std::unique_ptr<test::LobbypackOnFolder> lobby = StartLobbypack();
            ASSERT_NE(lobby, nullptr) << "lobbypack's title did not become usable after the last stage";
            ASSERT_TRUE(HandedOver("the campaign's end: lobbypack -> credits", {"credits.vx"},
                                   {0, kNormal, 1, kLastStage}));
            EXPECT_FALSE(lobby->system.ended) << "lobbypack stays open behind the credits";
            break;
        }
    }
    std::cout << "[ journey  ] won " << won.size() << " stages in " << clock.elapsed() / 1000 << " s; "
              << (won.size() == kLastStage ? "the credits followed"
                                           : "the next stage has no program yet: back to lobbypack")
              << '\n';
}

// The campaign's end on its own, whatever stage before it is built yet: a player who has reached the last
// stage wins it, the outro goes back to lobbypack, and lobbypack writes 1 to levelinfo.vx and starts the
// credits.
class LastStageTest : public CampaignJourneyTest {
  protected:
    void SetUp() override {
        const uint8_t last = LastCampaignStage();
        MakeFolder({.camp = last, .levelinfo = last, .difficulty = kNormal});
    }
};

TEST_F(LastStageTest, TheLastStageWonEndsTheCampaignWithTheCredits) {
    const uint8_t last = LastCampaignStage();
    if (ProgramFound(last) == "lobbypack.vx") GTEST_SKIP() << "the last stage has no program yet";
    ASSERT_TRUE(PlayStage(last));
    const uint8_t next = CampaignStageAfter(*FindStageListing(last));
    ASSERT_TRUE(HandedOver("the last stage won -> splash, outro, lobbypack",
                           {"splash.vx", "closingpack.vx", "lobbypack.vx"}, {0, kNormal, next, next}));
    std::unique_ptr<test::LobbypackOnFolder> lobby = StartLobbypack();
    ASSERT_NE(lobby, nullptr) << "lobbypack's title did not become usable after the last stage";
    ASSERT_TRUE(
        HandedOver("the campaign's end: lobbypack -> credits", {"credits.vx"}, {0, kNormal, 1, last}));
    EXPECT_FALSE(lobby->system.ended) << "lobbypack stays open behind the credits";
}

// Each chapter of lobbypack, at the campaign progress that unlocks it, starts at its first stage: the intro
// goes on to that stage's program, which sets the stage up (or, for a stage not built yet, back to
// lobbypack), and the chapter after it is not offered yet.
class ChapterStartTest : public CampaignJourneyTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        const lobby::ChapterRow& chapter = lobby::kChapters.at(static_cast<size_t>(GetParam() - 1));
        MakeFolder({.camp = chapter.OfferedFrom, .levelinfo = chapter.OfferedFrom, .difficulty = 1});
    }
};

TEST_P(ChapterStartTest, TheChapterStartsAtItsFirstStage) {
    const int chapter = GetParam();
    const lobby::ChapterRow& row = lobby::kChapters.at(static_cast<size_t>(chapter - 1));
    const std::string where = "chapter " + std::to_string(chapter);
    {
        std::unique_ptr<test::LobbypackOnFolder> lobby = StartLobbypack();
        ASSERT_NE(lobby, nullptr) << "lobbypack's title did not become usable";
        if (chapter < lobby::kChapterCount) {
            EXPECT_FALSE(lobby->menu.Controls().Find("CampLbl" + std::to_string(chapter + 1))->isVisible())
                << "the chapter after " << where << " is offered at progress " << int{row.OfferedFrom};
        }
        ASSERT_TRUE(StartChapter(*lobby, chapter)) << where;
    }
    const std::string first = ProgramFound(row.FirstStage);
    ASSERT_TRUE(HandedOver(where + " started: lobbypack -> splash, intro, " + first,
                           {"splash.vx", "openingpack.vx", first},
                           {0, kNormal, row.FirstStage, row.OfferedFrom}));
    if (first == "lobbypack.vx") return;
    test::StageProgramRun run(row.FirstStage);
    CloseObjectivesNext();
    ASSERT_NE(run.Start(root_ / first), nullptr) << where << ": the map of stage " << int{row.FirstStage};
    EXPECT_EQ(run.program->State().StageNumber, row.FirstStage) << where;
    EXPECT_EQ(run.program->State().Difficulty, kNormal) << where;
    EXPECT_EQ(run.ends, 0) << where << ": the stage-unlock gate ended the program";
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, ChapterStartTest, ::testing::Range(1, lobby::kChapterCount + 1),
                         [](const ::testing::TestParamInfo<int>& chapter) {
                             return "Chapter" + std::to_string(chapter.param);
                         });

} // namespace
} // namespace thornmere
