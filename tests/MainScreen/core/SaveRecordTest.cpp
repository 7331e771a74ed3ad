/*
 * Checks how a game state is turned into a save record and back, first in memory and then through
 * files on disk. The table of rows is the independent source of truth: DistinctSample walks it and
 * puts each value both into a GameState through the row's setter and into a byte array through
 * Put, without calling the encoder under test. The tests then compare encoder, decoder, writer and
 * reader with that pair. A new saved field therefore needs a row here, and the coverage count in
 * DistinctSample fails when a byte is left out or named twice.
 */
#include "core/SaveRecord.h"

#include "GameFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

// ---- The expected bytes, laid out by hand from the save game's offset table
// -----------------------------------

enum class W { Byte, Int16, Bool16, Long, Single };

// Gives the bytes one element takes in the record, which is also the step between array elements.
// The return after the switch is reached only by a value outside the enum.
std::size_t WidthOf(W w) {
    switch (w) {
    case W::Byte:
        return 1;
    case W::Int16:
    case W::Bool16:
        return 2;
    case W::Long:
    case W::Single:
        return 4;
    }
    return 0;
}

// A value of the field's width, different from its neighbours' and with every byte telling.
double ValueAt(std::size_t offset, W w) {
    // Odd offsets give negative values, so a signed field that comes back widened without its sign
    // is noticed. Bytes are unsigned and ignore the sign.
    const double sign = offset % 2 == 1 ? -1 : 1;
    switch (w) {
    case W::Byte:
        // The range is 3 to 252: it fits a byte and is never 0, so a field that was not written
        // stands out. Offset 300 gives 3 + 50 = 53.
        return static_cast<double>(3 + offset % 250);
    case W::Int16:
    case W::Bool16:
        // The magnitude must stay within 32767. The last Int16 of the table, at offset 788, gives
        // 300 + 29156 = 29456, and an offset above 877 would overflow. Offset 41 gives -1817. A
        // Bool16 gets such odd numbers too, so its raw word has to survive, not just its truth.
        return sign * static_cast<double>(300 + offset * 37);
    case W::Long:
        // Offset 13 gives -13123495. The highest Long in the table, at offset 512, gives
        // 512124992, well inside 32 bits.
        return sign * static_cast<double>(123456 + offset * 1000003);
    case W::Single:
        // The fraction 0.375 is a sum of powers of two, so a float holds the value exactly and the
        // comparisons need no tolerance. Offset 98 gives 98.375.
        return sign * (static_cast<double>(offset) + 0.375);
    }
    return 0;
}

// The overloads pick the conversion from the type of the state's field, while the row's width
// decides only the bytes. The value must fit the field, because converting a double outside the
// range of the target integer type has no defined result; ValueAt keeps to those ranges.
void Assign(uint8_t& f, double v) {
    f = static_cast<uint8_t>(v);
}
void Assign(int16_t& f, double v) {
    f = static_cast<int16_t>(v);
}
// Sets the raw word instead of a truth value, so patterns other than true and false reach the
// record as well.
void Assign(Bool16& f, double v) {
    f.raw = static_cast<int16_t>(v);
}
void Assign(int32_t& f, double v) {
    f = static_cast<int32_t>(v);
}
void Assign(float& f, double v) {
    f = static_cast<float>(v);
}

// One field of the table (count elements for an array) and where the same field lives in the state.
struct Row {
    // Counted from the start of the record and belonging to element 0; element i follows at offset
    // + i * WidthOf(width).
    std::size_t offset;
    W width;
    std::size_t count;
    // Takes the state, the element index and the value. Rows with a count of 1 are called with
    // index 0 and ignore it.
    std::function<void(SavedState&, std::size_t, double)> set;
};

// The member argument is pasted into the lambda's body, so it has to be written in terms of the
// parameter names s and i. A single field does not mention i, hence the maybe_unused.
#define FIELD(offset, width, count, member)                                                                  \
    Row {                                                                                                    \
        offset, W::width, count,                                                                             \
            [](SavedState& s, [[maybe_unused]] std::size_t i, double v) { Assign(member, v); }               \
    }

// The offsets are literals and not sums of the widths before them, so one wrong width shows up as
// a gap or an overlap and does not shift all later rows. The neutral forces are the case to watch:
// the state keeps one struct per force, the record one array per unit type, so the archers of
// force 2 are at 619 + 2 * 2 = 623.
std::vector<Row> SavedFieldRows() {
    return {
        FIELD(0, Byte, 1, s.StageNumber),
        FIELD(1, Bool16, 1, s.PlayerAlive),
        FIELD(3, Byte, 1, s.TurnNumber),
        FIELD(4, Byte, 1, s.Rival1SiegeTurn),
        FIELD(5, Byte, 1, s.Rival2SiegeTurn),
        FIELD(6, Byte, 1, s.Season),
        FIELD(7, Byte, 1, s.Rival1WarCountdown),
        FIELD(8, Byte, 1, s.Rival2WarCountdown),
        FIELD(9, Byte, 1, s.PlayerSiegeTurns1),
        FIELD(10, Byte, 1, s.Rival1SiegeCountdown),
        FIELD(11, Byte, 1, s.Rival2SiegeCountdown),
        FIELD(12, Byte, 1, s.PlayerSiegeTurns2),
        FIELD(13, Long, 1, s.Gold),
        FIELD(17, Long, 1, s.Wood),
        FIELD(21, Long, 1, s.Stone),
        FIELD(25, Long, 1, s.Ore),
        FIELD(29, Long, 1, s.Crops),
        FIELD(33, Long, 1, s.Cattle),
        FIELD(37, Long, 1, s.People),
        FIELD(41, Int16, 1, s.Happiness),
        FIELD(43, Int16, 1, s.Health),
        FIELD(45, Byte, 1, s.TaxRate),
        // 46: ChurchTax, a row of its own below
        FIELD(48, Byte, 1, s.ScienceLevel),
        FIELD(49, Byte, 1, s.ResearchTurns),
        FIELD(50, Byte, 1, s.Guards),
        FIELD(51, Byte, 1, s.GuardTraining),
        FIELD(52, Long, 1, s.PrevGold),
        FIELD(56, Long, 1, s.PrevWood),
        FIELD(60, Long, 1, s.PrevStone),
        FIELD(64, Long, 1, s.PrevOre),
        FIELD(68, Long, 1, s.PrevCrops),
        FIELD(72, Long, 1, s.PrevCattle),
        FIELD(76, Long, 1, s.PrevPeople),
        FIELD(80, Int16, 1, s.PrevHappiness),
        FIELD(82, Int16, 1, s.PrevHealth),
        FIELD(84, Long, 1, s.IdlePeople),
        FIELD(88, Int16, 1, s.CropWorkers),
        FIELD(90, Int16, 1, s.CattleWorkers),
        FIELD(92, Int16, 1, s.CropFactor),
        FIELD(94, Int16, 1, s.CattleFactor),
        FIELD(96, Byte, 1, s.Wolves),
        FIELD(97, Byte, 1, s.Birds),
        FIELD(98, Single, 1, s.Morale),
        FIELD(102, Bool16, 1, s.MeatRations),
        FIELD(104, Bool16, 1, s.CropRations),
        FIELD(106, Bool16, 1, s.TournamentHeld),
        FIELD(108, Int16, 1, s.TournamentPrize),
        FIELD(110, Byte, 4, s.GuildIncome[i]),
        FIELD(114, Byte, 1, s.TradeGood),
        FIELD(115, Byte, 1, s.GarrisonArmy),
        FIELD(116, Byte, 1, s.HiredPlots),
        FIELD(117, Byte, 1, s.ArmyWaypoint1),
        FIELD(118, Byte, 1, s.ArmyWaypoint2),
        FIELD(119, Byte, 1, s.ArmyWaypoint3),
        FIELD(120, Byte, 1, s.WalkDirection),
        // 121, 122: reserved
        FIELD(123, Byte, 1, s.SelectedArmy),
        FIELD(124, Int16, 1, s.WoodWorkers),
        FIELD(126, Int16, 1, s.WoodSlotsUsed),
        FIELD(128, Byte, 5, s.WoodSlots[i]),
        FIELD(133, Int16, 1, s.StoneWorkers),
        FIELD(135, Int16, 1, s.StoneSlotsUsed),
        FIELD(137, Byte, 5, s.StoneSlots[i]),
        FIELD(142, Int16, 1, s.OreWorkers),
        FIELD(144, Int16, 1, s.OreSlotsUsed),
        FIELD(146, Byte, 5, s.OreSlots[i]),
        FIELD(151, Byte, 1, s.WeaponOrder),
        FIELD(152, Int16, 1, s.ArmouryStock.BowStock),
        FIELD(154, Int16, 1, s.ArmouryStock.LongBowStock),
        FIELD(156, Byte, 1, s.ArmouryStock.WarlordStock),
        FIELD(157, Int16, 1, s.ArmouryStock.EnginerStock),
        FIELD(159, Int16, 1, s.ArmouryStock.ClubStock),
        FIELD(161, Int16, 1, s.ArmouryStock.SwordStock),
        FIELD(163, Int16, 1, s.ArmouryStock.HelebardStock),
        FIELD(165, Int16, 1, s.ArmouryStock.TwoHandStock),
        FIELD(167, Int16, 1, s.ArmouryStock.MaceStock),
        FIELD(169, Int16, 1, s.ArmouryStock.PikeStock),
        FIELD(171, Int16, 1, s.ArmouryStock.CrossStock),
        FIELD(173, Int16, 1, s.ArmouryStock.ChainMailStock),
        FIELD(175, Int16, 1, s.ArmouryStock.PlateStock),
        FIELD(177, Int16, 1, s.ArmouryStock.ShieldStock),
        FIELD(179, Int16, 1, s.ArmySize1),
        FIELD(181, Int16, 1, s.ArmySize2),
        FIELD(183, Int16, 1, s.ArmySize3),
        FIELD(185, Bool16, 1, s.ArmyExists1),
        FIELD(187, Bool16, 1, s.ArmyExists2),
        FIELD(189, Bool16, 1, s.ArmyExists3),
        FIELD(191, Byte, 1, s.MovesLeft1),
        FIELD(192, Byte, 1, s.MovesLeft2),
        FIELD(193, Byte, 1, s.MovesLeft3),
        FIELD(194, Byte, 1, s.ScoutState),
        FIELD(195, Byte, 1, s.ScoutTarget),
        FIELD(196, Byte, 1, s.AssassinLevel),
        FIELD(197, Byte, 1, s.AssassinState),
        FIELD(198, Byte, 1, s.AssassinMission),
        FIELD(199, Byte, 1, s.AssassinTarget),
        // 200, 226, 252: ArmyUnits1..3, rows of their own below
        FIELD(278, Byte, 1, s.ConstructionTurns),
        FIELD(279, Byte, 1, s.ConstructionIndex),
        FIELD(280, Bool16, 10, s.BuiltFlags[i]),
        FIELD(300, Byte, 10, s.MonumentOwner[i]),
        FIELD(310, Bool16, 1, s.RuinsCleared),
        FIELD(312, Bool16, 1, s.CaveCleared),
        FIELD(314, Byte, 3, s.VillageState[i]),
        FIELD(317, Byte, 3, s.WindmillState[i]),
        FIELD(320, Byte, 2, s.OutpostState[i]),
        FIELD(322, Byte, 3, s.ChestState[i]),
        FIELD(325, Byte, 10, s.FieldState[i]),
        // 335: reserved
        FIELD(336, Int16, 1, s.Leadership),
        FIELD(338, Int16, 1, s.Nobility),
        FIELD(340, Int16, 1, s.Diplomacy),
        FIELD(342, Int16, 1, s.Religion),
        FIELD(344, Byte, 1, s.TradeSellPercent),
        FIELD(345, Byte, 1, s.TradeBuyPercent),
        FIELD(346, Byte, 1, s.TradeGoodSold),
        FIELD(347, Byte, 1, s.TradeGoodBought),
        FIELD(348, Long, 3, s.CountyStock[i]),
        // 360: reserved, a row of its own below
        FIELD(361, Byte, 10, s.CountyRelation[i]),
        FIELD(371, Byte, 1, s.Rival1Relation),
        FIELD(372, Byte, 1, s.Rival2Relation),
        // 373, 497: the rival lords, rows of their own below
        FIELD(593, Bool16, 3, s.RebelArmyOn[i]),
        FIELD(599, Int16, 4, s.RebelArmySize[i]),
        FIELD(607, Bool16, 3, s.OutlawArmyOn[i]),
        // The neutral forces: one array of six per unit type.
        FIELD(613, Byte, 6, s.NeutralUnits.Force[i].Monk),
        FIELD(619, Int16, 6, s.NeutralUnits.Force[i].Archer),
        FIELD(631, Int16, 6, s.NeutralUnits.Force[i].ClubMan),
        FIELD(643, Int16, 6, s.NeutralUnits.Force[i].SwordMan),
        FIELD(655, Int16, 6, s.NeutralUnits.Force[i].Helebarder),
        FIELD(667, Int16, 6, s.NeutralUnits.Force[i].TwoHand),
        FIELD(679, Int16, 6, s.NeutralUnits.Force[i].Cavalry),
        FIELD(691, Int16, 6, s.NeutralUnits.Force[i].HCavalry),
        FIELD(703, Int16, 6, s.NeutralUnits.Force[i].Champion),
        FIELD(715, Int16, 6, s.NeutralUnits.Force[i].Templar),
        FIELD(727, Int16, 6, s.NeutralUnits.Force[i].Paladin),
        FIELD(739, Int16, 6, s.NeutralUnits.Force[i].LongBow),
        FIELD(751, Byte, 6, s.NeutralUnits.Force[i].Warlord),
        FIELD(757, Byte, 6, s.NeutralUnits.Force[i].Enginer),
        FIELD(763, Bool16, 1, s.AlliesWaiting1),
        FIELD(765, Bool16, 1, s.AlliesWaiting2),
    };
}

#undef FIELD

// The fourteen counts of an army record at base; the player's armies count engineers in an Int16, all others
// in a Byte.
template <class Units>
void AddUnitRows(std::vector<Row>& rows, std::size_t base, W enginer,
                 std::function<Units&(SavedState&)> get) {
    // The member is a generic parameter because the counts differ in type. The row keeps its own
    // copies of get and member, since it is used long after this call has returned.
    auto add = [&](std::size_t rel, W w, auto member) {
        rows.push_back({base + rel, w, 1,
                        [get, member](SavedState& s, std::size_t, double v) { Assign(get(s).*member, v); }});
    };
    add(0, W::Byte, &Units::Monk);
    add(1, W::Int16, &Units::Archer);
    add(3, W::Int16, &Units::ClubMan);
    add(5, W::Int16, &Units::SwordMan);
    add(7, W::Int16, &Units::Helebarder);
    add(9, W::Int16, &Units::TwoHand);
    add(11, W::Int16, &Units::Cavalry);
    add(13, W::Int16, &Units::HCavalry);
    add(15, W::Int16, &Units::Champion);
    add(17, W::Int16, &Units::Templar);
    add(19, W::Int16, &Units::Paladin);
    add(21, W::Int16, &Units::LongBow);
    add(23, W::Byte, &Units::Warlord);
    // The last count decides the length of the whole army record: 26 bytes with an Int16, as from
    // 200 to 226, and 25 with a Byte, as from 422 to 447.
    add(24, enginer, &Units::Enginer);
}

// A lord's block has 40 bytes of fixed fields, then 2 * N bytes of army flags and N bytes of army
// states, then the armies. With N = 3 the first army is at 373 + 49 = 422, with N = 2 at 497 + 46
// = 543. The army offsets are counted from the start of the record, not from base, and have to
// agree with this sum.
template <std::size_t N>
void AddRivalRows(std::vector<Row>& rows, std::size_t base, std::array<std::size_t, N> armyOffsets,
                  RivalState<N>& (*get)(SavedState&)) {
    // Wraps a setter that knows only a RivalState into one that takes the whole state, with get
    // choosing the lord. The same field list can thus serve both lords, though their types differ
    // in N.
    auto add = [&](std::size_t rel, W w, std::size_t count,
                   std::function<void(RivalState<N>&, std::size_t, double)> set) {
        rows.push_back({base + rel, w, count,
                        [get, set](SavedState& s, std::size_t i, double v) { set(get(s), i, v); }});
    };
    add(0, W::Bool16, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalAlive, v); });
    add(2, W::Long, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalGold, v); });
    add(6, W::Byte, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalTax, v); });
    add(7, W::Single, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalMorale, v); });
    add(11, W::Long, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalHappiness, v); });
    add(15, W::Long, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalPeople, v); });
    add(19, W::Int16, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalLeadership, v); });
    add(21, W::Int16, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalNobility, v); });
    add(23, W::Int16, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalDiplomacy, v); });
    add(25, W::Int16, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalReligion, v); });
    add(27, W::Byte, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalAssassins, v); });
    add(28, W::Byte, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalGuards, v); });
    add(29, W::Byte, 1, [](auto& r, std::size_t, double v) { Assign(r.RivalGuardTraining, v); });
    add(30, W::Bool16, 5, [](auto& r, std::size_t i, double v) { Assign(r.RivalCastleLevel[i], v); });
    add(40, W::Bool16, N, [](auto& r, std::size_t i, double v) { Assign(r.RivalArmyOn[i], v); });
    // The states start behind N flags of two bytes each: relative offset 46 for three armies, 44
    // for two.
    add(40 + 2 * N, W::Byte, N, [](auto& r, std::size_t i, double v) { Assign(r.RivalArmyState[i], v); });
    for (std::size_t a = 0; a < N; ++a) {
        // The index a is captured by value, because the row's setter runs after the loop has
        // ended.
        AddUnitRows<RivalArmyUnits>(
            rows, armyOffsets[a], W::Byte,
            [get, a](SavedState& s) -> RivalArmyUnits& { return get(s).RivalArmyUnits[a]; });
    }
}

// The order of the rows does not matter, as each one carries its absolute offset. The type
// arguments are spelled out so that the plain lambdas convert to the function parameters; they
// could not be deduced from a lambda.
std::vector<Row> AllRows() {
    std::vector<Row> rows = SavedFieldRows();
    AddUnitRows<ArmyUnits>(rows, 200, W::Int16, [](SavedState& s) -> ArmyUnits& { return s.ArmyUnits1; });
    AddUnitRows<ArmyUnits>(rows, 226, W::Int16, [](SavedState& s) -> ArmyUnits& { return s.ArmyUnits2; });
    AddUnitRows<ArmyUnits>(rows, 252, W::Int16, [](SavedState& s) -> ArmyUnits& { return s.ArmyUnits3; });
    AddRivalRows<3>(rows, 373, {422, 447, 472}, [](SavedState& s) -> RivalState<3>& { return s.Rival1; });
    AddRivalRows<2>(rows, 497, {543, 568}, [](SavedState& s) -> RivalState<2>& { return s.Rival2; });
    // These 25 bytes close the record: 767 + 25 = 792, so the last engineer count is byte 791.
    AddUnitRows<RivalArmyUnits>(rows, 767, W::Byte,
                                [](SavedState& s) -> RivalArmyUnits& { return s.AlliedArmyUnits; });
    return rows;
}

// Builds the expected bytes by arithmetic, so they do not depend on the byte order of the machine
// or on the code under test.
void Put(SaveRecord& bytes, std::size_t offset, W w, double v) {
    uint32_t raw = 0;
    switch (w) {
    case W::Byte:
        raw = static_cast<uint8_t>(v);
        break;
    case W::Int16:
    case W::Bool16:
        // The double goes through the signed type first, since converting a negative double
        // straight to an unsigned type is undefined. -1817 becomes 0xF8E7 and is stored as 0xE7,
        // 0xF8.
        raw = static_cast<uint16_t>(static_cast<int16_t>(v));
        break;
    case W::Long:
        raw = static_cast<uint32_t>(static_cast<int32_t>(v));
        break;
    case W::Single:
        // Takes the bit pattern of the float, not its rounded number: 98.375 becomes 0x42C4C000.
        raw = std::bit_cast<uint32_t>(static_cast<float>(v));
        break;
    }
    // Low byte first. The checked at() throws when a row reaches past the end of the record, so a
    // bad offset ends the test and does not write into other memory.
    for (std::size_t b = 0; b < WidthOf(w); ++b) bytes.at(offset + b) = static_cast<uint8_t>(raw >> (8 * b));
}

// Differs from the 3 that ValueAt gives for offset 0, and from the 12 used below for a save of
// another stage.
constexpr uint8_t kStage = 13;

// A state with its own value in every saved field, and its bytes as the offset table lays them out.
struct Sample {
    GameState state;
    // Starts as zeros, which is what the three reserved places without a row are expected to hold.
    SaveRecord bytes{};
};

Sample DistinctSample() {
    Sample sample;
    // Counts for each byte of the record how many fields claim it.
    std::array<int, kSaveRecordSize> cover{};
    for (const Row& row : AllRows()) {
        for (std::size_t i = 0; i < row.count; ++i) {
            // Element 2 of the Long array at 348, for example, lies at 348 + 2 * 4 = 356.
            const std::size_t offset = row.offset + i * WidthOf(row.width);
            const double v = ValueAt(offset, row.width);
            row.set(sample.state, i, v);
            Put(sample.bytes, offset, row.width, v);
            for (std::size_t b = 0; b < WidthOf(row.width); ++b) ++cover.at(offset + b);
        }
    }
    // The live church tax is 32-bit; only its low 16 bits are saved.
    sample.state.ChurchTax = 40000;
    // 40000 is 0x9C40, and the same 16 bits read as a signed number are 40000 - 65536 = -25536.
    Put(sample.bytes, 46, W::Int16, -25536);
    // The set-up's value of the reserved byte.
    sample.state.Reserved360 = 200;
    Put(sample.bytes, 360, W::Byte, 200);
    // These bytes were filled by hand and not from a row, so they are counted by hand too.
    for (std::size_t offset : {std::size_t{46}, std::size_t{47}, std::size_t{360}}) ++cover.at(offset);

    // Has to come after the loop, whose first row has already set the stage to 3. Byte 0 was
    // counted there and is not counted again.
    sample.state.StageNumber = kStage;
    Put(sample.bytes, 0, W::Byte, kStage);

    // The table itself must name every byte once, but the three reserved places that are always 0.
    for (std::size_t offset = 0; offset < kSaveRecordSize; ++offset) {
        const bool reservedZero = offset == 121 || offset == 122 || offset == 335;
        // A count of 0 means a gap in the table and 2 an overlap. EXPECT is used because an ASSERT
        // cannot return from a function that has a result, and it also lists each wrong byte.
        EXPECT_EQ(cover[offset], reservedZero ? 0 : 1) << "the field table covers byte " << offset;
    }
    return sample;
}

// The sample's state as a load gives it back: the church tax of 40000 kept in 16 bits.
SavedState AsRestored(const Sample& sample) {
    // Copies only the saved part out of the full game state.
    SavedState restored = sample.state;
    restored.ChurchTax = -25536;
    return restored;
}

// The first byte where two records differ, or none.
std::string FirstDifference(const SaveRecord& actual, const SaveRecord& expected) {
    // Returning text lets a failed comparison name the offset and both values in place of a dump
    // of two whole records.
    for (std::size_t i = 0; i < kSaveRecordSize; ++i) {
        if (actual[i] != expected[i]) {
            return "byte " + std::to_string(i) + ": " + std::to_string(actual[i]) + ", expected " +
                   std::to_string(expected[i]);
        }
    }
    return "none";
}

// ---- The record
// -----------------------------------------------------------------------------------------------

TEST(SaveRecordTest, TheRecordIsLaidOutAsTheOffsetTableSays) {
    const Sample sample = DistinctSample();
    const SaveRecord record = CopyStateToSaveRecord(sample.state);
    EXPECT_EQ(FirstDifference(record, sample.bytes), "none");
    // The comparison above tells only the first difference, so the reserved places are checked by
    // themselves and reported even when an earlier byte is wrong.
    EXPECT_EQ(record[121], 0);
    EXPECT_EQ(record[122], 0);
    EXPECT_EQ(record[335], 0);
    EXPECT_EQ(record[360], 200);
}

TEST(SaveRecordTest, DecodingTheTableBytesGivesTheStateBackAndSkipsTheReservedBytes) {
    const Sample sample = DistinctSample();
    SaveRecord bytes = sample.bytes;
    bytes[121] = 0xAB; // what other tools leave in the reserved places is ignored
    bytes[122] = 0xCD;
    bytes[335] = 0xEF;

    const std::optional<SavedState> decoded = DecodeSaveRecord(bytes);
    // An ASSERT, because the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(decoded);
    // The state is compared as a whole. Only the message encodes it again, to turn a mismatch into
    // a byte offset; the expected side is the untouched sample, without the values put into the
    // reserved places above.
    EXPECT_TRUE(*decoded == AsRestored(sample))
        << "first difference: " << FirstDifference(CopyStateToSaveRecord(*decoded), sample.bytes);
    EXPECT_EQ(decoded->ChurchTax, -25536) << "the low 16 bits come back widened with their sign";

    // One byte less than a record has to be refused and not decoded as far as it goes.
    EXPECT_FALSE(DecodeSaveRecord(std::span(bytes).first(kSaveRecordSize - 1)));
}

// ---- Save files
// -----------------------------------------------------------------------------------------------

class SaveFileTest : public ::testing::Test {
  protected:
    // Each test works in a folder named after itself. Clearing it first removes what a run that
    // ended before TearDown may have left. The save folder is created here because the writer
    // reports failure when the folder is missing, as a later test shows.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ =
            fs::temp_directory_path() / (std::string("thornmere-save-") + info->name() + "-" +
                                         std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Save Game");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Only builds the path; the file need not exist, which the missing-file case relies on.
    [[nodiscard]] fs::path SavePath(const std::string& name) const {
        return root_ / "Save Game" / (name + ".s13");
    }

    // Puts a file in place without the writer under test, replacing any old content. The stream
    // closes at the end of the function, so the bytes are on file before the caller reads them.
    static void WriteBytes(const fs::path& path, std::span<const uint8_t> bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The tail makes a file longer than a record, with the record still at its start.
    static std::vector<uint8_t> Bytes(const SaveRecord& record, const std::string& tail = "") {
        std::vector<uint8_t> bytes(record.begin(), record.end());
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    }

    fs::path root_;
};

TEST_F(SaveFileTest, ASavedGameReadsBackIntoAFreshStateOfTheSameStage) {
    const Sample sample = DistinctSample();
    ASSERT_TRUE(WriteSaveFile(SavePath("QuickSave"), sample.state));
    // The file is compared with the table's bytes before it is loaded; otherwise a mistake made
    // alike in writing and reading would cancel out.
    EXPECT_EQ(ReadWholeFile(SavePath("QuickSave")), Bytes(sample.bytes));

    GameState loaded;
    // The stage has to be set before the load, because a record is accepted only for the stage the
    // state already has.
    loaded.StageNumber = kStage;
    loaded.Difficulty = 3;
    ASSERT_EQ(ReadSaveFile(SavePath("QuickSave"), loaded), SaveReadResult::Ok);

    // The cast limits the comparison to the saved part; the rest of the game state is not in the
    // record.
    EXPECT_TRUE(static_cast<const SavedState&>(loaded) == AsRestored(sample))
        << "first difference: " << FirstDifference(CopyStateToSaveRecord(loaded), sample.bytes);
    EXPECT_EQ(loaded.Reserved360, 200);
    EXPECT_EQ(loaded.Difficulty, 3) << "what the record does not hold stays";
}

TEST_F(SaveFileTest, SavingOverALongerFileKeepsItsTail) {
    SaveRecord old{};
    // A byte that the save skipped would still hold 0x55 and show up against the sample.
    old.fill(0x55);
    WriteBytes(SavePath("Long"), Bytes(old, "TAIL"));

    const Sample sample = DistinctSample();
    ASSERT_TRUE(WriteSaveFile(SavePath("Long"), sample.state));
    // The record is replaced in place and the file is not cut to its size, so the four bytes
    // behind it must survive.
    EXPECT_EQ(ReadWholeFile(SavePath("Long")), Bytes(sample.bytes, "TAIL"));

    EXPECT_FALSE(WriteSaveFile(root_ / "no such folder" / "x.s13", sample.state)) << "a failed save says so";
}

TEST_F(SaveFileTest, OnlyAWholeRecordOfTheRunningStageIsRestored) {
    const Sample sample = DistinctSample();
    GameState otherStage = sample.state;
    // Differs from the sample in its stage and its gold, so a record of full length is refused for
    // the stage alone.
    otherStage.StageNumber = 12;
    otherStage.Gold = 1;
    const SaveRecord otherRecord = CopyStateToSaveRecord(otherStage);
    const SaveRecord ownRecord = CopyStateToSaveRecord(sample.state);

    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> content; // nothing: no file
        SaveReadResult expected;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, SaveReadResult::Missing},
        {"empty", std::vector<uint8_t>{}, SaveReadResult::Short},
        {"short", std::vector<uint8_t>(ownRecord.begin(), ownRecord.end() - 1), SaveReadResult::Short},
        {"other stage", Bytes(otherRecord), SaveReadResult::OtherStage},
        {"long", Bytes(ownRecord, "tail of another tool"), SaveReadResult::Ok},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = SavePath(c.name);
        if (c.content) WriteBytes(path, *c.content);

        // The running stage holds a game of its own; the files differ from it in every field.
        GameState state;
        state.StageNumber = kStage;
        // Gold sits near the start of the record and the engineer count far behind it, at 568 + 24
        // = 592, so a refused file that was restored in part would be noticed at either place.
        state.Gold = 777;
        state.Rival2.RivalArmyUnits[1].Enginer = 9;
        // The snapshot of the saved part that a refused file must leave as it is.
        const SavedState before = state;

        EXPECT_EQ(ReadSaveFile(path, state), c.expected);
        if (c.expected == SaveReadResult::Ok) {
            EXPECT_TRUE(static_cast<const SavedState&>(state) == AsRestored(sample));
        } else {
            EXPECT_TRUE(static_cast<const SavedState&>(state) == before) << "a refused file changes nothing";
            EXPECT_EQ(state.StageNumber, kStage);
        }
        // Checked after the read, so a reader that opened the missing file in a mode that creates
        // it would fail here.
        EXPECT_EQ(fs::exists(path), c.content.has_value()) << "reading never creates a file";
        if (c.content) {
            EXPECT_EQ(ReadWholeFile(path), *c.content) << "reading never changes a file";
        }
    }
}

} // namespace
} // namespace thornmere
