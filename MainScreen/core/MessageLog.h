#pragma once
// The message log: two lists of at most eight lines that the message viewer shows. Everything that reports to
// the player between turns posts here through PostLogMessage, the one posting routine; a line posted to a
// full list is dropped.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace thornmere {

struct GameState;

// A text of the localisation tables: entry `Entry` of the table of kind `Kind` (1 to 6). Kind 0 is no text.
struct TableText {
    uint8_t Kind = 0;
    int16_t Entry = 0;

    [[nodiscard]] constexpr bool Empty() const { return Kind == 0; }
    friend constexpr bool operator==(TableText, TableText) = default;
};

// A text of table 1, the table of every turn message and event text.
constexpr TableText CampaignText(int16_t entry) {
    return TableText{1, entry};
}

inline constexpr std::size_t kMessageListRows = 8;

// The lines of both lists: list 1 the county list, list 2 the military list. Row n - 1 holds message n. The
// log lives as long as the stage program runs and is never saved.
struct MessageLog {
    uint8_t MessageCount1 = 0;
    uint8_t MessageCount2 = 0;
    std::array<TableText, kMessageListRows> MsgLbl{};
    std::array<TableText, kMessageListRows> MsgLbl2{};
    // The message viewer: the message of each list on display (1..8; 0 until the viewer first opened).
    // Emptying the lists keeps them.
    uint8_t ListPosition1 = 0;
    uint8_t ListPosition2 = 0;
};

// What posting shows and plays on the map; the map implements it, a test records it.
class MessageLogView {
  public:
    virtual ~MessageLogView() = default;
    // The map's hint line `Helper`; an empty text empties it.
    virtual void ShowHelperText(TableText text) = 0;
    // Plays "\sounds\" + file on environment channel 1..4; silent when the program has no sound.
    virtual void PlayChannelSound(int channel, std::string_view file) = 0;

  protected:
    MessageLogView() = default;
    MessageLogView(const MessageLogView&) = default;
    MessageLogView& operator=(const MessageLogView&) = default;
};

// Adds one line to list 1 or 2 when it holds fewer than eight: the line takes the next row, the hint line
// shows text 99 of table 1 and "message.wav" plays on channel 1 unless message sounds are off. A full list
// (or another list number) drops the line with no hint and no sound.
void PostLogMessage(GameState& state, MessageLogView& view, uint8_t list, TableText text);

// The start of every end of turn: the hint line is emptied and, when the player asked for it, both lists are
// emptied too. Without that option a full list stays full.
void EmptyMessageLog(GameState& state, MessageLogView& view);

// ---- The message viewer's stepping through a list (1 county, 2 military; another number does nothing)

// The viewer opens on the first message of each list.
void OpenMessageViewer(MessageLog& log);
// The upper arrow: the next message, while there is one. True when the position moved.
bool ShowNextMessage(MessageLog& log, uint8_t list);
// The lower arrow: the previous message, while the position is above 1 and not beyond the count.
bool ShowPreviousMessage(MessageLog& log, uint8_t list);
// The row a position shows: positions 0 and 1 row 0, 2..8 the row before; -1 (nothing) from 9 on. A list
// without messages therefore shows its empty row 0.
int ShownMessageRow(uint8_t position);
// The list's count, position and rows.
uint8_t MessageCount(const MessageLog& log, uint8_t list);
uint8_t ListPosition(const MessageLog& log, uint8_t list);
const std::array<TableText, kMessageListRows>& MessageRows(const MessageLog& log, uint8_t list);

} // namespace thornmere
