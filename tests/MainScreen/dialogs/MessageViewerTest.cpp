/*
 * Checks the order of posted messages and the stepping through them with the viewer's arrows.
 * Posting fills the rows and counts in the log, OpenMessageViewer puts the positions at the first
 * message, and ShowNextMessage and ShowPreviousMessage then move one list's position within its
 * count. ShownMessageRow turns a position, which counts from 1 once the viewer is open, into a row
 * index that counts from 0.
 */
#include "core/MessageLog.h"

#include "core/GameState.h"
#include "support/RecordingDialogHosts.h"

#include <gtest/gtest.h>

namespace thornmere {
namespace {

using test::RecordingEventHost;

TEST(MessageLogOrder, EachListKeepsItsMessagesInTheOrderPosted) {
    GameState state;
    RecordingEventHost view;
    PostLogMessage(state, view, 1, CampaignText(10));
    PostLogMessage(state, view, 2, TableText{4, 20});
    PostLogMessage(state, view, 1, CampaignText(11));
    PostLogMessage(state, view, 1, TableText{3, 12});
    const MessageLog& log = state.MessageLog;
    EXPECT_EQ(log.MessageCount1, 3);
    EXPECT_EQ(log.MessageCount2, 1);
    EXPECT_EQ(log.MsgLbl[0], CampaignText(10));
    EXPECT_EQ(log.MsgLbl[1], CampaignText(11));
    EXPECT_EQ(log.MsgLbl[2], (TableText{3, 12}));
    EXPECT_EQ(log.MsgLbl2[0], (TableText{4, 20}));
}

TEST(MessageLogOrder, EmptyingEmptiesAllSixteenRows) {
    GameState state;
    state.GameOptions.DeleteMessages = Bool16::True();
    RecordingEventHost view;
    for (int16_t entry = 1; entry <= 8; ++entry) PostLogMessage(state, view, 1, CampaignText(entry));
    for (int16_t entry = 1; entry <= 3; ++entry) PostLogMessage(state, view, 2, CampaignText(entry));
    EmptyMessageLog(state, view);
    for (const uint8_t list : {1, 2}) {
        EXPECT_EQ(MessageCount(state.MessageLog, list), 0);
        // The count alone could read 0 while old text stayed in the rows, so the rows are checked
        // as well.
        for (const TableText& row : MessageRows(state.MessageLog, list)) EXPECT_TRUE(row.Empty());
    }
}

TEST(MessageViewer, StepsThroughThreeMessagesAndReopensOnTheFirst) {
    GameState state;
    RecordingEventHost view;
    for (int16_t entry = 1; entry <= 3; ++entry) PostLogMessage(state, view, 1, CampaignText(entry));
    MessageLog& log = state.MessageLog;
    EXPECT_EQ(log.ListPosition1, 0);
    OpenMessageViewer(log);

    // Each step: the arrow, whether it moved, and the row then shown.
    struct Step {
        bool up;
        bool moves;
        int row;
    };
    // With three messages the position goes 1, 2, 3, is refused at 3, comes back through 2 to 1
    // and is refused there. The row is one less each time, and a refused step leaves it as it was.
    const std::vector<Step> steps = {{true, true, 1},  {true, true, 2},  {true, false, 2},
                                     {false, true, 1}, {false, true, 0}, {false, false, 0}};
    for (const Step& step : steps) {
        EXPECT_EQ(step.up ? ShowNextMessage(log, 1) : ShowPreviousMessage(log, 1), step.moves);
        EXPECT_EQ(ShownMessageRow(ListPosition(log, 1)), step.row);
    }
    // Moves off the first row, so that reopening has something to reset.
    ShowNextMessage(log, 1);
    OpenMessageViewer(log);
    EXPECT_EQ(ShownMessageRow(ListPosition(log, 1)), 0);
}

TEST(MessageViewer, AnEmptyListShowsItsEmptyFirstRowAndItsArrowsDoNothing) {
    MessageLog log;
    OpenMessageViewer(log);
    for (const uint8_t list : {1, 2}) {
        EXPECT_FALSE(ShowNextMessage(log, list));
        EXPECT_FALSE(ShowPreviousMessage(log, list));
        EXPECT_EQ(ShownMessageRow(ListPosition(log, list)), 0);
        EXPECT_TRUE(MessageRows(log, list)[0].Empty());
    }
    EXPECT_FALSE(ShowNextMessage(log, 3));
}

TEST(MessageViewer, RowsByPosition) {
    // Positions 0 and 1 both give row 0, so a log whose viewer was not opened yet still shows its
    // first row. Position 8 gives row 7, and the two values above it give -1, which must not be
    // used as an index.
    const std::vector<std::pair<int, int>> rows = {{0, 0}, {1, 0}, {2, 1}, {8, 7}, {9, -1}, {255, -1}};
    for (const auto& [position, row] : rows) EXPECT_EQ(ShownMessageRow(static_cast<uint8_t>(position)), row);
}

TEST(MessageViewer, ThePositionBeyondAnEmptiedListStaysUntilReopened) {
    GameState state;
    state.GameOptions.DeleteMessages = Bool16::True();
    RecordingEventHost view;
    for (int16_t entry = 1; entry <= 4; ++entry) PostLogMessage(state, view, 2, CampaignText(entry));
    MessageLog& log = state.MessageLog;
    OpenMessageViewer(log);
    ShowNextMessage(log, 2);
    ShowNextMessage(log, 2);
    EmptyMessageLog(state, view);
    // The lower arrow acts only within the count.
    EXPECT_FALSE(ShowPreviousMessage(log, 2));
    // Opening gave position 1 and two steps made it 3. Emptying sets the count to 0 but leaves the
    // position alone.
    EXPECT_EQ(ListPosition(log, 2), 3);
}

} // namespace
} // namespace thornmere
