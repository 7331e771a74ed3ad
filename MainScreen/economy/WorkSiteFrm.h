#pragma once
// The production site dialogs `WoodFrm`, `Stonefrm` and `OreFrm`: one family over the work slots, each with
// its site's title, output label and two picture pieces. A dialog is made once and kept; hidden between
// showings, it still refreshes when the end of turn frees its slots.
//
//     WorkSiteFrm wood(state, host, WorkSite::Wood);
//     wood.ShowModal();        // the map, after the site's sound
//     wood.Form_Activate();    // the end of turn, after freeing a slot

#include "ControlRows.h"
#include "GameWindow.h"
#include "economy/Withheld.h"
#include "turn/WorkSlots.h"

namespace thornmere {

class EconomyHost;
struct GameState;

class WorkSiteFrm : public GameWindow {
    Q_OBJECT
  public:
    WorkSiteFrm(GameState& state, EconomyHost& host, WorkSite site, WithheldItems withheld = {},
                QWidget* parent = nullptr);

    // Every label and slot picture from the state.
    void Form_Activate();
    // Slot 1..5 toggled (any mouse button), then the refresh and the click.
    void SlotImg_MouseDown(int slot);
    [[nodiscard]] WorkSite Site() const { return site_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void OkAniBtn_Click();

    GameState& state_;
    EconomyHost& host_;
    WorkSite site_;
    WithheldItems withheld_;
    WindowControls controls_;
};

} // namespace thornmere
