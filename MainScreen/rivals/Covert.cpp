/*
 * Works out what covert units cost, starts and recalls them, and describes each dialog page as
 * plain data. A unit's whole status is its countdown in GameState: kCovertIdle means at home and
 * any other value, 0 included, means away. A pick is stored first, then CovertOk checks the gold,
 * starts the countdown and takes the price; CovertRecall reverses this. CovertPageFor only reads
 * the state, so it has to be called again after a change.
 */
#include "rivals/Covert.h"

#include "core/GameState.h"

#include <cmath>

namespace thornmere {

namespace {

constexpr uint8_t kPlayer = 1;
constexpr uint8_t kSpyInPlace = 100;
constexpr int kKillingRow = 3;

constexpr TableText kGuardInTraining{4, 29};
constexpr TableText kUnitAway{4, 31};

// One place maps a page to its countdown field. Being a template on the state type, it gives a
// read-only reference for a const state and a writable one otherwise. None would fall through to
// GuardTraining, so callers must turn that page away first.
template <class State> auto& Countdown(State& state, CovertPage page) {
    switch (page) {
    case CovertPage::Assassin:
        return state.AssassinState;
    case CovertPage::Scout:
        return state.ScoutState;
    default:
        return state.GuardTraining;
    }
}

// The countdown OK starts for the unit and its pick; 0 when nothing is picked.
uint8_t StartingCountdown(const GameState& state, CovertPage page) {
    switch (page) {
    case CovertPage::Assassin:
        if (state.AssassinMission == 0) return 0;
        // Mission 1, the killing, takes 4 turns and the other mission takes 2.
        return state.AssassinMission == 1 ? 4 : 2;
    case CovertPage::Scout:
        return ScoutTravelTurns(state.ScoutTarget);
    default:
        return 0;
    }
}

} // namespace

int32_t AssassinPriceNow(const GameState& state) {
    const int32_t price = state.RulesTable.AssassinPrice;
    if (state.MonumentOwner[monument::Statue] != kPlayer) return price;
    // The statue takes a third off, as the rule has always been computed: 4150 gives 2904.
    return static_cast<int32_t>(std::trunc(price - price / 3.33333));
}

int32_t ScoutPriceNow(const GameState& state) {
    return state.RulesTable.ScoutPrice;
}

int32_t GuardPriceNow(const GameState& state) {
    // With no guards in service the product is 0, so the first guard costs nothing.
    return int32_t{state.Guards} * state.RulesTable.GuardPrice;
}

int32_t CovertPrice(const GameState& state, CovertPage page) {
    switch (page) {
    case CovertPage::Assassin:
        return AssassinPriceNow(state);
    case CovertPage::Scout:
        return ScoutPriceNow(state);
    case CovertPage::Guard:
        return GuardPriceNow(state);
    default:
        return 0;
    }
}

bool CovertUnitAway(const GameState& state, CovertPage page) {
    if (page == CovertPage::None) return false;
    return Countdown(state, page) != kCovertIdle;
}

// Nothing in the state changes until every test has passed, so a refused OK leaves gold, pick and
// countdown as they were.
CovertOkResult CovertOk(GameState& state, CovertPage page) {
    if (page == CovertPage::None || CovertUnitAway(state, page)) return CovertOkResult::Nothing;
    const int32_t price = CovertPrice(state, page);
    if (state.Gold < price) return CovertOkResult::TooLittleGold;
    uint8_t countdown = 0;
    if (page == CovertPage::Guard) {
        // Counted with the guards already in service: the second guard joins at the next end of turn.
        countdown = static_cast<uint8_t>(state.Guards / 3);
    } else {
        countdown = StartingCountdown(state, page);
        // A 0 here means that no mission or target was picked.
        if (countdown == 0) return CovertOkResult::Nothing;
    }
    Countdown(state, page) = countdown;
    state.Gold -= price;
    return CovertOkResult::Sent;
}

bool CovertRecall(GameState& state, CovertPage page) {
    if (page == CovertPage::None) return false;
    // Read before the countdown is reset below, since afterwards the unit would look idle and no
    // refund would be paid.
    const bool away = CovertUnitAway(state, page);
    // The refund is the price of the moment, which is what the unit cost unless the statue changed hands.
    if (away) state.Gold += CovertPrice(state, page);
    Countdown(state, page) = kCovertIdle;
    if (page == CovertPage::Assassin) state.AssassinMission = 0;
    if (page == CovertPage::Scout) state.ScoutTarget = 0;
    return away;
}

// Both lists write the same two fields, so a later click replaces the earlier pick, whichever
// rival it was for.
void PickAssassinMission(GameState& state, uint8_t rival, int row) {
    state.AssassinTarget = rival;
    state.AssassinMission = row == kKillingRow ? 1 : 2;
}

// The spy counts as in place only when the relation is exactly 100; any rival number other than 1
// or 2 gives false.
bool AssassinListOffered(const GameState& state, uint8_t rival) {
    if (rival == 1) return state.Rival1Relation == kSpyInPlace && state.Rival1.RivalAlive.isTrue();
    if (rival == 2) return state.Rival2Relation == kSpyInPlace && state.Rival2.RivalAlive.isTrue();
    return false;
}

uint8_t ScoutTravelTurns(uint8_t target) {
    switch (target) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    default:
        return 0;
    }
}

std::optional<uint8_t> ScoutTargetMonument(uint8_t target) {
    switch (target) {
    case 1:
        return monument::Dolmen;
    case 2:
        return monument::Cross;
    case 3:
        return monument::Statue;
    default:
        return std::nullopt;
    }
}

// For the assassin and the scout, Price is set only while the unit is at home; the guard's price
// is set in training too. The scout has no level, so that text stays empty.
CovertPageView CovertPageFor(const GameState& state, CovertPage page) {
    CovertPageView view;
    switch (page) {
    case CovertPage::Assassin:
        view.Portrait = "sold17res";
        view.UnitName = {4, 117};
        view.Description = {1, 53};
        view.Level = std::to_string(state.AssassinLevel);
        view.Away = CovertUnitAway(state, page);
        if (view.Away) {
            view.Hint = kUnitAway;
        } else {
            view.Price = std::to_string(AssassinPriceNow(state));
            view.AssassinList1 = AssassinListOffered(state, 1);
            view.AssassinList2 = AssassinListOffered(state, 2);
        }
        break;
    case CovertPage::Scout:
        view.Portrait = "sold15res";
        view.UnitName = {4, 116};
        view.Description = {1, 54};
        view.Away = CovertUnitAway(state, page);
        if (view.Away) {
            view.Hint = kUnitAway;
        } else {
            view.Price = std::to_string(ScoutPriceNow(state));
            view.MiniMap = true;
        }
        break;
    case CovertPage::Guard:
        view.Portrait = "sold16res";
        view.UnitName = {4, 118};
        view.Description = {1, 55};
        view.Level = std::to_string(state.Guards);
        view.Price = std::to_string(GuardPriceNow(state));
        view.Away = CovertUnitAway(state, page);
        if (view.Away) view.Hint = kGuardInTraining;
        break;
    case CovertPage::None:
        break;
    }
    return view;
}

} // namespace thornmere
