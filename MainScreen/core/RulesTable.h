#pragma once
// The balance constants of the realm's economy: what work yields and takes, what the blacksmith makes and
// costs, what each building costs and how long it takes, and the covert units' prices. Only the production
// outputs depend on the difficulty. The table is not saved: it is filled when a stage starts and again after
// a saved game is restored.

#include <array>
#include <cstddef>
#include <cstdint>

namespace thornmere {

// The five production kinds, the index of their rule.
enum ProductionKind : uint8_t {
    kWoodProduction = 0,
    kStoneProduction = 1,
    kOreProduction = 2,
    kCropsProduction = 3,
    kCattleProduction = 4,
};

struct ProductionRule {
    int16_t Output = 0;        // goods of one worked slot per turn, or the base yield of one plot
    int16_t PeoplePerUnit = 0; // people one slot or plot takes from the idle people
};

// One row per armoury stock, in ArmouryStock order.
enum SmithRow : uint8_t {
    kBowRow = 0,
    kLongBowRow = 1,
    kWarlordRow = 2,
    kEnginerRow = 3,
    kClubRow = 4,
    kSwordRow = 5,
    kHelebardRow = 6,
    kTwoHandRow = 7,
    kMaceRow = 8,
    kPikeRow = 9,
    kCrossRow = 10,
    kChainMailRow = 11,
    kPlateRow = 12,
    kShieldRow = 13,
};
inline constexpr std::size_t kSmithRowCount = 14;

struct SmithItemRecord {
    int16_t BatchSize = 0; // items added to the stock per turn of an order
    int16_t WoodCost = 0;  // paid per batch
    int16_t OreCost = 0;
};

struct BuildingRecord {
    int16_t BuildTurns = 0;
    int16_t GoldCost = 0;
    int16_t WoodCost = 0;
    int16_t StoneCost = 0;
};

// Catalogue numbers 1 to 10; 6 to 10 are the successive fortification levels of the castle site.
inline constexpr std::size_t kBuildingCount = 10;
inline constexpr int kFirstFortificationLevel = 6;

struct RulesTable {
    std::array<ProductionRule, 5> ProductionRules{};                // by ProductionKind
    std::array<SmithItemRecord, kSmithRowCount> SmithItems{};       // by SmithRow
    std::array<BuildingRecord, kBuildingCount> BuildingCatalogue{}; // element i is catalogue number i + 1
    int16_t AssassinPrice = 0;
    int16_t ScoutPrice = 0;
    int16_t GuardPrice = 0; // per castle guard already hired

    [[nodiscard]] const ProductionRule& Rule(ProductionKind kind) const { return ProductionRules[kind]; }
    // Catalogue number 1..10.
    [[nodiscard]] const BuildingRecord& Building(int number) const {
        return BuildingCatalogue[static_cast<std::size_t>(number - 1)];
    }

    friend bool operator==(const RulesTable&, const RulesTable&) = default;
};

// How much one completed research raises each row's batch size. The holy cross and the three rows the
// blacksmith does not make are not raised.
inline constexpr std::array<int16_t, kSmithRowCount> kResearchBatchStep = {2, 0, 0, 0, 2, 2, 2,
                                                                           1, 1, 1, 0, 2, 1, 2};

// Fills the whole table: the outputs by difficulty 1..3 (another difficulty keeps the outputs it had), every
// other value to its fixed value. This also drops the batch-size gains of research done.
void ApplyDifficultyConstants(RulesTable& table, uint8_t difficulty);

// Raises every batch size by its research step, `times` times (one completed research each).
void RaiseBatchSizesForResearch(RulesTable& table, int times);

} // namespace thornmere
