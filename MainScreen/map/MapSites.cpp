/*
 * Answers the mouse on production sites, villages and windmills and applies what an attack, a
 * plunder or a demolition does to the game state. A right press checks the site's state, stores
 * its number in SelectedVillage (villages 1 to 3, windmills 4 to 6) and shows the menu buttons
 * above it; the later click on a button reads that number back. A menu therefore has to be opened
 * before its button is clicked, and an attack on a village also uses SelectedArmy. Pictures,
 * sounds and battles go through MapSitesView.
 */
#include "map/MapSites.h"

#include "core/ArmyCamp.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "map/FieldPlots.h"

#include <algorithm>
#include <limits>

namespace thornmere {

namespace {

constexpr uint8_t kHeldIntact = 200;
// A raided site matches neither of the two states that open a menu, so it cannot be raided again
// from its menu.
constexpr uint8_t kRaided = 3;
constexpr uint8_t kNotThePlayers = 100;

// A militia count into its 16-bit field: whole part, kept within the field.
int16_t MilitiaCount(int64_t people, int percent) {
    // 1000 people at 7 percent give 70. From 468,100 people on, 7 percent reaches 32767 and the
    // count stays there.
    const int64_t count = people * percent / 100;
    return static_cast<int16_t>(std::clamp<int64_t>(count, 0, std::numeric_limits<int16_t>::max()));
}

// A quarter of the people, rounded down: 1003 gives 250. The product is taken in 64 bits because
// people times 25 would overflow 32 bits from 85,899,346 on.
int32_t Loot(int32_t people) {
    return static_cast<int32_t>(int64_t{people} * 25 / 100);
}

void AddInt16(int16_t& field, int delta) {
    field = ToInt16(field + delta);
}

uint8_t VillageWaypoint(const GameState& state, uint8_t village) {
    return village == 1   ? state.VillageWaypoint1
           : village == 2 ? state.VillageWaypoint2
                          : state.VillageWaypoint3;
}

// The button is placed before it is shown. A site at left 200, top 120 with a dx of -30 puts it at
// 170, 90.
void ShowMenuButton(MapSitesView& view, SmallButton button, MapRect site, int dx) {
    view.MoveSmallButton(button, static_cast<int16_t>(site.left + dx), static_cast<int16_t>(site.top - 30));
    view.SetSmallButtonVisible(button, true);
}

void HideSmallButtons(const GameState& state, MapSitesView& view) {
    ShowSmallFieldsBtns(state, view, Bool16::False());
}

} // namespace

bool OreMineOpen(const GameState& state, bool shutWhileRival2Lives) {
    return !(shutWhileRival2Lives && state.RestrictionsOn.isSet() && state.Rival2.RivalAlive.isTrue());
}

bool OreMineFreeOfRival1(const GameState& state, bool shutWhileRival1Lives) {
    return !(shutWhileRival1Lives && state.Rival1.RivalAlive.isTrue());
}

bool QuarryOpen(const GameState& state, bool shutWhileRival1Lives) {
    return !(shutWhileRival1Lives && state.RestrictionsOn.isSet() && state.Rival1.RivalAlive.isTrue());
}

void WorkSite_Click(const GameState& state, MapSitesView& view, WorkSite site, bool oreShutWhileRival2Lives) {
    switch (site) {
    case WorkSite::Wood:
        view.PlayChannelSound(kEnvChanel04, "woodcutter01.wav");
        return view.ShowDialog(DialogType::WoodFrm);
    case WorkSite::Stone:
        view.PlayChannelSound(kEnvChanel04, "stonecutter01.wav");
        return view.ShowDialog(DialogType::Stonefrm);
    case WorkSite::Ore:
        // Tested before the sound, so a shut mine stays silent. The quarry has no test here: its
        // rule is the caller's to check.
        if (!OreMineOpen(state, oreShutWhileRival2Lives)) return;
        view.PlayChannelSound(kEnvChanel04, "orecutter01.wav");
        return view.ShowDialog(DialogType::OreFrm);
    }
}

void VillageImg_MouseDown(GameState& state, MapSitesView& view, TutorialHooks& tutorial, uint8_t village,
                          int button) {
    // Villages count from 1 and VillageState from 0, so the range is settled before the array is
    // read.
    if (village < 1 || village > 3) return;
    if (village == 1) view.ClearHelperText();
    if (button != kRightButton || state.VillageState[village - 1U] != kHeldIntact) return;
    view.PlayChannelSound(kEnvChanel04, "rollover01.wav");
    state.SelectedVillage = village;
    HideSmallButtons(state, view);
    const MapRect site = view.ObjectRect(Map(MapControl::VillageImg, village));
    const uint8_t waypoint = VillageWaypoint(state, village);
    uint8_t camp = 0;
    // Waypoint 0 is left out, otherwise a camp whose own waypoint is 0 would count as standing at
    // the village. The search ends at the first match: with camps 2 and 3 both there, camp 2 is
    // taken.
    if (waypoint != 0) {
        const uint8_t camps[] = {state.ArmyWaypoint1, state.ArmyWaypoint2, state.ArmyWaypoint3};
        for (uint8_t c = 1; c <= 3 && camp == 0; ++c)
            if (camps[c - 1] == waypoint) camp = c;
    }
    // SelectedArmy changes only on a match, and the attack button later sends that army into
    // battle.
    if (camp != 0) {
        state.SelectedArmy = camp;
        ShowMenuButton(view, SmallButton::Village1Pic, site, -30);
    }
    if (village == 1 || camp != 0) ShowMenuButton(view, SmallButton::Village2Pic, site, 20);
    if (village == 1) tutorial.AdvanceAt(18);
}

void WindmillImg_MouseDown(GameState& state, MapSitesView& view, uint8_t windmill, int button) {
    if (windmill < 1 || windmill > 3) return;
    if (windmill == 1) view.ClearHelperText();
    if (button != kRightButton || state.WindmillState[windmill - 1U] != kHeldIntact) return;
    view.PlayChannelSound(kEnvChanel04, "rollover01.wav");
    // Windmill 2 is stored as 5; Village1Pic_Click takes the 3 off again.
    state.SelectedVillage = static_cast<uint8_t>(3 + windmill);
    HideSmallButtons(state, view);
    ShowMenuButton(view, SmallButton::Village1Pic, view.ObjectRect(Map(MapControl::WindmillImg, windmill)),
                   -30);
}

void WindmillMenu_MouseDown(GameState& state, MapSitesView& view, uint8_t windmill, int button,
                            uint8_t waypoint) {
    if (windmill < 1 || windmill > 3 || button != kRightButton || waypoint == 0) return;
    bool armyThere = false;
    // One camp on the marker is enough, and which one it is does not matter, as destroying a
    // windmill starts no battle.
    for (uint8_t camp = 1; camp <= 3; ++camp)
        armyThere = armyThere || Camp(state, camp).Marker == MapMarker::Waypoint(waypoint);
    if (!armyThere || state.WindmillState[windmill - 1U] != kNotThePlayers) return;
    view.PlayChannelSound(kEnvChanel04, "rollover01.wav");
    state.SelectedVillage = static_cast<uint8_t>(3 + windmill);
    HideSmallButtons(state, view);
    ShowMenuButton(view, SmallButton::Village1Pic, view.ObjectRect(Map(MapControl::WindmillImg, windmill)),
                   -30);
}

void Village1Pic_Click(GameState& state, MapSitesView& view) {
    const uint8_t target = state.SelectedVillage;
    if (target >= 1 && target <= 3) {
        // The defenders are drawn from the people of the village's lord: village 1 from the
        // player's own, village 2 from rival 1's, village 3 from rival 2's.
        const int64_t people = target == 1   ? state.People
                               : target == 2 ? state.Rival1.RivalPeople
                                             : state.Rival2.RivalPeople;
        RivalArmyUnits militia{};
        militia.Templar = MilitiaCount(people, 7);
        militia.Paladin = MilitiaCount(people, 15);
        // The launch below carries no unit counts, so the militia has to be in the battle work
        // slot before StartBattle is called.
        state.NeutralUnits.Force[kBattleWorkSlot] = militia;
        state.EnemyKind = static_cast<uint8_t>(13 + target);
        // With Rnd from 0 up to but not including 1, this gives a whole number from 20 to 49.
        const auto morale = static_cast<float>(Int(state.Random.Rnd() * 30.0 + 20.0));
        view.StartBattle(BattleLaunch{.Battlefield = "village1",
                                      .BattleKind = 0,
                                      .ArmyCount = 2,
                                      .AllianceMode = 0,
                                      .PlayerArmy = state.SelectedArmy,
                                      .EnemyKind = state.EnemyKind,
                                      .RosterMode = 1,
                                      .EnemyMorale = morale});
    } else if (target >= 4 && target <= 6) {
        const auto windmill = static_cast<uint8_t>(target - 3);
        // Only windmill 1 costs happiness, so only it needs the label redrawn; diplomacy and
        // religion drop for each of the three.
        if (windmill == 1) {
            AddInt16(state.Happiness, -18);
            view.SetLabelNumber(MapLabel::HappinessLbl, state.Happiness);
        }
        state.WindmillState[windmill - 1U] = kRaided;
        AddInt16(state.Diplomacy, -3);
        AddInt16(state.Religion, -8);
        view.SetObjectPicture(Map(MapControl::WindmillImg, windmill), MapPicture::WindMillRes2);
    }
    view.PlayChannelSound(kEnvChanel01, "event01.wav");
    HideSmallButtons(state, view);
}

void Village2Pic_Click(GameState& state, MapSitesView& view) {
    const uint8_t target = state.SelectedVillage;
    if (target == 1) {
        state.VillageState[0] = kRaided;
        // Worked out once, before People changes, so that gold gains exactly what the people lose:
        // 1000 people give 250 gold and leave 750.
        const int32_t loot = Loot(state.People);
        state.Gold = ToLong(static_cast<double>(int64_t{state.Gold} + loot));
        state.People -= loot;
        AddInt16(state.Happiness, -35);
        view.SetLabelNumber(MapLabel::GoldLbl, state.Gold);
        view.SetLabelNumber(MapLabel::PeopleLbl, state.People);
        view.SetLabelNumber(MapLabel::HappinessLbl, state.Happiness);
        view.SetObjectPicture(Map(MapControl::VillageImg, 1), MapPicture::VillageRes2);
    } else if (target == 2 || target == 3) {
        state.VillageState[target - 1U] = kRaided;
        // The lord's people set the size of the loot. The price is paid in diplomacy and religion,
        // where village 1 costs happiness.
        const int32_t people = target == 2 ? state.Rival1.RivalPeople : state.Rival2.RivalPeople;
        state.Gold = ToLong(static_cast<double>(int64_t{state.Gold} + Loot(people)));
        AddInt16(state.Diplomacy, -5);
        AddInt16(state.Religion, -10);
        view.SetObjectPicture(Map(MapControl::VillageImg, target), MapPicture::VillageRes2);
    }
    view.PlayChannelSound(kEnvChanel01, "event01.wav");
    HideSmallButtons(state, view);
}

} // namespace thornmere
