/*
 * Settles a battle by arithmetic and trades files with the program that waits for it. RunBattle
 * reads the set-up, finds out who decides and passes that decision to FightBattle, which weighs
 * the two sides through ArmyStrength and OnPlayersSide and cuts down each unit count by its side's
 * share. The outcome file is written before the status file, because the status announces that the
 * outcome is complete. No state is kept between calls apart from these files.
 */
#include "BattleStandIn.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <system_error>

namespace thornmere::standin {

namespace {

// What a man of each UnitSlot is worth in a fight.
constexpr std::array<double, UnitSlotCount> UnitWeight = {
    2, // Archer
    2, // Helebarder
    1, // ClubMan
    2, // SwordMan
    3, // TwoHand
    3, // Cavalry
    4, // HCavalry
    5, // Champion
    4, // Templar
    5, // Paladin
    1, // Enginer
    3, // LongBow
    6, // Warlord
    1, // Monk
};

// The sizes are compared first so that std::equal stays inside b. The casts are needed because
// std::tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The status that ends a battle: the outcome is complete.
constexpr BattleStatusFile BattleOver{.BattleStatus = 2, .BattleHeartbeat = std::nullopt};

// Removes an outcome left from an earlier battle and tells the starter that this one is over.
BattleRun EndWithoutOutcome(const GameFolder& folder, BattleRun why) {
    // The error code keeps a failed removal from throwing. Removal comes before the status, so
    // that a starter woken by the status does not find the old outcome. The result of the status
    // write is dropped, since the caller already reports a failure.
    std::error_code ec;
    std::filesystem::remove(folder.Path(BattleResultFileName), ec);
    (void)WriteBattleStatusFile(folder, BattleOver);
    return why;
}

// Losses are summed in 64 bits over all armies, so a total can pass the 32767 that the result's
// field holds.
int16_t ClampToInt16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int16_t>::max()));
}

} // namespace

std::optional<BattleOutcome> ParseBattleOutcome(std::string_view text) {
    if (SameIgnoringCase(text, "win")) return BattleOutcome::Win;
    if (SameIgnoringCase(text, "lose")) return BattleOutcome::Lose;
    return std::nullopt;
}

double ArmyStrength(const BattleArmy& army) {
    double men = 0;
    for (int s = 0; s < RosterSlotCount(army.ShortRoster); ++s) {
        const auto slot = static_cast<std::size_t>(s);
        men += std::max<int>(army.UnitCounts[slot], 0) * UnitWeight[slot];
    }
    // Morale 0 halves the strength and 100 keeps it whole: 10 Paladins of weight 5 at morale 50
    // give 50 x 150 / 200 = 37.5.
    const double morale = std::clamp<int>(army.Morale, 0, 100);
    return men * (100 + morale) / 200;
}

bool OnPlayersSide(const BattleSetupFile& setup, int army) {
    return army == 0 || setup.Armies[static_cast<std::size_t>(army)].Team == setup.Armies[0].Team;
}

BattleResultFile FightBattle(const BattleSetupFile& setup, std::optional<BattleOutcome> chosen) {
    // The count comes from a file and indexes fixed arrays below, hence the clamp.
    const int armies = std::clamp<int>(setup.ArmyCount, 0, BattleArmyLimit);
    double player = 0;
    double enemy = 0;
    for (int i = 0; i < armies; ++i)
        (OnPlayersSide(setup, i) ? player : enemy) += ArmyStrength(setup.Armies[static_cast<std::size_t>(i)]);

    // A set-up with no armies compares 0 with 0 and so counts as lost.
    const bool playerWon = chosen ? *chosen == BattleOutcome::Win : player > enemy;
    const double winner = playerWon ? player : enemy;
    const double loser = playerWon ? enemy : player;
    // A chosen outcome can let the weaker side win, which the cap at 1 allows for; a winner
    // without strength gets 1 instead of a division by zero. With 100 against 40 the ratio is 0.4,
    // so the winner loses 20% and the loser 88%.
    const double ratio = winner > 0 ? std::min(loser / winner, 1.0) : 1.0;
    const double winnerShare = ratio / 2;
    const double loserShare = 0.7 + 0.3 * (1 - ratio);

    BattleResultFile result;
    result.ArmyCount = static_cast<int16_t>(armies);
    result.PlayerWon = playerWon ? 1 : 0;
    int64_t playerLosses = 0;
    int64_t enemyLosses = 0;
    for (int i = 0; i < armies; ++i) {
        const BattleArmy& army = setup.Armies[static_cast<std::size_t>(i)];
        ResultArmy& survivors = result.Armies[static_cast<std::size_t>(i)];
        survivors.ShortRoster = army.ShortRoster;
        const bool players = OnPlayersSide(setup, i);
        // Equality covers both winning cases: the player's army when the player won, and an enemy
        // army when the player did not.
        const double share = players == playerWon ? winnerShare : loserShare;
        for (int s = 0; s < RosterSlotCount(army.ShortRoster); ++s) {
            const int men = std::max<int>(army.UnitCounts[static_cast<std::size_t>(s)], 0);
            // Rounding is per unit type, so small groups can escape: at a share of 0.2, 5 men lose
            // 1 but 2 men lose none.
            const int lost = std::min(men, static_cast<int>(std::lround(men * share)));
            survivors.UnitCounts[static_cast<std::size_t>(s)] = static_cast<int16_t>(men - lost);
            (players ? playerLosses : enemyLosses) += lost;
        }
    }
    result.PlayerLosses = ClampToInt16(playerLosses);
    result.EnemyLosses = ClampToInt16(enemyLosses);
    return result;
}

std::string DescribeBattle(const BattleSetupFile& setup) {
    static constexpr std::array<const char*, 3> Kinds = {"field battle", "siege of a castle",
                                                         "defence of the castle"};
    std::string text = "Battlefield " + (setup.BattlefieldPath.empty() ? "(none)" : setup.BattlefieldPath) +
                       ", " + (setup.BattleKind < Kinds.size() ? Kinds[setup.BattleKind] : "battle") + ".\n";
    const int armies = std::clamp<int>(setup.ArmyCount, 0, BattleArmyLimit);
    for (int i = 0; i < armies; ++i) {
        const BattleArmy& army = setup.Armies[static_cast<std::size_t>(i)];
        int men = 0;
        for (int s = 0; s < RosterSlotCount(army.ShortRoster); ++s)
            men += std::max<int>(army.UnitCounts[static_cast<std::size_t>(s)], 0);
        text += (army.Name.empty() ? "Army " + std::to_string(i) : army.Name) + ": " + std::to_string(men) +
                " men, morale " + std::to_string(army.Morale) +
                (OnPlayersSide(setup, i) ? ", your side" : ", the enemy") + ".\n";
    }
    return text;
}

BattleRun RunBattle(const GameFolder& folder, std::optional<BattleOutcome> given, const AskOutcome& ask) {
    const auto read = ReadBattleSetupFile(folder);
    if (!read.ok()) return EndWithoutOutcome(folder, BattleRun::Unreadable);

    // The answer to the question is thrown away, as there are no armies to apply it to; asking
    // only shows the player the message.
    if (const auto* shortSetup = std::get_if<ShortBattleSetupFile>(&read.record)) {
        // No armies: nothing to hand back but the end of the battle.
        if (shortSetup->AutoCalcCode != ComputedBattleCode && !given)
            (void)ask(
                "A battle without armies: the battle program chooses the battlefield and the armies.\n");
        return WriteBattleStatusFile(folder, BattleOver) ? BattleRun::Fought : BattleRun::NotWritten;
    }

    const auto& setup = std::get<BattleSetupFile>(read.record);
    std::optional<BattleOutcome> outcome;
    // A computed battle leaves the outcome empty even when one was given, so FightBattle compares
    // the strengths.
    if (setup.AutoCalcCode != ComputedBattleCode) outcome = given ? *given : ask(DescribeBattle(setup));
    // On failure the status is still written, so that the starter stops waiting.
    if (!WriteBattleResultFile(folder, FightBattle(setup, outcome)))
        return EndWithoutOutcome(folder, BattleRun::NotWritten);
    return WriteBattleStatusFile(folder, BattleOver) ? BattleRun::Fought : BattleRun::NotWritten;
}

} // namespace thornmere::standin
