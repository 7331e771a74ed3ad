#pragma once
// The people dialog: the population of the home realm and the two food rations. Made once and kept, hidden
// between showings; its ration boxes keep their state, and the church dialog's and the tournament's
// indications stay until they are written again.
//
//     PeopleFrm people(state, host);
//     people.ShowModal();              // the map's people button, after "people01.wav"
//     people.SetFromTourLbl("+20");    // the realm update, when a tournament is held

#include "ControlRows.h"
#include "GameWindow.h"
#include "economy/Rations.h"
#include "economy/Withheld.h"

#include <string_view>

namespace thornmere {

class EconomyHost;
struct GameState;

class PeopleFrm : public GameWindow {
    Q_OBJECT
  public:
    PeopleFrm(GameState& state, EconomyHost& host, WithheldItems withheld = {}, QWidget* parent = nullptr);

    void SetFromRelLbl(std::string_view caption);
    void SetFromTourLbl(std::string_view caption);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void Form_Activate();
    void ShowCaptions();
    void OkAniBtn_Click();

    GameState& state_;
    EconomyHost& host_;
    WithheldItems withheld_;
    WindowControls controls_;
    PeopleRations rations_;
};

} // namespace thornmere
