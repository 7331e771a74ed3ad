#pragma once
// What the diplomacy dialog and the realm overview need of the program's other windows: the picture host's
// pictures, the click channels and the environment sounds, the event dialog, and the animation window's
// candle timers. The stage program implements it over the map; a test fakes it.

#include "core/DialogServices.h"
#include "core/MessageLog.h"
#include "turn/TurnHost.h"

#include <cstdint>
#include <string_view>

namespace thornmere {

struct StageData;

class DiplomacyHost : public MessageLogView, public virtual DialogServices {
  public:
    // The event dialog for a code just stored (0 a plain message); returns when it has closed.
    virtual void ShowEvent(uint8_t code, TableText text, EventButton hidden) = 0;
    // The animation window's candle timer 1..3 (`CandleTimer`, `CandleTimer2`, `CandleTimer3`).
    virtual void SetCandleTimer(int timer, bool enabled) = 0;
    // The stage's tables: its diplomacy and the realm overview's rows.
    [[nodiscard]] virtual const StageData& StageRules() const = 0;

  protected:
    DiplomacyHost() = default;
    DiplomacyHost(const DiplomacyHost&) = default;
    DiplomacyHost& operator=(const DiplomacyHost&) = default;
};

} // namespace thornmere
