#pragma once
// Rival lords who never play: for tests of everything but the rival lords' turn.

#include "turn/TurnHost.h"

namespace thornmere::test {

class NoRivalLords : public RivalLordsTurn {
  public:
    void RunRivalLordsTurn(GameState& /*state*/, TurnHost& /*host*/) override {}
};

} // namespace thornmere::test
