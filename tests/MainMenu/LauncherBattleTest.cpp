// lobbypack's own battles: the battlefield list, the random rosters, the set-up files byte by byte, the
// hand-over's polls and clean-up, and the tutorial launches.

#include "LauncherBattle.h"
#include "TutorialLaunch.h"
#include "support/RecordingLauncherSystem.h"
#include "support/ScratchPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace thornmere::lobby {
namespace {

using test::RecordingSystem;
using Bytes = std::vector<uint8_t>;
using Calls = std::vector<std::string>;
namespace fs = std::filesystem;

// Each value is cut to its low byte, so flags and colour bytes can be written as plain ints; 0x1FF
// would go in as 0xFF. Wider numbers must be split first, as AppendInt16 does.
void Append(Bytes& bytes, std::initializer_list<int> values) {
    for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
}
// Texts in the set-up file are one length byte and then the characters, with no closing zero:
// "First Host" becomes 10 and ten characters. One length byte can only describe texts of up to 255
// characters.
void AppendText(Bytes& bytes, std::string_view text) {
    bytes.push_back(static_cast<uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}
// The low byte goes first: 300 is 0x012C and becomes 0x2C, 0x01.
void AppendInt16(Bytes& bytes, int value) {
    Append(bytes, {value & 0xFF, (value >> 8) & 0xFF});
}

// Binary mode keeps "\r\n" as two bytes, which the status and number files are compared for. A
// file that cannot be opened gives an empty result just as an empty file does, so tests that care
// about absence ask fs::exists instead.
Bytes ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// ---- Battlefields and rosters -----------------------------------------------------------------------------

TEST(Battlefields, RowsGiveSiteKindAndPicture) {
    struct Case {
        int row;
        std::string name;
        bool castle;
        std::string_view picture;
    };
    // The table takes the first and last row of each numbered run, where an off-by-one would show:
    // fields are rows 0 to 20, ruins 21 to 23, villages 24 to 33, and then each row is a place of
    // its own. The number in a name restarts with its run, so row 33 is 33 - 24 + 1 = "village10".
    // Row 34 still has the village picture and is no castle; row 35 is the first castle.
    const Case cases[] = {
        {0, "field1", false, kOpenFieldPicture},   {20, "field21", false, kOpenFieldPicture},
        {21, "ruins1", false, kOpenFieldPicture},  {23, "ruins3", false, kOpenFieldPicture},
        {24, "village1", false, kVillagePicture},  {33, "village10", false, kVillagePicture},
        {34, "outpost1", false, kVillagePicture},  {35, "keep1", true, kCastlePicture},
        {36, "bailey1", true, kCastlePicture},     {37, "fort1", true, kCastlePicture},
        {38, "stronghold1", true, kCastlePicture}, {39, "castle1", true, kCastlePicture},
    };
    for (const Case& c : cases) {
        const auto field = BattlefieldOfRow(c.row);
        // This has to be an ASSERT, because the lines after it dereference the optional.
        ASSERT_TRUE(field) << c.row;
        EXPECT_EQ(field->SiteName, c.name) << c.row;
        EXPECT_EQ(field->Castle, c.castle) << c.row;
        EXPECT_EQ(field->Picture, c.picture) << c.row;
    }
    // The valid rows are 0 to 39, so the nearest values on both sides must give no battlefield.
    for (int row : {-1, 40, 1000}) EXPECT_FALSE(BattlefieldOfRow(row)) << row;
}

// Over many seeded draws every count stays in its range and reaches both of its ends.
TEST(Rosters, SeededDrawsCoverExactlyTheirRanges) {
    struct Range {
        int low;
        int high;
    };
    struct Case {
        Roster roster;
        // The position is the slot number and both ends are included. Slot 10 is the Enginer, 12
        // the Warlord and 13 the Monk, which is why these three have small ranges in all three
        // rosters.
        std::array<Range, UnitSlotCount> bySlot; // UnitSlot order
    };
    const Case cases[] = {
        {Roster::Open,
         {{{100, 399},
           {100, 399},
           {100, 399},
           {100, 399},
           {100, 399},
           {100, 399},
           {100, 399},
           {100, 399},
           {100, 399},
           {100, 399},
           {5, 29},
           {100, 399},
           {1, 1},
           {1, 4}}}},
        {Roster::CastleAttack,
         {{{50, 349},
           {50, 349},
           {50, 349},
           {50, 349},
           {50, 349},
           {50, 349},
           {50, 349},
           {50, 349},
           {20, 169},
           {20, 169},
           {5, 44},
           {50, 349},
           {1, 1},
           {1, 4}}}},
        {Roster::CastleDefence,
         {{{50, 299},
           {50, 199},
           {50, 199},
           {50, 199},
           {50, 199},
           {50, 199},
           {50, 149},
           {50, 149},
           {20, 69},
           {20, 69},
           {5, 44},
           {50, 199},
           {1, 1},
           {1, 4}}}},
    };
    for (const Case& c : cases) {
        // One generator runs through all 6000 rosters of a case, and its fixed seed makes the
        // result repeatable. The widest ranges hold 300 values, so an even spread hits each value
        // about twenty times, enough for both ends to turn up. Cutting the number of draws or
        // changing the seed can make an end go missing without any roster being wrong.
        VbRandom random;
        random.Seed(12345);
        std::array<int, UnitSlotCount> lowest;
        std::array<int, UnitSlotCount> highest;
        // Both start values lie outside every range, so the first draw replaces them; a slot that
        // was never filled would show up as a 0 in the lowest count.
        lowest.fill(1 << 20);
        highest.fill(-1);
        for (int draw = 0; draw < 6000; ++draw) {
            ArmyUnits army;
            DrawRoster(random, c.roster, army);
            const auto counts = UnitSlotCounts(army);
            for (std::size_t s = 0; s < counts.size(); ++s) {
                // The explicit int gives both arguments one type, whatever type the counts are
                // stored in.
                lowest[s] = std::min<int>(lowest[s], counts[s]);
                highest[s] = std::max<int>(highest[s], counts[s]);
            }
        }
        for (std::size_t s = 0; s < UnitSlotCount; ++s) {
            // Equality, not a bound, is checked at both ends: a range one too wide fails here as
            // surely as one that is too narrow.
            EXPECT_EQ(lowest[s], c.bySlot[s].low) << "roster " << static_cast<int>(c.roster) << " slot " << s;
            EXPECT_EQ(highest[s], c.bySlot[s].high)
                << "roster " << static_cast<int>(c.roster) << " slot " << s;
        }
    }
}

// Every count, the single Warlord too, is one draw Int(Rnd x span + base), in the roster's order; so a
// seeded run repeats the original's armies, and the morale drawn after the two rosters comes from the same
// place in the sequence.
TEST(Rosters, EveryCountIsOneDrawInRosterOrder) {
    // The position in the list matters as much as the numbers. Drawing order is not slot order:
    // the Monk is drawn first but has the last slot, and the Enginer is drawn last but has slot
    // 10.
    struct Draw {
        UnitSlot slot;
        int low;
        int high;
    };
    using S = UnitSlot;
    // The attacking castle roster in drawing order.
    const Draw draws[] = {{S::Monk, 1, 4},        {S::Archer, 50, 349},     {S::ClubMan, 50, 349},
                          {S::SwordMan, 50, 349}, {S::Helebarder, 50, 349}, {S::TwoHand, 50, 349},
                          {S::Cavalry, 50, 349},  {S::HCavalry, 50, 349},   {S::Champion, 50, 349},
                          {S::Templar, 20, 169},  {S::Paladin, 20, 169},    {S::LongBow, 50, 349},
                          {S::Warlord, 1, 1},     {S::Enginer, 5, 44}};
    for (uint32_t seed : {1U, 7U, 12345U}) {
        VbRandom drawn;
        drawn.Seed(seed);
        ArmyUnits army;
        DrawRoster(drawn, Roster::CastleAttack, army);
        const auto counts = UnitSlotCounts(army);
        // A second generator with the same seed walks the list by hand. If DrawRoster swapped two
        // units or left one out, the two sequences would part at that point and later counts would
        // differ too.
        VbRandom expected;
        expected.Seed(seed);
        // The span counts both ends: the Enginer has 44 - 5 + 1 = 40 and base 5, giving 5 to 44.
        // The Warlord has span 1 and base 1, so the result is always 1, but the draw is still used
        // up and moves the sequence on.
        for (const Draw& d : draws)
            EXPECT_EQ(counts[static_cast<std::size_t>(d.slot)], expected.Draw(d.high - d.low + 1, d.low))
                << "seed " << seed << " slot " << static_cast<int>(d.slot);
        EXPECT_EQ(drawn.State(), expected.State()) << "seed " << seed; // fourteen draws, no more, no fewer
    }
}

// Which army gets which roster: the open rows give both the open roster; a castle row gives the player the
// defence only when the defender was chosen; a row outside the list leaves both records alone.
TEST(Rosters, CustomArmiesFollowRowAndSide) {
    struct Case {
        int row;
        uint8_t kind;
        // The Templar tells the rosters apart, since its upper end differs in each: 399 in the
        // open roster, 169 for the castle attack and 69 for the castle defence. An untouched
        // record keeps its 0.
        int playerTemplarHigh; // the highest Templar count the player's roster allows, 0: untouched
        int enemyTemplarHigh;
    };
    // Row 34 is the last open row, and there the kind has no effect even when it says defence.
    // From row 35 on the kind picks the sides: attacking gives the player 169 and the enemy 69,
    // defending in row 39 turns them round. Rows -1 and 40 lie just outside the list.
    const Case cases[] = {
        {0, kAttackCastle, 399, 399}, {34, kDefendCastle, 399, 399}, {35, kAttackCastle, 169, 69},
        {39, kDefendCastle, 69, 169}, {-1, kAttackCastle, 0, 0},     {40, kOpenBattle, 0, 0},
    };
    for (const Case& c : cases) {
        VbRandom random;
        random.Seed(7);
        int playerHigh = 0;
        int enemyHigh = 0;
        for (int draw = 0; draw < 2000; ++draw) {
            ArmyUnits player;
            ArmyUnits enemy;
            // The return value says whether armies were drawn at all, so it must be false exactly
            // in the rows that leave both records untouched.
            EXPECT_EQ(DrawCustomArmies(random, c.row, c.kind, player, enemy), c.playerTemplarHigh != 0);
            playerHigh = std::max<int>(playerHigh, player.Templar);
            enemyHigh = std::max<int>(enemyHigh, enemy.Templar);
            if (c.playerTemplarHigh != 0) {
                // The Warlord is exactly 1 in all three rosters, so this shows in every single
                // draw that both records were filled.
                EXPECT_EQ(player.Warlord, 1);
                EXPECT_EQ(enemy.Warlord, 1);
            }
        }
        EXPECT_EQ(playerHigh, c.playerTemplarHigh) << "row " << c.row;
        EXPECT_EQ(enemyHigh, c.enemyTemplarHigh) << "row " << c.row;
    }
}

// ---- Set-up files -----------------------------------------------------------------------------------------

TEST(SetupFiles, BattlefieldPaths) {
    struct Case {
        std::string_view name;
        bool tutorial;
        bool fullDetail;
        uint8_t weather;
        std::string path;
    };
    // An ordinary battlefield gets the folder in front, a tutorial map its bare name. "_low" comes
    // before "_winter", and of the three weathers only snow adds a suffix: rain uses the same map
    // as fine weather. An empty name is not refused; it simply leaves the folder and the
    // extension.
    const Case cases[] = {
        {"field1", false, true, kFineWeather, "\\singleplay\\field1.cbf"},
        {"field1", false, false, kFineWeather, "\\singleplay\\field1_low.cbf"},
        {"village3", false, false, kSnow, "\\singleplay\\village3_low_winter.cbf"},
        {"village3", false, true, kRain, "\\singleplay\\village3.cbf"},
        {"tutorial1", true, true, kFineWeather, "tutorial1.cbf"},
        {"tutorial1", true, false, kFineWeather, "tutorial1_low.cbf"},
        {"", false, true, kFineWeather, "\\singleplay\\.cbf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattlefieldPath(c.name, c.tutorial, c.fullDetail, c.weather), c.path) << c.path;
}

// The whole full set-up laid out by hand from the field table: "field1", full detail, fine weather, sound.
TEST(SetupFiles, FullSetupGoldenBytes) {
    DisplaySettings settings;
    settings.AntiAliasing = 1;
    // The settings store what is switched off, while the file stores what is on, so this True
    // becomes a 0 in the Shadows byte. Fades and the cursor keep their defaults here and come out
    // as 1.
    settings.ShadowsOff = Bool16::True();
    GameOptions options;
    options.MapAnimations = Bool16::True();
    BattleOrder order;
    order.BattlefieldPath = BattlefieldPath("field1", false, true, kFineWeather);
    order.BattleKind = kOpenBattle;
    order.ArmyCount = 2;
    order.PlayerMorale = 55;
    // The fraction is dropped, not rounded: the file must hold 72.
    order.EnemyMorale = 72.9F;
    // Nearly every count is different, so two units written in each other's place change the
    // bytes. 300 does not fit in one byte and so also checks the high byte of a count.
    order.Player = ArmyUnits{.Monk = 3,
                             .Archer = 101,
                             .ClubMan = 103,
                             .SwordMan = 104,
                             .Helebarder = 102,
                             .TwoHand = 105,
                             .Cavalry = 106,
                             .HCavalry = 107,
                             .Champion = 108,
                             .Templar = 109,
                             .Paladin = 110,
                             .LongBow = 300,
                             .Warlord = 1,
                             .Enginer = 20};
    // The enemy differs in just two counts, the first and the last that are written, which shows
    // that each army's block comes from its own record.
    order.Enemy = order.Player;
    order.Enemy.Archer = 399;
    order.Enemy.Monk = 4;

    // The bytes are put together without the encoder's help, so that a mistake in the field order
    // cannot appear on both sides and cancel out.
    Bytes expected;
    AppendText(expected, "\\singleplay\\field1.cbf");
    Append(expected, {0, 0, 0, 0}); // AutoCalcCode, SetupReserved
    Append(expected, {1, 1, 0, 1, 2, 1, 0, 100, 100, 1, 0, 0, 2});
    // HighRank, AntiAlias, Weather, Fade, Speed, Cursor, Shadows, Music, Effects, MapAnim, Tooltips, Kind,
    // Count
    AppendText(expected, "First Host");
    Append(expected, {0x00, 0xFF, 0x00, 0x00, 0}); // green, team 0
    AppendInt16(expected, 55);
    Append(expected, {0});
    // The counts follow slot order, not the order of the record's fields: Archer 101, then
    // Helebarder 102 before ClubMan 103, with Enginer, LongBow, Warlord and Monk at the end.
    for (int count : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 20, 300, 1, 3})
        AppendInt16(expected, count);
    AppendText(expected, "Enemy army");
    Append(expected, {0xFF, 0x00, 0x00, 0x00, 1}); // red, team 1
    AppendInt16(expected, 72);
    Append(expected, {0});
    for (int count : {399, 102, 103, 104, 105, 106, 107, 108, 109, 110, 20, 300, 1, 4})
        AppendInt16(expected, count);

    const auto bytes =
        EncodeBattleSetupFile(MakeBattleSetup(order, settings, MakeBattleSwitches(settings, options, true)));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, expected);
}

// Snow on "village3" with weather effects off and reduced detail: the suffixes stay, WeatherCode is 0; no
// sound gives both volumes 0.
TEST(SetupFiles, WeatherOffKeepsTheWinterMapButNoWeather) {
    DisplaySettings settings;
    settings.WeatherOff = Bool16::True();
    settings.FadesOff = Bool16::True();
    settings.SystemCursor = Bool16::True();
    GameOptions options;
    options.ShowTooltips = Bool16::True();
    BattleOrder order;
    order.BattlefieldPath = BattlefieldPath("village3", false, false, kSnow);
    order.Weather = kSnow;
    order.BattleKind = kDefendCastle;
    const BattleSetupFile setup =
        MakeBattleSetup(order, settings, MakeBattleSwitches(settings, options, false));
    // The map comes from the order's path and the weather code from the settings, so switching the
    // effects off changes only the code. The order itself still says snow.
    EXPECT_EQ(setup.BattlefieldPath, "\\singleplay\\village3_low_winter.cbf");
    EXPECT_EQ(setup.WeatherCode, 0);
    EXPECT_EQ(setup.FadeOn, 0);
    EXPECT_EQ(setup.CustomCursor, 0);
    EXPECT_EQ(setup.ShadowsOn, 1);
    EXPECT_EQ(setup.BattleMusicVolume, 0);
    EXPECT_EQ(setup.BattleEffectsVolume, 0);
    EXPECT_EQ(setup.MapAnimationsOn, 0);
    EXPECT_EQ(setup.TooltipsOn, 1);
    EXPECT_EQ(setup.BattleKind, kDefendCastle);
    // With the same order and the effects on again, the weather passes through unchanged. The
    // empty switches show that the code does not depend on them.
    settings.WeatherOff = Bool16::False();
    for (uint8_t weather : {kFineWeather, kRain, kSnow}) {
        order.Weather = weather;
        EXPECT_EQ(MakeBattleSetup(order, settings, {}).WeatherCode, weather);
    }
}

// The short form has 14 bytes: an empty path is only its length byte, and there is no weather,
// speed, battle kind, army count or army in it. The anti-aliasing value 7 stands out among the
// flags and must arrive as it is, while FadesOff turns into a Fade byte of 0.
TEST(SetupFiles, MultiplayerGoldenBytes) {
    DisplaySettings settings;
    settings.AntiAliasing = 7;
    settings.FadesOff = Bool16::True();
    GameOptions options;
    options.MapAnimations = Bool16::True();
    options.ShowTooltips = Bool16::True();
    const auto bytes =
        EncodeShortBattleSetupFile(MakeMultiplayerSetup(MakeBattleSwitches(settings, options, true)));
    // Path length, AutoCalcCode, SetupReserved, HighRank, AntiAlias, Fade, Cursor, Shadows, Music, Effects,
    // MapAnim, Tooltips.
    const Bytes expected = {0, 0, 0, 0, 0, 1, 7, 0, 1, 1, 100, 100, 1, 1};
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), expected);
}

TEST(SetupFiles, BattleScreenModes) {
    struct Case {
        bool recommended;
        uint8_t resolution;
        std::optional<std::pair<int, int>> mode;
    };
    // The recommended mode wins over the stored resolution: 3 alone means 1280x1024, but with the
    // recommended mode it gives 1024x768. Resolution 0 and the unknown 9 both give no mode.
    const Case cases[] = {
        {true, 0, std::pair{1024, 768}},  {true, 3, std::pair{1024, 768}},  {false, 0, std::nullopt},
        {false, 1, std::pair{1024, 768}}, {false, 2, std::pair{1280, 960}}, {false, 3, std::pair{1280, 1024}},
        {false, 9, std::nullopt},
    };
    for (const Case& c : cases) {
        DisplaySettings settings;
        settings.RecommendedMode = Bool16::From(c.recommended);
        settings.Resolution = c.resolution;
        const auto mode = BattleScreenMode(settings);
        // Presence is compared first, so the sizes are only read when both sides have one.
        ASSERT_EQ(mode.has_value(), c.mode.has_value()) << int(c.resolution);
        if (mode) {
            EXPECT_EQ(std::pair(mode->Width, mode->Height), *c.mode);
        }
    }
}

// ---- The hand-over ----------------------------------------------------------------------------------------

class ScriptedMachine : public BattleMachine {
  public:
    // The list is kept by reference and belongs to the fixture, so it must live longer than the
    // machine.
    explicit ScriptedMachine(Calls& calls) : calls_(calls) {}
    void SilenceMenu() override { calls_.push_back("silence"); }
    void RestoreMenuSound() override { calls_.push_back("sound back"); }
    std::optional<BattleWatch::ProgramEnded> StartBattleProgram(std::string_view file) override {
        calls_.push_back("battle " + std::string(file));
        if (!starts) return std::nullopt;
        // The returned function looks at the member each time it is called, so a test can set
        // ended after the start and the next poll sees it. It holds this, so the machine must
        // outlive whoever keeps the function.
        return [this] { return ended; };
    }

    bool starts = true;
    bool ended = false;

  private:
    Calls& calls_;
};

// Gives each test a fresh game folder on disk and a hand-over whose system and battle machine only
// record their calls. No real timer runs: the tests call the two timer methods themselves and look
// at the phase, the recorded calls and the files after each step. Changes to state_ made after
// construction reach the hand-over, which is how tests swap the folder, the sound and the
// settings.
class HandOverFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("lobby_battle");
        // A run that broke off may have left files behind, and an old status or set-up file would
        // change the result.
        fs::remove_all(root_);
        fs::create_directories(root_);
        state_.AppPath = GameFolder(root_);
        state_.SoundAvailable = Bool16::True();
        state_.Settings.FullDetail = Bool16::True();
        // Resolution 2 without the recommended mode is 1280x960, the mode expected in the recorded
        // calls.
        state_.Settings.Resolution = 2;
    }
    void TearDown() override { fs::remove_all(root_); }

    [[nodiscard]] std::string Status() const {
        const Bytes bytes = ReadBytes(root_ / "fight_status.vx");
        return {bytes.begin(), bytes.end()};
    }
    // No text removes the file, so that a poll finds none. Otherwise the text is written in binary
    // mode, which keeps "\r\n" unchanged.
    void SetStatus(std::optional<std::string> text) const {
        if (!text) {
            fs::remove(root_ / "fight_status.vx");
            return;
        }
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the next poll reads it.
        std::ofstream(root_ / "fight_status.vx", std::ios::binary) << *text;
    }

    fs::path root_;
    LauncherState state_;
    RecordingSystem system_;
    // The order of these members matters: the machine takes a reference to this list, and the
    // hand-over takes references to the state, the system and the machine, so each must be
    // declared before its user.
    Calls machineCalls_;
    ScriptedMachine machine_{machineCalls_};
    LauncherBattleHandOver handOver_{state_, system_, machine_};
};

// Status 1, 0, a missing file and 1 again change nothing; the first 2 cleans up, once.
TEST_F(HandOverFixture, PollsUntilTheFirstTwoAndCleansUpOnce) {
    VbRandom& random = handOver_.Random();
    ASSERT_TRUE(
        DrawCustomArmies(random, 0, kOpenBattle, handOver_.PlayerArmyUnits, handOver_.EnemyArmyUnits));
    ASSERT_TRUE(handOver_.WriteBattleSetup("field1", kOpenBattle, 2, 61.5F, kFineWeather));
    EXPECT_EQ(Status(), "1\r\n");
    EXPECT_EQ(system_.calls, (Calls{"mode 1280x960x16", "mode 1280x960x32", "start \\splash.vx"}));
    EXPECT_EQ(machineCalls_, Calls{"silence"});
    // The two timers take turns. Writing the set-up arms only the first, whose tick starts the
    // battle program and arms the second, which then polls the status file.
    EXPECT_TRUE(handOver_.RunBattleTimerEnabled());
    EXPECT_FALSE(handOver_.BattleTimerEnabled());

    const int morale = handOver_.LastOrder().PlayerMorale;
    EXPECT_GE(morale, 40);
    EXPECT_LE(morale, 99);
    // The morale is random, so the order that was actually used is encoded again and compared with
    // the file. The folder has no options file, and default options give the same bytes.
    const auto written = EncodeBattleSetupFile(MakeBattleSetup(
        handOver_.LastOrder(), state_.Settings, MakeBattleSwitches(state_.Settings, {}, true)));
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadBytes(root_ / "Fight_in.vx"), *written);

    handOver_.RunBattleTimer_Timer();
    EXPECT_EQ(machineCalls_, (Calls{"silence", "battle \\skirmishpack.vx"}));
    EXPECT_FALSE(handOver_.RunBattleTimerEnabled());
    EXPECT_TRUE(handOver_.BattleTimerEnabled());

    state_.BattleRunning = Bool16::True();
    // A status that is not a number counts as not finished, just like a missing file. The
    // machine's ended flag stays false throughout, so the polls have no other reason to stop.
    for (const std::optional<std::string>& status :
         {std::optional<std::string>("1\r\n"), std::optional<std::string>("0\r\n"),
          std::optional<std::string>(), std::optional<std::string>("x")}) {
        SetStatus(status);
        handOver_.BattleTimer_Timer();
        EXPECT_EQ(handOver_.Phase(), HandOverPhase::Running);
    }
    EXPECT_EQ(system_.calls.size(), 3U);
    // The outcome file exists only to show that the clean-up removes it along with the set-up
    // file.
    std::ofstream(root_ / "Fight_out.vx") << "outcome";
    // The 2 at the start is enough; the comma and the number after it must not stop the poll from
    // seeing the end.
    SetStatus("2,17\r\n");
    handOver_.BattleTimer_Timer();
    EXPECT_EQ(Status(), "0\r\n");
    EXPECT_FALSE(fs::exists(root_ / "Fight_in.vx"));
    EXPECT_FALSE(fs::exists(root_ / "Fight_out.vx"));
    EXPECT_EQ(state_.BattleRunning, Bool16::False());
    EXPECT_EQ(handOver_.Phase(), HandOverPhase::Idle);
    const Calls afterCleanUp = {"mode 1280x960x16", "mode 1280x960x32", "start \\splash.vx",
                                "mode 800x600x16", "mode 800x600x32"};
    EXPECT_EQ(system_.calls, afterCleanUp);
    EXPECT_EQ(machineCalls_.back(), "sound back");

    // The hand-over is idle now, so a fresh 2 must be left alone: the status file keeps it and no
    // further mode change is recorded.
    SetStatus("2\r\n");
    handOver_.BattleTimer_Timer();
    EXPECT_EQ(Status(), "2\r\n");
    EXPECT_EQ(system_.calls, afterCleanUp);
}

// The set-up reads the options file again; without sound the music stays switched off as the unticked box has
// it, so that the options panel's back button never writes the file's MusicOn back; with sound the file
// holds.
TEST_F(HandOverFixture, RereadOptionsKeepTheMusicOffWithoutSound) {
    GameOptions stored;
    stored.MusicOn = Bool16::True();
    stored.MusicLevel = 7;
    stored.MapAnimations = Bool16::True();
    ASSERT_TRUE(WriteGameOptions(state_.AppPath, stored));
    // Both rounds use one hand-over, so each must finish its battle and return to Idle before the
    // next set-up is written.
    for (const bool sound : {false, true}) {
        SCOPED_TRACE(sound);
        state_.SoundAvailable = Bool16::From(sound);
        SetMusicSwitch(state_.Options, sound); // as the start-up left the box
        ASSERT_TRUE(handOver_.WriteBattleSetup("field1", kOpenBattle, 2, 61.5F, kFineWeather));
        EXPECT_EQ(state_.Options.MusicOn, Bool16::From(sound));
        EXPECT_EQ(state_.Options.MapAnimations, Bool16::True());
        EXPECT_EQ(OptionsToWrite(state_.Options, sound).MusicOn, Bool16::From(sound));
        // Switching the music off also puts its level to 0, so the file's 7 can only be expected
        // with sound.
        if (sound) {
            EXPECT_EQ(state_.Options.MusicLevel, 7);
        }
        handOver_.RunBattleTimer_Timer();
        // The program ends without a 2 in the status file, which is the shortest way back to Idle.
        machine_.ended = true;
        handOver_.BattleTimer_Timer();
        ASSERT_EQ(handOver_.Phase(), HandOverPhase::Idle);
    }
}

// A battle program that cannot start, or that ends without writing 2, gives the menu back with a message.
TEST_F(HandOverFixture, BattleProgramThatFailsGivesTheMenuBack) {
    struct Case {
        bool starts;
        std::string_view message;
    };
    for (const Case c : {Case{false, kBattleNotStartedMessage}, Case{true, kBattleLostMessage}}) {
        system_.calls.clear();
        machine_.starts = c.starts;
        // The flag is left over from the round before; if it stayed true, the first poll would
        // already report the battle as lost.
        machine_.ended = false;
        state_.BattleRunning = Bool16::True();
        ASSERT_TRUE(handOver_.WriteMultiplayerSetup());
        EXPECT_EQ(ReadBytes(root_ / "Fight_in.vx").size(), ShortBattleSetupSize);
        handOver_.RunBattleTimer_Timer();
        if (c.starts) {
            handOver_.BattleTimer_Timer(); // still running: the status stays 1
            EXPECT_EQ(handOver_.Phase(), HandOverPhase::Running);
            machine_.ended = true;
            handOver_.BattleTimer_Timer();
        }
        EXPECT_EQ(handOver_.Phase(), HandOverPhase::Idle) << c.message;
        // The message is the last recorded call, so everything else the clean-up asks of the
        // system has happened by then.
        EXPECT_EQ(system_.calls.back(), "message " + std::string(c.message));
        EXPECT_EQ(Status(), "0\r\n");
        EXPECT_FALSE(fs::exists(root_ / "Fight_in.vx"));
        EXPECT_EQ(state_.BattleRunning, Bool16::False());
    }
}

// Files that cannot be written start nothing and leave lobbypack idle; no sound means no channel is touched.
TEST_F(HandOverFixture, UnwritableFolderStartsNothing) {
    state_.SoundAvailable = Bool16::False();
    // The folder is never created, so the first write fails. One message for each attempt and no
    // mode change or splash means that the files are written before the screen is touched.
    state_.AppPath = GameFolder(root_ / "missing");
    EXPECT_FALSE(handOver_.WriteBattleSetup("field1", kOpenBattle, 2, 50, kFineWeather));
    EXPECT_FALSE(handOver_.WriteMultiplayerSetup());
    EXPECT_EQ(system_.calls, (Calls{"message " + std::string(kBattleNotWrittenMessage),
                                    "message " + std::string(kBattleNotWrittenMessage)}));
    EXPECT_TRUE(machineCalls_.empty());
    EXPECT_EQ(handOver_.Phase(), HandOverPhase::Idle);
}

// ---- Tutorials --------------------------------------------------------------------------------------------

TEST_F(HandOverFixture, TutorialStageWritesTwoFilesThenStartsSplashAndTrainingpack) {
    // LGame starts at 1 so that the 0 written by the tutorial shows. The 9 in camp must survive,
    // because a tutorial is no part of the campaign's progress.
    ASSERT_TRUE(WriteHandOverFile(state_.AppPath, HandOverFile::camp, 9));
    ASSERT_TRUE(WriteHandOverFile(state_.AppPath, HandOverFile::LGame, 1));
    ASSERT_TRUE(StartTutorialStage(state_.AppPath, system_));
    EXPECT_EQ(ReadBytes(root_ / "LGame.vx"), (Bytes{'0', '\r', '\n'}));
    EXPECT_EQ(ReadBytes(root_ / "Options.vx"), (Bytes{'1', '\r', '\n'}));
    EXPECT_EQ(ReadBytes(root_ / "camp.vx"), (Bytes{'9', '\r', '\n'}));
    EXPECT_FALSE(fs::exists(root_ / "levelinfo.vx"));
    EXPECT_EQ(system_.calls, (Calls{"display back", "start \\splash.vx", "start \\trainingpack.vx", "end"}));

    system_.calls.clear();
    // Both starts fail now. A failed splash is passed over and the next program is still tried;
    // only that second failure gives a message, and no "end" follows, so the menu stays.
    system_.startWorks = false;
    EXPECT_FALSE(StartTutorialStage(state_.AppPath, system_));
    EXPECT_EQ(system_.calls, (Calls{"display back", "start \\splash.vx", "start \\trainingpack.vx",
                                    "message The program \"\\trainingpack.vx\" could not be started."}));
}

// Each battle tutorial hands over its battlefield and kind with the four single units alone, in fine weather,
// even after a custom battle filled the player's record; tutorial1's file is laid out by hand.
TEST_F(HandOverFixture, BattleTutorialsHandOverOneArmyOfFourUnits) {
    state_.Settings.FullDetail = Bool16::False();
    for (int tutorial = 0; tutorial < 3; ++tutorial) {
        // The player's record is filled with large counts first; without this, a tutorial that
        // forgot to clear it would still pass.
        ASSERT_TRUE(DrawCustomArmies(handOver_.Random(), 0, kOpenBattle, handOver_.PlayerArmyUnits,
                                     handOver_.EnemyArmyUnits));
        ASSERT_TRUE(StartTutorialBattle(handOver_, tutorial));
        EXPECT_EQ(handOver_.TutorialBattle, Bool16::False());
        const auto read = ReadBattleSetupFile(state_.AppPath);
        ASSERT_TRUE(read.ok());
        const auto& setup = std::get<BattleSetupFile>(read.record);
        const std::string name(kTutorialBattles[static_cast<std::size_t>(tutorial)].Battlefield);
        EXPECT_EQ(setup.BattlefieldPath, name + "_low.cbf");
        EXPECT_EQ(setup.BattleKind, tutorial);
        EXPECT_EQ(setup.ArmyCount, 1);
        EXPECT_EQ(setup.WeatherCode, 0);
        // The ten counts not listed are 0. The four single units are those of the first slots:
        // Archer, Helebarder, ClubMan and SwordMan.
        EXPECT_EQ(setup.Armies[0].UnitCounts, (std::array<int16_t, UnitSlotCount>{1, 1, 1, 1}));
        // The battle is played to its end so that the hand-over is idle before the next tutorial
        // starts.
        handOver_.RunBattleTimer_Timer();
        SetStatus("2\r\n");
        handOver_.BattleTimer_Timer();
    }

    state_.Settings.FullDetail = Bool16::True();
    state_.Settings.AntiAliasing = 1;
    ASSERT_TRUE(StartTutorialBattle(handOver_, 0));
    const int morale = handOver_.LastOrder().PlayerMorale;
    Bytes expected;
    AppendText(expected, "tutorial1.cbf");
    // Four zero bytes, then the thirteen settings in the same order as in the full set-up above.
    // The last 1 is the army count, so the file ends after the first army's counts and no enemy
    // block follows.
    Append(expected, {0, 0, 0, 0, 1, 1, 0, 1, 2, 1, 1, 100, 100, 0, 0, 0, 1});
    AppendText(expected, "First Host");
    Append(expected, {0x00, 0xFF, 0x00, 0x00, 0});
    AppendInt16(expected, morale);
    Append(expected, {0});
    for (int count : {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) AppendInt16(expected, count);
    EXPECT_EQ(ReadBytes(root_ / "Fight_in.vx"), expected);
    // The tutorials are numbered 0 to 2, so 3 is the first number that must be refused.
    EXPECT_FALSE(StartTutorialBattle(handOver_, 3));
}

} // namespace
} // namespace thornmere::lobby
