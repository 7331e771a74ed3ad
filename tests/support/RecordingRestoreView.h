#pragma once
// A map for the restore to draw on: the recording map port with the restore's own steps recorded in the same
// list, so that moves computed from sizes and the order of the steps can be checked.

#include "core/RestoreGame.h"
#include "support/RecordingMapPort.h"

namespace thornmere::test {

class RecordingRestoreView : public RestoreView, public RecordingMapPort {
  public:
    void RestoreArmyPositions(uint8_t mode) override { Log("RestoreArmyPositions " + std::to_string(mode)); }
    void ResetBlacksmithOrder() override { Log("ResetBlacksmithOrder"); }
};

} // namespace thornmere::test
