#pragma once
// The rival lords' turn: once per end of turn the counties' stocks are drawn, rival lord 1 and rival lord 2
// play while they are alive, the war countdowns run, the rivals' values are clamped, and a rival siege of the
// player's castle that has run out starts its battle or ends the realm.
//
// A stage plays it with its own tables (RivalRules) and, where its rival lords do something else, overrides
// one phase or one rival's army steps; nothing else of the turn is copied.

#include "rivals/RivalRules.h"
#include "rivals/RivalTurnContext.h"
#include "turn/TurnHost.h"

namespace thornmere {

class RivalLords : public RivalLordsTurn {
  public:
    explicit RivalLords(const RivalRules& rules);

    void RunRivalLordsTurn(GameState& state, TurnHost& host) final;

  protected:
    // The phases, in their order.
    virtual void DrawCountyStocks(RivalTurn& turn);
    virtual RivalTurnEnd PlayRival1(RivalTurn& turn);
    virtual RivalTurnEnd PlayRival2(RivalTurn& turn);
    virtual void CountWarsDown(RivalTurn& turn);
    virtual void ClampRivals(RivalTurn& turn);
    virtual RivalTurnEnd CountSiegesDown(RivalTurn& turn);

    // Inside a rival lord's turn, between the assassination attempt and the rebels: his armies and war.
    virtual void PlayRival1Armies(RivalTurn& turn);
    virtual void PlayRival2Armies(RivalTurn& turn);

    // What follows when rival lord 1 or 2's assassin has killed the player (`PlayerAlive` is already 0): by
    // default what the rival's rules say. RealmFell ends the rival lords' turn at once.
    virtual RivalTurnEnd PlayerAssassinated(RivalTurn& turn, uint8_t rival);

    // One rival's siege of the player's castle, counted down; at 0 its battle (rival 1 or 2).
    virtual RivalTurnEnd CountSiegeDown(RivalTurn& turn, uint8_t rival);

    [[nodiscard]] const RivalRules& Rules() const { return rules_; }

  private:
    RivalTurnEnd AfterAssassination(RivalTurn& turn, RivalTurnEnd realm, uint8_t rival);

    const RivalRules& rules_;
};

} // namespace thornmere
