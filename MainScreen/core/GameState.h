#pragma once
// The whole state of a running stage program. The program holds one GameState; logic takes it by reference so
// that what a routine reads and writes is visible, and a test builds a fresh one per case.
//
// SavedState is what a save game keeps, field for field with the stored widths; GameState adds what lives
// only while the program runs. Every field starts at zero, as when a stage program starts; the new-stage
// set-up gives the start values.

#include "DisplaySettings.h"
#include "GameFolder.h"
#include "GameOptions.h"
#include "TextTable.h"
#include "VbRandom.h"
#include "VbTypes.h"
#include "core/ArmyRecords.h"
#include "core/MapMarker.h"
#include "core/MessageLog.h"
#include "core/Monument.h"
#include "core/RivalState.h"
#include "core/RulesTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace thornmere {

// Arrays are indexed from 0: element i is slot, plot, village, monument ... number i + 1.
struct SavedState {
    // Stage, turn, wars and sieges
    uint8_t StageNumber = 0; // the program's stage, as the stage list numbers it
    Bool16 PlayerAlive;
    uint8_t TurnNumber = 0;
    uint8_t Rival1SiegeTurn = 0; // turn on which the rival's siege of the player's castle begins; 0 none
    uint8_t Rival2SiegeTurn = 0;
    uint8_t Season = 0;             // 1 autumn, 2 winter, 3, 4
    uint8_t Rival1WarCountdown = 0; // 0 no war, a countdown while war approaches, 200 attack under way
    uint8_t Rival2WarCountdown = 0;
    uint8_t PlayerSiegeTurns1 = 0;    // the player's siege of rival lord 1's castle; 200 none
    uint8_t Rival1SiegeCountdown = 0; // rival lord 1's siege of the player's castle; 200 none
    uint8_t Rival2SiegeCountdown = 0;
    uint8_t PlayerSiegeTurns2 = 0;

    // The realm
    int32_t Gold = 0;
    int32_t Wood = 0;
    int32_t Stone = 0;
    int32_t Ore = 0;
    int32_t Crops = 0;
    int32_t Cattle = 0;
    int32_t People = 0;
    int16_t Happiness = 0;
    int16_t Health = 0;
    uint8_t TaxRate = 0;
    int32_t ChurchTax = 0; // 32-bit while the stage runs; a save keeps only its low 16 bits
    uint8_t ScienceLevel = 0;
    uint8_t ResearchTurns = 0; // 200 none
    uint8_t Guards = 0;
    uint8_t GuardTraining = 0; // 200 idle

    // Last turn's values, for the realm overview's changes
    int32_t PrevGold = 0;
    int32_t PrevWood = 0;
    int32_t PrevStone = 0;
    int32_t PrevOre = 0;
    int32_t PrevCrops = 0;
    int32_t PrevCattle = 0;
    int32_t PrevPeople = 0;
    int16_t PrevHappiness = 0;
    int16_t PrevHealth = 0;

    // People at work, food and morale
    int32_t IdlePeople = 0;
    int16_t CropWorkers = 0;
    int16_t CattleWorkers = 0;
    int16_t CropFactor = 0;
    int16_t CattleFactor = 0;
    uint8_t Wolves = 0;
    uint8_t Birds = 0;
    float Morale = 0;
    Bool16 MeatRations;
    Bool16 CropRations;
    Bool16 TournamentHeld;
    int16_t TournamentPrize = 0;
    std::array<uint8_t, 4> GuildIncome{}; // the thieves' guild's gold, wood, stone, ore of the turn
    uint8_t TradeGood = 0;
    uint8_t GarrisonArmy = 0; // army camp standing in the castle, 1..3; 0 none
    uint8_t HiredPlots = 0;

    // Armies on the map
    uint8_t ArmyWaypoint1 = 0; // 0 no camp, 1 in the castle
    uint8_t ArmyWaypoint2 = 0;
    uint8_t ArmyWaypoint3 = 0;
    uint8_t WalkDirection = 0;
    uint8_t SelectedArmy = 0; // 1..3; 4 the village militia in a battle

    // Work sites: five slots each, 0 free, 1 worked
    int16_t WoodWorkers = 0;
    int16_t WoodSlotsUsed = 0;
    std::array<uint8_t, 5> WoodSlots{};
    int16_t StoneWorkers = 0;
    int16_t StoneSlotsUsed = 0;
    std::array<uint8_t, 5> StoneSlots{};
    int16_t OreWorkers = 0;
    int16_t OreSlotsUsed = 0;
    std::array<uint8_t, 5> OreSlots{};

    // Armoury and army camps
    uint8_t WeaponOrder = 0; // blacksmith item in production, 1..11; 0 none
    thornmere::ArmouryStock ArmouryStock;
    int16_t ArmySize1 = 0;
    int16_t ArmySize2 = 0;
    int16_t ArmySize3 = 0;
    Bool16 ArmyExists1;
    Bool16 ArmyExists2;
    Bool16 ArmyExists3;
    uint8_t MovesLeft1 = 0;
    uint8_t MovesLeft2 = 0;
    uint8_t MovesLeft3 = 0;

    // Covert units
    uint8_t ScoutState = 0;  // turns until the scout arrives; 200 none out
    uint8_t ScoutTarget = 0; // 1 dolmen, 2 cross, 3 statue
    uint8_t AssassinLevel = 0;
    uint8_t AssassinState = 0;   // turns left; 200 none out
    uint8_t AssassinMission = 0; // 1 kill the rival lord, 2 lower his army's morale
    uint8_t AssassinTarget = 0;  // rival lord 1 or 2

    ArmyUnits ArmyUnits1;
    ArmyUnits ArmyUnits2;
    ArmyUnits ArmyUnits3;

    // Construction and the map's sites
    uint8_t ConstructionTurns = 0;       // 200 none
    uint8_t ConstructionIndex = 0;       // catalogue index 1..10; 6..10 a fortification level
    std::array<Bool16, 10> BuiltFlags{}; // blacksmith, barracks, stables, market, thieves' guild, keep,
                                         // bailey, fort, stronghold, castle
    // By `monument::Place`: 0 nobody, 1 the player, 2 rival lord 1, 3 rival lord 2
    std::array<uint8_t, 10> MonumentOwner{};
    Bool16 RuinsCleared;
    Bool16 CaveCleared;
    std::array<uint8_t, 3> VillageState{}; // 200 the player's, 100 not, small values a countdown
    std::array<uint8_t, 3> WindmillState{};
    std::array<uint8_t, 2> OutpostState{}; // 100 not the player's, 200 the player's
    std::array<uint8_t, 3> ChestState{};   // 1 on the map, 2 taken
    std::array<uint8_t, 10> FieldState{};  // 0 empty, 1 crops, 2 cattle, 3 flooded, 4 hired out

    // Leader and trade
    int16_t Leadership = 0;
    int16_t Nobility = 0;
    int16_t Diplomacy = 0;
    int16_t Religion = 0;
    uint8_t TradeSellPercent = 0;
    uint8_t TradeBuyPercent = 0;
    uint8_t TradeGoodSold = 0;
    uint8_t TradeGoodBought = 0;
    std::array<int32_t, 3> CountyStock{}; // wood, stone, ore offered by the neighbouring counties
    uint8_t Reserved360 = 0;              // the set-up writes 200; nothing reads it
    std::array<uint8_t, 10> CountyRelation{};
    uint8_t Rival1Relation = 0; // the player's envoy: 0 none, 1..99 ambassador, 100 spy
    uint8_t Rival2Relation = 0;

    // Rival lords and the other forces on the map
    RivalState<3> Rival1;
    RivalState<2> Rival2;
    std::array<Bool16, 3> RebelArmyOn{};
    std::array<int16_t, 4>
        RebelArmySize{}; // rebel army 1 as two counts (Paladin, Templar), then armies 2 and 3
    std::array<Bool16, 3> OutlawArmyOn{};
    thornmere::NeutralUnits NeutralUnits;
    Bool16 AlliesWaiting1;
    Bool16 AlliesWaiting2;
    RivalArmyUnits AlliedArmyUnits;

    friend bool operator==(const SavedState&, const SavedState&) = default;
};

// The running stage: the saved state and what is rebuilt or reset at every start and after a load.
struct GameState : SavedState {
    uint8_t Difficulty = 0; // 1..3, read from the options file at start
    VbRandom Random;
    Bool16 RestrictionsOn = Bool16::True(); // cleared only by the debug access word
    std::string SaveExtension;              // ".s" and the stage number, filled to four with "_"
    uint8_t LoadGameFlag = 0;               // the load flag handed over by the main menu

    // Hand-over between the map, the dialogs and the end of turn
    uint8_t PendingEvent = 0;
    std::array<uint8_t, 3> PendingMovie{}; // assassination, scouting, death clip flags
    uint8_t EnemyKind = 0;                 // the enemy of the battle under way
    thornmere::TempArmy TempArmy;
    int16_t ArmyStrengthSum = 0;
    uint8_t LeaderSelector = 0;

    // What the stage's set-up fills for its map
    uint8_t VillageWaypoint1 = 0;
    uint8_t VillageWaypoint2 = 0;
    uint8_t VillageWaypoint3 = 0;
    uint8_t Rival1SiegeWaypoint = 0;
    uint8_t Rival2SiegeWaypoint = 0;

    // The map's passing state
    float ScrollSpeed = 0;
    uint8_t SplitMode = 0;
    uint8_t RecruitSite = 0;
    uint8_t SiegeTarget = 0;
    uint8_t TradeMode = 0;

    // The end of turn: the rules it computes with, the options and switches it reads, the message log it
    // posts to, and the flags and selections it keeps between turns. All filled or reset at every start.
    thornmere::RulesTable RulesTable;   // filled by the set-up and after every restore
    thornmere::GameOptions GameOptions; // the game options record as read at start
    Bool16 SoundAvailable;
    thornmere::MessageLog MessageLog;
    Bool16 LeaderEventShown; // the leader-status dialog was shown and the status has not fallen since
    Bool16 TradeBreakShown;  // the county trade's stop was reported
    Bool16 PlagueShown;      // the plague's skulls are on the map
    uint8_t TradeDiplomacyThreshold = 0; // least Diplomacy at which the county trade runs; set by the set-up
    uint8_t SelectedVillage = 0;         // village 1..3 or windmill 4..6 the map's plunder acts on
    uint8_t SelectedField = 0;           // plot 1..10 the field plots act on
    uint8_t SelectedFieldImg = 0;        // the plot image 1..10 the field plots draw on (the set-up: 1)
    uint8_t SelectedSmithItem = 0;       // the blacksmith dialog's chosen item, not yet ordered
    std::array<int16_t, 2> CastlePosition{}; // x, y of the castle picture's centre on the map
    std::array<int16_t, 2> CastleView{};     // map scroll left, top that shows the castle

    // The start-up's globals: set once as the program starts, never saved. The stage's set-up adds the save
    // names' pattern and the places of the rival lords' castles and camps that a restore redraws from.
    thornmere::GameFolder AppPath{std::filesystem::path()};
    Bool16 ScaleForms;                          // the screen has 96 pixels per inch: windows grow by 1.25
    std::string GraphicsFolder;                 // "\graphics\high\" or "\graphics\low\"
    thornmere::DisplaySettings DisplaySettings; // the display settings as read at start, never written back
    thornmere::TextTables TextTables;           // read at start; the tutorial adds its own table later
    std::string SaveListPattern;                // "*" and SaveExtension
    int16_t TutorialStep = 0;                   // 0 in the stage programs, whose tutorial hooks do nothing
    std::array<int16_t, 2> Rival1CastlePos{};   // x, y of rival lord 1's castle picture's centre on the map
    std::array<int16_t, 2> Rival2CastlePos{};
    uint8_t Rival1CampMarker = 0; // the waypoint whose marker rival lord 1's first army camps beside; 0 none
    uint8_t Rival2CampMarker = 0;

    // The stage scenario's map: the marker each army camp stands on or walks to (kept in step with
    // ArmyWaypoint1..3, rebuilt from them after a load), and the waypoints in front of the rival lords'
    // castles to which a besieging army is put back (their markers are those waypoints' markers).
    MapMarker ArmyMarker1;
    MapMarker ArmyMarker2;
    MapMarker ArmyMarker3;
    uint8_t FallbackWaypoint1 = 0;
    uint8_t FallbackWaypoint2 = 0;

    // The dialogs' state for the program's run. The objectives screen's marks: a line found met stays met
    // until a load or a replay puts another state in place (ClearObjectiveMarks). The end of turn runs inside
    // an EndTurnScope, and a replay chosen meanwhile waits for it to return (RunPendingReplay).
    std::array<uint8_t, 5> ObjectiveMet{}; // lines 1..5: 1 once found met
    Bool16 AllObjectivesMet;
    // What the defeat view says under its first line, where the realm fell in a way the stage tells: none
    // by default.
    TableText DefeatReason;
    bool EndTurnRunning = false;
    bool ReplayRequested = false;

    // The county map's live state: its scrolling, tooltip, fades and battle wait, and the message viewer's
    // own switch that the end of turn reads.
    uint8_t ScrollDirection = 0; // 0 none, 1 up, 2 down, 3 left, 4 right
    uint8_t LargeTooltip = 0;    // 1 while the pointer rests on a player army camp
    uint8_t FadeMode = 0;        // 1 the end of turn's fade, 2 the battle launch's; 0 none under way
    uint8_t DialogAnimCell = 0;  // the cell of the fire and candle animations
    uint8_t BattleStatus = 0;    // the battle status file's value as last read
    Bool16 SkipLevelFolder;      // while set, a battlefield's name is its path, without the stage's folder
    Bool16 ShowMessagesEachTurn; // the message viewer opens after every end of turn
    Bool16 TutorialPanelOpen;    // the tutorial's step panel is pinned open; never in the stage programs

    // The rival lords' turn. Each rival lord's standing is announced once while it stays at 50 or more
    // (StatusEventFlag1, StatusEventFlag2). Whether each rival army camp `EnemyCamp1Img`..`EnemyCamp5Img` is
    // on the map is kept here, and the map mirrors it: the rival lords decide by it whether to raise an army
    // again.
    Bool16 StatusEventFlag1;
    Bool16 StatusEventFlag2;
    std::array<Bool16, 5> EnemyCampShown{};
};

// The objectives screen's marks: no line marked, the stage not won, no defeat told (a load or a replay puts
// another state in place).
inline void ClearObjectiveMarks(GameState& state) {
    state.ObjectiveMet.fill(0);
    state.AllObjectivesMet = Bool16::False();
    state.DefeatReason = {};
}

} // namespace thornmere
