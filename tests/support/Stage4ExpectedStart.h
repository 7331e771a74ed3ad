#pragma once
// Stage 4's start values as its tables give them for a difficulty, written out for the tests of stage 4 and
// of the stages that start from stage 4's (stage 1): the realm's nine values drawn in their order (none
// outside difficulties 1..3), the stage's own armoury at the easier difficulties, the stronghold and its
// army, the idle rival lords, the outlaw bands' rosters, then the cave's and the ruins' guardians.

#include "support/ExpectedStart.h"

#include "core/GameState.h"
#include "core/Monument.h"

#include <cstdint>

namespace thornmere::test {

inline SavedState ExpectStage4Start(int difficulty, uint32_t seed) {
    constexpr Bool16 T = Bool16::True();
    constexpr Bool16 F = Bool16::False();
    VbRandom random;
    random.Seed(seed);
    SavedState s = ExpectStageStart(4, difficulty, random);
    // The easier difficulties' armoury is the stage's own.
    if (difficulty == 1) {
        s.ArmouryStock = {.BowStock = 50,
                          .ClubStock = 50,
                          .SwordStock = 50,
                          .CrossStock = 5,
                          .PlateStock = 50,
                          .ShieldStock = 60};
    } else if (difficulty == 2) {
        s.ArmouryStock = {.BowStock = 30,
                          .ClubStock = 30,
                          .SwordStock = 30,
                          .CrossStock = 2,
                          .PlateStock = 30,
                          .ShieldStock = 30};
    }
    s.MonumentOwner[monument::Dolmen] = 1;
    s.BuiltFlags = {F, T, T, F, F, F, F, F, T, F}; // barracks, stables, stronghold

    s.ArmySize1 = 108;
    s.ArmyUnits1 = {.Archer = 30, .ClubMan = 53, .SwordMan = 12, .Helebarder = 8, .Enginer = 5};

    ExpectIdleRivalLords(s);

    auto& forces = s.NeutralUnits.Force;
    forces[1] = {.Archer = 432, .ClubMan = 356, .Helebarder = 212, .HCavalry = 12};
    forces[2] = {.Archer = 123, .ClubMan = 120, .Helebarder = 65};
    forces[3] = {.Archer = 30, .ClubMan = 688, .SwordMan = 65, .Helebarder = 42};
    ExpectGuardians(s, random);
    return s;
}

} // namespace thornmere::test
