/*
 * Makes the tutorial panel's items follow the mouse with the selector and start their tutorials on
 * a click. The items are looked up by name in the menu's controls, so the menu must have built
 * them before this object is created.
 */
#include "TutorialPanel.h"

#include "BattleHandOver.h"
#include "ControlEvents.h"
#include "MainMenu.h"
#include "TutorialLaunch.h"

namespace thornmere::lobby {

TutorialPanel::TutorialPanel(MainMenu& menu, LauncherState& state, LauncherSystem& system,
                             BattleHandOver& handOver)
    : QObject(&menu), menu_(menu), state_(state), system_(system), handOver_(handOver) {
    setObjectName("TutorialPanel");
    auto wire = [this](std::string_view name, auto click) {
        QWidget* item = menu_.Controls().Find(name);
        // Keeps mouse events the item doesn't accept from going on to its parent widget.
        item->setAttribute(Qt::WA_NoMousePropagation);
        connect(ControlEvents::Of(item), &ControlEvents::MouseMove, this,
                [this, item] { menu_.MoveSelector("CommandSelectorImg", "TutorialFrm1", *item); });
        connect(ControlEvents::Of(item), &ControlEvents::Click, this, click);
    };
    wire("BasicTutLbl", [this] { BasicTutLbl_Click(); });
    // The row number is both the item to wire and the battle to start, so the two can't drift
    // apart.
    for (int tutorial = 0; tutorial < static_cast<int>(kTutorialBattles.size()); ++tutorial)
        wire(kTutorialBattles[static_cast<std::size_t>(tutorial)].Item,
             [this, tutorial] { BattleTut_Click(tutorial); });
}

void TutorialPanel::BasicTutLbl_Click() {
    menu_.PlayClick(2);
    // Reached again only when the tutorial could not be started: the player was told, the menu stays.
    StartTutorialStage(state_.AppPath, system_);
}

void TutorialPanel::BattleTut_Click(int tutorial) {
    // The timers follow only a battle that was handed over; the click sounds in either case.
    if (StartTutorialBattle(handOver_.Logic(), tutorial)) handOver_.TimersFollow();
    menu_.PlayClick(2);
}

} // namespace thornmere::lobby
