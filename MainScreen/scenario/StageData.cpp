#include "scenario/StageData.h"

namespace thornmere {

namespace {

constexpr uint8_t kRebelRosterMode = 1;
constexpr uint8_t kGuardiansRosterMode = 0;

} // namespace

BattleRules StandardBattleRules(const OutlawBattles& outlaws) {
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

} // namespace thornmere
