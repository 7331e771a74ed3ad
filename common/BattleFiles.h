#pragma once
// The battle exchange files between a program that hands a battle over (a stage program or the launcher) and
// the battle program:
//   "\fight_status.vx"  text, "1" handed over, "2" battle over and outcome complete, "0" outcome taken;
//                       the battle program may add a second number, a heartbeat counter;
//   "\Fight_in.vx"      binary set-up: battlefield, switches, then 1 to 4 armies; or the launcher's short
//                       form without battlefield and armies;
//   "\Fight_out.vx"     binary outcome: winner, losses, survivors per army.
// Binary fields are little-endian and packed; texts are a length byte and that many single-byte characters.
// Unit counts travel in UnitSlot order, 14 of them, or 11 in a short roster.

#include "BinaryIO.h"
#include "GameFolder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace thornmere {

inline constexpr std::string_view BattleStatusFileName = "\\fight_status.vx";
inline constexpr std::string_view BattleSetupFileName = "\\Fight_in.vx";
inline constexpr std::string_view BattleResultFileName = "\\Fight_out.vx";

// The place of a unit type among the counts of the battle files.
enum class UnitSlot : uint8_t {
    Archer,
    Helebarder,
    ClubMan,
    SwordMan,
    TwoHand,
    Cavalry,
    HCavalry,
    Champion,
    Templar,
    Paladin,
    Enginer,
    LongBow,
    Warlord,
    Monk,
};
inline constexpr int UnitSlotCount = 14;

// For each UnitSlot, the position (from 1) of its unit type in the storage order of every army of the game
// state: Monk, Archer, ClubMan, SwordMan, Helebarder, TwoHand, Cavalry, HCavalry, Champion, Templar, Paladin,
// LongBow, Warlord, Enginer.
inline constexpr std::array<uint8_t, UnitSlotCount> UnitSlotStoragePosition = {2, 5,  3,  4,  6,  7,  8,
                                                                               9, 10, 11, 14, 12, 13, 1};

// A short roster (ShortRoster 1) leaves out the last three slots, LongBow, Warlord and Monk; any other value
// carries all fourteen.
constexpr int RosterSlotCount(uint8_t shortRoster) {
    return shortRoster == 1 ? 11 : UnitSlotCount;
}

// Whether a file could be read, and why not.
enum class BattleFileState {
    Ok,
    Missing, // the file does not exist or cannot be read
    Short,   // the file ends before the record its own counts promise
    Invalid, // the file holds something outside the format (a status without a number, ArmyCount not 1 to 4)
};

template <class Record> struct BattleFileRead {
    BattleFileState state = BattleFileState::Missing;
    Record record{}; // as read when state is Ok, else a fresh record: never a partly read one

    [[nodiscard]] bool ok() const { return state == BattleFileState::Ok; }
};

// ---- "\fight_status.vx"

struct BattleStatusFile {
    uint8_t BattleStatus = 0;
    std::optional<int16_t> BattleHeartbeat; // 0 to 1999 when the battle program keeps one

    friend bool operator==(const BattleStatusFile&, const BattleStatusFile&) = default;
};

// Ok with the first number of the first line when it lies in 0 to 255 (the heartbeat is taken when the second
// item is a number from 0 to 1999); Invalid when there is no such number.
BattleFileRead<BattleStatusFile> DecodeBattleStatusFile(std::span<const uint8_t> content);
// "1\r\n", or with a heartbeat "2,17\r\n".
std::vector<uint8_t> EncodeBattleStatusFile(const BattleStatusFile& status);

// ---- "\Fight_in.vx"

// The armies a set-up or outcome holds at most.
inline constexpr int BattleArmyLimit = 4;

// Stands for an empty text where only the size of a record is counted.
struct NoText {};

constexpr void BattleText(SizeCounter& io, const NoText&) {
    io.pad(1);
}
void BattleText(LeReader& io, std::string& text);
void BattleText(LeWriter& io, const std::string& text); // texts over 255 characters are refused before this

template <class Text> struct BasicBattleArmy {
    Text Name{};
    int32_t Colour = 0; // red + 256 x green + 65536 x blue
    uint8_t Team = 0;   // armies of the same team fight on the same side
    int16_t Morale = 0;
    uint8_t ShortRoster = 0;
    std::array<int16_t, UnitSlotCount> UnitCounts{}; // by UnitSlot; a short roster carries the first 11

    template <class IO, class R> static constexpr void Fields(IO& io, R& r) {
        BattleText(io, r.Name);
        io.field(r.Colour);
        io.field(r.Team);
        io.field(r.Morale);
        io.field(r.ShortRoster);
        for (int s = 0; s < RosterSlotCount(r.ShortRoster); ++s)
            io.field(r.UnitCounts[static_cast<std::size_t>(s)]);
    }

    friend bool operator==(const BasicBattleArmy&, const BasicBattleArmy&) = default;
};

template <class Text> struct BasicBattleSetupFile {
    Text BattlefieldPath{};   // e.g. "\level13\field2_low_winter.cbf"
    int16_t AutoCalcCode = 0; // 505: the battle is computed, not fought
    int16_t SetupReserved = 0;
    uint8_t HighScience = 0;
    uint8_t AntiAliasMode = 0;
    uint8_t WeatherCode = 0; // 0 fine, 1 rain, 2 snow
    uint8_t FadeOn = 0;
    uint8_t SpeedCode = 0;
    uint8_t CustomCursor = 0;
    uint8_t ShadowsOn = 0;
    uint8_t BattleMusicVolume = 0; // 0 to 100
    uint8_t BattleEffectsVolume = 0;
    uint8_t MapAnimationsOn = 0;
    uint8_t TooltipsOn = 0;
    uint8_t BattleKind = 0; // 0 field battle, 1 siege of a rival's castle, 2 defence of the player's castle
    uint8_t ArmyCount = 0;  // 1 to 4
    // Army 0 is the player's side, 1 the enemy, 2 and 3 an allied or second enemy army.
    std::array<BasicBattleArmy<Text>, BattleArmyLimit> Armies{};

    template <class IO, class R> static constexpr void Fields(IO& io, R& r) {
        BattleText(io, r.BattlefieldPath);
        io.field(r.AutoCalcCode);
        io.field(r.SetupReserved);
        io.field(r.HighScience);
        io.field(r.AntiAliasMode);
        io.field(r.WeatherCode);
        io.field(r.FadeOn);
        io.field(r.SpeedCode);
        io.field(r.CustomCursor);
        io.field(r.ShadowsOn);
        io.field(r.BattleMusicVolume);
        io.field(r.BattleEffectsVolume);
        io.field(r.MapAnimationsOn);
        io.field(r.TooltipsOn);
        io.field(r.BattleKind);
        io.field(r.ArmyCount);
        // A count beyond the four armies the format holds reads nothing more (the record is then refused).
        const int armies = r.ArmyCount <= BattleArmyLimit ? r.ArmyCount : 0;
        for (int i = 0; i < armies; ++i)
            BasicBattleArmy<Text>::Fields(io, r.Armies[static_cast<std::size_t>(i)]);
    }

    friend bool operator==(const BasicBattleSetupFile&, const BasicBattleSetupFile&) = default;
};

using BattleArmy = BasicBattleArmy<std::string>;
using BattleSetupFile = BasicBattleSetupFile<std::string>;

static_assert(RecordSize<BasicBattleSetupFile<NoText>>([](auto& io, auto& r) {
                  BasicBattleSetupFile<NoText>::Fields(io, r);
              }) == 18); // with an empty path and no army
static_assert(RecordSize<BasicBattleArmy<NoText>>([](auto& io, auto& r) {
                  BasicBattleArmy<NoText>::Fields(io, r);
              }) == 37); // with an empty name and fourteen counts

// The launcher's short form for a multiplayer battle: no battlefield (its path length byte is 0), no weather,
// speed, battle kind or armies. It is written as the whole file, so its 14 bytes tell it apart.
struct ShortBattleSetupFile {
    int16_t AutoCalcCode = 0;
    int16_t SetupReserved = 0;
    uint8_t HighScience = 0;
    uint8_t AntiAliasMode = 0;
    uint8_t FadeOn = 0;
    uint8_t CustomCursor = 0;
    uint8_t ShadowsOn = 0;
    uint8_t BattleMusicVolume = 0;
    uint8_t BattleEffectsVolume = 0;
    uint8_t MapAnimationsOn = 0;
    uint8_t TooltipsOn = 0;

    template <class IO, class R> static constexpr void Fields(IO& io, R& r) {
        io.pad(1); // the path length, always 0
        io.field(r.AutoCalcCode);
        io.field(r.SetupReserved);
        io.field(r.HighScience);
        io.field(r.AntiAliasMode);
        io.field(r.FadeOn);
        io.field(r.CustomCursor);
        io.field(r.ShadowsOn);
        io.field(r.BattleMusicVolume);
        io.field(r.BattleEffectsVolume);
        io.field(r.MapAnimationsOn);
        io.field(r.TooltipsOn);
    }

    friend bool operator==(const ShortBattleSetupFile&, const ShortBattleSetupFile&) = default;
};

inline constexpr std::size_t ShortBattleSetupSize = 14;
static_assert(RecordSize<ShortBattleSetupFile>([](auto& io, auto& r) {
                  ShortBattleSetupFile::Fields(io, r);
              }) == ShortBattleSetupSize);

// Short when the bytes end inside the header or an army the header counts; Invalid when ArmyCount is not 1 to
// 4. Bytes after the last army are ignored (an older, longer file keeps its tail).
BattleFileRead<BattleSetupFile> DecodeBattleSetupFile(std::span<const uint8_t> bytes);
// Nothing when the record cannot be stored: ArmyCount not 1 to 4, or a path or name over 255 characters.
std::optional<std::vector<uint8_t>> EncodeBattleSetupFile(const BattleSetupFile& setup);

// Whether set-up bytes are the short form: exactly 14 bytes with no battlefield.
bool IsShortBattleSetup(std::span<const uint8_t> bytes);
// Short under 14 bytes; Invalid when a battlefield path is given (its length byte is not 0).
BattleFileRead<ShortBattleSetupFile> DecodeShortBattleSetupFile(std::span<const uint8_t> bytes);
std::array<uint8_t, ShortBattleSetupSize> EncodeShortBattleSetupFile(const ShortBattleSetupFile& setup);

// ---- "\Fight_out.vx"

struct ResultArmy {
    uint8_t ShortRoster = 0;
    // Survivors by UnitSlot; a short roster leaves the last three at 0.
    std::array<int16_t, UnitSlotCount> UnitCounts{};

    template <class IO, class R> static constexpr void Fields(IO& io, R& r) {
        io.field(r.ShortRoster);
        for (int s = 0; s < RosterSlotCount(r.ShortRoster); ++s)
            io.field(r.UnitCounts[static_cast<std::size_t>(s)]);
    }

    friend bool operator==(const ResultArmy&, const ResultArmy&) = default;
};

struct BattleResultFile {
    int16_t ArmyCount = 0;    // 1 to 4, in the order of the set-up file
    uint8_t PlayerWon = 0;    // 1 when army 0's side won (any other value but 0 is kept as read)
    int16_t PlayerLosses = 0; // men lost by army 0's side
    int16_t EnemyLosses = 0;  // men lost by the enemy side
    std::array<ResultArmy, BattleArmyLimit> Armies{};

    template <class IO, class R> static constexpr void Fields(IO& io, R& r) {
        io.field(r.ArmyCount);
        io.field(r.PlayerWon);
        io.field(r.PlayerLosses);
        io.field(r.EnemyLosses);
        const int armies = r.ArmyCount >= 0 && r.ArmyCount <= BattleArmyLimit ? r.ArmyCount : 0;
        for (int i = 0; i < armies; ++i) ResultArmy::Fields(io, r.Armies[static_cast<std::size_t>(i)]);
    }

    friend bool operator==(const BattleResultFile&, const BattleResultFile&) = default;
};

static_assert(RecordSize<BattleResultFile>([](auto& io, auto& r) { BattleResultFile::Fields(io, r); }) ==
              7); // with no army
static_assert(RecordSize<ResultArmy>([](auto& io, auto& r) { ResultArmy::Fields(io, r); }) == 29);

// Short when the bytes end inside the header or an army the header counts (an outcome the battle program did
// not finish); Invalid when ArmyCount is not 1 to 4.
BattleFileRead<BattleResultFile> DecodeBattleResultFile(std::span<const uint8_t> bytes);
// Nothing when ArmyCount is not 1 to 4.
std::optional<std::vector<uint8_t>> EncodeBattleResultFile(const BattleResultFile& result);

// ---- The files in the game folder. Every write replaces the file without leaving it half-written and
// returns false when it could not be written (the file is then as it was).

BattleFileRead<BattleStatusFile> ReadBattleStatusFile(const GameFolder& folder);
bool WriteBattleStatusFile(const GameFolder& folder, const BattleStatusFile& status);

// The full form or, for exactly 14 bytes without a battlefield, the short form.
BattleFileRead<std::variant<BattleSetupFile, ShortBattleSetupFile>>
ReadBattleSetupFile(const GameFolder& folder);
// Written from the file's first byte: an older, longer file keeps its tail beyond the last army.
bool WriteBattleSetupFile(const GameFolder& folder, const BattleSetupFile& setup);
// Replaces the whole file, so that no older tail makes it look like the full form.
bool WriteShortBattleSetupFile(const GameFolder& folder, const ShortBattleSetupFile& setup);

BattleFileRead<BattleResultFile> ReadBattleResultFile(const GameFolder& folder);
bool WriteBattleResultFile(const GameFolder& folder, const BattleResultFile& result);

} // namespace thornmere
