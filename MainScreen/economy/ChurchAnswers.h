#pragma once
// The player's four answers to the church's two demands, the church tax and the stake: what each changes,
// what it writes into the people dialog's religion line and which message it posts. Only a tax the realm
// cannot pay is refused; the dialog then stays open, and refusing the tax is the way out.

#include "core/MessageLog.h"

#include <cstdint>
#include <string_view>

namespace thornmere {

struct GameState;

enum class ChurchAnswer : uint8_t {
    PayTax,      // `TaxOkAniBtn`
    RefuseTax,   // `TaxNoAniBtn`
    AllowStake,  // `StakeOkAniBtn`
    RefuseStake, // `StakeNoAniBtn`
};

struct ChurchOutcome {
    // The answer took effect and the dialog closes; false only for a tax the realm cannot pay.
    bool Answered = false;
    // The people dialog's `FromRelLbl`; empty leaves it as it is.
    std::string_view FromRelLbl;
    // The dialog's own hint `Helper` when the answer was refused.
    TableText Hint;
};

// The hint of a tax that cannot be paid: text 17 of table 4.
inline constexpr TableText kTooLittleGold{4, 17};

// Applies the answer: the changes, the line in list 1 of the message log (dropped when the list is full), and
// what the dialog writes.
ChurchOutcome AnswerChurch(GameState& state, MessageLogView& view, ChurchAnswer answer);

// What the end of turn prepares the dialog with: the stake's happiness caption and the demands' texts of
// table 1.
inline constexpr std::string_view kStakeHappinessCaption = "- 22";
inline constexpr TableText kChurchTaxDemandText{1, 95};
inline constexpr TableText kStakeDemandText{1, 96};

} // namespace thornmere
