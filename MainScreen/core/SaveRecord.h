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

// The field list of the whole record, in stored order: reads into a SavedState, writes or measures a const
// one.
template <class IO, class S> constexpr void SaveRecordFields(IO& io, S& s) {
    io.field(s.StageNumber);
    io.field(s.PlayerAlive);
    io.field(s.TurnNumber);
    io.field(s.Rival1SiegeTurn);
    io.field(s.Rival2SiegeTurn);
    io.field(s.Season);
    io.field(s.Rival1WarCountdown);
    io.field(s.Rival2WarCountdown);
    io.field(s.PlayerSiegeTurns1);
    io.field(s.Rival1SiegeCountdown);
    io.field(s.Rival2SiegeCountdown);
    io.field(s.PlayerSiegeTurns2);

    io.field(s.Gold);
    io.field(s.Wood);
    io.field(s.Stone);
    io.field(s.Ore);
    io.field(s.Crops);
    io.field(s.Cattle);
    io.field(s.People);
    io.field(s.Happiness);
    io.field(s.Health);
    io.field(s.TaxRate);
    LowWordField(io, s.ChurchTax);
    io.field(s.ScienceLevel);
    io.field(s.ResearchTurns);
    io.field(s.Guards);
    io.field(s.GuardTraining);

    io.field(s.PrevGold);
    io.field(s.PrevWood);
    io.field(s.PrevStone);
    io.field(s.PrevOre);
    io.field(s.PrevCrops);
    io.field(s.PrevCattle);
    io.field(s.PrevPeople);
    io.field(s.PrevHappiness);
    io.field(s.PrevHealth);

    io.field(s.IdlePeople);
    io.field(s.CropWorkers);
    io.field(s.CattleWorkers);
    io.field(s.CropFactor);
    io.field(s.CattleFactor);
    io.field(s.Wolves);
    io.field(s.Birds);
    io.field(s.Morale);
    io.field(s.MeatRations);
    io.field(s.CropRations);
    io.field(s.TournamentHeld);
    io.field(s.TournamentPrize);
    io.field(s.GuildIncome);
    io.field(s.TradeGood);
    io.field(s.GarrisonArmy);
    io.field(s.HiredPlots);

    io.field(s.ArmyWaypoint1);
    io.field(s.ArmyWaypoint2);
    io.field(s.ArmyWaypoint3);
    io.field(s.WalkDirection);
    io.pad(2); // reserved: written 0, never read
    io.field(s.SelectedArmy);

    io.field(s.WoodWorkers);
    io.field(s.WoodSlotsUsed);
    io.field(s.WoodSlots);
    io.field(s.StoneWorkers);
    io.field(s.StoneSlotsUsed);
    io.field(s.StoneSlots);
    io.field(s.OreWorkers);
    io.field(s.OreSlotsUsed);
    io.field(s.OreSlots);

    io.field(s.WeaponOrder);
    ArmouryStock::Fields(io, s.ArmouryStock);
    io.field(s.ArmySize1);
    io.field(s.ArmySize2);
    io.field(s.ArmySize3);
    io.field(s.ArmyExists1);
    io.field(s.ArmyExists2);
    io.field(s.ArmyExists3);
    io.field(s.MovesLeft1);
    io.field(s.MovesLeft2);
    io.field(s.MovesLeft3);

    io.field(s.ScoutState);
    io.field(s.ScoutTarget);
    io.field(s.AssassinLevel);
    io.field(s.AssassinState);
    io.field(s.AssassinMission);
    io.field(s.AssassinTarget);

    ArmyUnits::Fields(io, s.ArmyUnits1);
    ArmyUnits::Fields(io, s.ArmyUnits2);
    ArmyUnits::Fields(io, s.ArmyUnits3);

    io.field(s.ConstructionTurns);
    io.field(s.ConstructionIndex);
    io.field(s.BuiltFlags);
    io.field(s.MonumentOwner);
    io.field(s.RuinsCleared);
    io.field(s.CaveCleared);
    io.field(s.VillageState);
    io.field(s.WindmillState);
    io.field(s.OutpostState);
    io.field(s.ChestState);
    io.field(s.FieldState);
    io.pad(1); // reserved: written 0, never read

    io.field(s.Leadership);
    io.field(s.Nobility);
    io.field(s.Diplomacy);
    io.field(s.Religion);
    io.field(s.TradeSellPercent);
    io.field(s.TradeBuyPercent);
    io.field(s.TradeGoodSold);
    io.field(s.TradeGoodBought);
    io.field(s.CountyStock);
    io.field(s.Reserved360);
    io.field(s.CountyRelation);
    io.field(s.Rival1Relation);
    io.field(s.Rival2Relation);

    RivalState<3>::Fields(io, s.Rival1);
    RivalState<2>::Fields(io, s.Rival2);
    io.field(s.RebelArmyOn);
    io.field(s.RebelArmySize);
    io.field(s.OutlawArmyOn);
    NeutralUnits::Fields(io, s.NeutralUnits);
    io.field(s.AlliesWaiting1);
    io.field(s.AlliesWaiting2);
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
