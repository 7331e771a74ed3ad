#pragma once
// The rules of the diplomacy dialog: what a county or rival row shows, and what
// the confirm button, the gift and the war declaration do to the game state. The dialog shows the results;
// nothing here opens a window. Which tabs a stage offers is
// the stage's `DiplomacyRules`.

#include "core/MessageLog.h"
#include "scenario/StageData.h"

#include <cstdint>
#include <string_view>

namespace thornmere {

struct GameState;

// The four actions of the action bar. The confirm tells them apart by the price the panel shows (and the gift
// by its own flag), so the price is the action's key.
enum class DiploAction : uint8_t { None, Ambassador, Envoy, Spy, Gift };
inline constexpr int32_t kAmbassadorPrice = 3300;
inline constexpr int32_t kEnvoyPrice = 5000;
inline constexpr int32_t kSpyPrice = 3450;
inline constexpr int32_t kGiftPrice = 4700;

struct DiploActionLook {
    uint8_t GiftChosen = 0;
    std::string_view Picture; // the pack picture of `Image17`
    TableText Name;           // `UnitNameLbl`, also the button's hover hint
    TableText Description;    // `VARN_Label5`
    int32_t Price = 0;        // `GoldLbl`
};
DiploActionLook ActionLook(DiploAction action);
// The action the confirm button carries out: the gift while it was chosen, else by the price shown.
DiploAction ActionByPrice(int32_t shownPrice, bool giftChosen);

// What a click on the trade button's place does: the counties tab only ever shows it or leaves it.
enum class Shown : uint8_t { Keep, Show, Hide };

// What a row of the county or rival list shows.
struct DiploRowView {
    bool AmbasadorBtn = false;
    bool EnvoyBtn = false;
    bool SpieBtn = false;
    bool GiftBtn = false;
    bool WarBtn = false;
    Shown TradeBtn = Shown::Keep;
    bool StatusLbl1Shown = true; // a stage whose rivals stay open hides it for the rest of the opening
    TableText Status1;
    TableText Status2;
    TableText Description;    // `VARN_Label7`; empty keeps it
    int BarWidth = 0;         // `DiploStatusImg`; -1 leaves it
    bool ButtonsOnly = false; // only the action buttons change
};

// County rows: row 0 is the heading, rows 1..10 the counties.
DiploRowView CountyRowView(const GameState& state, int row);
// Rival rows: row 0 rival lord 1, every other row rival lord 2, under the stage's rules.
DiploRowView RivalRowView(const GameState& state, int row, const DiplomacyRules& rules);
constexpr uint8_t SelectedRivalOf(int row) {
    return row == 0 ? 0 : 1;
}

// What a confirm leaves: a hint in the warning look (empty: none) and whether the gift's event follows.
struct DiploOutcome {
    TableText Hint;
    bool GiftEvent = false;
    friend constexpr bool operator==(DiploOutcome, DiploOutcome) = default;
};
inline constexpr TableText kShortageHint{4, 17};
inline constexpr TableText kRefusalHint{4, 24};
inline constexpr TableText kWarRunningHint{4, 32};

// The confirm on the counties tab for the county row (0 the heading).
DiploOutcome ConfirmCountyAction(GameState& state, DiploAction action, int row);
// The confirm on the rivals tab for rival 0 or 1. Whether the rival lives is not asked.
DiploOutcome ConfirmRivalAction(GameState& state, DiploAction action, uint8_t selectedRival);

// The gift's event and the war's: code, text and the button hidden.
inline constexpr uint8_t kGiftEvent = 19;
inline constexpr TableText kGiftText{1, 122};
inline constexpr TableText kWarText{1, 116};

// The war button on rival row 0 or 1: refused with a hint while any war countdown runs, else the rival's
// countdown becomes 1 and the event code to show is returned. Any other row sets nothing, and the event
// dialog still opens with code 0 (a plain message).
struct WarDeclaration {
    TableText Hint;        // set: refused, no dialog
    uint8_t EventCode = 0; // 9 rival lord 1, 10 rival lord 2, 0 no declaration
};
WarDeclaration DeclareWar(GameState& state, int row);

} // namespace thornmere
