/*
 * Carries out the ways of leaving or restarting a stage. ContinueStage reads the campaign's
 * progress, lets PlanContinue decide without side effects what to write, then writes it and starts
 * programs; ExitToTitle only starts programs. A replay either runs at once or leaves
 * ReplayRequested for RunPendingReplay, depending on EndTurnRunning, which EndTurnScope maintains.
 */
#include "dialogs/StageEnd.h"

#include "StageList.h"
#include "core/GameState.h"
#include "core/SaveGameModule.h"
#include "dialogs/Objectives.h"

namespace thornmere {

namespace {

// Starts the splash, then the next program; a program that will not start is told.
void StartAfterSplash(StageEndHost& host, std::string_view next) {
    host.HandDisplayBack();
    // A splash that fails to start does not hold back the next program.
    for (const std::string_view program : {kSplashProgram, next}) {
        if (!host.StartProgram(program)) host.ShowProgramError(program);
    }
}

void FailAndEnd(StageEndHost& host, HandOverFile file) {
    host.ShowHandOverError(file);
    host.EndProgram();
}

} // namespace

ContinuePlan PlanContinue(const StageListing* stage, uint8_t camp) {
    ContinuePlan plan;
    if (stage != nullptr && stage->Tutorial) {
        plan.NextProgram = kMainMenuProgram;
        return plan;
    }
    plan.NextProgram = stage != nullptr && stage->OutroFollows ? kOutroProgram : kIntroProgram;
    if (stage == nullptr) return plan;
    const uint8_t next = CampaignStageAfter(*stage);
    plan.WriteLevelinfo = true;
    plan.Levelinfo = next;
    // Progress only rises: if the next stage is 4, a camp of 2 is rewritten as 4, while a camp of
    // 6 stays and only levelinfo gets the 4.
    plan.WriteCamp = camp < next;
    plan.Camp = plan.WriteCamp ? next : camp;
    return plan;
}

// Each failure returns at once, so no later file is written and no program starts; files already
// written keep their new values.
void ContinueStage(GameState& state, StageEndHost& host) {
    const GameFolder& folder = state.AppPath;
    if (!WriteHandOverFile(folder, HandOverFile::LGame, 0)) return FailAndEnd(host, HandOverFile::LGame);
    const HandOverNumber camp = ReadHandOverFile(folder, HandOverFile::camp);
    if (!camp.ok()) return FailAndEnd(host, HandOverFile::camp);

    const ContinuePlan plan = PlanContinue(FindStageListing(state.StageNumber), camp.value);
    if (plan.WriteCamp && !WriteHandOverFile(folder, HandOverFile::camp, plan.Camp))
        return FailAndEnd(host, HandOverFile::camp);
    if (plan.WriteLevelinfo && !WriteHandOverFile(folder, HandOverFile::levelinfo, plan.Levelinfo))
        return FailAndEnd(host, HandOverFile::levelinfo);

    StartAfterSplash(host, plan.NextProgram);
    host.EndProgram();
}

void ExitToTitle(StageEndHost& host) {
    StartAfterSplash(host, kMainMenuProgram);
    host.EndProgram();
}

namespace {

ReplayOutcome ReplayNow(GameState& state, StageEndHost& host) {
    // Cleared before loading, so a refused replay is not tried again at the next RunPendingReplay.
    state.ReplayRequested = false;
    if (LoadSaveGame(state, kFirstSaveName, host.MapView()) != LoadResult::Loaded) {
        host.ShowMessage(CampaignText(kReplayFailedText));
        return ReplayOutcome::Refused;
    }
    // The goals met in the game just left say nothing about the new start.
    ClearObjectiveMarks(state);
    host.ShowRestoredStart();
    return ReplayOutcome::Restored;
}

} // namespace

ReplayOutcome ChooseReplay(GameState& state, StageEndHost& host) {
    // Tested first, so a walking army leaves no request behind.
    if (host.ArmyWalking()) return ReplayOutcome::ArmyWalking;
    if (state.EndTurnRunning) {
        state.ReplayRequested = true;
        return ReplayOutcome::Deferred;
    }
    return ReplayNow(state, host);
}

bool RunPendingReplay(GameState& state, StageEndHost& host) {
    if (!state.ReplayRequested || state.EndTurnRunning) return false;
    ReplayNow(state, host);
    return true;
}

// Remembers the flag it found, so the end of a nested scope leaves it true and only the outermost
// scope can clear it.
EndTurnScope::EndTurnScope(GameState& state) : state_(state), outer_(state.EndTurnRunning) {
    state_.EndTurnRunning = true;
}

EndTurnScope::~EndTurnScope() {
    state_.EndTurnRunning = outer_;
}

} // namespace thornmere
