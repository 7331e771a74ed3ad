/*
 * Shows the army dialogs and carries out what they ask of the map. Show gets a dialog type, builds
 * the matching window on the state, the host and the timers it needs, and returns when the window
 * closes. ArmyMapHost reaches the map through the dialog windows at each call, and may lead back
 * into Show to open a further army dialog. Only the blacksmith outlives its showing.
 */
#include "map/MapDialogsArmy.h"

#include "SoundRoutines.h"
#include "army/ArmouryFrm.h"
#include "army/ArmyCampFrm.h"
#include "army/ArmyCamps.h"
#include "army/ArmyCombineFrm.h"
#include "army/ArmyDialogHost.h"
#include "army/ArmyFrm.h"
#include "army/ArmySplitFrm.h"
#include "army/BlacksmithFrm.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "map/AnimFrm.h"
#include "map/ArmyMoves.h"
#include "map/Camp1Frm.h"
#include "map/DialogSprites.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"

#include <memory>
#include <string>

namespace thornmere {

// The army dialogs' view of the map and the program's other windows.
class ArmyMapHost final : public ArmyDialogHost, public RealmDialogHostOn {
  public:
    explicit ArmyMapHost(MapDialogWindows& windows) : RealmDialogHostOn(windows), windows_(windows) {}

    // Fetched anew at each call and dereferenced without a test, so the host is usable only once
    // the map is attached.
    ScenarioView& ArmyMap() override { return windows_.Map()->Views(); }
    Scenario& ArmyScenario() override { return *windows_.StageScenario(); }
    void SetMapPicture(MapObject object, std::string_view picture) override {
        windows_.SetMapObjectPicture(object, picture);
    }
    // Goes through the same family object, so a blacksmith opened from another dialog is the kept
    // one.
    void ShowArmyDialog(DialogType dialog) override { windows_.Army().Show(dialog); }
    void PressCampForSplit(uint8_t camp) override {
        // Takes the path of a mouse press on the camp's picture, so that code alone decides what
        // follows.
        windows_.Map()->Moves().Walk().ArmyCampImg_MouseDown(camp, 2);
    }
    void BringCampToFront(uint8_t camp) override {
        ArmyMap().BringToFront(Map(MapControl::ArmyCampImg, camp));
    }
    void ShowSmithOrderOnMap(int16_t nameEntry, std::string_view batch) override {
        MapViews& views = windows_.Map()->Views();
        // The name is given as an entry of text table 4, the batch as finished text.
        views.ShowLabelText(MapLabel::BlacksmithLbl, TableText{4, nameEntry});
        views.SetLabelCaption(MapLabel::ProduceWeaponLbl, batch);
    }

  private:
    MapDialogWindows& windows_;
};

namespace {

// The unit buttons that the map's top menu does not offer in the stage; the outposts offer every type.
WithheldItems RecruitingWithheld(const GameState& state, const Scenario& scenario) {
    if (state.RecruitSite != 0) return {};
    return WithheldItems(WithheldIn(scenario.Data(), "ArmyFrm"));
}

} // namespace

ArmyDialogs::ArmyDialogs(MapDialogWindows& windows)
    : windows_(windows), host_(std::make_unique<ArmyMapHost>(windows)) {}

// Defaulted here, where the host and the blacksmith are complete types. Members are destroyed in
// reverse order, so the blacksmith goes before the host it was built on; keep their order in the
// class.
ArmyDialogs::~ArmyDialogs() = default;

// The state, scenario and timers are dereferenced for every type, even where a dialog does not use
// them, so all must be attached.
void ArmyDialogs::Show(DialogType dialog) {
    GameState& state = *windows_.State();
    Scenario& scenario = *windows_.StageScenario();
    TimerFrm& timers = *windows_.Timers();
    ArmyMapHost& army = *host_;
    switch (dialog) {
    case DialogType::ArmyFrm: {
        ArmyFrm recruiting(state, army, timers.SoldiersUpTimer, timers.SoldiersDownTimer,
                           RecruitingWithheld(state, scenario));
        ShowModalWithSprite(windows_, recruiting, DialogStrip::Candle, recruiting.AnimationSprite(),
                            &AnimFrm::CandleTimer);
        break;
    }
    case DialogType::ArmouryFrm:
        ArmouryFrm(state, army).ShowModal();
        break;
    case DialogType::ArmyCombineFrm:
        ArmyCombineFrm(state, army).ShowModal();
        break;
    case DialogType::ArmySplitFrm:
        // Tested before the window is made, so without a free slot no split dialog appears.
        if (!SplitSlotFree(state)) {
            // No slot for a new camp: the split ends here, and the click moves nobody.
            state.SplitMode = 2;
            scenario.HideMarkers(army.ArmyMap());
            break;
        }
        ArmySplitFrm(state, army, timers.SplitUpTimer, timers.SplitDownTimer).ShowModal();
        break;
    case DialogType::BlacksmithFrm: {
        // The withheld list is read once, when the dialog is made. A new stage still gets its own,
        // because Attach drops the whole family.
        if (!blacksmith_)
            blacksmith_ = std::make_unique<BlacksmithFrm>(
                state, army, WithheldItems(WithheldIn(scenario.Data(), "BlacksmithFrm")));
        ShowModalWithSprite(windows_, *blacksmith_, DialogStrip::Fire, blacksmith_->AnimationSprite(),
                            &AnimFrm::BlacksmithTimer);
        break;
    }
    case DialogType::ArmyCampSiege1:
        ArmyCampFrm(state, army, 1).ShowModal();
        break;
    case DialogType::ArmyCampSiege2:
        ArmyCampFrm(state, army, 2).ShowModal();
        break;
    // Of the types ShowDialog sends here, only ArmyCampFrm lands in this branch; it passes 0 where
    // the siege views pass 1 and 2.
    default:
        ArmyCampFrm(state, army, 0).ShowModal();
        break;
    }
}

void ArmyDialogs::ResetBlacksmith() {
    if (blacksmith_) blacksmith_->ShowNoOrder();
}

} // namespace thornmere
