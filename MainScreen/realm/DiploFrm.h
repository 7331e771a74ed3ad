#pragma once
// The diplomacy dialog: the painted map of the region with its hover texts, the rivals tab (ambassadors,
// spies, war declarations), the counties tab (ambassadors, envoys, gifts) and the trade scroll of the
// agreement with the counties. Every action takes effect when it is confirmed; the dialog has no overall OK.
// It is made afresh at every opening.
//
//     DiploFrm(state, host).ShowModal();   // the map's diplomacy button

#include "ClipPlayer.h"
#include "ControlRows.h"
#include "GameWindow.h"
#include "realm/Diplomacy.h"

namespace thornmere {

class ImageControl;
class ClipView;
class DiplomacyHost;
class VarnLabel;
struct GameState;

class DiploFrm : public GameWindow {
    Q_OBJECT
  public:
    DiploFrm(GameState& state, DiplomacyHost& host, QWidget* parent = nullptr);
    ~DiploFrm() override;

    // The gift's event: code 19 with its text, the event dialog's OK hidden.
    void PostDiplomacyEvent();

    // The image the animation window's fire or candle cells are shown in.
    [[nodiscard]] ImageControl* AnimationSprite() const;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void WireControls();
    void Label4_Click();
    void Label5_Click();
    void CountyLst_Click();
    void RivalsLst_Click();
    void ActionBtn_Click(DiploAction action);
    void EnvoyAniBtn_Click();
    void WarBtn_Click();
    void OkAniBtn_Click();
    void TradeBtn_Click();
    void SellLst_Click();
    void BuyLst_Click();
    void ShowRow(const DiploRowView& view);
    void ShowHint(TableText text);
    void ShowTradePercents();
    void Highlight(std::string_view box, QRect area);
    void ClearHighlight(std::string_view box);
    void PressSound();
    void ShowButtonPicture(std::string_view button, std::string_view picture);
    [[nodiscard]] VarnLabel& Label(std::string_view name) const;
    [[nodiscard]] QWidget& Control(std::string_view name) const;

    GameState& state_;
    DiplomacyHost& host_;
    WindowControls controls_;
    uint8_t OpenTab = 0;       // 0 none yet, 1 rivals, 2 counties
    uint8_t SelectedRival = 0; // 0 rival lord 1, 1 rival lord 2
    uint8_t GiftChosen = 0;
    // The trade scroll's media players `WeaponAnim` (sold good) and `WeaponAnim2` (bought good), over
    // `Picture3` and `Picture4`; hidden while no clip plays.
    ClipView* weaponAnim_ = nullptr;
    ClipView* weaponAnim2_ = nullptr;
    ClipPlayer sellClip_;
    ClipPlayer buyClip_;
};

} // namespace thornmere
