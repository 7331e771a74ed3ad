/*
 * Runs the realm overview or the diplomacy dialog modally over the map. ShowRealmDialog makes a
 * MapRealmHost on the stack and hands it to the dialog; while that is open, its requests come back
 * through the host, which passes most of them to the map's dialog windows and opens the two field
 * reports itself. Host and dialog both end with the call, so nothing may hold on to either.
 */
#include "map/MapDialogsRealm.h"

#include "map/MapDialogsCovert.h"

#include "SoundRoutines.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "economy/CropsFrm.h"
#include "map/AnimFrm.h"
#include "map/Camp1Frm.h"
#include "map/DialogSprites.h"
#include "map/MapDialogs.h"
#include "map/MapSitesWiring.h"
#include "map/TimerFrm.h"
#include "realm/DiploFrm.h"
#include "realm/RealmFrm.h"
#include "realm/RealmOverviewHost.h"
#include "scenario/Scenario.h"
#include "scenario/StageData.h"

namespace thornmere {

namespace {

// The map's side of both dialogs; made for one showing.
class MapRealmHost final : public RealmOverviewHost, public DialogServicesOn {
  public:
    // The state is dereferenced here, so it must exist before a host is made.
    explicit MapRealmHost(MapDialogWindows& host)
        : DialogServicesOn(host), host_(host), state_(*host.State()) {}

    void ShowEvent(uint8_t code, TableText text, EventButton hidden) override {
        host_.ShowEvent(code, text, hidden);
    }
    void SetCandleTimer(int timer, bool enabled) override {
        Camp1Frm* map = host_.Map();
        if (map == nullptr) return;
        AnimFrm& anim = map->Anim();
        GameTimer* timers[] = {&anim.CandleTimer, &anim.CandleTimer2, &anim.CandleTimer3};
        // Timers count from 1: 2 switches timers[1], CandleTimer2, while 0 or 4 is ignored.
        if (timer >= 1 && timer <= 3) timers[timer - 1]->SetEnabled(enabled);
    }
    [[nodiscard]] const StageData& StageRules() const override {
        // Static because the function returns a reference: a local default would be gone by the
        // time the caller reads it.
        static const StageData none;
        const Scenario* scenario = host_.StageScenario();
        return scenario != nullptr ? scenario->Data() : none;
    }
    void ShowHelperText(TableText text) override { host_.ShowHelperText(text); }
    void PlayChannelSound(int channel, std::string_view file) override {
        host_.PlayChannelSound(channel, file);
    }

    // The map's own site handlers, where the map has the site: its sound, then its dialog under the handler's
    // rules.
    void SiteClick(WorkSite site) override {
        if (Camp1Frm* map = host_.Map()) map->Sites().SiteShortcut(site);
    }
    void ShowDialog(DialogType dialog) override {
        // Cattle and crops share one dialog class and differ only in the kind passed; they open
        // with the same state and host as the dialog beneath them.
        if (dialog == DialogType::CattleFrm)
            return static_cast<void>(FieldReportFrm(state_, host_, FieldReportKind::Cattle).ShowModal());
        if (dialog == DialogType::CropsFrm)
            return static_cast<void>(FieldReportFrm(state_, host_, FieldReportKind::Crops).ShowModal());
        host_.ShowDialog(dialog);
    }
    // The covert units dialog locked on one page, as the covert family opens it.
    void ShowCovertPage(CovertPage page) override { host_.Covert().ShowLockedPage(page); }
    void HideMarkers() override { host_.HideMarkers(); }
    // Reads the captions the map's labels show, not the state's numbers. The order is fixed as
    // empty, cattle, crops; a missing label leaves its own entry empty without shifting the
    // others, and without a map all three are empty.
    [[nodiscard]] std::array<std::string, 3> FieldCounters() const override {
        std::array<std::string, 3> counters;
        Camp1Frm* map = host_.Map();
        if (map == nullptr) return counters;
        const char* names[] = {"CEmptyLbl", "CCattleLbl", "CCropsLbl"};
        // The loop runs to the size of counters, so names must keep the same length.
        for (size_t i = 0; i < counters.size(); ++i)
            if (auto* label = map->Controls().Get<VarnLabel>(names[i]))
                counters[i] = label->Caption().toStdString();
        return counters;
    }

  private:
    MapDialogWindows& host_;
    GameState& state_;
};

} // namespace

void ShowRealmDialog(MapDialogWindows& host, DialogType dialog) {
    // Declared before the dialog and so destroyed after it, which keeps the dialog's host valid to
    // the end.
    MapRealmHost realmHost(host);
    // The dialogs switch their candle timers themselves; the map shows the candle's cells in their sprite.
    if (dialog == DialogType::RealmFrm) {
        RealmFrm realm(*host.State(), realmHost);
        ShowModalWithSprite(host, realm, DialogStrip::Candle, realm.AnimationSprite());
    } else {
        // Reached for every type other than RealmFrm, not just for the diplomacy dialog's.
        DiploFrm diplomacy(*host.State(), realmHost);
        ShowModalWithSprite(host, diplomacy, DialogStrip::Candle, diplomacy.AnimationSprite());
    }
}

} // namespace thornmere
