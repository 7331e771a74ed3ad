/*
 * Keeps the controls of a display settings editor consistent with one another and converts them to
 * and from a DisplaySettings record. Changing the default-mode box or the resolution stores the
 * new value and then runs the rule tied to it, so ticking the box passes on to the resolution list
 * and from there to the colour list. OpenEditor copies the record and fills the controls from it;
 * SettingsFromControls later merges the controls back into the working copy. CheckProcessor stands
 * apart and turns a processor name and speed into a display line and a slow flag.
 */
#include "OptiRules.h"

#include <limits>
#include <string>

namespace thornmere {

namespace {

// Both constants are positions in ResolutionEntries and ColorBitEntries, so they must follow any
// reordering of those arrays.
constexpr int Entry1024 = 1;
constexpr int Entry24Bit = 1;

bool InList(int entry, std::size_t size) {
    return entry >= 0 && static_cast<std::size_t>(entry) < size;
}

} // namespace

void ResolutionChk_Click(OptiControls& controls) {
    if (controls.ResolutionChk) {
        controls.ResolutionCombo.Enabled = false;
        // This already runs ResolutionCombo_Click, which for entry 1 disables the colour list and
        // selects "24bit"; the two steps below set the same state again.
        SelectResolution(controls, Entry1024);
        controls.ColorBitCombo.Enabled = false;
        SelectColorBits(controls, Entry24Bit);
    } else {
        controls.ResolutionCombo.Enabled = true;
        controls.ColorBitCombo.Enabled = true;
    }
}

void ResolutionCombo_Click(OptiControls& controls) {
    switch (controls.ResolutionCombo.ListIndex) {
    case 0:
        controls.ColorBitCombo.Enabled = true;
        break;
    case 1:
    case 2:
        controls.ColorBitCombo.Enabled = false;
        SelectColorBits(controls, Entry24Bit);
        break;
    default: // 1280 x 1024 leaves the colour list as it is
        break;
    }
}

void SetResolutionChk(OptiControls& controls, bool checked) {
    // A fresh OptiControls starts unchecked, so loading a record with RecommendedMode clear stops
    // here and leaves both lists enabled with nothing selected.
    if (controls.ResolutionChk == checked) return;
    controls.ResolutionChk = checked;
    ResolutionChk_Click(controls);
}

void SelectResolution(OptiControls& controls, int entry) {
    if (!InList(entry, ResolutionEntries.size())) return;
    controls.ResolutionCombo.ListIndex = entry;
    ResolutionCombo_Click(controls);
}

// No rule follows a colour choice, so the chain of rules ends here and cannot loop back.
void SelectColorBits(OptiControls& controls, int entry) {
    if (!InList(entry, ColorBitEntries.size())) return;
    controls.ColorBitCombo.ListIndex = entry;
}

OptiControls ControlsFromSettings(const DisplaySettings& settings) {
    OptiControls controls;
    controls.WeatherChk = settings.WeatherOff.isSet();
    controls.FadeChk = settings.FadesOff.isSet();
    controls.ShadowsChk = settings.ShadowsOff.isSet();
    controls.LevelOptiFull = settings.FullDetail.isSet();
    controls.CursorChk = settings.SystemCursor.isSet();
    controls.IntroChk = settings.SkipIntro.isSet();
    controls.SoundsChk = settings.SoundsOff.isSet();
    SetResolutionChk(controls, settings.RecommendedMode.isSet());
    // The box is inverted: 0 ticks it, and any other value unticks it and is saved as 1.
    controls.AntiAliasingChk = settings.AntiAliasing == 0;
    // A value no entry stands for selects nothing and keeps what the default-mode rule chose.
    SelectResolution(controls, settings.Resolution);
    // Other depths select nothing. With RecommendedMode clear, Resolution 3 and ColorBits 24,
    // ListIndex stays -1 and SettingsFromControls keeps the 24.
    if (settings.ColorBits == 8) SelectColorBits(controls, 0);
    if (settings.ColorBits == 16) SelectColorBits(controls, 1);
    return controls;
}

OptiEditor OpenEditor(const DisplaySettings& fromFile, uint8_t slowProcessor) {
    OptiEditor editor{fromFile, {}};
    editor.Working.SlowProcessor = slowProcessor;
    editor.Controls = ControlsFromSettings(editor.Working);
    editor.Working.RepeatInterval = EditorRepeatInterval;
    return editor;
}

// The working copy comes in by value, so the caller's own copy changes only if it stores the
// result.
DisplaySettings SettingsFromControls(const OptiControls& controls, DisplaySettings working) {
    working.WeatherOff = Bool16::From(controls.WeatherChk);
    working.FadesOff = Bool16::From(controls.FadeChk);
    working.ShadowsOff = Bool16::From(controls.ShadowsChk);
    working.SystemCursor = Bool16::From(controls.CursorChk);
    working.SkipIntro = Bool16::From(controls.IntroChk);
    working.SoundsOff = Bool16::From(controls.SoundsChk);
    working.RecommendedMode = Bool16::From(controls.ResolutionChk);
    working.FullDetail = Bool16::From(controls.LevelOptiFull);
    working.AntiAliasing = controls.AntiAliasingChk ? 0 : 1;
    if (InList(controls.ResolutionCombo.ListIndex, ResolutionEntries.size()))
        working.Resolution = static_cast<uint8_t>(controls.ResolutionCombo.ListIndex);
    if (controls.ColorBitCombo.ListIndex == 0) working.ColorBits = 8;
    if (controls.ColorBitCombo.ListIndex == 1) working.ColorBits = 16;
    return working;
}

void ShowDefaults(OptiControls& controls, DisplaySettings& working) {
    controls.WeatherChk = false;
    controls.FadeChk = false;
    controls.ShadowsChk = false;
    controls.CursorChk = false;
    controls.IntroChk = false;
    controls.SoundsChk = false;
    SetResolutionChk(controls, true);
    controls.AntiAliasingChk = false;
    controls.LevelOptiFull = true;
    // SetResolutionChk runs no rule when the box was already ticked, so the lists are set here
    // explicitly.
    controls.ResolutionCombo.Enabled = false;
    controls.ColorBitCombo.Enabled = false;
    SelectResolution(controls, Entry1024);
    SelectColorBits(controls, Entry24Bit);
    working.RepeatInterval = EditorRepeatInterval;
}

ProcessorCheck CheckProcessor(std::u16string_view name, int mhz) {
    ProcessorCheck check;
    // For "  CPU " first is 2 and last is 4, which gives the three characters "CPU"; a name of
    // blanks alone finds nothing and leaves ShownName empty.
    const std::size_t first = name.find_first_not_of(u" \t");
    const std::size_t last = name.find_last_not_of(u" \t");
    if (first != std::u16string_view::npos) check.ShownName = name.substr(first, last - first + 1);
    if (mhz >= std::numeric_limits<int16_t>::min() && mhz <= std::numeric_limits<int16_t>::max())
        check.MaxClockSpeed = static_cast<int16_t>(mhz);
    if (check.MaxClockSpeed > 0) {
        const std::string speed = std::to_string(check.MaxClockSpeed) + " MHz";
        if (!check.ShownName.empty()) check.ShownName += u", ";
        // The speed text is plain ASCII, so copying it char by char into UTF-16 keeps every
        // character.
        check.ShownName.append(speed.begin(), speed.end());
    }
    // 1599 gives 1 and 1600 gives 0; a speed of 40000 was not taken above, so it compares as 0 and
    // gives 1.
    check.SlowProcessor = check.MaxClockSpeed < SlowProcessorMhz ? 1 : 0;
    return check;
}

} // namespace thornmere
