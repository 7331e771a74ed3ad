/*
 * Runs AnswerChurch on a known realm and checks its results side by side: the changed stocks and
 * moods, the returned ChurchOutcome and the message posted to the log. Parish supplies the
 * starting values, and RecordingLogView turns the view calls into text so that their order and
 * arguments are compared together. An answer that is refused, or one that meets a full message
 * list, must leave that trace empty.
 */
#include "economy/ChurchAnswers.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornmere {
namespace {

class RecordingLogView final : public MessageLogView {
  public:
    std::vector<std::string> Trace;
    void ShowHelperText(TableText text) override { Trace.push_back("hint " + std::to_string(text.Entry)); }
    void PlayChannelSound(int channel, std::string_view file) override {
        Trace.push_back("sound " + std::to_string(channel) + " " + std::string(file));
    }
};

// The expected figures in the tests are worked out from these values, so changing one here shifts
// them; paying the tax, for example, leaves 5000 - 1200 = 3800 gold.
GameState Parish() {
    GameState state;
    state.Gold = 5000;
    state.ChurchTax = 1200;
    state.Crops = 2000;
    state.Cattle = 100;
    state.Happiness = 50;
    state.Religion = 40;
    state.Nobility = 20;
    return state;
}

struct AnswerCase {
    ChurchAnswer Answer;
    int32_t Gold, Crops, Cattle;
    int16_t Happiness, Religion, Nobility;
    std::string_view FromRelLbl;
    int16_t LogText;
};

TEST(ChurchAnswersTest, EachAnswerChangesTheRealmWritesTheReligionLineAndPostsItsLine) {
    // The rows hold end values, not changes. Refusing the tax takes 300 crops, 10 cattle, 10
    // happiness, 4 religion and 1 nobility; refusing the stake adds 12 happiness but takes 3
    // religion and 1 nobility.
    const AnswerCase cases[] = {
        {ChurchAnswer::PayTax, 3800, 2000, 100, 50, 43, 21, "", 64},
        {ChurchAnswer::RefuseTax, 5000, 1700, 90, 40, 36, 19, "- 10", 63},
        {ChurchAnswer::AllowStake, 5000, 2000, 100, 28, 42, 21, "- 22", 66},
        {ChurchAnswer::RefuseStake, 5000, 2000, 100, 62, 37, 19, "+12", 65},
    };
    for (const AnswerCase& c : cases) {
        GameState state = Parish();
        RecordingLogView view;
        const ChurchOutcome outcome = AnswerChurch(state, view, c.Answer);
        SCOPED_TRACE(c.LogText);
        EXPECT_TRUE(outcome.Answered);
        EXPECT_EQ(outcome.FromRelLbl, c.FromRelLbl);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        EXPECT_EQ((std::array{state.Gold, state.Crops, state.Cattle}),
                  (std::array{c.Gold, c.Crops, c.Cattle}));
        EXPECT_EQ((std::array{state.Happiness, state.Religion, state.Nobility}),
                  (std::array{c.Happiness, c.Religion, c.Nobility}));
        EXPECT_EQ(state.MessageLog.MessageCount1, 1);
        EXPECT_EQ(state.MessageLog.MsgLbl[0], CampaignText(c.LogText));
        EXPECT_EQ(view.Trace, (std::vector<std::string>{"hint 99", "sound 1 message.wav"}));
    }
}

TEST(ChurchAnswersTest, ATaxEqualToTheGoldIsPaidOneGoldLessIsRefused) {
    GameState state = Parish();
    state.Gold = state.ChurchTax;
    RecordingLogView view;
    EXPECT_TRUE(AnswerChurch(state, view, ChurchAnswer::PayTax).Answered);
    EXPECT_EQ(state.Gold, 0);

    state = Parish();
    state.Gold = state.ChurchTax - 1;
    const GameState before = state;
    view.Trace.clear();
    const ChurchOutcome outcome = AnswerChurch(state, view, ChurchAnswer::PayTax);
    EXPECT_FALSE(outcome.Answered);
    EXPECT_EQ(outcome.Hint, (TableText{4, 17}));
    // Comparing through the SavedState base checks that part as a whole, so a refusal that touched
    // any compared field would show up here.
    EXPECT_EQ(static_cast<const SavedState&>(state), static_cast<const SavedState&>(before));
    EXPECT_EQ(state.MessageLog.MessageCount1, 0);
    EXPECT_TRUE(view.Trace.empty());
}

TEST(ChurchAnswersTest, RefusingTheTaxMayLeaveTheStoresBelowZero) {
    GameState state = Parish();
    state.Crops = 200;
    state.Cattle = 5;
    RecordingLogView view;
    // The losses are fixed amounts with no floor: 200 - 300 gives -100 crops and 5 - 10 gives -5
    // cattle.
    AnswerChurch(state, view, ChurchAnswer::RefuseTax);
    EXPECT_EQ(state.Crops, -100);
    EXPECT_EQ(state.Cattle, -5);
}

TEST(ChurchAnswersTest, AFullListTakesNoLineButTheAnswerStillCounts) {
    GameState state = Parish();
    // Eight messages fill the list. The happiness still falls from 50 to 28, but neither hint nor
    // sound follows, because no line was added.
    state.MessageLog.MessageCount1 = 8;
    RecordingLogView view;
    const ChurchOutcome outcome = AnswerChurch(state, view, ChurchAnswer::AllowStake);
    EXPECT_TRUE(outcome.Answered);
    EXPECT_EQ(outcome.FromRelLbl, "- 22");
    EXPECT_EQ(state.Happiness, 28);
    EXPECT_EQ(state.MessageLog.MessageCount1, 8);
    EXPECT_TRUE(view.Trace.empty());
}

} // namespace
} // namespace thornmere
