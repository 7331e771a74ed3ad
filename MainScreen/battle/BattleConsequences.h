#pragma once
// What a battle means for the map and the realms once the player has seen its outcome (the results dialog's
// OK): beaten enemies leave the map, a conquered castle ends its rival lord, a plundered village burns, a
// camp without men is removed, a lost castle defence ends the realm, a failed siege pulls the besiegers back;
// then the exchange files go. Also the siege dialog's rules: who besieges, and lifting the siege.

#include "battle/BattleModule.h"

#include <cstdint>
#include <vector>

namespace thornmere {

struct GameState;
class ScenarioView;
class TurnHost;
class Scenario;
class TutorialHooks;
struct StageMapData;

// Where the player's camps stand while they besiege a rival lord's castle, and the waypoint one step back
// (its marker is that waypoint's). A waypoint of 0: the stage has no such siege.
struct SiegePosition {
    uint8_t Waypoint = 0;     // `SiegeWaypoint1`/`2`
    uint8_t BackWaypoint = 0; // `SiegeBackWaypoint1`/`2`, the marker `SiegeBackMarker1`/`2`
};
struct SiegePositions {
    SiegePosition Castle1; // rival lord 1's castle
    SiegePosition Castle2;
};
SiegePositions SiegePositionsOf(const StageMapData& map);

// The windows the consequences act on.
struct BattleWorld {
    ScenarioView& map; // map objects, the objectives screen
    TurnHost& host;    // labels, the burnt village, the event dialog, the message log
    Scenario& scenario;
    TutorialHooks& tutorial;
};

// The outcome as the results dialog shows it.
struct BattleLosses {
    uint8_t PlayerWon = 0;
    int32_t PlayerLosses = 0; // `WeDeathLbl`
    int32_t EnemyLosses = 0;  // `EnemyDeathLbl`
};

enum class ConsequencesEnd : uint8_t {
    Applied,   // the results dialog closes
    RealmFell, // the event dialog told the fall; the exchange files stay and the dialog stays
};

ConsequencesEnd ApplyBattleConsequences(GameState& state, const BattleWorld& world,
                                        const HandedBattle& battle, const BattleLosses& losses,
                                        const SiegePositions& sieges);

// The army camps standing at castle 1's or 2's siege position go one waypoint back onto its marker, their
// images with their lower edges level with the marker's, and the castle's siege sign is hidden. Nothing when
// the stage has no such position.
void MoveBesiegersBack(GameState& state, ScenarioView& map, uint8_t castle, const SiegePositions& sieges);

// Every existing camp's selector ring 30 pixels below the top of its image, when the options show them.
void PlaceSelectorRings(GameState& state, ScenarioView& map);

// ---- The siege dialog (`SiegeMode` 1 rival lord 1's castle, 2 rival lord 2's)

// The existing camps 1..3 standing at the siege position, in camp order.
std::vector<uint8_t> BesiegingCamps(GameState& state, uint8_t siegeMode, const SiegePositions& sieges);
// What the dialog shows: the last besieging camp's engineers and the turns the siege still needs. Nothing for
// a mode without a siege position (the labels keep their design captions).
struct SiegeFigures {
    bool Shown = false;
    bool HasEngineers = false; // a camp stands at the position
    int16_t Engineers = 0;
    uint8_t TurnsLeft = 0;
};
SiegeFigures ReadSiegeFigures(GameState& state, uint8_t siegeMode, const SiegePositions& sieges);
// Lifts the siege: the turns back at 200, the besiegers one waypoint back, the siege sign hidden, the
// selector rings placed again.
void LiftSiege(GameState& state, ScenarioView& map, uint8_t siegeMode, const SiegePositions& sieges);

} // namespace thornmere
