/*
 * Turns game state into the set-up for a battle and the outcome back into game state.
 * PrepareBattle copies unit counts from a camp, the work slot or a rival army into the set-up and
 * returns a snapshot; CheckBattleResult compares an outcome with that snapshot, and
 * ReadBattleResult, which does no checking of its own, writes survivors back. TakeBattleMove and
 * DrawPlunder then feed the results dialog; TakeBattleMove shows the camp size that
 * ReadBattleResult recomputes, so it belongs after it. The enemy kind decides where the enemy's
 * men come from and where they return.
 */
#include "battle/BattleModule.h"

#include "core/ArmyCamp.h"
#include "core/GameState.h"

#include <algorithm>
#include <type_traits>

namespace thornmere {

namespace {

template <class Units> void CopyToArmy(const Units& units, BattleArmy& army) {
    army.UnitCounts = UnitSlotCounts(units);
}

// The rival army that fights as the enemy of a kind, nothing for the other kinds.
RivalArmyUnits* RivalArmyOf(GameState& state, uint8_t enemyKind) {
    switch (enemyKind) {
    case 7:
        return &state.Rival1.RivalArmyUnits[0];
    case 8:
        return &state.Rival1.RivalArmyUnits[1];
    case 9:
        return &state.Rival1.RivalArmyUnits[2];
    case 10:
        return &state.Rival2.RivalArmyUnits[0];
    case 11:
        return &state.Rival2.RivalArmyUnits[1];
    default:
        return nullptr;
    }
}

float* RivalMoraleOf(GameState& state, uint8_t enemyKind) {
    // Has to cover the same kinds as RivalArmyOf, 7 to 11, since ReadBattleResult dereferences the
    // result without a test once RivalArmyOf has found an army.
    if (enemyKind >= 7 && enemyKind <= 9) return &state.Rival1.RivalMorale;
    if (enemyKind == 10 || enemyKind == 11) return &state.Rival2.RivalMorale;
    return nullptr;
}

bool EnemyFromWorkSlot(uint8_t enemyKind) {
    return (enemyKind >= 1 && enemyKind <= 6) || (enemyKind >= 12 && enemyKind <= 16);
}

// The neutral force that keeps the survivors of kinds 1, 2, 3, 12 and 13; 0 for the others.
std::size_t SurvivorForce(uint8_t enemyKind) {
    if (enemyKind >= 1 && enemyKind <= 3) return enemyKind;
    if (enemyKind == 12) return 4;
    if (enemyKind == 13) return 5;
    return 0;
}

// "the 16-bit sum computed first", then hundredths of a decibel as 0 to 100.
uint8_t VolumeByte(int16_t volume) {
    // A volume of -2500 gives 7500 and so 75; -10000 or less gives 0, and 0 or more gives 100.
    const int sum = std::clamp(volume + 10000, 0, 10000);
    return static_cast<uint8_t>(sum / 100);
}

uint8_t SpeedCode(float scrollSpeed) {
    if (scrollSpeed == 0.5F) return 0;
    if (scrollSpeed == 1.0F) return 2;
    return 4;
}

int16_t WholeMorale(double morale) {
    return ToInt16(Int(morale));
}

template <class Units> int16_t TotalOf(const Units& units) {
    int32_t total = 0;
    ForEachUnit(units, [&](UnitType, const auto& count) { total += count; });
    return ToInt16(total);
}

// The row is the launch's RosterMode and the column the army; a 1 gives that army the short
// roster. Mode 5, for instance, sets it for armies 0 and 1.
constexpr std::array<std::array<uint8_t, 4>, 6> kRosterFlags = {{
    {0, 0, 0, 0},
    {0, 1, 0, 0},
    {0, 1, 1, 0},
    {0, 1, 1, 1},
    {1, 0, 0, 0},
    {1, 1, 0, 0},
}};

} // namespace

std::string BattlefieldPath(const GameState& state, std::string_view site) {
    // With SkipLevelFolder true the site is used as given, with no backslash put before it.
    // Otherwise stage 3, site "ford", full detail and season 2 give "\level3\ford_winter.cbf".
    std::string path = state.SkipLevelFolder.isTrue()
                           ? std::string(site)
                           : "\\level" + std::to_string(state.StageNumber) + "\\" + std::string(site);
    if (!state.DisplaySettings.FullDetail.isSet()) path += "_low";
    if (state.Season == 2) path += "_winter";
    return path + ".cbf";
}

HandedBattle PrepareBattle(GameState& state, BattleSetupFile& setup, const BattleLaunch& launch) {
    state.EnemyKind = launch.EnemyKind;
    state.SelectedArmy = launch.PlayerArmy;
    const DisplaySettings& display = state.DisplaySettings;
    const GameOptions& options = state.GameOptions;
    const bool sound = state.SoundAvailable.isSet();

    setup.AntiAliasMode = display.AntiAliasing;
    setup.AutoCalcCode = options.AutoCalc.isTrue() ? 505 : 0;
    setup.SetupReserved = 0;
    setup.WeatherCode = 0;
    // Only seasons 1 and 2 have a weather code, which is their own number; in other seasons, or
    // with weather switched off, the 0 above stands.
    if (!display.WeatherOff.isSet() && (state.Season == 1 || state.Season == 2))
        setup.WeatherCode = state.Season;
    setup.FadeOn = display.FadesOff.isSet() ? 0 : 1;
    setup.SpeedCode = SpeedCode(state.ScrollSpeed);
    setup.CustomCursor = display.SystemCursor.isSet() ? 0 : 1;
    setup.ShadowsOn = display.ShadowsOff.isSet() ? 0 : 1;
    setup.BattleMusicVolume = sound ? VolumeByte(options.MusicVolume) : 0;
    setup.BattleEffectsVolume = sound ? VolumeByte(options.SoundVolume) : 0;
    setup.MapAnimationsOn = options.MapAnimations.isSet() ? 1 : 0;
    setup.TooltipsOn = options.ShowTooltips.isSet() ? 1 : 0;

    setup.BattlefieldPath = BattlefieldPath(state, launch.Battlefield);
    setup.BattleKind = launch.BattleKind;
    setup.ArmyCount = launch.ArmyCount;

    auto& armies = setup.Armies;
    switch (launch.PlayerArmy) {
    case 1:
        armies[0].Name = "First Host";
        break;
    case 2:
        armies[0].Name = "The Lions";
        break;
    case 3:
        armies[0].Name = "The Dragons";
        break;
    default:
        break; // the militia keeps the name of the last battle
    }
    armies[1].Name = launch.RosterMode == 1 ? "Viking army" : "Enemy army";
    switch (launch.AllianceMode) {
    case 1:
        armies[2].Name = "Allied army", armies[3].Name = "Allied army";
        break;
    case 2:
        armies[2].Name = "Allied army", armies[3].Name = "Enemy army";
        break;
    case 3:
        armies[2].Name = "Enemy army", armies[3].Name = "Enemy army";
        break;
    default:
        armies[2].Name.clear(), armies[3].Name.clear();
        break;
    }
    armies[0].Colour = 65280;
    armies[1].Colour = 255;
    armies[2].Colour = 16711680;
    armies[3].Colour = 65535;
    armies[0].Team = 0;
    armies[1].Team = 1;
    switch (launch.AllianceMode) {
    case 1:
        armies[2].Team = 0, armies[3].Team = 0;
        break;
    case 2:
        armies[2].Team = 0, armies[3].Team = 1;
        break;
    case 3:
        armies[2].Team = 1, armies[3].Team = 1;
        break;
    default:
        armies[2].Team = 2, armies[3].Team = 3;
        break;
    }
    armies[0].Morale = WholeMorale(state.Morale);
    armies[1].Morale = WholeMorale(launch.EnemyMorale);
    armies[2].Morale = ToInt16(state.Random.Draw(30, 20));
    armies[3].Morale = ToInt16(state.Random.Draw(30, 20));
    // The roster mode indexes the table, so a mode of 6 or more is kept out and leaves the flags
    // of the last battle.
    if (launch.RosterMode < kRosterFlags.size()) {
        for (std::size_t i = 0; i < armies.size(); ++i)
            armies[i].ShortRoster = kRosterFlags[launch.RosterMode][i];
    }

    HandedBattle battle;
    if (const auto camp = CampIfAny(state, launch.PlayerArmy)) {
        // A camp with 30 engineers sends 24 and keeps 6 back; one with 10 sends all 10 and keeps
        // 0.
        state.TempArmy.Units.Enginer = std::min(camp->Units.Enginer, kEnginersInBattle);
        battle.EnginersKeptBack = static_cast<int16_t>(camp->Units.Enginer - state.TempArmy.Units.Enginer);
        CopyToArmy(camp->Units, armies[0]);
        // CopyToArmy has just put in the camp's full engineer count, so the capped number must be
        // written after it.
        armies[0].UnitCounts[static_cast<std::size_t>(UnitSlot::Enginer)] = state.TempArmy.Units.Enginer;
    } else if (launch.PlayerArmy == kMilitiaArmy) {
        CopyToArmy(state.NeutralUnits.Force[kBattleWorkSlot], armies[0]);
    }
    if (EnemyFromWorkSlot(launch.EnemyKind)) {
        CopyToArmy(state.NeutralUnits.Force[kBattleWorkSlot], armies[1]);
    } else if (const RivalArmyUnits* rival = RivalArmyOf(state, launch.EnemyKind)) {
        CopyToArmy(*rival, armies[1]);
    }
    if (launch.AllianceMode == 1) CopyToArmy(state.AlliedArmyUnits, armies[2]);

    setup.HighScience = state.ScienceLevel >= 6 ? 1 : 0;
    state.TempArmy.Units.Enginer = 0;

    battle.Launch = launch;
    // The snapshot is taken once the set-up is filled, because setup is reused for the next battle
    // and the work slot may be refilled while this one is still out.
    battle.Setup = setup;
    battle.WorkSlot = state.NeutralUnits.Force[kBattleWorkSlot];
    return battle;
}

BattleResultCheck CheckBattleResult(const BattleFileRead<BattleResultFile>& read,
                                    const HandedBattle& battle) {
    switch (read.state) {
    case BattleFileState::Missing:
        return BattleResultCheck::Missing;
    case BattleFileState::Short:
        return BattleResultCheck::Short;
    case BattleFileState::Invalid:
        return BattleResultCheck::Invalid;
    case BattleFileState::Ok:
        break;
    }
    const BattleResultFile& outcome = read.record;
    if (outcome.ArmyCount < battle.Setup.ArmyCount) return BattleResultCheck::TooFewArmies;
    for (int a = 0; a < battle.Setup.ArmyCount && a < BattleArmyLimit; ++a) {
        const auto& back = outcome.Armies[static_cast<std::size_t>(a)];
        const auto& handed = battle.Setup.Armies[static_cast<std::size_t>(a)];
        const int slots = std::min(RosterSlotCount(back.ShortRoster), RosterSlotCount(handed.ShortRoster));
        // Negative counts are looked for in every slot the outcome carries, but survivors are
        // compared only in the slots both rosters have. With 40 handed over, 40 back passes and 41
        // is refused.
        for (int s = 0; s < RosterSlotCount(back.ShortRoster); ++s) {
            if (back.UnitCounts[static_cast<std::size_t>(s)] < 0) return BattleResultCheck::NegativeCount;
        }
        for (int s = 0; s < slots; ++s) {
            if (back.UnitCounts[static_cast<std::size_t>(s)] > handed.UnitCounts[static_cast<std::size_t>(s)])
                return BattleResultCheck::MoreSurvivors;
        }
    }
    return BattleResultCheck::Ok;
}

void ReadBattleResult(GameState& state, const BattleResultFile& outcome, const HandedBattle& battle) {
    const bool won = outcome.PlayerWon != 0;
    // A slot comes back when it went into the battle and the outcome carries it.
    auto returned = [&](int army, int slot) {
        return slot < RosterSlotCount(outcome.Armies[static_cast<std::size_t>(army)].ShortRoster) &&
               slot < RosterSlotCount(battle.Setup.Armies[static_cast<std::size_t>(army)].ShortRoster);
    };
    auto survivors = [&](int army, int slot) {
        return outcome.Armies[static_cast<std::size_t>(army)].UnitCounts[static_cast<std::size_t>(slot)];
    };
    // Slots that did not come back keep what units already holds, so the caller must pass counts
    // from before the battle.
    auto writeBack = [&](auto& units, int army) {
        for (int s = 0; s < UnitSlotCount; ++s) {
            if (returned(army, s)) SetSlotCount(units, s, survivors(army, s));
        }
    };

    const uint8_t camp = battle.Launch.PlayerArmy;
    // A militia battle finds no camp here and so leaves the player's morale alone too.
    if (const auto fields = CampIfAny(state, camp)) {
        ArmyUnits& units = fields->Units;
        writeBack(units, 0);
        // writeBack has replaced the engineers with the survivors of those who fought: from 30,
        // with 10 of the 24 surviving, the camp gets 10 + 6 = 16. When the slot did not come back,
        // the count is still the full 30, and adding would count the 6 twice.
        if (returned(0, static_cast<int>(UnitSlot::Enginer)))
            units.Enginer = ToInt16(units.Enginer + battle.EnginersKeptBack);
        fields->Size = TotalOf(units);
        state.Morale += won ? 15.0F : -15.0F;
    }

    const uint8_t kind = battle.Launch.EnemyKind;
    auto& forces = state.NeutralUnits.Force;
    if (const std::size_t force = SurvivorForce(kind); force != 0) {
        // Starts from the snapshot, not from the live work slot, which a battle queued meanwhile
        // may have refilled. Clearing the slot afterwards loses nothing of that battle, as its own
        // copy waits in the queue.
        RivalArmyUnits band = battle.WorkSlot;
        writeBack(band, 1);
        forces[force] = band;
        forces[kBattleWorkSlot] = {};
    } else if (kind >= 4 && kind <= 6) {
        RivalArmyUnits rebels = battle.WorkSlot;
        writeBack(rebels, 1);
        // Kind 4 keeps Templars and Paladins apart in entries 1 and 0; kinds 5 and 6 keep just the
        // sum, so 12 and 8 become 20 in entry 2 or 3.
        if (kind == 4) {
            state.RebelArmySize[1] = rebels.Templar; // RebelArmySize1B
            state.RebelArmySize[0] = rebels.Paladin; // RebelArmySize1
        } else {
            state.RebelArmySize[kind == 5 ? 2 : 3] = ToInt16(rebels.Templar + rebels.Paladin);
        }
        forces[kBattleWorkSlot] = {};
    } else if (RivalArmyUnits* rival = RivalArmyOf(state, kind)) {
        // The rival's army is updated in place, without going through the snapshot; kinds 14 to 16
        // match none of these branches and change nothing on the enemy's side.
        writeBack(*rival, 1);
        *RivalMoraleOf(state, kind) += won ? -15.0F : 15.0F;
    }
}

ResultsPanel TakeBattleMove(GameState& state) {
    ResultsPanel panel;
    const uint8_t camp = state.SelectedArmy;
    const auto morale = static_cast<int32_t>(Int(state.Morale));
    if (const auto fields = CampIfAny(state, camp)) {
        uint8_t& moves = fields->MovesLeft;
        // The test stops the unsigned byte from wrapping from 0 to 255. Each call takes a move, so
        // it is to be called once per battle.
        if (moves > 0) --moves;
        panel.Shown = true;
        panel.ArmyNameEntry = static_cast<int16_t>(111 + camp);
        panel.WalkCaption = true;
        panel.Men = fields->Size;
        panel.Morale = morale;
        panel.NoMovesLeft = moves == 0;
        const ArmyUnits& u = fields->Units;
        panel.Units = {u.Enginer, u.Monk,     u.Archer,   u.ClubMan, u.SwordMan, u.Helebarder, u.TwoHand,
                       u.Cavalry, u.HCavalry, u.Champion, u.Templar, u.Paladin,  u.LongBow,    u.Warlord};
    } else if (camp == kMilitiaArmy) {
        panel.Shown = true;
        panel.ArmyNameEntry = 115;
        panel.Morale = morale;
    }
    return panel;
}

Plunder DrawPlunder(GameState& state, uint8_t playerWon) {
    Plunder plunder;
    // Stricter than ReadBattleResult, which takes every nonzero value as a win: a PlayerWon of 2
    // moves morale but brings no plunder.
    if (playerWon != 1) return plunder;
    plunder.Drawn = true;
    plunder.Crops = state.Random.Draw(500, 300);
    plunder.Cattle = state.Random.Draw(30, 10);
    plunder.Wood = state.Random.Draw(300, 100);
    plunder.Stone = state.Random.Draw(300, 100);
    plunder.Ore = state.Random.Draw(300, 100);
    state.Crops += plunder.Crops;
    state.Cattle += plunder.Cattle;
    state.Wood += plunder.Wood;
    state.Stone += plunder.Stone;
    state.Ore += plunder.Ore;
    return plunder;
}

} // namespace thornmere
