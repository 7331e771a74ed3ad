#include "LauncherBattle.h"

#include <type_traits>
#include <utility>

namespace thornmere::lobby {

namespace {

// ---- Battlefields

struct BattlefieldGroup {
    int FirstRow;
    int LastRow;
    std::string_view Stem; // the site name is the stem and the place in the group, from 1
    bool Numbered;
    bool Castle;
    std::string_view Picture;
};
constexpr BattlefieldGroup kBattlefieldGroups[] = {
    {0, 20, "field", true, false, kOpenFieldPicture},  {21, 23, "ruins", true, false, kOpenFieldPicture},
    {24, 33, "village", true, false, kVillagePicture}, {34, 34, "outpost1", false, false, kVillagePicture},
    {35, 35, "keep1", false, true, kCastlePicture},    {36, 36, "bailey1", false, true, kCastlePicture},
    {37, 37, "fort1", false, true, kCastlePicture},    {38, 38, "stronghold1", false, true, kCastlePicture},
    {39, 39, "castle1", false, true, kCastlePicture},
};

// ---- Rosters: a range per count of the army record, in the record's order.

struct CountRange {
    int Lowest;
    int Highest;
};
using RosterRanges = std::array<CountRange, 14>;

// A roster's ranges by group: one monk to four and the one warlord in every roster; the archers, the foot
// soldiers (club men to cavalry, and the long bows), the heavy cavalry with the champions, the holy orders
// (templars, paladins) and the engineers as the roster gives them.
struct RosterGroups {
    CountRange Archers;
    CountRange Footmen;
    CountRange Heavies;
    CountRange Orders;
    CountRange Engineers;
};
// Monk, Archer, ClubMan, SwordMan, Helebarder, TwoHand, Cavalry, HCavalry, Champion, Templar, Paladin,
// LongBow, Warlord, Enginer.
constexpr RosterRanges RosterOf(const RosterGroups& g) {
    constexpr CountRange kMonks{1, 4};
    constexpr CountRange kWarlord{1, 1};
    return {{kMonks, g.Archers, g.Footmen, g.Footmen, g.Footmen, g.Footmen, g.Footmen, g.Heavies, g.Heavies,
             g.Orders, g.Orders, g.Footmen, kWarlord, g.Engineers}};
}
constexpr RosterRanges kOpenRoster = RosterOf({{100, 399}, {100, 399}, {100, 399}, {100, 399}, {5, 29}});
constexpr RosterRanges kAttackRoster = RosterOf({{50, 349}, {50, 349}, {50, 349}, {20, 169}, {5, 44}});
constexpr RosterRanges kDefenceRoster = RosterOf({{50, 299}, {50, 199}, {50, 149}, {20, 69}, {5, 44}});

const RosterRanges& RangesOf(Roster roster) {
    switch (roster) {
    case Roster::CastleAttack:
        return kAttackRoster;
    case Roster::CastleDefence:
        return kDefenceRoster;
    case Roster::Open:
        break;
    }
    return kOpenRoster;
}

// Each count gives every whole number of its range with equal chance. A fixed count (one Warlord) draws its
// number too, so that every later count of the roster comes from the same place in the sequence.
int DrawCount(VbRandom& random, CountRange range) {
    return random.Draw(range.Highest - range.Lowest + 1, range.Lowest);
}

uint8_t OneWhen(bool condition) {
    return condition ? 1 : 0;
}

BattleArmy MakeArmy(std::string_view name, int32_t colour, uint8_t team, int16_t morale,
                    const ArmyUnits& units) {
    BattleArmy army;
    army.Name = std::string(name);
    army.Colour = colour;
    army.Team = team;
    army.Morale = morale;
    army.ShortRoster = 0;
    army.UnitCounts = UnitSlotCounts(units);
    return army;
}

// The fields both setup files share: fixed values and the program's switches.
template <class Setup> void SetCommonFields(Setup& setup, const BattleSwitches& switches) {
    setup.AutoCalcCode = 0;
    setup.SetupReserved = 0;
    setup.HighScience = 1;
    setup.AntiAliasMode = switches.AntiAliasMode;
    setup.FadeOn = switches.FadeOn;
    setup.CustomCursor = switches.CustomCursor;
    setup.ShadowsOn = switches.ShadowsOn;
    setup.BattleMusicVolume = switches.Volume;
    setup.BattleEffectsVolume = switches.Volume;
    setup.MapAnimationsOn = switches.MapAnimationsOn;
    setup.TooltipsOn = switches.TooltipsOn;
}

// The whole part of a morale, kept within what the file's 16 bits hold.
int16_t WholeMorale(float morale) {
    return ToInt16(Int(static_cast<double>(morale)));
}

} // namespace

std::optional<Battlefield> BattlefieldOfRow(int row) {
    for (const BattlefieldGroup& group : kBattlefieldGroups) {
        if (row < group.FirstRow || row > group.LastRow) continue;
        std::string name(group.Stem);
        if (group.Numbered) name += std::to_string(row - group.FirstRow + 1);
        return Battlefield{std::move(name), group.Castle, group.Picture};
    }
    return std::nullopt;
}

void DrawRoster(VbRandom& random, Roster roster, ArmyUnits& army) {
    const RosterRanges& ranges = RangesOf(roster);
    std::size_t next = 0;
    auto draw = [&] { return DrawCount(random, ranges[next++]); };
    // The ranges are in the record's storage order.
    ForEachUnit(army, [&](UnitType, auto& count) {
        count = static_cast<std::remove_reference_t<decltype(count)>>(draw());
    });
}

bool DrawCustomArmies(VbRandom& random, int row, uint8_t chosenKind, ArmyUnits& player, ArmyUnits& enemy) {
    const std::optional<Battlefield> field = BattlefieldOfRow(row);
    if (!field) return false;
    if (!field->Castle) {
        DrawRoster(random, Roster::Open, player);
        DrawRoster(random, Roster::Open, enemy);
        return true;
    }
    const bool playerDefends = chosenKind == kDefendCastle;
    DrawRoster(random, playerDefends ? Roster::CastleDefence : Roster::CastleAttack, player);
    DrawRoster(random, playerDefends ? Roster::CastleAttack : Roster::CastleDefence, enemy);
    return true;
}

std::string BattlefieldPath(std::string_view name, bool tutorialBattle, bool fullDetail, uint8_t weather) {
    std::string path = tutorialBattle ? "" : "\\singleplay\\";
    path += name;
    if (!fullDetail) path += "_low";
    if (weather == kSnow) path += "_winter";
    path += ".cbf";
    return path;
}

BattleSwitches MakeBattleSwitches(const DisplaySettings& settings, const GameOptions& options,
                                  bool soundAvailable) {
    BattleSwitches switches;
    switches.AntiAliasMode = settings.AntiAliasing;
    switches.FadeOn = OneWhen(!settings.FadesOff.isSet());
    switches.CustomCursor = OneWhen(!settings.SystemCursor.isSet());
    switches.ShadowsOn = OneWhen(!settings.ShadowsOff.isSet());
    switches.Volume = soundAvailable ? 100 : 0;
    switches.MapAnimationsOn = OneWhen(options.MapAnimations.isSet());
    switches.TooltipsOn = OneWhen(options.ShowTooltips.isSet());
    return switches;
}

BattleSetupFile MakeBattleSetup(const BattleOrder& order, const DisplaySettings& settings,
                                const BattleSwitches& switches) {
    BattleSetupFile setup;
    setup.BattlefieldPath = order.BattlefieldPath;
    SetCommonFields(setup, switches);
    setup.WeatherCode = settings.WeatherOff.isSet() || order.Weather > kSnow ? kFineWeather : order.Weather;
    setup.SpeedCode = 2;
    setup.BattleKind = order.BattleKind;
    setup.ArmyCount = order.ArmyCount;
    setup.Armies[0] = MakeArmy(kPlayerArmyName, kPlayerArmyColour, 0, order.PlayerMorale, order.Player);
    setup.Armies[1] =
        MakeArmy(kEnemyArmyName, kEnemyArmyColour, 1, WholeMorale(order.EnemyMorale), order.Enemy);
    return setup;
}

ShortBattleSetupFile MakeMultiplayerSetup(const BattleSwitches& switches) {
    ShortBattleSetupFile setup;
    SetCommonFields(setup, switches);
    return setup;
}

std::optional<ScreenSize> BattleScreenMode(const DisplaySettings& settings) {
    if (settings.RecommendedMode.isTrue()) return ScreenSize{1024, 768};
    switch (settings.Resolution) {
    case 1:
        return ScreenSize{1024, 768};
    case 2:
        return ScreenSize{1280, 960};
    case 3:
        return ScreenSize{1280, 1024};
    default:
        return std::nullopt;
    }
}

// ---- The hand-over ----------------------------------------------------------------------------------------

LauncherBattleHandOver::LauncherBattleHandOver(LauncherState& state, LauncherSystem& system,
                                               BattleMachine& machine)
    : state_(state), system_(system), machine_(machine) {}

void LauncherBattleHandOver::ReadOptions() {
    // The options panel may have changed the record since the start; the auto-calculation stays lobbypack's.
    const Bool16 autoCalc = state_.Options.AutoCalc;
    state_.Options = ReadGameOptions(state_.AppPath);
    state_.Options.AutoCalc = autoCalc;
    // Without sound the start-up unticked the music box, which switched the music off; the file may still
    // say on, and reading it must not undo the box, or the options panel's back button would write it.
    if (!state_.SoundAvailable.isTrue()) SetMusicSwitch(state_.Options, false);
}

bool LauncherBattleHandOver::WriteBattleSetup(std::string_view battlefield, uint8_t battleKind,
                                              uint8_t armyCount, float enemyMorale, uint8_t weather) {
    order_ = BattleOrder{};
    order_.PlayerMorale = static_cast<int16_t>(random_.Draw(60, 40));
    ReadOptions();
    order_.BattlefieldPath =
        BattlefieldPath(battlefield, TutorialBattle.isSet(), state_.Settings.FullDetail.isSet(), weather);
    order_.BattleKind = battleKind;
    order_.ArmyCount = armyCount;
    order_.Weather = weather;
    order_.EnemyMorale = enemyMorale;
    order_.Player = PlayerArmyUnits;
    order_.Enemy = EnemyArmyUnits;
    const BattleSwitches switches =
        MakeBattleSwitches(state_.Settings, state_.Options, state_.SoundAvailable.isTrue());
    const bool written =
        WriteBattleStatusFile(state_.AppPath, BattleStatusFile{1, std::nullopt}) &&
        WriteBattleSetupFile(state_.AppPath, MakeBattleSetup(order_, state_.Settings, switches));
    if (!written) {
        system_.ShowMessage(kBattleNotWrittenMessage);
        return false;
    }
    StartBattleSplash();
    return true;
}

bool LauncherBattleHandOver::WriteMultiplayerSetup() {
    ReadOptions();
    const BattleSwitches switches =
        MakeBattleSwitches(state_.Settings, state_.Options, state_.SoundAvailable.isTrue());
    const bool written = WriteBattleStatusFile(state_.AppPath, BattleStatusFile{1, std::nullopt}) &&
                         WriteShortBattleSetupFile(state_.AppPath, MakeMultiplayerSetup(switches));
    if (!written) {
        system_.ShowMessage(kBattleNotWrittenMessage);
        return false;
    }
    StartBattleSplash();
    return true;
}

bool LauncherBattleHandOver::LaunchCustomBattle(int row, uint8_t chosenKind, uint8_t weather) {
    const std::optional<Battlefield> field = BattlefieldOfRow(row);
    if (!field) return false;
    const uint8_t kind = field->Castle ? chosenKind : kOpenBattle;
    DrawCustomArmies(random_, row, kind, PlayerArmyUnits, EnemyArmyUnits);
    const auto enemyMorale = static_cast<float>(random_.Draw(60, 40));
    if (!WriteBattleSetup(field->SiteName, kind, 2, enemyMorale, weather)) return false;
    state_.BattleRunning = Bool16::True();
    return true;
}

void LauncherBattleHandOver::StartBattleSplash() {
    if (state_.SoundAvailable.isTrue()) machine_.SilenceMenu();
    if (const std::optional<ScreenSize> mode = BattleScreenMode(state_.Settings)) {
        system_.RequestDisplayMode(mode->Width, mode->Height, 16);
        system_.RequestDisplayMode(mode->Width, mode->Height, 32);
    }
    // The splash is only a picture: the battle goes on without it.
    (void)system_.StartProgram(kSplashProgram);
    watch_.Reset();
    phase_ = HandOverPhase::HandedOver;
}

void LauncherBattleHandOver::RunBattleTimer_Timer() {
    if (phase_ != HandOverPhase::HandedOver) return;
    phase_ = HandOverPhase::Running;
    if (std::optional<BattleWatch::ProgramEnded> ended = machine_.StartBattleProgram(kBattleProgram))
        watch_.Begin(FolderStatusProbe(state_.AppPath), std::move(*ended));
    else
        watch_.BeginNotStarted();
    // A battle program that cannot start is known at once: no poll needs to wait for it.
    if (watch_.Verdict() == BattleWatchVerdict::Failed) BattleTimer_Timer();
}

void LauncherBattleHandOver::BattleTimer_Timer() {
    if (phase_ != HandOverPhase::Running) return;
    switch (watch_.Poll()) {
    case BattleWatchVerdict::ResultReady:
        CleanUp();
        return;
    case BattleWatchVerdict::Failed: {
        const BattleWatchFailure why = watch_.Failure();
        CleanUp();
        system_.ShowMessage(why == BattleWatchFailure::NotStarted ? kBattleNotStartedMessage
                                                                  : kBattleLostMessage);
        return;
    }
    case BattleWatchVerdict::Idle:
    case BattleWatchVerdict::Running:
        return;
    }
}

void LauncherBattleHandOver::CleanUp() {
    // Each step is tried whatever the one before did: the menu must come back in any case.
    (void)WriteBattleStatusFile(state_.AppPath, BattleStatusFile{0, std::nullopt});
    phase_ = HandOverPhase::Idle;
    watch_.Reset();
    state_.BattleRunning = Bool16::False();
    if (state_.SoundAvailable.isTrue()) machine_.RestoreMenuSound();
    system_.RequestDisplayMode(800, 600, 16);
    system_.RequestDisplayMode(800, 600, 32);
    (void)RemoveBattleExchangeFiles(state_.AppPath);
}

} // namespace thornmere::lobby
