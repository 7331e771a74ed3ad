// The seeded rival-lord games of the stages whose rival lord 1 plays by the shared script, a row per stage:
// the assassins meet the player's guards at turn 24 (four guards are enough, three are not, and the death
// is the assassins' event dialog), and the whole game follows the stage's reviewed trace turn by turn.

#include "support/RivalRun.h"

#include "Level_6/Stage6Data.h"
#include "Level_7/Stage7Data.h"
#include "Level_9/Stage9Data.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace thornmere::testing {
namespace {

struct StageRivals {
    int stage;
    const StageData& (*data)();
    const RivalRules& (*rules)();
    uint32_t seed;
    const char* reviewedTrace;
};

// A failure names the row by its stage.
void PrintTo(const StageRivals& row, std::ostream* out) {
    *out << "stage " << row.stage;
}

const StageRivals kStages[] = {
    {6, &Stage6Data, &Stage6RivalRules, 606, THORNMERE_STAGE6_RIVAL_TRACE},
    {7, &Stage7Data, &Stage7RivalRules, 707, THORNMERE_STAGE7_RIVAL_TRACE},
    {9, &Stage9Data, &Stage9RivalRules, 909, THORNMERE_STAGE9_RIVAL_TRACE},
};

// The row's game played for `turns` turns with the player's `guards` (the run's host keeps a pointer to it,
// so it is made in place).
struct StageGame : RivalRun {
    StageGame(const StageRivals& row, uint8_t guards, int turns)
        : RivalRun(row.data(), row.rules(), row.seed, guards) {
        Play(turns);
    }
};

using StageRivalRun = ::testing::TestWithParam<StageRivals>;

TEST_P(StageRivalRun, TheAssassinAtTurn24MeetsTheGuards) {
    struct Row {
        uint8_t guards;
        bool survives;
    };
    for (const Row r : {Row{4, true}, Row{3, false}}) {
        SCOPED_TRACE("stage " + std::to_string(GetParam().stage) + ", " + std::to_string(r.guards) +
                     " guards");
        const StageGame run(GetParam(), r.guards, 24);
        EXPECT_EQ(run.state.PlayerAlive.isTrue(), r.survives);
        EXPECT_EQ(run.state.Rival1.RivalAssassins, 4);
        EXPECT_EQ(run.EventsOf({22}).size(), r.survives ? 0U : 1U);
    }
}

TEST_P(StageRivalRun, RivalLordOneFollowsTheReviewedTrace) {
    SCOPED_TRACE("stage " + std::to_string(GetParam().stage));
    const StageGame run(GetParam(), 4, 46);
    ExpectReviewedTrace(GetParam().reviewedTrace, run.trace);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageRivalRun, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageRivals>& row) {
                             return "Stage" + std::to_string(row.param.stage);
                         });

} // namespace
} // namespace thornmere::testing
