#pragma once
// What the in-game menu's option boxes ask of the program, recorded one trace line a call, with the map whose
// rings and icons they show. A mixin over the interface, so that the menu's host, which extends it, records
// through the same code (support/RecordingMenuHost.h).

#include "dialogs/MenuOptions.h"
#include "support/RecordingRestoreView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace thornmere::test {

template <class Host> class OptionsRecorder : public Host {
  public:
    std::vector<std::string> Trace;
    RecordingRestoreView Map;

    RestoreView& MapView() override { return Map; }
    void SetMapAnimations(bool on) override { Trace.emplace_back(on ? "animations on" : "animations off"); }
    void SwitchMusic(bool on) override { Trace.emplace_back(on ? "music on" : "music off"); }
    void SetMusicVolume(int16_t v) override { Trace.push_back("music volume " + std::to_string(v)); }
    void SetSoundVolume(int16_t v) override { Trace.push_back("sound volume " + std::to_string(v)); }
    void SetTooltips(bool on) override { Trace.emplace_back(on ? "tooltips on" : "tooltips off"); }
};

using RecordingOptionsHost = OptionsRecorder<MenuOptionsHost>;

} // namespace thornmere::test
