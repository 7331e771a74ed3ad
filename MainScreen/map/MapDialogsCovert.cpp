#include "map/MapDialogsCovert.h"

#include "PictureControls.h"
#include "SoundRoutines.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/TimerFrm.h"
#include "rivals/CovertHost.h"
#include "rivals/GuardFrm.h"
#include "rivals/LeaderFrm.h"
#include "rivals/RivalToolsFrm.h"
#include "rivals/TournamentFrm.h"
#include "scenario/Scenario.h"
#include "scenario/ScoutIcons.h"

#include <array>
#include <cmath>
#include <memory>

namespace thornmere {

namespace {

// The stage's overview rows name its rival lords.
OverviewRules StageOverview(const MapDialogWindows& host) {
    const Scenario* scenario = host.StageScenario();
    return scenario != nullptr ? scenario->Data().Overview : OverviewRules{};
}

} // namespace

// The covert units dialog's view of the map and the program's other windows.
class CovertMapHost final : public CovertHost, public RealmDialogHostOn {
  public:
    explicit CovertMapHost(MapDialogWindows& windows) : RealmDialogHostOn(windows), windows_(windows) {}

    [[nodiscard]] QImage MapSurfacePicture() const override {
        const auto* surface = windows_.Map()->Controls().Get<PictureBox>("MapSurface");
        return surface != nullptr ? surface->Picture() : QImage();
    }
    void SetCovertStatusIcon(CovertPage unit, bool visible) override {
        MapViews& views = windows_.Map()->Views();
        if (unit == CovertPage::Assassin) views.SetObjectVisible(Map(MapControl::AssassinStatusImg), visible);
        if (unit == CovertPage::Scout) views.SetObjectVisible(Map(MapControl::ScoutStatusImg), visible);
    }

  private:
    MapDialogWindows& windows_;
};

CovertDialogs::CovertDialogs(MapDialogWindows& windows)
    : windows_(windows), host_(std::make_unique<CovertMapHost>(windows)) {}

CovertDialogs::~CovertDialogs() = default;

GuardFrm& CovertDialogs::Pending() {
    if (!pending_) pending_ = std::make_unique<GuardFrm>(*windows_.State(), *host_);
    return *pending_;
}

// The special-units button's markers: each at an eleventh of its monument's place on the map, hidden while
// the player holds that monument or while the map has no such monument. A stage whose button opens the dialog
// as designed leaves them there; a two-icon button places them by the stage's rows.
void CovertDialogs::PlaceMarkers(GuardFrm& dialog) {
    const Scenario* scenario = windows_.StageScenario();
    if (scenario != nullptr && scenario->Data().SpecialButton == SpecialUnitsButton::TwoIcons)
        return PlaceStageMarkers(dialog, scenario->Data().ScoutIcons);
    if (scenario != nullptr && scenario->Data().SpecialButton != SpecialUnitsButton::Shared) return;
    struct Marker {
        uint8_t target;
        MapControl monument;
    };
    for (const Marker marker : {Marker{1, MapControl::DolmenImg1}, Marker{2, MapControl::CrossImg1},
                                Marker{3, MapControl::StatueImg1}}) {
        // A monument the stage's map keeps out of play has no place for its icon: the icon is not offered.
        if (windows_.Map()->Views().ObjectOnMap(MapObjectName(Map(marker.monument))) == nullptr) {
            dialog.HideMarker(marker.target);
            continue;
        }
        const MapRect place = windows_.Map()->Views().ObjectRect(Map(marker.monument));
        const uint8_t owner = windows_.State()->MonumentOwner.at(*ScoutTargetMonument(marker.target));
        dialog.PlaceMarker(marker.target, static_cast<int>(std::floor(place.top / 11.0)),
                           static_cast<int>(std::floor(place.left / 11.0)), owner != 1);
    }
}

void CovertDialogs::PlaceStageMarkers(GuardFrm& dialog, std::span<const ScoutIcon> icons) {
    const auto placements = PlaceScoutIcons(icons, *windows_.State(), [this](MapObject site) {
        const MapRect place = windows_.Map()->Views().ObjectRect(site);
        return SitePlace{static_cast<double>(place.left), static_cast<double>(place.top)};
    });
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto target = static_cast<uint8_t>(i + 1);
        const ScoutIconPlacement& icon = placements[i];
        if (icon.shown == ScoutIconShown::OverSite)
            dialog.PlaceMarker(target, icon.top, icon.left, icon.visible);
        if (icon.shown == ScoutIconShown::Hidden) dialog.HideMarker(target);
    }
}

// Shows the dialog a page call made, or a new one with the markers placed; it is dropped once closed.
void CovertDialogs::ShowGuardFrm() {
    std::unique_ptr<GuardFrm> dialog = std::move(pending_);
    if (!dialog) {
        dialog = std::make_unique<GuardFrm>(*windows_.State(), *host_);
        PlaceMarkers(*dialog);
    }
    dialog->ShowModal();
}

void CovertDialogs::ShowRivalTools() {
    Camp1Frm& map = *windows_.Map();
    if (!tools1_) tools1_ = new Tools1(*windows_.State(), StageOverview(windows_), &map);
    if (!tools2_) tools2_ = new Tools2(*windows_.State(), StageOverview(windows_), &map);
    for (QDialog* window : std::array<QDialog*, 2>{tools1_.data(), tools2_.data()}) {
        window->show();
        window->raise();
    }
    // Opening refreshes them at once, whichever of them the system activates.
    RefreshTools();
}

void CovertDialogs::Show(DialogType dialog) {
    switch (dialog) {
    case DialogType::GuardAssassinPage:
        return Pending().AssassinBtn_Click();
    case DialogType::GuardScoutPage:
        return Pending().ScoutBtn_Click();
    case DialogType::GuardGuardPage:
        return Pending().GuardBtn_Click();
    case DialogType::LeaderFrm:
        return static_cast<void>(LeaderFrm(*windows_.State(), windows_, StageOverview(windows_)).ShowModal());
    case DialogType::TournamentFrm:
        return static_cast<void>(TournamentFrm(*windows_.State(), windows_).ShowModal());
    case DialogType::RivalTools:
        return ShowRivalTools();
    default:
        return ShowGuardFrm();
    }
}

void CovertDialogs::ShowLockedPage(CovertPage page) {
    if (page == CovertPage::None) return;
    GuardFrm& dialog = Pending();
    dialog.LockPage();
    switch (page) {
    case CovertPage::Assassin:
        dialog.HideOk();
        dialog.AssassinBtn_Click();
        break;
    case CovertPage::Scout:
        dialog.ScoutBtn_Click();
        // Through the special-units button, which sounds again and places the markers.
        windows_.PlayChannelSound(4, "specialunits01.wav");
        PlaceMarkers(dialog);
        break;
    default:
        dialog.GuardBtn_Click();
        break;
    }
    ShowGuardFrm();
}

void CovertDialogs::RefreshTools() {
    if (tools1_) tools1_->Refresh();
    if (tools2_) tools2_->Refresh();
}

} // namespace thornmere
