#include "scenario/StageData.h"

namespace thornmere {

namespace {

struct OutlawBattles {
    std::array<std::string_view, 3> battlefields;
    uint8_t outlawRosterMode{};
    uint8_t siegeRosterMode{};
};

// Stages 1 to 17: where the three outlaw bands are fought, and the roster modes of those battles and of the
// siege of rival lord 1's castle.
constexpr std::array<OutlawBattles, 17> kOutlawBattlesByStage = {{
    {{"field2", "field3", "field4"}, 1, 0}, // 1
    {{"field2", "field3", "field4"}, 1, 0}, // 2
    {{"field2", "field3", "field4"}, 1, 0}, // 3
    {{"field2", "field3", "field4"}, 0, 0}, // 4
    {{"field2", "field3", "field4"}, 0, 0}, // 5
    {{"field2", "field3", "field4"}, 0, 0}, // 6
    {{"field2", "field3", "field4"}, 0, 0}, // 7
    {{"field2", "field3", "field4"}, 0, 0}, // 8
    {{"field2", "field3", "field4"}, 1, 1}, // 9
    {{"field2", "field3", "field2"}, 0, 1}, // 10
    {{"field2", "field3", "field4"}, 1, 1}, // 11
    {{"field2", "field2", "field4"}, 1, 1}, // 12
    {{"field2", "field3", "field4"}, 1, 1}, // 13
    {{"field2", "field3", "field4"}, 1, 0}, // 14
    {{"field2", "field3", "field4"}, 1, 0}, // 15
    {{"field4", "field3", "field4"}, 1, 0}, // 16
    {{"field2", "field3", "field3"}, 1, 0}, // 17
}};

constexpr uint8_t kRebelRosterMode = 1;
constexpr uint8_t kGuardiansRosterMode = 0;

} // namespace

BattleRules StandardBattleRules(uint8_t stage) {
    // The tutorial (stage 18) has a battle lookup of its own; any stage outside the table plays stage 13's.
    const OutlawBattles& outlaws = kOutlawBattlesByStage[stage >= 1 && stage <= 17 ? stage - 1 : 12];
    BattleRules rules;
    rules.fieldBattles = {{
        {1, FieldEnemy::NeutralForce, kOutlawBand1, outlaws.battlefields[0], outlaws.outlawRosterMode},
        {2, FieldEnemy::NeutralForce, kOutlawBand2, outlaws.battlefields[1], outlaws.outlawRosterMode},
        {3, FieldEnemy::NeutralForce, kOutlawBand3, outlaws.battlefields[2], outlaws.outlawRosterMode},
        {4, FieldEnemy::RebelsOfVillage1, 1, "village1", kRebelRosterMode},
        {5, FieldEnemy::RebelsOfVillage, 2, "village2", kRebelRosterMode},
        {6, FieldEnemy::RebelsOfVillage, 3, "village3", kRebelRosterMode},
        {12, FieldEnemy::NeutralForce, kCaveGuardians, "cave1", kGuardiansRosterMode},
        {13, FieldEnemy::NeutralForce, kRuinsGuardians, "ruins1", kGuardiansRosterMode},
    }};
    rules.siegeBattlefields = {"keep1", "bailey1", "fort1", "stronghold1", "castle1"};
    rules.siegeRosterMode = outlaws.siegeRosterMode;
    return rules;
}

std::vector<std::string_view> WithheldIn(const StageData& data, std::string_view dialog) {
    std::vector<std::string_view> controls;
    for (const WithheldControl& row : data.Withheld) {
        if (row.dialog == dialog) controls.push_back(row.control);
    }
    return controls;
}

ScoutRules ScoutRulesOfStages5To7() {
    constexpr uint8_t kCross = 2;
    constexpr uint8_t kGreatChapel = 4;
    constexpr uint8_t kOldBattlefield = 9;
    return ScoutRules{130,
                      {{
                          {1, {1, kOldBattlefield, Map(MapControl::HBattlefieldImg1)}},
                          {2, {2, kCross, Map(MapControl::CrossImg1)}},
                          {3, {3, kGreatChapel, Map(MapControl::GChapelImg1)}},
                      }}};
}

} // namespace thornmere
