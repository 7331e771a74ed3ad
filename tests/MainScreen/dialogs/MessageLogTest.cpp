/*
 * Checks how messages are posted to the two lists in GameState and how those lists are emptied.
 * The tests post through PostLogMessage with a recording view, then compare the counts and rows in
 * the state with the calls that reached the view. List 1 holds eight messages, and a post to it
 * when full changes nothing.
 */
#include "core/MessageLog.h"

#include "core/GameState.h"
#include "support/RecordingTurnHost.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using testing::RecordingTurnHost;

TEST(MessageLog, ANinthLineIsDroppedWithoutHintOrSound) {
    GameState state;
    RecordingTurnHost view(state);
    for (int16_t entry = 1; entry <= 9; ++entry) PostLogMessage(state, view, 1, CampaignText(entry));

    EXPECT_EQ(state.MessageLog.MessageCount1, 8);
    EXPECT_EQ(state.MessageLog.MsgLbl[7], CampaignText(8));
    EXPECT_EQ(view.Lines("log").size(), 8U);
    EXPECT_EQ(view.Lines("sound 1 message.wav").size(), 8U);
    EXPECT_EQ(view.Lines("log").back(), "log 1 8");
    EXPECT_EQ(state.MessageLog.MessageCount2, 0);
}

TEST(MessageLog, SoundOffStillLogsAndShowsTheHint) {
    GameState state;
    state.GameOptions.MessageSoundOff = Bool16::True();
    RecordingTurnHost view(state);
    PostLogMessage(state, view, 2, CampaignText(70));

    EXPECT_EQ(state.MessageLog.MessageCount2, 1);
    EXPECT_EQ(state.MessageLog.MsgLbl2[0], CampaignText(70));
    // The whole trace is compared, so a sound call would fail the test just as a missing log call
    // would.
    EXPECT_EQ(view.Trace, (std::vector<std::string>{"log 2 70"}));
}

TEST(MessageLog, AnotherListNumberIsIgnored) {
    GameState state;
    RecordingTurnHost view(state);
    PostLogMessage(state, view, 3, CampaignText(70));
    PostLogMessage(state, view, 0, CampaignText(70));
    EXPECT_EQ(state.MessageLog.MessageCount1, 0);
    EXPECT_EQ(state.MessageLog.MessageCount2, 0);
    EXPECT_TRUE(view.Trace.empty());
}

TEST(MessageLog, EmptyingClearsTheListsOnlyWhenAsked) {
    for (const bool deleteMessages : {false, true}) {
        GameState state;
        state.GameOptions.DeleteMessages = Bool16::From(deleteMessages);
        RecordingTurnHost view(state);
        for (int16_t entry = 1; entry <= 8; ++entry) PostLogMessage(state, view, 1, CampaignText(entry));
        PostLogMessage(state, view, 2, CampaignText(50));
        // Drops the calls made by the posts above, so the comparison below sees only what
        // EmptyMessageLog does.
        view.Trace.clear();

        EmptyMessageLog(state, view);
        EXPECT_EQ(view.Trace, (std::vector<std::string>{"hint -"}));
        EXPECT_EQ(state.MessageLog.MessageCount1, deleteMessages ? 0 : 8);
        EXPECT_EQ(state.MessageLog.MessageCount2, deleteMessages ? 0 : 1);

        // A full list that was not emptied keeps dropping.
        PostLogMessage(state, view, 1, CampaignText(60));
        // With the option on, the new text lands in row 0 and the count goes from 0 to 1. With it
        // off, the count stays at 8 and row 0 keeps entry 1.
        EXPECT_EQ(state.MessageLog.MessageCount1, deleteMessages ? 1 : 8);
        EXPECT_EQ(state.MessageLog.MsgLbl[0], deleteMessages ? CampaignText(60) : CampaignText(1));
    }
}

} // namespace
} // namespace thornmere
