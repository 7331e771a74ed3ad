/*
 * Applies one answer in a single switch: each case adjusts the realm's values and picks a message
 * number, and the shared tail posts that message to list 1. The one path that skips the tail is a
 * tax above the gold at hand, which returns before any value has changed.
 */
#include "economy/ChurchAnswers.h"

#include "core/GameState.h"
#include "turn/TurnMath.h"

namespace thornmere {

namespace {
constexpr uint8_t kCountyList = 1;
} // namespace

ChurchOutcome AnswerChurch(GameState& state, MessageLogView& view, ChurchAnswer answer) {
    ChurchOutcome outcome;
    outcome.Answered = true;
    int16_t logText = 0;
    switch (answer) {
    case ChurchAnswer::PayTax:
        // Gold equal to the tax is enough: a tax of 50 is refused at 49 gold and accepted at 50.
        if (state.Gold < state.ChurchTax) {
            outcome.Answered = false;
            outcome.Hint = kTooLittleGold;
            return outcome;
        }
        turn::Add(state.Religion, 3);
        turn::Add(state.Nobility, 1);
        // Widened to 64 bits before the minus sign, so the negation cannot wrap in the tax field's
        // own type.
        turn::Add(state.Gold, -int64_t{state.ChurchTax});
        logText = 64;
        break;
    case ChurchAnswer::RefuseTax:
        turn::Add(state.Happiness, -10);
        turn::Add(state.Religion, -4);
        turn::Add(state.Nobility, -1);
        turn::Add(state.Crops, -300);
        turn::Add(state.Cattle, -10);
        outcome.FromRelLbl = "- 10";
        logText = 63;
        break;
    case ChurchAnswer::AllowStake:
        turn::Add(state.Happiness, -22);
        turn::Add(state.Religion, 2);
        turn::Add(state.Nobility, 1);
        outcome.FromRelLbl = "- 22";
        logText = 66;
        break;
    case ChurchAnswer::RefuseStake:
        turn::Add(state.Happiness, 12);
        turn::Add(state.Religion, -3);
        turn::Add(state.Nobility, -1);
        outcome.FromRelLbl = "+12";
        logText = 65;
        break;
    }
    PostLogMessage(state, view, kCountyList, CampaignText(logText));
    return outcome;
}

} // namespace thornmere
