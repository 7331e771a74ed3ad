#pragma once
// A fake of the map's dialogs that records what the map asks to open, one short line a call, and answers the
// cheat box with a text of the test's.

#include "map/MapDialogs.h"

#include <string>
#include <vector>

namespace thornmere::test {

class RecordingMapDialogs final : public MapDialogs {
  public:
    std::vector<std::string> Shown;
    std::string CheatText;
    int CheatBoxClosed = 0;
    void ShowMessage(TableText text, EventButton) override {
        Shown.push_back("MsgFrm " + std::to_string(text.Entry));
    }
    void ShowEvent(uint8_t code, TableText text, EventButton) override {
        Shown.push_back("Event " + std::to_string(code) + " " + std::to_string(text.Entry));
    }
    void ShowMessages() override { Shown.emplace_back("MessagesFrm"); }
    void ShowObjectives() override { Shown.emplace_back("TipsFrm"); }
    void ShowDialog(DialogType dialog) override { Shown.emplace_back(DialogName(dialog)); }
    [[nodiscard]] std::string CheatBoxText() override { return CheatText; }
    void CloseCheatBox() override { ++CheatBoxClosed; }
};

} // namespace thornmere::test
