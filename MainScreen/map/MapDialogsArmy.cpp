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
#include "map/RealmHostOnMap.h"
#include "map/TimerFrm.h"
#include "scenario/Scenario.h"

#include <QObject>

#include <memory>
#include <string>

namespace thornmere {

namespace {

// The army dialogs' view of the map and the program's other windows.
class ArmyMapHost final : public RealmHostOnMap<ArmyDialogHost> {
  public:
    using RealmHostOnMap::RealmHostOnMap;

    ScenarioView& ArmyMap() override { return windows_.Map()->Views(); }
    Scenario& ArmyScenario() override { return *windows_.StageScenario(); }
    [[nodiscard]] QImage PackPicture(std::string_view name) const override {
        const ResourceFrm* resources = windows_.Resources();
        if (resources == nullptr) return {};
        const uint8_t bits = windows_.State()->DisplaySettings.ColorBits;
        // The armoury strip lies in the third pack, the soldiers and the items in the fourth.
        return name == "armouryres" ? resources->DataControl3().Load(bits, name)
                                    : resources->DataControl4().Load(bits, name);
    }
    void PlayCheckClick() override {
        if (TimerFrm* timers = windows_.Timers()) timers->Channels.ClickChanel01.Play();
    }
    void SetMapPicture(MapObject object, std::string_view picture) override {
        windows_.SetMapObjectPicture(object, picture);
    }
    void ShowArmyDialog(std::string_view window) override { thornmere::ShowArmyDialog(windows_, window); }
    void PressCampForSplit(uint8_t camp) override {
        windows_.Map()->Moves().Walk().ArmyCampImg_MouseDown(camp, 2);
    }
    void BringCampToFront(uint8_t camp) override {
        ArmyMap().BringToFront(Map(MapControl::ArmyCampImg, camp));
    }
    void ShowSmithOrderOnMap(int16_t nameEntry, std::string_view batch) override {
        MapViews& views = windows_.Map()->Views();
        views.ShowTableText("BlacksmithLbl", TableText{4, nameEntry});
        views.SetCaption("ProduceWeaponLbl", batch);
    }
};

// Kept on the map window: the dialogs' host and the blacksmith, which is made once and only hidden.
class ArmyDialogs final : public QObject {
  public:
    ArmyDialogs(MapDialogWindows& windows, QObject* map) : QObject(map), Host(windows) {
        setObjectName("ArmyDialogs");
    }
    ArmyMapHost Host;
    std::unique_ptr<BlacksmithFrm> Blacksmith;
};

ArmyDialogs& DialogsOf(MapDialogWindows& host) {
    Camp1Frm& map = *host.Map();
    if (auto* dialogs = map.findChild<ArmyDialogs*>("ArmyDialogs", Qt::FindDirectChildrenOnly))
        return *dialogs;
    return *new ArmyDialogs(host, &map);
}

// The unit buttons that the map's top menu does not offer in the stage; the outposts offer every type.
WithheldItems RecruitingWithheld(const GameState& state, const Scenario& scenario) {
    if (state.RecruitSite != 0) return {};
    return WithheldItems(WithheldIn(scenario.Data(), "ArmyFrm"));
}

} // namespace

bool ShowArmyDialog(MapDialogWindows& host, std::string_view window) {
    const bool ours = window == "ArmyFrm" || window == "ArmyCampFrm" || window == "ArmyCampFrm.Siege1" ||
                      window == "ArmyCampFrm.Siege2" || window == "ArmyCombineFrm" ||
                      window == "ArmySplitFrm" || window == "ArmouryFrm" || window == "BlacksmithFrm";
    if (!ours) return false;
    GameState* state = host.State();
    if (state == nullptr || host.Map() == nullptr || host.StageScenario() == nullptr ||
        host.Timers() == nullptr)
        return false;
    ArmyDialogs& dialogs = DialogsOf(host);
    ArmyMapHost& army = dialogs.Host;
    TimerFrm& timers = *host.Timers();
    if (window == "ArmyFrm") {
        ArmyFrm dialog(*state, army, timers.SoldiersUpTimer, timers.SoldiersDownTimer,
                       RecruitingWithheld(*state, *host.StageScenario()));
        AnimFrm& anim = host.Map()->Anim();
        const DialogSprite candle(*state, anim, DialogStrip::Candle, host.HostPicture("AnimClip2"),
                                  dialog.AnimationSprite(), &anim.CandleTimer);
        dialog.ShowModal();
    } else if (window == "ArmouryFrm") {
        ArmouryFrm(*state, army).ShowModal();
    } else if (window == "ArmyCombineFrm") {
        ArmyCombineFrm(*state, army).ShowModal();
    } else if (window == "ArmySplitFrm") {
        if (!SplitSlotFree(*state)) {
            // No slot for a new camp: the split ends here, and the click moves nobody.
            state->SplitMode = 2;
            host.StageScenario()->HideMarkers(army.ArmyMap());
            return true;
        }
        ArmySplitFrm(*state, army, timers.SplitUpTimer, timers.SplitDownTimer).ShowModal();
    } else if (window == "BlacksmithFrm") {
        if (!dialogs.Blacksmith)
            dialogs.Blacksmith = std::make_unique<BlacksmithFrm>(
                *state, army, WithheldItems(WithheldIn(host.StageScenario()->Data(), "BlacksmithFrm")));
        AnimFrm& anim = host.Map()->Anim();
        const DialogSprite fire(*state, anim, DialogStrip::Fire, host.HostPicture("AnimClip1"),
                                dialogs.Blacksmith->AnimationSprite(), &anim.BlacksmithTimer);
        dialogs.Blacksmith->ShowModal();
    } else {
        const uint8_t siege = window == "ArmyCampFrm.Siege1" ? 1 : window == "ArmyCampFrm.Siege2" ? 2 : 0;
        ArmyCampFrm(*state, army, siege).ShowModal();
    }
    return true;
}

void ResetBlacksmithDialog(MapDialogWindows& host) {
    if (host.Map() == nullptr) return;
    auto* dialogs = host.Map()->findChild<ArmyDialogs*>("ArmyDialogs", Qt::FindDirectChildrenOnly);
    if (dialogs != nullptr && dialogs->Blacksmith) dialogs->Blacksmith->ShowNoOrder();
}

} // namespace thornmere
