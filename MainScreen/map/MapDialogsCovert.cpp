#include "map/MapDialogsCovert.h"

#include "PictureControls.h"
#include "SoundRoutines.h"
#include "core/GameState.h"
#include "core/ResourceFrm.h"
#include "map/Camp1Frm.h"
#include "map/MapDialogs.h"
#include "map/MapViews.h"
#include "map/RealmHostOnMap.h"
#include "map/TimerFrm.h"
#include "rivals/CovertHost.h"
#include "rivals/GuardFrm.h"
#include "rivals/LeaderFrm.h"
#include "rivals/RivalToolsFrm.h"
#include "rivals/TournamentFrm.h"
#include "scenario/Scenario.h"

#include <QObject>

#include <array>
#include <cmath>
#include <memory>

namespace thornmere {

namespace {

// The covert units dialog's view of the map and the program's other windows.
class CovertMapHost final : public RealmHostOnMap<CovertHost> {
  public:
    using RealmHostOnMap::RealmHostOnMap;

    [[nodiscard]] QImage PackPicture(std::string_view name) const override {
        const ResourceFrm* resources = windows_.Resources();
        if (resources == nullptr) return {};
        return resources->DataControl4().Load(windows_.State()->DisplaySettings.ColorBits, name);
    }
    [[nodiscard]] QImage MapSurfacePicture() const override {
        const auto* surface = windows_.Map()->Controls().Get<PictureBox>("MapSurface");
        return surface != nullptr ? surface->Picture() : QImage();
    }
    void SetCovertStatusIcon(CovertPage unit, bool visible) override {
        if (unit == CovertPage::Assassin) windows_.Map()->Views().SetVisible("AssassinStatusImg", visible);
        if (unit == CovertPage::Scout) windows_.Map()->Views().SetVisible("ScoutStatusImg", visible);
    }
    void PlayCheckClick() override {
        if (TimerFrm* timers = windows_.Timers()) timers->Channels.ClickChanel01.Play();
    }
};

// Kept on the map window: the dialog's host, and a covert units dialog that a page call has made and the
// next "GuardFrm" shows.
class CovertDialogs final : public QObject {
  public:
    CovertDialogs(MapDialogWindows& windows, QObject* map) : QObject(map), Host(windows) {
        setObjectName("CovertDialogs");
    }
    CovertMapHost Host;
    std::unique_ptr<GuardFrm> Pending;
};

CovertDialogs& DialogsOf(MapDialogWindows& host) {
    Camp1Frm& map = *host.Map();
    if (auto* dialogs = map.findChild<CovertDialogs*>("CovertDialogs", Qt::FindDirectChildrenOnly))
        return *dialogs;
    return *new CovertDialogs(host, &map);
}

GuardFrm& PendingGuardFrm(MapDialogWindows& host) {
    CovertDialogs& dialogs = DialogsOf(host);
    if (!dialogs.Pending) dialogs.Pending = std::make_unique<GuardFrm>(*host.State(), dialogs.Host);
    return *dialogs.Pending;
}

// The special-units button's markers: each at an eleventh of its monument's place on the map, hidden while
// the player holds that monument.
void PlaceMarkers(MapDialogWindows& host, GuardFrm& dialog) {
    struct Marker {
        uint8_t target;
        const char* monument;
    };
    for (const Marker marker : {Marker{1, "DolmenImg1"}, Marker{2, "CrossImg1"}, Marker{3, "StatueImg1"}}) {
        const ControlPlace place = host.Map()->Views().Place(marker.monument);
        const uint8_t owner = host.State()->MonumentOwner.at(*ScoutTargetMonument(marker.target));
        dialog.PlaceMarker(marker.target, static_cast<int>(std::floor(place.Top / 11)),
                           static_cast<int>(std::floor(place.Left / 11)), owner != 1);
    }
}

// Shows the dialog a page call made, or a new one with the markers placed; it is dropped once closed.
void ShowGuardFrm(MapDialogWindows& host) {
    CovertDialogs& dialogs = DialogsOf(host);
    std::unique_ptr<GuardFrm> dialog = std::move(dialogs.Pending);
    if (!dialog) {
        dialog = std::make_unique<GuardFrm>(*host.State(), dialogs.Host);
        PlaceMarkers(host, *dialog);
    }
    dialog->ShowModal();
}

// The stage's overview rows name its rival lords.
OverviewRules StageOverview(const MapDialogWindows& host) {
    const Scenario* scenario = host.StageScenario();
    return scenario != nullptr ? scenario->Data().Overview : OverviewRules{};
}

template <class Window> Window& ToolWindow(MapDialogWindows& host) {
    Camp1Frm& map = *host.Map();
    if (auto* window = map.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly)) return *window;
    return *new Window(*host.State(), StageOverview(host), &map);
}

void ShowRivalTools(MapDialogWindows& host) {
    for (QDialog* window : std::array<QDialog*, 2>{&ToolWindow<Tools1>(host), &ToolWindow<Tools2>(host)}) {
        window->show();
        window->raise();
    }
    // Opening refreshes them at once, whichever of them the system activates.
    RefreshRivalToolsWindows(*host.Map());
}

} // namespace

bool ShowCovertDialog(MapDialogWindows& host, std::string_view window) {
    if (host.State() == nullptr || host.Map() == nullptr) return false;
    if (window == "GuardFrm") {
        ShowGuardFrm(host);
        return true;
    }
    if (window == "GuardFrm.AssassinBtn_Click") {
        PendingGuardFrm(host).AssassinBtn_Click();
        return true;
    }
    if (window == "GuardFrm.ScoutBtn_Click") {
        PendingGuardFrm(host).ScoutBtn_Click();
        return true;
    }
    if (window == "GuardFrm.GuardBtn_Click") {
        PendingGuardFrm(host).GuardBtn_Click();
        return true;
    }
    if (window == "LeaderFrm") {
        LeaderFrm(*host.State(), host, StageOverview(host)).ShowModal();
        return true;
    }
    if (window == "TournamentFrm") {
        TournamentFrm(*host.State(), host).ShowModal();
        return true;
    }
    if (window == "Tools1") {
        ShowRivalTools(host);
        return true;
    }
    return false;
}

void ShowLockedCovertPage(MapDialogWindows& host, CovertPage page) {
    if (host.State() == nullptr || host.Map() == nullptr || page == CovertPage::None) return;
    GuardFrm& dialog = PendingGuardFrm(host);
    dialog.LockPage();
    switch (page) {
    case CovertPage::Assassin:
        dialog.HideOk();
        dialog.AssassinBtn_Click();
        break;
    case CovertPage::Scout:
        dialog.ScoutBtn_Click();
        // Through the special-units button, which sounds again and places the markers.
        host.PlayChannelSound(4, "specialunits01.wav");
        PlaceMarkers(host, dialog);
        break;
    default:
        dialog.GuardBtn_Click();
        break;
    }
    ShowGuardFrm(host);
}

void RefreshRivalToolsWindows(QWidget& map) {
    if (auto* tools1 = map.findChild<Tools1*>(QString(), Qt::FindDirectChildrenOnly)) tools1->Refresh();
    if (auto* tools2 = map.findChild<Tools2*>(QString(), Qt::FindDirectChildrenOnly)) tools2->Refresh();
}

} // namespace thornmere
