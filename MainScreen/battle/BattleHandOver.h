#pragma once
// The battle hand-over: `StartBattle` writes the exchange files and starts the battle program, the map's
// `BattleTimer` polls (every 4 seconds) until the outcome is there, the results dialog shows it and applies
// its consequences, and the next battle handed over meanwhile starts.
//
// Only one battle is out at a time. A `StartBattle` while another is out is queued with what its outcome
// needs (its launch, `EnemyKind`, `SelectedArmy` and the battle work slot, force 0 of `NeutralUnits`) and
// handed over once the first battle's results dialog has closed; its unit counts are taken then, so that the
// first battle's losses are never undone.
//
// A battle program that cannot be started, that ends without an outcome, or whose outcome does not fit the
// battle, never leaves the map disabled: the map and the sound come back, the exchange files go, nothing of
// the outcome is applied, and the player is told.
//
// No Qt here: the windows and the program start are the host's.

#include "BattleWatch.h"
#include "battle/BattleModule.h"

#include <deque>
#include <functional>
#include <optional>

namespace thornmere {

struct GameState;

class BattleHandOverHost {
  public:
    virtual ~BattleHandOverHost() = default;
    // `LaunchBattleProgram`'s silencing: the map window disabled, map animations and tooltips stopped, the
    // music and ambience stopped and the environment channels silent (as the options and the sound allow).
    virtual void SilenceMap() = 0;
    // What SilenceMap took away comes back, when the battle gave no outcome (the results dialog does it
    // otherwise).
    virtual void RestoreMap() = 0;
    // The fade out before the battle (display setting `FadesOff` 0): runs `launch` once the map is dark.
    virtual void FadeOutForBattle(const std::function<void()>& launch) = 0;
    // Starts the battle program "\skirmishpack.vx" of the game folder without waiting: how to see that it has
    // ended, or an empty function when it could not be started.
    virtual BattleWatch::ProgramEnded StartBattleProgram() = 0;
    // `BattleTimer` on or off; each tick calls BattleHandOver::BattleTimer_Timer.
    virtual void SetBattleTimer(bool enabled) = 0;
    // The map enabled and the results dialog shown modally for the battle; its loading applies the outcome
    // (ReadBattleResult). Returns once it has closed; false when the realm fell in it.
    virtual bool ShowResults(const HandedBattle& battle, const BattleResultFile& outcome) = 0;
    // Tells the player that the battle could not be fought (the event dialog, a text of table 1).
    virtual void ShowBattleFailed(TableText text) = 0;

  protected:
    BattleHandOverHost() = default;
    BattleHandOverHost(const BattleHandOverHost&) = default;
    BattleHandOverHost& operator=(const BattleHandOverHost&) = default;
};

// Entry of table 1 that tells the player a battle could not be fought and nothing changed.
inline constexpr int16_t kBattleFailedEntry = 133;

class BattleHandOver {
  public:
    BattleHandOver(GameState& state, BattleHandOverHost& host);

    // `StartBattle`: hands the battle over now, or queues it behind the one that is out.
    void StartBattle(const BattleLaunch& launch);
    // One poll of `BattleTimer`.
    void BattleTimer_Timer();

    // Whether a battle is out (handed over, or its results dialog open).
    [[nodiscard]] bool Busy() const { return current_.has_value(); }
    [[nodiscard]] std::size_t Queued() const { return queue_.size(); }
    // The set-up as last prepared (kept from battle to battle).
    [[nodiscard]] const BattleSetupFile& Setup() const { return setup_; }

  private:
    struct QueuedBattle {
        BattleLaunch Launch;
        uint8_t EnemyKind = 0;
        uint8_t SelectedArmy = 0;
        RivalArmyUnits WorkSlot;
    };

    void HandOver(const BattleLaunch& launch);
    void LaunchBattleProgram();
    void TakeOutcome();
    void Fail();
    void Finish(bool realmGoesOn);

    GameState& state_;
    BattleHandOverHost& host_;
    BattleSetupFile setup_;
    std::optional<HandedBattle> current_;
    std::deque<QueuedBattle> queue_;
    BattleWatch watch_;
    bool starting_ = false; // inside HandOver: a queued battle waits for it
};

} // namespace thornmere
