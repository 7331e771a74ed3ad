/*
 * Turns a typed text into direct writes on the game state. ApplyCheatCode picks at most one code,
 * runs its helper and reports the kind of outcome, so the caller can decide what happens to the
 * box. The helpers overlap through SetItemStocks and SetLeaderAttributes, so a change to either of
 * these reaches more than one code.
 */
#include "map/CheatCodes.h"

#include "core/GameState.h"

namespace thornmere {

namespace {

// Adds to the present stocks, so entering the code twice gives 10000 of each.
void CoinKeepsUsUp(GameState& s) {
    s.Gold += 5000;
    s.Wood += 5000;
    s.Stone += 5000;
    s.Ore += 5000;
}

// Crops and cattle are added to, but the other four are overwritten and can fall: 4500 people
// become 4000, a health of 100 becomes 90.
void SpeakAgain(GameState& s) {
    s.Crops += 5000;
    s.Cattle += 1000;
    s.People = 4000;
    s.Happiness = 90;
    s.Health = 90;
    s.Morale = 100;
}

// Overwrites the ten items that share one amount. Long bows, shields and the warlord and enginer
// stocks are left to the callers, which give them amounts of their own.
void SetItemStocks(ArmouryStock& a, int16_t items) {
    for (int16_t* stock : {&a.BowStock, &a.ClubStock, &a.SwordStock, &a.HelebardStock, &a.TwoHandStock,
                           &a.MaceStock, &a.PikeStock, &a.CrossStock, &a.ChainMailStock, &a.PlateStock})
        *stock = items;
}

void BringSwords(GameState& s) {
    ArmouryStock& a = s.ArmouryStock;
    SetItemStocks(a, 1000);
    a.LongBowStock = 100;
    a.WarlordStock = 100;
    a.EnginerStock = 100;
    // Like the other items: the 16-bit shield stock cannot hold the 50000 once meant for it.
    a.ShieldStock = 1000;
}

void SetLeaderAttributes(GameState& s) {
    s.Leadership = 100;
    s.Nobility = 100;
    s.Diplomacy = 100;
    s.Religion = 100;
}

// Sets every value instead of adding, so a richer realm loses by it: 31000 gold becomes 30000.
void KingsGrant(GameState& s) {
    s.Gold = 30000;
    s.Wood = 50000;
    s.Stone = 50000;
    s.Ore = 50000;
    s.Crops = 20000;
    s.Cattle = 20000;
    s.People = 2000;
    s.Happiness = 100;
    s.Health = 100;
    s.TaxRate = 0;
    s.Morale = 100;
    ArmouryStock& a = s.ArmouryStock;
    SetItemStocks(a, 100);
    a.LongBowStock = 100;
    a.WarlordStock = 1;
    a.EnginerStock = 3;
    a.ShieldStock = 300;
    SetLeaderAttributes(s);
}

} // namespace

CheatResult ApplyCheatCode(GameState& state, std::string_view text) {
    if (text == "Coin keeps us up") {
        CoinKeepsUsUp(state);
    } else if (text == "Speak again, wise master") {
        SpeakAgain(state);
    } else if (text == "Bring swords and shields to my hall!") {
        BringSwords(state);
    } else if (text == "So tall I touch sky!") {
        SetLeaderAttributes(state);
    } else if (text == kKingsGrantCode) {
        KingsGrant(state);
    } else if (text == kDebugAccessWord) {
        // Returns at once with its own result, because falling through would report a plain
        // Applied.
        state.RestrictionsOn = Bool16::False();
        return CheatResult::DebugMode;
    } else {
        return CheatResult::NoCode;
    }
    return CheatResult::Applied;
}

} // namespace thornmere
