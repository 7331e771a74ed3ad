#pragma once
// The covert units the player employs: the assassin against a rival lord, the scout to a monument and the
// castle guards. Here are their prices, what OK (send or train) and Cancel (recall) do to the game state, and
// what each page of the covert units dialog shows; the dialog only shows it. The countdowns run down and the
// missions end at the end of turn.
//
// Names: `AssassinMission` is the mission (1 kill the rival lord, 2 lower his army's morale) and
// `AssassinTarget` the rival lord it is aimed at (1 or 2).

#include "core/MessageLog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace thornmere {

struct GameState;

// The dialog's page: none chosen, or one unit's.
enum class CovertPage : uint8_t { None = 0, Assassin = 1, Scout = 2, Guard = 3 };

// The value of a countdown while its unit is at home.
inline constexpr uint8_t kCovertIdle = 200;
// The refusal of OK (and of the tournament's raise and OK): too little gold.
inline constexpr TableText kTooLittleGoldText{4, 17};

// The assassin's price now: `AssassinPrice`, or a third less (truncated) while the player holds the statue.
[[nodiscard]] int32_t AssassinPriceNow(const GameState& state);
[[nodiscard]] int32_t ScoutPriceNow(const GameState& state);
// The next castle guard costs `GuardPrice` for every guard already in service, counted in 32 bits so that 47
// guards and more still have a price.
[[nodiscard]] int32_t GuardPriceNow(const GameState& state);
// The price of the page's unit; 0 for no page.
[[nodiscard]] int32_t CovertPrice(const GameState& state, CovertPage page);

// The page's unit is under way (or, for the guard, in training).
[[nodiscard]] bool CovertUnitAway(const GameState& state, CovertPage page);

enum class CovertOkResult : uint8_t {
    Nothing,       // no page, the unit is away, or nothing picked: no hint
    TooLittleGold, // the hint "too little gold" (text 17 of table 4), nothing charged
    Sent,          // paid and under way; the dialog closes
};
// OK on the page: the gold test comes before the pick test; gold may equal the price.
CovertOkResult CovertOk(GameState& state, CovertPage page);

// Cancel on the page: the price of the moment goes back to the gold when the unit was away, and its countdown
// (and pick) go back to idle in any case. True when a unit was recalled.
bool CovertRecall(GameState& state, CovertPage page);

// A click on row `row` (from 0) of the mission list of rival lord 1 or 2: row 3 is the killing.
void PickAssassinMission(GameState& state, uint8_t rival, int row);
// The rival lord's mission list is offered: a spy at his court and he lives.
[[nodiscard]] bool AssassinListOffered(const GameState& state, uint8_t rival);

// The scout's target on the mini map: 1 the dolmen, 2 the cross, 3 the statue; its travel time in turns.
[[nodiscard]] uint8_t ScoutTravelTurns(uint8_t target);
// The entry of MonumentOwner of the scout's target 1..3 (the dolmen, the cross, the statue).
[[nodiscard]] std::optional<uint8_t> ScoutTargetMonument(uint8_t target);

// What a page shows. Text entries of kind 0 leave the label empty.
struct CovertPageView {
    std::string_view Portrait; // picture name of the picture packs
    TableText UnitName;
    TableText Description;
    std::string Level;                // `LevelLbl`
    std::optional<std::string> Price; // `GoldLbl`; nothing keeps what it shows
    bool Away = false;                // the notice and Cancel shown, OK hidden
    TableText Hint;                   // `Helper`: the reason while away; kind 0 clears it
    bool MiniMap = false;             // the scout's mini map is shown
    bool AssassinList1 = false;       // the mission lists are shown (never hidden by the page)
    bool AssassinList2 = false;
};
[[nodiscard]] CovertPageView CovertPageFor(const GameState& state, CovertPage page);

} // namespace thornmere
