#pragma once
// The covert units dialog: the assassin, scout and castle guard pages, each with its unit's portrait, level
// or count and price; OK sends or trains the unit, Cancel recalls it and refunds the price, No closes. The
// scout's page holds a mini map of the county with a marker on each of its three targets. The dialog is made
// for one showing and dropped afterwards, so each opening starts from its design.
//
//     GuardFrm dialog(state, host);
//     dialog.PlaceMarker(1, top / 11, left / 11, true);  // the map's special-units button, per monument
//     dialog.AssassinBtn_Click();                         // or a status icon's page
//     dialog.ShowModal();

#include "ControlRows.h"
#include "GameWindow.h"
#include "rivals/Covert.h"

namespace thornmere {

class CovertHost;
struct GameState;

class GuardFrm : public GameWindow {
    Q_OBJECT
  public:
    GuardFrm(GameState& state, CovertHost& host, QWidget* parent = nullptr);
    ~GuardFrm() override;

    // The three pages, also called by the windows that open the dialog on a page.
    void AssassinBtn_Click();
    void ScoutBtn_Click();
    void GuardBtn_Click();

    // The mini map's marker of scout target 1 (the dolmen, `Image2`), 2 (the cross, `Image3`) or 3 (the
    // statue, `Image4`), in pixels of the mini map.
    void PlaceMarker(uint8_t target, int top, int left, bool visible);
    // Hidden where the design put it.
    void HideMarker(uint8_t target);
    // The realm overview opens the dialog locked on one page (`Picture1` disabled), for the assassin with OK
    // hidden until the page finds no assassin away.
    void LockPage();
    void HideOk();

    [[nodiscard]] CovertPage Page() const { return page_; }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void ShowPage(CovertPage page);
    void ShowAway(bool away);
    void PaintMiniMap();
    void Marker_MouseDown(uint8_t target);
    void Marker_MouseMove(uint8_t target);
    void PageButton_MouseMove(const char* button);
    void Picture1_MouseMove();
    void OkAniBtn_Click();
    void CancelAniBtn_Click();
    void Noanibtn_Click();
    void SetHelper(TableText text);
    void SetHelperCaption(const char* label, const QString& caption);

    GameState& state_;
    CovertHost& host_;
    WindowControls controls_;
    CovertPage page_ = CovertPage::None;
};

} // namespace thornmere
