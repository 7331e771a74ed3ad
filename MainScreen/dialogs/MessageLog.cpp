/*
 * Adds messages to the log's two lists and clears them, with the view showing the hint and playing
 * the sound.
 */
#include "dialogs/MessageLog.h"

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
    // A full list drops the message without hint or sound.
    if (*count >= kMessageListRows) return;
    // Raised first, so the first message goes to row 0.
    ++*count;
    (*rows)[*count - 1U] = text;
    view.ShowHelperText(CampaignText(99));
    if (!state.GameOptions.MessageSoundOff.isSet()) view.PlayChannelSound(1, "message.wav");
}

void EmptyMessageLog(GameState& state, MessageLogView& view) {
    view.ShowHelperText(TableText{});
    // With the option off, only the helper text is cleared and the messages stay.
    if (!state.GameOptions.DeleteMessages.isSet()) return;
    state.MessageLog = MessageLog{};
}

} // namespace thornmere
