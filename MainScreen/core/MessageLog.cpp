/*
 * Keeps the two message lists and the viewer's position in each. Posting fills the next free row
 * and raises the count; stepping compares a position with that count, and ShownMessageRow turns
 * the position into a row. Counts and positions start at 1 for the first message, rows at 0.
 */
#include "core/MessageLog.h"

#include "core/GameState.h"

namespace thornmere {

void PostLogMessage(GameState& state, MessageLogView& view, uint8_t list, TableText text) {
    auto& log = state.MessageLog;
    uint8_t* count = nullptr;
    std::array<TableText, kMessageListRows>* rows = nullptr;
    if (list == 1) {
        count = &log.MessageCount1;
        rows = &log.MsgLbl;
    } else if (list == 2) {
        count = &log.MessageCount2;
        rows = &log.MsgLbl2;
    } else {
        return;
    }
    if (*count >= kMessageListRows) return;
    // The raised count is also the new message's number: the third message makes it 3 and goes to
    // row 2.
    ++*count;
    (*rows)[*count - 1U] = text;
    view.ShowHelperText(CampaignText(99));
    if (!state.GameOptions.MessageSoundOff.isSet()) view.PlayChannelSound(1, "message.wav");
}

void EmptyMessageLog(GameState& state, MessageLogView& view) {
    view.ShowHelperText(TableText{});
    // The hint line is already empty by now, whatever the option says.
    if (!state.GameOptions.DeleteMessages.isSet()) return;
    MessageLog& log = state.MessageLog;
    log.MessageCount1 = 0;
    log.MessageCount2 = 0;
    // Resetting the counts is not enough: positions 0 and 1 show row 0 even in an empty list, so
    // old text would still appear.
    log.MsgLbl.fill(TableText{});
    log.MsgLbl2.fill(TableText{});
}

namespace {

uint8_t* PositionOf(MessageLog& log, uint8_t list) {
    if (list == 1) return &log.ListPosition1;
    if (list == 2) return &log.ListPosition2;
    return nullptr;
}

} // namespace

void OpenMessageViewer(MessageLog& log) {
    log.ListPosition1 = 1;
    log.ListPosition2 = 1;
}

bool ShowNextMessage(MessageLog& log, uint8_t list) {
    uint8_t* position = PositionOf(log, list);
    if (position == nullptr || *position >= MessageCount(log, list)) return false;
    ++*position;
    return true;
}

bool ShowPreviousMessage(MessageLog& log, uint8_t list) {
    uint8_t* position = PositionOf(log, list);
    // A position can exceed the count after the lists are emptied; it then stays put until the
    // viewer opens again or enough messages arrive.
    if (position == nullptr || *position <= 1 || *position > MessageCount(log, list)) return false;
    --*position;
    return true;
}

int ShownMessageRow(uint8_t position) {
    if (position <= 1) return 0;
    if (position <= kMessageListRows) return position - 1;
    return -1;
}

uint8_t MessageCount(const MessageLog& log, uint8_t list) {
    return list == 1 ? log.MessageCount1 : (list == 2 ? log.MessageCount2 : 0);
}

uint8_t ListPosition(const MessageLog& log, uint8_t list) {
    return list == 1 ? log.ListPosition1 : (list == 2 ? log.ListPosition2 : 0);
}

const std::array<TableText, kMessageListRows>& MessageRows(const MessageLog& log, uint8_t list) {
    // Any number but 2 gives list 1's rows, while MessageCount gives 0 for an unknown list.
    return list == 2 ? log.MsgLbl2 : log.MsgLbl;
}

} // namespace thornmere
