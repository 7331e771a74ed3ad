/*
 * Drives one battle at a time through the status file, the set-up file, an optional fade, the
 * battle program, polling and the results, with current_ marking the battle that is out. HandOver
 * leads to LaunchBattleProgram, and timer ticks lead to TakeOutcome or Fail, which go on to
 * Finish, where the next battle is pulled from the queue. starting_ covers the stretch in which
 * HandOver is still on the stack, so that a launch failing there leaves the queue to HandOver
 * itself.
 */
#include "battle/BattleHandOver.h"

#include "core/GameState.h"

namespace thornmere {

namespace {

bool CampExists(const GameState& state, uint8_t camp) {
    switch (camp) {
    case 1:
        return state.ArmyExists1.isSet();
    case 2:
        return state.ArmyExists2.isSet();
    case 3:
        return state.ArmyExists3.isSet();
    default:
        return true; // the militia is always there
    }
}

bool WriteStatus(const GameState& state, uint8_t status) {
    return WriteBattleStatusFile(state.AppPath, BattleStatusFile{status, std::nullopt});
}

} // namespace

BattleHandOver::BattleHandOver(GameState& state, BattleHandOverHost& host) : state_(state), host_(host) {}

void BattleHandOver::StartBattle(const BattleLaunch& launch) {
    if (current_ || starting_) {
        // EnemyKind, SelectedArmy and the work slot are shared state that the battle now out
        // overwrites or clears when it ends, so their present values travel with the queued
        // launch.
        queue_.push_back(QueuedBattle{launch, state_.EnemyKind, state_.SelectedArmy,
                                      state_.NeutralUnits.Force[kBattleWorkSlot]});
        return;
    }
    HandOver(launch);
}

void BattleHandOver::HandOver(const BattleLaunch& launch) {
    starting_ = true;
    if (!WriteStatus(state_, 1)) {
        // Without the status file no battle program could report its end.
        starting_ = false;
        // current_ is filled even though nothing was prepared, because Fail reads the launch from
        // it to put EnemyKind and SelectedArmy back; starting_ is already false, so Fail also
        // moves on to the queue.
        current_ = HandedBattle{launch, setup_, state_.NeutralUnits.Force[kBattleWorkSlot], 0};
        return Fail();
    }
    state_.BattleStatus = 1;
    current_ = PrepareBattle(state_, setup_, launch);
    if (!WriteBattleSetupFile(state_.AppPath, setup_)) {
        starting_ = false;
        return Fail();
    }
    if (!state_.DisplaySettings.FadesOff.isSet()) {
        state_.FadeMode = 2;
        host_.FadeOutForBattle([this] { LaunchBattleProgram(); });
    } else {
        LaunchBattleProgram();
    }
    starting_ = false;
    // A program that could not start failed at once; a battle queued meanwhile goes next.
    if (!current_) Finish(true);
}

void BattleHandOver::LaunchBattleProgram() {
    host_.SilenceMap();
    host_.SetBattleTimer(true);
    BattleWatch::ProgramEnded ended = host_.StartBattleProgram();
    if (!ended) {
        watch_.BeginNotStarted();
        return Fail();
    }
    watch_.Begin(FolderStatusProbe(state_.AppPath), std::move(ended));
}

void BattleHandOver::BattleTimer_Timer() {
    // Until the watch has begun there is no program to poll, so such a tick is ignored.
    if (!current_ || !watch_.Watching()) return;
    switch (watch_.Poll()) {
    case BattleWatchVerdict::ResultReady:
        return TakeOutcome();
    case BattleWatchVerdict::Failed:
        return Fail();
    default:
        return;
    }
}

void BattleHandOver::TakeOutcome() {
    // The timer stops before the results dialog opens, so no tick polls while it is up; current_
    // stays set until Finish, which makes a StartBattle from inside the dialog queue.
    host_.SetBattleTimer(false);
    WriteStatus(state_, 0);
    state_.BattleStatus = 0;
    watch_.Reset();
    const auto read = ReadBattleResultFile(state_.AppPath);
    if (CheckBattleResult(read, *current_) != BattleResultCheck::Ok) return Fail();
    // The results dialog and its consequences read the battle's own enemy and army, whatever a battle
    // queued meanwhile set.
    state_.EnemyKind = current_->Launch.EnemyKind;
    state_.SelectedArmy = current_->Launch.PlayerArmy;
    const bool realmGoesOn = host_.ShowResults(*current_, read.record);
    Finish(realmGoesOn);
}

void BattleHandOver::Fail() {
    host_.SetBattleTimer(false);
    watch_.Reset();
    host_.RestoreMap();
    RemoveBattleExchangeFiles(state_.AppPath);
    WriteStatus(state_, 0);
    state_.BattleStatus = 0;
    state_.TempArmy.Units.Enginer = 0;
    if (current_) {
        state_.EnemyKind = current_->Launch.EnemyKind;
        state_.SelectedArmy = current_->Launch.PlayerArmy;
    }
    current_.reset();
    host_.ShowBattleFailed(CampaignText(kBattleFailedEntry));
    if (!starting_) Finish(true);
}

void BattleHandOver::Finish(bool realmGoesOn) {
    current_.reset();
    if (!realmGoesOn || !state_.PlayerAlive.isSet()) {
        queue_.clear();
        return;
    }
    // HandOver sets current_, which ends the loop while that battle is out; one that fails at once
    // leaves it empty and the next entry is tried.
    while (!queue_.empty() && !current_) {
        QueuedBattle next = std::move(queue_.front());
        queue_.pop_front();
        // A camp beaten off the map in the battle before has nobody left to fight this one.
        if (!CampExists(state_, next.SelectedArmy)) continue;
        state_.EnemyKind = next.EnemyKind;
        state_.SelectedArmy = next.SelectedArmy;
        state_.NeutralUnits.Force[kBattleWorkSlot] = next.WorkSlot;
        HandOver(next.Launch);
    }
}

} // namespace thornmere
