/*
 * Turns the stored relation bytes into what a row of the dialog shows, and a confirmed action into
 * changes of relation, diplomacy and gold. A relation of 0 means no contact, 1 an ambassador, and
 * 100 marks an envoy or a spy; the view functions read these bands and the confirm functions move
 * a row between them. An action travels as its price: ActionLook supplies it and ActionByPrice
 * turns it back. A confirm tests gold before relation and changes nothing when it returns a hint.
 */
#include "realm/Diplomacy.h"

#include "core/GameState.h"
#include "turn/TurnMath.h"

#include <array>

namespace thornmere {

using turn::Add;

namespace {

constexpr uint8_t kSpyRelation = 100;
constexpr uint8_t kEnvoyRelation = 100;
constexpr uint8_t kEnvoyNeeds = 3; // an ambassador and two gifts
// Compared with the realm's total diplomacy and not with one county's relation, so trade opens for
// all ten counties at once.
constexpr int16_t kTradeDiplomacy = 80;

// The missions text that describes county row 1..10.
constexpr std::array<int16_t, 10> kCountyDescriptions = {66, 65, 64, 63, 62, 60, 59, 58, 56, 57};

// Guards each use of row - 1 as an index: rows 1 to 10 become 0 to 9, while the heading row 0
// would wrap to a huge size_t.
bool IsCounty(int row) {
    return row >= 1 && row <= 10;
}

uint8_t& RelationOf(GameState& state, uint8_t rival) {
    return rival == 0 ? state.Rival1Relation : state.Rival2Relation;
}

} // namespace

DiploActionLook ActionLook(DiploAction action) {
    switch (action) {
    case DiploAction::Ambassador:
        return {0, "diplo1res", {4, 119}, {5, 156}, kAmbassadorPrice};
    case DiploAction::Envoy:
        return {0, "diplo2res", {4, 120}, {5, 157}, kEnvoyPrice};
    case DiploAction::Spy:
        return {0, "diplo3res", {4, 121}, {5, 158}, kSpyPrice};
    case DiploAction::Gift:
        return {1, "diplo4res", {3, 21}, {5, 159}, kGiftPrice};
    case DiploAction::None:
        break;
    }
    return {};
}

// The flag is tested first because the switch has no case for the gift's price: 4700 without the
// flag gives None. The other three prices must differ from one another, or two actions would claim
// the same case.
DiploAction ActionByPrice(int32_t shownPrice, bool giftChosen) {
    if (giftChosen) return DiploAction::Gift;
    switch (shownPrice) {
    case kAmbassadorPrice:
        return DiploAction::Ambassador;
    case kEnvoyPrice:
        return DiploAction::Envoy;
    case kSpyPrice:
        return DiploAction::Spy;
    default:
        return DiploAction::None;
    }
}

// Buttons start on and are taken away by relation: 0 leaves them all, 1 to 99 drops the
// ambassador, 100 and above the envoy too. At relation 3 with diplomacy 80 the bar is 60 + 30 = 90
// and the trade button shows.
DiploRowView CountyRowView(const GameState& state, int row) {
    DiploRowView view;
    view.AmbasadorBtn = view.EnvoyBtn = view.GiftBtn = true;
    if (row == 0) {
        view.Description = {2, 55};
        view.Status1 = {4, 128};
        view.TradeBtn = Shown::Hide;
        return view;
    }
    if (!IsCounty(row)) {
        // A row the list does not hold: only the buttons come back.
        view.ButtonsOnly = true;
        return view;
    }
    view.Description = {2, kCountyDescriptions[static_cast<size_t>(row - 1)]};
    const uint8_t relation = state.CountyRelation[static_cast<size_t>(row - 1)];
    if (relation == 0) {
        view.Status1 = {4, 124};
        view.BarWidth = 30;
    } else if (relation < kEnvoyRelation) {
        view.AmbasadorBtn = false;
        view.Status1 = {4, 125};
        view.Status2 = {4, 119};
        view.BarWidth = 60;
    } else {
        view.AmbasadorBtn = view.EnvoyBtn = false;
        view.Status1 = {4, 126};
        view.Status2 = {4, 120};
        view.BarWidth = 120;
    }
    if (state.Diplomacy >= kTradeDiplomacy) {
        view.TradeBtn = Shown::Show;
        view.BarWidth += 30;
    }
    return view;
}

DiploRowView RivalRowView(const GameState& state, int row, const DiplomacyRules& rules) {
    DiploRowView view;
    view.AmbasadorBtn = view.SpieBtn = view.WarBtn = true;
    const uint8_t rival = SelectedRivalOf(row);
    const uint8_t relation = rival == 0 ? state.Rival1Relation : state.Rival2Relation;
    const bool alive = (rival == 0 ? state.Rival1.RivalAlive : state.Rival2.RivalAlive).isTrue();
    const auto byRelation = [&view, relation] {
        if (relation >= 1 && relation < kSpyRelation) {
            view.AmbasadorBtn = false;
            view.Status2 = {4, 119};
        } else if (relation >= kSpyRelation) {
            view.AmbasadorBtn = view.SpieBtn = false;
            view.Status2 = {4, 121};
        }
    };
    if (alive) {
        view.Status1 = {4, 127};
        byRelation();
    } else {
        view.Status1 = {4, 129};
        view.AmbasadorBtn = view.SpieBtn = view.WarBtn = false;
    }
    // Overrides the block above, dead rivals included. The buttons are put back on, which undoes
    // the first byRelation, so it is applied again: with relation 1 the ambassador goes off and
    // only the spy stays on.
    if (rules.RivalsAlwaysOpen) {
        view.AmbasadorBtn = view.SpieBtn = true;
        view.WarBtn = false;
        view.StatusLbl1Shown = false;
        byRelation();
    }
    view.BarWidth = -1; // the bar is not used on this tab
    return view;
}

// Ambassador, two gifts and envoy take a county through 0, 1, 2, 3 and 100, add 1 + 1 + 1 + 2 = 5
// to Diplomacy and cost 3300 + 9400 + 5000 = 17700.
DiploOutcome ConfirmCountyAction(GameState& state, DiploAction action, int row) {
    const auto charge = [&state](int32_t price) { Add(state.Gold, -int64_t{price}); };
    switch (action) {
    case DiploAction::Gift: {
        if (state.Gold < kGiftPrice) return {kShortageHint};
        if (!IsCounty(row)) return {};
        uint8_t& relation = state.CountyRelation[static_cast<size_t>(row - 1)];
        if (relation == 0) return {kRefusalHint};
        Add(relation, 1); // stops at 255 rather than wrapping back to no contact
        Add(state.Diplomacy, 1);
        charge(kGiftPrice);
        return {{}, true};
    }
    case DiploAction::Ambassador: {
        if (state.Gold < kAmbassadorPrice) return {kShortageHint};
        if (!IsCounty(row)) return {};
        uint8_t& relation = state.CountyRelation[static_cast<size_t>(row - 1)];
        if (relation != 0) return {};
        relation = 1;
        Add(state.Diplomacy, 1);
        charge(kAmbassadorPrice);
        return {};
    }
    case DiploAction::Envoy: {
        if (state.Gold < kEnvoyPrice) return {kShortageHint};
        if (!IsCounty(row)) return {};
        uint8_t& relation = state.CountyRelation[static_cast<size_t>(row - 1)];
        if (relation < kEnvoyNeeds) return {kRefusalHint};
        relation = kEnvoyRelation;
        Add(state.Diplomacy, 2);
        charge(kEnvoyPrice);
        return {};
    }
    case DiploAction::Spy:
    case DiploAction::None:
        break;
    }
    return {};
}

DiploOutcome ConfirmRivalAction(GameState& state, DiploAction action, uint8_t selectedRival) {
    uint8_t& relation = RelationOf(state, selectedRival);
    switch (action) {
    case DiploAction::Ambassador:
        if (state.Gold < kAmbassadorPrice) return {kShortageHint};
        if (relation != 0) return {};
        relation = 1;
        Add(state.Diplomacy, 1);
        Add(state.Gold, -int64_t{kAmbassadorPrice});
        return {};
    case DiploAction::Spy:
        if (state.Gold < kSpyPrice) return {kShortageHint};
        // Exactly 1 is needed, so a spy neither goes in without an ambassador nor is paid for
        // twice.
        if (relation != 1) return {kRefusalHint};
        relation = kSpyRelation;
        Add(state.Gold, -int64_t{kSpyPrice});
        return {};
    case DiploAction::Envoy:
    case DiploAction::Gift:
    case DiploAction::None:
        break;
    }
    return {};
}

WarDeclaration DeclareWar(GameState& state, int row) {
    if (row != 0 && row != 1) return {};
    // Either countdown blocks both rows, so a second war cannot be declared while the first is
    // counting.
    if (state.Rival1WarCountdown != 0 || state.Rival2WarCountdown != 0) return {kWarRunningHint};
    (row == 0 ? state.Rival1WarCountdown : state.Rival2WarCountdown) = 1;
    return {{}, static_cast<uint8_t>(row == 0 ? 9 : 10)};
}

} // namespace thornmere
