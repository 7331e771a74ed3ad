/*
 * Carries the outcome of a fought battle into the game state and onto the map.
 * ApplyBattleConsequences hands a win or a loss to a routine that works by enemy kind, then
 * removes an emptied camp, places the selector rings, deletes the exchange files and serves the
 * tutorial; the fall of the realm returns early and skips what is left. The siege functions share
 * one test with it: a camp besieges a castle when it exists and its waypoint equals that castle's
 * siege waypoint. Moving the camp to the waypoint behind therefore also ends its part in the
 * siege.
 */
#include "battle/BattleConsequences.h"

#include "BattleWatch.h"
#include "army/ArmyCamps.h"
#include "core/GameState.h"
#include "core/MessageLog.h"
#include "core/TutorialHooks.h"
#include "rivals/RivalTurnContext.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioView.h"
#include "scenario/StageData.h"
#include "turn/TurnHost.h"

namespace thornmere {

namespace {

// Shares a byte with the siege turn counts, so 200 in a countdown means that no siege runs, not
// that 200 turns are left.
constexpr uint8_t kNoSiegeTurns = 200;
constexpr uint8_t kSiegeBattleStarted = 201;
constexpr uint8_t kBurntVillage = 6;
constexpr int16_t kTutorialBattleStep = 49;

// A stage without the siege has waypoint 0, on which every absent camp "stands"; moving back also needs the
// waypoint behind.
const SiegePosition* PositionOf(const SiegePositions& sieges, uint8_t castle, bool withBack = false) {
    // Castle numbers other than 1 and 2 give null, so callers can pass a siege mode of 0 and get
    // the empty case.
    const SiegePosition* position = castle == 1 ? &sieges.Castle1 : castle == 2 ? &sieges.Castle2 : nullptr;
    if (position == nullptr || position->Waypoint == 0) return nullptr;
    return withBack && position->BackWaypoint == 0 ? nullptr : position;
}

int32_t Less(int32_t value, int32_t by) {
    // The subtraction runs in double, which holds any difference of two 32-bit values exactly, so
    // nothing overflows before ToLong converts the result.
    return ToLong(static_cast<double>(value) - by);
}

// The event dialog tells the fall of the realm (event 22, text 94, no OK button).
ConsequencesEnd RealmFalls(GameState& state, const BattleWorld& world) {
    // The caller must return this result at once, because later steps assume that the realm still
    // stands.
    state.PlayerAlive = Bool16::False();
    state.PendingEvent = 22;
    world.host.ShowEventDialog(CampaignText(94), EventButton::OkAniBtn);
    return ConsequencesEnd::RealmFell;
}

// The army indexes the rival's own arrays, while enemyCamp is the number of its image on the map.
// The three counters come in by reference because each rival keeps its own in the game state.
template <std::size_t N>
void BeatRivalArmy(GameState& state, const BattleWorld& world, RivalState<N>& rival, std::size_t army,
                   uint8_t enemyCamp, uint8_t& siegeCountdown, uint8_t& warCountdown, uint8_t& siegeTurn,
                   const BattleLosses& losses) {
    // The army's state has to be read before it is overwritten below, or the end of its siege
    // would go unnoticed and the siege image and countdown would stay.
    if (rival.RivalArmyState[army] == kRivalArmyBesieging) {
        world.map.SetObjectVisible(Map(MapControl::SiegeImg), false);
        siegeCountdown = kNoSiegeTurns;
    }
    rival.RivalArmyState[army] = kRivalArmyOffMap;
    rival.RivalArmyOn[army] = Bool16::False();
    ShowEnemyCamp(state, world.map, enemyCamp, false);
    warCountdown = 0;
    siegeTurn = 0;
    // The militia's dead are taken straight from the population, and the beaten rival pays in
    // diplomacy and religion.
    if (state.SelectedArmy == kMilitiaArmy) {
        state.People = Less(state.People, losses.PlayerLosses);
        rival.RivalDiplomacy = ToInt16(rival.RivalDiplomacy - 10);
        rival.RivalReligion = ToInt16(rival.RivalReligion - 25);
    }
}

void PlunderedVillageCosts(GameState& state) {
    state.Diplomacy = ToInt16(state.Diplomacy - 10);
    state.Religion = ToInt16(state.Religion - 25);
}

// Kinds 1 to 3 are outlaws, 4 to 6 rebels, 7 and 10 the rivals themselves, 8, 9 and 11 their
// armies, 12 the cave, 13 the ruins, and 14 to 16 villages. Another kind changes nothing here.
void Win(GameState& state, const BattleWorld& world, uint8_t kind, const BattleLosses& losses,
         const SiegePositions& sieges) {
    ScenarioView& map = world.map;
    switch (kind) {
    case 1:
    case 2:
    case 3:
        map.SetObjectVisible(Map(MapControl::OutLawArmyImg, kind), false);
        // Images count from 1 and the array from 0: kind 3 hides image 3 and clears entry 2.
        state.OutlawArmyOn[kind - 1U] = Bool16::False();
        break;
    case 4:
        map.SetObjectVisible(Map(MapControl::RebelionArmyImg, 1), false);
        state.RebelArmyOn[0] = Bool16::False();
        // The first rebel army owns two size entries, so the sizes run one ahead of the flags for
        // the other armies.
        state.RebelArmySize[0] = 0;
        state.RebelArmySize[1] = 0;
        break;
    case 5:
    case 6:
        // Kind 5 hides image 2, clears flag 1 and size 2; kind 6 hides image 3, clears flag 2 and
        // size 3.
        map.SetObjectVisible(Map(MapControl::RebelionArmyImg, static_cast<uint8_t>(kind - 3)), false);
        state.RebelArmyOn[kind - 4U] = Bool16::False();
        state.RebelArmySize[kind - 3U] = 0;
        break;
    case 7:
        state.Rival1.RivalAlive = Bool16::False();
        state.Rival1WarCountdown = 0;
        state.Rival1SiegeTurn = 0;
        state.PlayerSiegeTurns1 = kNoSiegeTurns;
        // Enemy camps 1 to 3 belong to the first rival, 4 and 5 to the second.
        for (uint8_t camp = 1; camp <= 3; ++camp) ShowEnemyCamp(state, map, camp, false);
        map.SetObjectVisible(Map(MapControl::WarBuilding2), false);
        map.SetObjectVisible(Map(MapControl::EnemyGarisonImg), false);
        // The siege is over with its castle, so the player's camps must leave the siege waypoint
        // or they would still count as besiegers.
        MoveBesiegersBack(state, map, 1, sieges);
        map.ShowObjectives();
        break;
    case 8:
    case 9:
        // Kind 8 means army 1 with camp image 2, kind 9 army 2 with camp image 3.
        BeatRivalArmy(state, world, state.Rival1, kind - 7U, static_cast<uint8_t>(kind - 6),
                      state.Rival1SiegeCountdown, state.Rival1WarCountdown, state.Rival1SiegeTurn, losses);
        break;
    case 10:
        state.Rival2.RivalAlive = Bool16::False();
        state.Rival2WarCountdown = 0;
        state.Rival2SiegeTurn = 0;
        state.PlayerSiegeTurns2 = kNoSiegeTurns;
        ShowEnemyCamp(state, map, 4, false);
        ShowEnemyCamp(state, map, 5, false);
        map.SetObjectVisible(Map(MapControl::WarBuilding3), false);
        map.SetObjectVisible(Map(MapControl::EnemyGarisonImg2), false);
        MoveBesiegersBack(state, map, 2, sieges);
        map.ShowObjectives();
        break;
    case 11:
        BeatRivalArmy(state, world, state.Rival2, 1, 5, state.Rival2SiegeCountdown, state.Rival2WarCountdown,
                      state.Rival2SiegeTurn, losses);
        break;
    case 12:
        state.CaveCleared = Bool16::True();
        state.Gold += 1500;
        state.Ore += 3300;
        break;
    case 13:
        state.RuinsCleared = Bool16::True();
        state.Gold += 3000;
        state.Ore += 2000;
        break;
    case 14:
        state.VillageState[0] = kBurntVillage;
        // The defenders of this village are the player's own people, so the enemy losses reduce
        // the player's population.
        state.People = Less(state.People, losses.EnemyLosses);
        state.Happiness = ToInt16(state.Happiness - 50);
        world.host.SetLabelNumber(MapLabel::PeopleLbl, state.People);
        world.host.SetLabelNumber(MapLabel::HappinessLbl, state.Happiness);
        PlunderedVillageCosts(state);
        world.host.ShowVillagePlundered(1);
        break;
    case 15:
    case 16: {
        const bool first = kind == 15;
        int32_t& people = first ? state.Rival1.RivalPeople : state.Rival2.RivalPeople;
        int32_t& happiness = first ? state.Rival1.RivalHappiness : state.Rival2.RivalHappiness;
        // Kind 15 burns entry 1 and reports village 2 for the first rival; kind 16 burns entry 2
        // and reports village 3 for the second.
        state.VillageState[kind - 14U] = kBurntVillage;
        people = Less(people, losses.EnemyLosses);
        happiness = Less(happiness, 50);
        // The victims are the rival's, but the loss of diplomacy and religion falls on the player.
        PlunderedVillageCosts(state);
        world.host.ShowVillagePlundered(static_cast<uint8_t>(kind - 13));
        break;
    }
    default:
        break;
    }
}

// B.2 to B.4; the fall of the realm is decided before.
void Loss(GameState& state, const BattleWorld& world, uint8_t kind, const BattleLosses& losses,
          const SiegePositions& sieges) {
    // A failed assault on a rival's castle ends the siege as well: the turn count is reset and the
    // besiegers fall back.
    if (kind == 7) {
        state.PlayerSiegeTurns1 = kNoSiegeTurns;
        MoveBesiegersBack(state, world.map, 1, sieges);
    } else if (kind == 10) {
        state.PlayerSiegeTurns2 = kNoSiegeTurns;
        MoveBesiegersBack(state, world.map, 2, sieges);
    }
    // This test stands apart from the enemy kind, so a militia battle of kind 14 takes both the
    // player's and the enemy's losses from the population.
    if (state.SelectedArmy == kMilitiaArmy) {
        state.VillageState[0] = kBurntVillage;
        state.People = Less(state.People, losses.PlayerLosses);
        world.host.ShowVillagePlundered(1);
        PostLogMessage(state, world.host, 1, CampaignText(90));
    }
    // Villagers killed in a raid that failed stay dead, but this branch does not burn the village
    // or charge the costs of plunder.
    if (kind == 14) {
        state.People = Less(state.People, losses.EnemyLosses);
        world.host.SetLabelNumber(MapLabel::PeopleLbl, state.People);
    } else if (kind == 15) {
        state.Rival1.RivalPeople = Less(state.Rival1.RivalPeople, losses.EnemyLosses);
    } else if (kind == 16) {
        state.Rival2.RivalPeople = Less(state.Rival2.RivalPeople, losses.EnemyLosses);
    }
}

} // namespace

SiegePositions SiegePositionsOf(const StageMapData& map) {
    // The pairs are filled by position: the siege waypoint first, the one behind it second.
    return SiegePositions{{map.SiegeWaypoint1, map.FallbackWaypoint1},
                          {map.SiegeWaypoint2, map.FallbackWaypoint2}};
}

ConsequencesEnd ApplyBattleConsequences(GameState& state, const BattleWorld& world,
                                        const HandedBattle& battle, const BattleLosses& losses,
                                        const SiegePositions& sieges) {
    const uint8_t kind = battle.Launch.EnemyKind;
    if (losses.PlayerWon != 0) {
        Win(state, world, kind, losses, sieges);
    } else {
        // A countdown of 201 marks a siege whose battle has begun. It goes back to 200 before the
        // castle check, so the mark is cleared even when the realm falls.
        if (state.Rival1SiegeCountdown == kSiegeBattleStarted) state.Rival1SiegeCountdown = kNoSiegeTurns;
        if (state.Rival2SiegeCountdown == kSiegeBattleStarted) state.Rival2SiegeCountdown = kNoSiegeTurns;
        // Only the lost defence of the castle itself ends the realm, not any loss while a siege runs.
        if (battle.Launch.BattleKind == kCastleDefence) return RealmFalls(state, world);
        Loss(state, world, kind, losses, sieges);
    }
    // A camp that came out of the battle without a man leaves the map, won or lost.
    const uint8_t camp = battle.Launch.PlayerArmy;
    // The range check keeps army numbers that are not camps away from Camp. Removal comes before
    // the rings are placed, since those go only to camps that exist.
    if (camp >= 1 && camp <= 3 && Camp(state, camp).Size == 0) RemoveCamp(state, world.map, camp);

    if (state.GameOptions.ShowSelectors.isTrue()) PlaceSelectorRings(state, world.map);
    RemoveBattleExchangeFiles(state.AppPath);
    // The tutorial's battle step comes once the battle's consequences stand and its files are gone: a lost
    // lesson battle then ends the realm, a won one moves the lesson on.
    if (world.tutorial.AtStep(kTutorialBattleStep)) {
        // Here only the value 1 counts as won, while the branch above takes any value but 0. The
        // loss has already been applied and the files removed by now.
        if (losses.PlayerWon != 1) return RealmFalls(state, world);
        world.tutorial.NextBtn_Click();
        // Set after the step has moved on, so that 95 stands whatever the step does to morale.
        state.Morale = 95;
    }
    world.scenario.HideMarkers(world.map);
    return ConsequencesEnd::Applied;
}

void MoveBesiegersBack(GameState& state, ScenarioView& map, uint8_t castle, const SiegePositions& sieges) {
    // Without a waypoint behind, no camp moves and the siege image is left alone.
    const SiegePosition* position = PositionOf(sieges, castle, true);
    if (position == nullptr) return;
    const MapMarker back = MapMarker::Waypoint(position->BackWaypoint);
    const MapObject marker = MarkerObject(back);
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        CampFields c = Camp(state, camp);
        if (!c.Exists.isSet() || c.Waypoint != position->Waypoint) continue;
        const MapRect to = map.ObjectRect(marker);
        const MapObject image = Map(MapControl::ArmyCampImg, camp);
        const MapRect from = map.ObjectRect(image);
        // Lines up the bottom edges of camp and marker: with a marker at top 100 and height 20 and
        // a camp 50 high, the top becomes 70 and both end at 120.
        map.MoveObject(image, to.left, static_cast<int16_t>(to.top - from.height + to.height));
        map.SetObjectVisible(image, true);
        c.Marker = back;
        c.Waypoint = position->BackWaypoint;
        map.SetObjectVisible(Map(castle == 1 ? MapControl::SiegeImg2 : MapControl::SiegeImg3), false);
    }
}

void PlaceSelectorRings(GameState& state, ScenarioView& map) {
    if (!state.GameOptions.ShowSelectors.isTrue()) return;
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        if (!Camp(state, camp).Exists.isTrue()) continue;
        // The ring's place is taken from the camp image, so this has to run after any camp has
        // moved. Camp 1 uses ring 0.
        const MapRect image = map.ObjectRect(Map(MapControl::ArmyCampImg, camp));
        const MapObject ring = Map(MapControl::SelectorImg, static_cast<uint8_t>(camp - 1));
        map.MoveObject(ring, image.left, static_cast<int16_t>(image.top + 30));
        map.SetObjectVisible(ring, true);
    }
}

std::vector<uint8_t> BesiegingCamps(GameState& state, uint8_t siegeMode, const SiegePositions& sieges) {
    std::vector<uint8_t> camps;
    // The waypoint behind is not asked for, so besiegers are found even where they could not fall
    // back.
    const SiegePosition* position = PositionOf(sieges, siegeMode);
    if (position == nullptr) return camps;
    for (uint8_t camp = 1; camp <= 3; ++camp) {
        CampFields c = Camp(state, camp);
        if (c.Exists.isSet() && c.Waypoint == position->Waypoint) camps.push_back(camp);
    }
    return camps;
}

SiegeFigures ReadSiegeFigures(GameState& state, uint8_t siegeMode, const SiegePositions& sieges) {
    SiegeFigures figures;
    if (PositionOf(sieges, siegeMode) == nullptr) return figures;
    figures.Shown = true;
    for (uint8_t camp : BesiegingCamps(state, siegeMode, sieges)) {
        // Set for any besieging camp, even one whose engineer count is zero.
        figures.HasEngineers = true;
        figures.Engineers = Camp(state, camp).Units.Enginer;
    }
    // Reads 200 when the stage has a siege point but no siege is running.
    figures.TurnsLeft = siegeMode == 1 ? state.PlayerSiegeTurns1 : state.PlayerSiegeTurns2;
    return figures;
}

void LiftSiege(GameState& state, ScenarioView& map, uint8_t siegeMode, const SiegePositions& sieges) {
    if (siegeMode == 1) state.PlayerSiegeTurns1 = kNoSiegeTurns;
    if (siegeMode == 2) state.PlayerSiegeTurns2 = kNoSiegeTurns;
    MoveBesiegersBack(state, map, siegeMode, sieges);
    // MoveBesiegersBack hides this image only when it moves a camp, so it is hidden here for the
    // case where none moved.
    if (siegeMode == 1 || siegeMode == 2)
        map.SetObjectVisible(Map(siegeMode == 1 ? MapControl::SiegeImg2 : MapControl::SiegeImg3), false);
    // Comes last, so that the rings follow the camps to their new places.
    PlaceSelectorRings(state, map);
}

} // namespace thornmere
