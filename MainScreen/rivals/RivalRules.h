#pragma once
// The values by which a stage's rival lords play: one table per rival lord for its economy and covert
// actions, one for its armies and war, and the siege battle's site and roster. Each stage gives its own
// tables (most share rival lord 2's below), or overrides one phase of RivalLords.

#include "core/ArmyRecords.h"
#include "core/MapObject.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace thornmere {

// Unit counts in storage order (Monk .. LongBow, Warlord, Enginer); kKeepCount leaves a count as it was.
inline constexpr int16_t kKeepCount = -1;
using UnitRow = std::array<int16_t, kUnitTypeCount>;

// Writes the row's counts into the army; kKeepCount leaves that count alone.
void ApplyUnitRow(RivalArmyUnits& army, const UnitRow& row);

// A fortification level the rival lord reaches on a turn, when that level is not yet his: the lower levels
// are cleared, the gold paid, the castle picture centred on the rival's anchor.
struct CastleUpgrade {
    uint8_t turn = 0;
    uint8_t level = 0; // 0 keep .. 4 castle
    int32_t gold = 0;
    MapPicture picture = MapPicture::KeepRes;
};

// A monument the rival lord takes every `every` turns while he has the gold and no army camp of the player
// stands on the blocking waypoint (0: nothing blocks it).
struct MonumentCapture {
    uint8_t every = 0;
    uint8_t monument = 0; // position in `MonumentOwner`
    uint8_t blockingWaypoint = 0;
    uint8_t flagElement = 0;
    MapObject picture;
};

// What follows a rival's successful attempt on the player's life; the player is dead either way.
enum class AssassinationDefeat : uint8_t {
    RealmFalls,          // the defeat event, and the rival lords' turn ends at once
    ObjectivesAndGoesOn, // the objectives screen opens on its defeat view, and the rival's turn goes on
};

// Rival lord 1's and rival lord 2's economy and covert actions differ only in these values.
struct RivalEconomyRules {
    uint8_t ownerCode = 0;    // 2 rival lord 1, 3 rival lord 2 in `MonumentOwner`
    int16_t standingText = 0; // the event text of the rival's rise in standing
    uint8_t liftEvery = 0;    // happiness lift
    uint8_t theftEvery = 0;   // theft from the player
    int32_t theftGain = 0;    // what the rival gains by it, whatever was taken
    uint8_t theftList = 0;    // the message list its report goes to
    uint8_t expenseEvery = 0; // the periodic expense of 5000
    uint8_t expenseList = 0;
    std::span<const CastleUpgrade> upgrades;
    MapObject castle; // the rival's castle picture
    std::span<const MonumentCapture> captures;
    MapControl ownFlags = MapControl::EFlagImg1;
    MapControl otherFlags = MapControl::EFlagImg2; // the other rival lord's flags, taken down on a capture
    uint8_t espionageEvery = 0;
    uint8_t sabotageEvery = 0;
    uint8_t assassinationEvery = 0;
    bool paysBeforeAssassination =
        false;                       // rival lord 2 pays for every attempt, rival lord 1 only for a failure
    bool playsCovertClips = false;   // rival lord 1's espionage and failed attempts queue their clips
    uint8_t rebelsVillage = 0;       // the village of the rival's realm where rebels rise (2 or 3)
    uint8_t rebelsGuardWaypoint = 0; // a player army camp there keeps the rebels down
    AssassinationDefeat assassinationDefeat = AssassinationDefeat::RealmFalls;
    // The rising rebels' camp stands on the guard waypoint's marker (else wherever its image stands).
    bool rebelsOnGuardMarker = false;
    // The rising's plunder reseeds the generator from the clock before the rebels are counted.
    bool plunderReseeds = false;
    // A failed espionage queues the failed attempt's clip too (where the rival plays the covert clips).
    bool espionageFailureClip = true;
    // The church demand is worked out apart and the player's `ChurchTax` stays as it is (else the demand is
    // worked out in it, which keeps the rival's last demand).
    bool churchTaxApart = false;
};

// An army the rival lord raises by the script on a turn.
struct ScriptedArmy {
    uint8_t turn = 0;
    uint8_t army = 0; // 1.. the rival's army
    int32_t gold = 0;
    int32_t people = 0;
    UnitRow units{};
    uint8_t place = 0;          // the army's `RivalArmyState`
    bool garrisonShown = false; // the castle's garrison sign and the army's camp go up
    bool spyReport = false;     // with a spy at the rival's court, the report of a new army
};

// The army raised again by the rival's gold, the lowest band first.
struct RaiseBand {
    int32_t minimumGold = 0;
    int32_t gold = 0;
    int32_t people = 0;
    UnitRow units{};
};

// A turn on which the garrison's camp goes up beside another marker than the war's own.
struct GarrisonCampMove {
    uint8_t turn = 0;
    uint8_t waypoint = 0;
};

// Where the besieging army's strength, which sets the siege's length, comes from.
enum class SiegeStrength : uint8_t {
    HeavyCavalry, // rival lord 1: the besieger gets 20 heavy horsemen and their number is the strength
    Engineers,    // rival lord 2: the besieger's engineers; none take the turn / 5

    // rival lord 1 where his siege engines count: the besieger gets 20 engineers and their number is the
    // strength
    GivenEngineers,
};

struct RivalWarRules {
    std::span<const ScriptedArmy> armies;
    MapObject castle;                 // the rival's castle picture
    MapObject garrisonSign;           // its garrison sign
    uint8_t garrisonCamp = 0;         // the garrison's camp `EnemyCampNImg`
    uint8_t garrisonCampWaypoint = 0; // the marker beside which it camps; 0: it shows where the map put it
    std::span<const GarrisonCampMove> garrisonCampMoves; // the script's turns that camp it elsewhere
    uint8_t fieldCamp = 0;                               // the field army's camp
    uint8_t declarationTurn = 0;
    bool declarationEvent = true; // the declaration and the siege open the event dialog, not only the log
    std::string_view villageSite;
    uint8_t villageEnemyKind = 0;
    uint8_t villageRosterMode = 0;
    SiegeStrength siegeStrength = SiegeStrength::HeavyCavalry;
    uint8_t raiseAgainAt = 0; // the war countdown at which a lost field army is raised again
    RaiseBand poorRaise;      // below the first band's gold
    std::span<const RaiseBand> raiseBands;
    bool siegeSignPlaced = false; // the siege sign goes to siegeSignPlace before it shows
    MapPoint siegeSignPlace;

    // Rival lord 1's siege of the player's castle opens the event dialog besides the log's message (where
    // his declaration may only post its message).
    bool siegeEvent = false;
};

// The rival siege of the player's castle: its battle by the player's fortification (keep .. castle).
struct RivalSiegeRules {
    uint8_t castleWaypoint = 1;         // where a defending army camp stands
    uint8_t firstFortificationFlag = 5; // the keep's position in `BuiltFlags`, the castle's four later
    std::array<std::string_view, 5> sites{};
    uint8_t rosterMode = 1;
    // The castle falling undefended opens the objectives screen on its defeat view at once, not the event
    // dialog's defeat, with the lost siege's text under its first line where the stage says so; the rival
    // lords' turn ends either way.
    bool fallsToObjectives = false;
    bool fallShowsItsReason = false;
};

struct RivalRules {
    RivalEconomyRules rival1;
    RivalWarRules war1;
    RivalEconomyRules rival2;
    RivalWarRules war2;
    RivalSiegeRules siege;
};

// Rival lord 2's values, the same in every stage program.
RivalEconomyRules SharedRival2Economy();
RivalWarRules SharedRival2War();

// How the campaign's rival lords play alike: rival lord 1's economy and covert actions, his castle, garrison
// and camps, his war's first turn, the rebels of his village 2, his siege told in the event dialog, his
// attack on village 1 and what a poor rival lord pays to raise his field army again; rival lord 2's shared
// rules, the player's castle under siege. A stage whose rival lord 1 plays sets his upgrades, captures,
// armies, the poor raise's roster and the rest of his war over them.
RivalRules CampaignRivalRules();

} // namespace thornmere
