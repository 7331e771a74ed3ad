#pragma once
// A saved game: one packed little-endian record of 792 bytes at the start of a file in "\Save Game\", stage
// number first. Nothing precedes it (no magic, no version), so the stage number and the length are all a
// reader can check.

#include "BinaryIO.h"
#include "core/GameState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace thornmere {

inline constexpr std::size_t kSaveRecordSize = 792;
using SaveRecord = std::array<uint8_t, kSaveRecordSize>;

// The live ChurchTax is 32-bit; the record keeps its low 16 bits and gives them back widened with their sign.
template <class IO> constexpr void LowWordField(IO& io, const int32_t& live) {
    io.field(static_cast<int16_t>(static_cast<uint16_t>(live)));
}
inline void LowWordField(LeReader& io, int32_t& live) {
    int16_t stored = 0;
    io.field(stored);
    live = stored;
}

// Fields stored one after another, in the order given.
template <class IO, class... Field> constexpr void RecordFields(IO& io, Field&... fields) {
    (io.field(fields), ...);
}

// The field list of the whole record, in stored order: reads into a SavedState, writes or measures a const
// one.
template <class IO, class S> constexpr void SaveRecordFields(IO& io, S& s) {
    RecordFields(io, s.StageNumber, s.PlayerAlive, s.TurnNumber, s.Rival1SiegeTurn, s.Rival2SiegeTurn,
                 s.Season, s.Rival1WarCountdown, s.Rival2WarCountdown, s.PlayerSiegeTurns1,
                 s.Rival1SiegeCountdown, s.Rival2SiegeCountdown, s.PlayerSiegeTurns2);

    RecordFields(io, s.Gold, s.Wood, s.Stone, s.Ore, s.Crops, s.Cattle, s.People, s.Happiness, s.Health,
                 s.TaxRate);
    LowWordField(io, s.ChurchTax);
    RecordFields(io, s.ScienceLevel, s.ResearchTurns, s.Guards, s.GuardTraining);

    RecordFields(io, s.PrevGold, s.PrevWood, s.PrevStone, s.PrevOre, s.PrevCrops, s.PrevCattle, s.PrevPeople,
                 s.PrevHappiness, s.PrevHealth);

    RecordFields(io, s.IdlePeople, s.CropWorkers, s.CattleWorkers, s.CropFactor, s.CattleFactor, s.Wolves,
                 s.Birds, s.Morale, s.MeatRations, s.CropRations, s.TournamentHeld, s.TournamentPrize,
                 s.GuildIncome, s.TradeGood, s.GarrisonArmy, s.HiredPlots);

    RecordFields(io, s.ArmyWaypoint1, s.ArmyWaypoint2, s.ArmyWaypoint3, s.WalkDirection);
    io.pad(2); // reserved: written 0, never read
    io.field(s.SelectedArmy);

    RecordFields(io, s.WoodWorkers, s.WoodSlotsUsed, s.WoodSlots, s.StoneWorkers, s.StoneSlotsUsed,
                 s.StoneSlots, s.OreWorkers, s.OreSlotsUsed, s.OreSlots);

    io.field(s.WeaponOrder);
    ArmouryStock::Fields(io, s.ArmouryStock);
    RecordFields(io, s.ArmySize1, s.ArmySize2, s.ArmySize3, s.ArmyExists1, s.ArmyExists2, s.ArmyExists3,
                 s.MovesLeft1, s.MovesLeft2, s.MovesLeft3);

    RecordFields(io, s.ScoutState, s.ScoutTarget, s.AssassinLevel, s.AssassinState, s.AssassinMission,
                 s.AssassinTarget);

    ArmyUnits::Fields(io, s.ArmyUnits1);
    ArmyUnits::Fields(io, s.ArmyUnits2);
    ArmyUnits::Fields(io, s.ArmyUnits3);

    RecordFields(io, s.ConstructionTurns, s.ConstructionIndex, s.BuiltFlags, s.MonumentOwner, s.RuinsCleared,
                 s.CaveCleared, s.VillageState, s.WindmillState, s.OutpostState, s.ChestState, s.FieldState);
    io.pad(1); // reserved: written 0, never read

    RecordFields(io, s.Leadership, s.Nobility, s.Diplomacy, s.Religion, s.TradeSellPercent, s.TradeBuyPercent,
                 s.TradeGoodSold, s.TradeGoodBought, s.CountyStock, s.Reserved360, s.CountyRelation,
                 s.Rival1Relation, s.Rival2Relation);

    RivalState<3>::Fields(io, s.Rival1);
    RivalState<2>::Fields(io, s.Rival2);
    RecordFields(io, s.RebelArmyOn, s.RebelArmySize, s.OutlawArmyOn);
    NeutralUnits::Fields(io, s.NeutralUnits);
    RecordFields(io, s.AlliesWaiting1, s.AlliesWaiting2);
    RivalArmyUnits::Fields(io, s.AlliedArmyUnits);
}

static_assert(RecordSize<SavedState>([](auto& io, auto& s) { SaveRecordFields(io, s); }) == kSaveRecordSize);

// The record image of the state. Cannot fail.
SaveRecord CopyStateToSaveRecord(const SavedState& state);

// The state a record holds, from the first 792 bytes of bytes (more are ignored); nothing when there are
// fewer.
std::optional<SavedState> DecodeSaveRecord(std::span<const uint8_t> bytes);

// Writes the state's record over the first 792 bytes of the file, creating it when missing; bytes beyond the
// record stay. The file is never left half-written. False when the write failed (for example a missing
// folder); the file is then as it was.
bool WriteSaveFile(const std::filesystem::path& path, const SavedState& state);

enum class SaveReadResult : uint8_t {
    Ok,         // the state now holds the saved game
    Missing,    // no such file, or it cannot be read
    Short,      // fewer than 792 bytes: not a save game
    OtherStage, // a record of another stage
};

// Reads a save file into the state: the stage test and the copy back of every saved field. Anything but Ok
// leaves the state untouched, StageNumber included. Never creates a file.
//
// This is the first half of restoring a saved game. After Ok the caller goes on with what the record does not
// hold: redrawing the map from the state, the rules tables of the difficulty and the blacksmith's batch
// sizes.
SaveReadResult ReadSaveFile(const std::filesystem::path& path, GameState& state);

// The same on a record already in memory.
SaveReadResult RestoreSavedFields(std::span<const uint8_t> bytes, GameState& state);

} // namespace thornmere
