#pragma once
// lobbypack's own battles, free of Qt: the forty battlefields of the custom battle, the random rosters, the
// set-up files it hands to the battle program (the full form and the multiplayer's 14 bytes), and the
// hand-over itself: the splash, the battle program 3 seconds later, the polls for its end and the clean-up.
//
// lobbypack reads no outcome: when the battle program reports the end (or has plainly ended without one),
// lobbypack takes the sound and the screen back and removes the exchange files.

#include "ArmyUnits.h"
#include "BattleFiles.h"
#include "BattleWatch.h"
#include "DisplaySettings.h"
#include "GameOptions.h"
#include "LauncherRules.h"
#include "VbRandom.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace thornmere::lobby {

// ---- Battlefields -----------------------------------------------------------------------------------------

inline constexpr int kBattlefieldRows = 40;
inline constexpr int kFirstCastleRow = 35;

// The picture beside the list: the open field, the village or the castle (the picture host's names).
inline constexpr std::string_view kOpenFieldPicture = "Image11";
inline constexpr std::string_view kVillagePicture = "Image12";
inline constexpr std::string_view kCastlePicture = "Image13";

struct Battlefield {
    std::string SiteName;       // "field1" ... "castle1"
    bool Castle = false;        // the side can be chosen
    std::string_view Picture{}; // kOpenFieldPicture, kVillagePicture or kCastlePicture
};
// The battlefield of a list row, nothing for a row outside 0 to 39.
std::optional<Battlefield> BattlefieldOfRow(int row);

// BattleKind of the set-up: 0 a battle in the open, 1 the player attacks a castle, 2 the player defends one.
inline constexpr uint8_t kOpenBattle = 0;
inline constexpr uint8_t kAttackCastle = 1;
inline constexpr uint8_t kDefendCastle = 2;

// ChosenWeather: 0 fine, 1 rain, 2 snow.
inline constexpr uint8_t kFineWeather = 0;
inline constexpr uint8_t kRain = 1;
inline constexpr uint8_t kSnow = 2;

// ---- Armies -----------------------------------------------------------------------------------------------

enum class Roster {
    Open,          // both armies of a battle in the open
    CastleAttack,  // the army that attacks a castle
    CastleDefence, // the army that holds it
};
// Every count of the record drawn from the roster's ranges, in the record's order.
void DrawRoster(VbRandom& random, Roster roster, ArmyUnits& army);

// The custom battle's OK: both armies drawn for the battlefield of row (the player's first, then the
// enemy's). In a castle battle the player defends when chosenKind is kDefendCastle and attacks otherwise. A
// row outside the list draws nothing and leaves both records as they are (false).
bool DrawCustomArmies(VbRandom& random, int row, uint8_t chosenKind, ArmyUnits& player, ArmyUnits& enemy);

// ---- Set-up files -----------------------------------------------------------------------------------------

// The battlefield file handed over: "\singleplay\" (not for a tutorial battle) + name, "_low" without full
// detail, "_winter" in snow, ".cbf".
std::string BattlefieldPath(std::string_view name, bool tutorialBattle, bool fullDetail, uint8_t weather);

// The switches both set-up forms share, from the display settings, the options and the sound.
struct BattleSwitches {
    uint8_t AntiAliasMode = 0;
    uint8_t FadeOn = 0;
    uint8_t CustomCursor = 0;
    uint8_t ShadowsOn = 0;
    uint8_t Volume = 0; // music and effects alike: 100 with sound, else 0
    uint8_t MapAnimationsOn = 0;
    uint8_t TooltipsOn = 0;
};
BattleSwitches MakeBattleSwitches(const DisplaySettings& settings, const GameOptions& options,
                                  bool soundAvailable);

inline constexpr std::string_view kPlayerArmyName = "First Host";
inline constexpr std::string_view kEnemyArmyName = "Enemy army";
inline constexpr int32_t kPlayerArmyColour = 65280; // green
inline constexpr int32_t kEnemyArmyColour = 255;    // red

// What a launch hands over besides the switches.
struct BattleOrder {
    std::string BattlefieldPath;
    uint8_t BattleKind = kOpenBattle;
    uint8_t ArmyCount = 2; // 1: the player's army alone
    uint8_t Weather = kFineWeather;
    int16_t PlayerMorale = 0;
    float EnemyMorale = 0;
    ArmyUnits Player;
    ArmyUnits Enemy;
};
// The full set-up. Weather effects switched off hand over fine weather (the path keeps its "_winter").
BattleSetupFile MakeBattleSetup(const BattleOrder& order, const DisplaySettings& settings,
                                const BattleSwitches& switches);
ShortBattleSetupFile MakeMultiplayerSetup(const BattleSwitches& switches);

// The screen mode of the battle, nothing when the menu's 800 x 600 stays.
struct ScreenSize {
    int Width;
    int Height;
};
std::optional<ScreenSize> BattleScreenMode(const DisplaySettings& settings);

inline constexpr std::string_view kBattleProgram = "\\skirmishpack.vx";

// ---- The hand-over ----------------------------------------------------------------------------------------

// What the hand-over asks of the machine beyond LauncherSystem; a test scripts it.
class BattleMachine {
  public:
    virtual ~BattleMachine() = default;
    // Stops the menu music and silences the four ambient channels.
    virtual void SilenceMenu() = 0;
    // Plays the menu music again and gives the ambient channels their volumes back.
    virtual void RestoreMenuSound() = 0;
    // Starts the battle program; how to see that it has ended, or nothing when it could not be started.
    virtual std::optional<BattleWatch::ProgramEnded> StartBattleProgram(std::string_view file) = 0;
};

enum class HandOverPhase {
    Idle,       // no battle of lobbypack's
    HandedOver, // files written, splash started; RunBattleTimer counts down to the battle program
    Running,    // the battle program runs; BattleTimer polls
};

inline constexpr std::string_view kBattleNotStartedMessage = "The battle program could not be started.";
inline constexpr std::string_view kBattleLostMessage =
    "The battle program ended without finishing the battle.";
inline constexpr std::string_view kBattleNotWrittenMessage =
    "The battle could not be handed over: \"fight_status.vx\" or \"Fight_in.vx\" could not be written.";

class LauncherBattleHandOver {
  public:
    LauncherBattleHandOver(LauncherState& state, LauncherSystem& system, BattleMachine& machine);

    // lobbypack's generator: never reseeded, so a fresh run draws the same armies.
    [[nodiscard]] VbRandom& Random() { return random_; }

    // The army records the launches fill and the set-up writes.
    ArmyUnits PlayerArmyUnits;
    ArmyUnits EnemyArmyUnits;
    // -1 while a battle tutorial writes its set-up: its battlefield has no folder in front.
    Bool16 TutorialBattle;

    // Writes "\fight_status.vx" = 1 and the full set-up, then silences the menu, switches to the battle's
    // screen mode and starts the splash; RunBattleTimer is then due. False when a file could not be written:
    // the player is told, nothing is started and lobbypack stays idle.
    bool WriteBattleSetup(std::string_view battlefield, uint8_t battleKind, uint8_t armyCount,
                          float enemyMorale, uint8_t weather);
    // The same with the multiplayer's short set-up.
    bool WriteMultiplayerSetup();

    // The custom battle's OK for the list row chosen: both armies drawn for its battlefield, the enemy's
    // morale (40 to 99), the set-up with two armies, and BattleRunning set. Without a row nothing is handed
    // over (false); nor when the files cannot be written.
    bool LaunchCustomBattle(int row, uint8_t chosenKind, uint8_t weather);

    // RunBattleTimer's tick: starts the battle program and begins watching it.
    void RunBattleTimer_Timer();
    // BattleTimer's tick: one poll; on the end of the battle (or a battle program that is gone without
    // finishing it) the clean-up.
    void BattleTimer_Timer();

    [[nodiscard]] HandOverPhase Phase() const { return phase_; }
    [[nodiscard]] bool RunBattleTimerEnabled() const { return phase_ == HandOverPhase::HandedOver; }
    [[nodiscard]] bool BattleTimerEnabled() const { return phase_ == HandOverPhase::Running; }

    // The set-up values the last WriteBattleSetup used.
    [[nodiscard]] const BattleOrder& LastOrder() const { return order_; }

  private:
    void ReadOptions();
    void StartBattleSplash();
    void CleanUp();

    LauncherState& state_;
    LauncherSystem& system_;
    BattleMachine& machine_;
    VbRandom random_;
    BattleWatch watch_;
    BattleOrder order_;
    HandOverPhase phase_ = HandOverPhase::Idle;
};

} // namespace thornmere::lobby
