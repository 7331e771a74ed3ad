/*
 * Runs the map's side of a battle that is fought in a program of its own. The hand-over object is
 * given this host to work through: it silences the map, starts the program, watches for its end on
 * the battle timer and shows the results. While the host lives it is registered with the dialog
 * windows, where ShowBattleDialog finds it.
 */
#include "map/MapDialogsBattle.h"

#include "GameTimer.h"
#include "Programs.h"
#include "SoundRoutines.h"
#include "battle/ResultsFrm.h"
#include "battle/SiegeFrm.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"
#include "scenario/StageData.h"

namespace thornmere {

namespace {

// Given to the environment channels in place of stopping them; RestoreMap sets the player's volume
// again.
constexpr int kSilent = -10000;

} // namespace

MapBattleHost::MapBattleHost(GameState& state, MapDialogWindows& dialogs, Camp1Frm& map, TimerFrm& timers,
                             Scenario& scenario, TutorialHooks& tutorial, const StageMapData& stageMap)
    : DialogServicesOn(dialogs), state_(state), dialogs_(dialogs), map_(map), timers_(timers),
      scenario_(scenario), tutorial_(tutorial), sieges_(SiegePositionsOf(stageMap)), handOver_(state, *this) {
    // The hand-over watches the battle program itself, so the results always belong to their battle.
    QObject::connect(&timers_.BattleTimer, &GameTimer::Tick, &map_,
                     [this] { handOver_.BattleTimer_Timer(); });
    dialogs_.AttachBattles(this);
}

MapBattleHost::~MapBattleHost() {
    // The tick handler holds a pointer to this object, so the timer stops and the link is cut
    // before the object goes. The disconnect removes every link from this tick to the map, not
    // just the constructor's.
    timers_.BattleTimer.SetEnabled(false);
    QObject::disconnect(&timers_.BattleTimer, &GameTimer::Tick, &map_, nullptr);
    dialogs_.AttachBattles(nullptr);
}

void MapBattleHost::SilenceMap() {
    map_.SetMapEnabled(false);
    if (state_.GameOptions.MapAnimations.isTrue()) scenario_.SetMapAnimations(map_.Views(), Bool16::False());
    if (state_.GameOptions.ShowTooltips.isTrue()) timers_.TooltipsTimer.SetEnabled(false);
    // Only sound work follows, so the map is already disabled and still when this returns early.
    if (!state_.SoundAvailable.isTrue()) return;
    timers_.Channels.MusicChanel01.Stop();
    timers_.Channels.FaunaChanel01.Stop();
    for (int n = 1; n <= 4; ++n) {
        if (SoundChannel* channel = timers_.Channels.EnvChanel(n)) channel->SetVolume(kSilent);
    }
}

void MapBattleHost::RestoreMap() {
    map_.SetMapEnabled(true);
    if (state_.SoundAvailable.isTrue()) {
        for (int n = 1; n <= 4; ++n) {
            if (SoundChannel* channel = timers_.Channels.EnvChanel(n))
                channel->SetVolume(state_.GameOptions.SoundVolume);
        }
        // The music was stopped, not muted, so a volume alone would not bring it back.
        timers_.MusicTimer.SetEnabled(true);
    }
    RestartMapAnimations();
}

void MapBattleHost::FadeOutForBattle(const std::function<void()>& launch) {
    map_.FadeAroundTurn(launch);
}

BattleWatch::ProgramEnded MapBattleHost::StartBattleProgram() {
    // An empty function tells the caller that the start failed. Otherwise the returned function
    // holds its own copy of the program object and can be asked repeatedly.
    const auto started = StartGameProgram(state_.AppPath, battleProgram_);
    if (!started) return {};
    return [program = *started] { return program.HasEnded(); };
}

void MapBattleHost::SetBattleTimer(bool enabled) {
    timers_.BattleTimer.SetEnabled(enabled);
}

bool MapBattleHost::ShowResults(const HandedBattle& battle, const BattleResultFile& outcome) {
    map_.SetMapEnabled(true);
    ResultsFrm results(state_, dialogs_, *this, battle, outcome);
    results.ShowModal();
    // Read after the modal dialog has closed; false means that the realm fell.
    return !results.RealmFell();
}

void MapBattleHost::ShowBattleFailed(TableText text) {
    dialogs_.ShowMessage(text, EventButton::Noanibtn);
}

BattleWorld MapBattleHost::World() {
    return BattleWorld{map_.Views(), map_.Views(), scenario_, tutorial_};
}

// Switches on only what the options allow, matching the tests in SilenceMap.
void MapBattleHost::RestartMapAnimations() {
    if (state_.GameOptions.MapAnimations.isTrue()) scenario_.SetMapAnimations(map_.Views(), Bool16::True());
    if (state_.GameOptions.ShowTooltips.isTrue()) timers_.TooltipsTimer.SetEnabled(true);
}

void MapBattleHost::ShowNoMovesIcon(uint8_t camp) {
    // Only camps 1 to 3 are accepted; 0 or 4 changes nothing.
    if (camp < 1 || camp > 3) return;
    map_.Views().SetObjectPicture(Map(MapControl::CampStatusImg, camp), MapPicture::CampStatusRes2);
}

void MapBattleHost::HideWarWarning() {
    map_.Views().SetObjectVisible(Map(MapControl::WarwarningImg), false);
    map_.Views().SetObjectVisible(Map(MapControl::WarLbl), false);
}

void MapBattleHost::ShowArmyCampOverview(uint8_t siegeMode) {
    // Mode 1 opens ArmyCampSiege1, any other value ArmyCampSiege2; ArmyDialogs::Show turns these
    // into view 1 or 2.
    dialogs_.ShowDialog(siegeMode == 1 ? DialogType::ArmyCampSiege1 : DialogType::ArmyCampSiege2);
}

void MapBattleHost::ShowSiegeDialog() {
    SiegeFrm siege(state_, dialogs_, *this);
    siege.ShowModal();
}

void ShowBattleDialog(MapDialogWindows& host, DialogType dialog) {
    MapBattleHost* battles = host.Battles();
    // A ResultsFrm request opens nothing here, as that window needs the battle data handed to
    // ShowResults.
    if (dialog == DialogType::SiegeFrm && battles != nullptr) battles->ShowSiegeDialog();
}

} // namespace thornmere
