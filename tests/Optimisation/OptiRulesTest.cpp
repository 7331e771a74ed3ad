// The display settings editor's rules: how its controls set one another, how they fill from and into the
// settings record, and the processor check.

#include "OptiRules.h"
#include "ProcessorInfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <vector>

namespace thornmere {

// Argument-dependent lookup on OptiList finds this printer, hence its place outside the unnamed
// namespace. A failing comparison then prints text such as {ListIndex 1, disabled}.
void PrintTo(const OptiList& list, std::ostream* os) {
    *os << "{ListIndex " << list.ListIndex << (list.Enabled ? ", enabled}" : ", disabled}");
}

namespace {

// Takes the mode as a raw 16-bit number, so that a row can store a truth value of 1 as well as -1.
// Fields not set here keep the defaults of DisplaySettings.
DisplaySettings Record(int16_t recommendedMode, uint8_t resolution, uint8_t colorBits) {
    DisplaySettings settings;
    settings.RecommendedMode = Bool16{recommendedMode};
    settings.Resolution = resolution;
    settings.ColorBits = colorBits;
    return settings;
}

// The editor opening on a record.
struct OpeningCase {
    // Ends the generated test name, so it must be unique in its suite and hold letters, digits and
    // underscores only.
    const char* name;
    DisplaySettings record;
    bool resolutionChk;
    // List states in the rows read {ListIndex, Enabled}; index -1 means that no entry is selected.
    OptiList resolution;
    OptiList colorBits;
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

class Opening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(Opening, SetsTheListsAsTheRulesSay) {
    const OpeningCase& c = GetParam();
    // For Record(-1, 0, 16) the checked box first puts both lists at {1, disabled}. The stored
    // resolution then selects entry 0 and enables the colour list, and 16 selects colour entry 1,
    // which leaves {0, disabled} and {1, enabled}.
    const OptiControls controls = ControlsFromSettings(c.record);
    EXPECT_EQ(controls.ResolutionChk, c.resolutionChk);
    EXPECT_EQ(controls.ResolutionCombo, c.resolution);
    EXPECT_EQ(controls.ColorBitCombo, c.colorBits);
}

// Colour values map to entries as 8 to 0 and 16 to 1. A value without an entry ends differently by
// mode: 24 gives -1 with the box unchecked, but keeps the rule's entry 1 with it checked.
INSTANTIATE_TEST_SUITE_P(
    Records, Opening,
    ::testing::Values(
        // The recommended mode selects 1024 x 768 and the high set, and lets the player choose neither.
        OpeningCase{"RecommendedMode", Record(-1, 1, 16), true, {1, false}, {1, false}},
        // The stored resolution is selected after the rule: 800 x 600 gives the colour list back.
        OpeningCase{"RecommendedModeAt800", Record(-1, 0, 16), true, {0, false}, {1, true}},
        // 1280 x 1024 leaves the colour list as the default-mode rule left it; 8bit is selected in it anyway.
        OpeningCase{"RecommendedModeAt1280x1024", Record(-1, 3, 8), true, {3, false}, {0, false}},
        // A stored value no entry stands for keeps the rule's choice.
        OpeningCase{"RecommendedModeAtResolution9", Record(-1, 9, 24), true, {1, false}, {1, false}},
        // Any non-zero value checks the box.
        OpeningCase{"RecommendedModeOf1", Record(1, 1, 16), true, {1, false}, {1, false}},
        OpeningCase{"ColorBits24SelectsNoColour", Record(0, 0, 24), false, {0, true}, {-1, true}},
        OpeningCase{"Resolution9SelectsNoResolution", Record(0, 9, 16), false, {-1, true}, {1, true}},
        OpeningCase{"At1280x960TheColourListIsFixed", Record(0, 2, 8), false, {2, true}, {0, false}},
        OpeningCase{"At1280x1024TheColourListIsFree", Record(0, 3, 8), false, {3, true}, {0, true}},
        OpeningCase{"EmptyFile", DisplaySettings{}, false, {0, true}, {-1, true}}),
    [](const auto& row) { return std::string(row.param.name); });

// Truth is stored as True(), 1 and 2 to show that a box asks for non-zero, not for one fixed
// value. FadesOff and SkipIntro keep their defaults, so FadeChk or IntroChk reading a neighbour's
// field would fail.
TEST(Opening, BoxesFollowTheirFields) {
    DisplaySettings record;
    record.WeatherOff = Bool16::True();
    record.ShadowsOff = Bool16{1};
    record.SystemCursor = Bool16::True();
    record.SoundsOff = Bool16::True();
    record.FullDetail = Bool16{2};
    record.AntiAliasing = 0;
    OptiControls controls = ControlsFromSettings(record);
    EXPECT_TRUE(controls.WeatherChk);
    EXPECT_FALSE(controls.FadeChk);
    EXPECT_TRUE(controls.ShadowsChk);
    EXPECT_TRUE(controls.CursorChk);
    EXPECT_FALSE(controls.IntroChk);
    EXPECT_TRUE(controls.SoundsChk);
    EXPECT_TRUE(controls.LevelOptiFull);
    EXPECT_TRUE(controls.AntiAliasingChk);

    // The hidden box is checked for a stored 0 only.
    for (const uint8_t stored : {1, 2, 255}) {
        record.AntiAliasing = stored;
        // The cast makes the message show a number; a uint8_t would be streamed as a character.
        EXPECT_FALSE(ControlsFromSettings(record).AntiAliasingChk) << int(stored);
    }
    record.FullDetail = Bool16::False();
    EXPECT_FALSE(ControlsFromSettings(record).LevelOptiFull);
}

// The player's clicks, one after another, from an editor opened on a record.
struct Click {
    enum Kind { Check, Uncheck, Resolution, ColorBits } kind;
    // The index picked by a Resolution or ColorBits click; Check and Uncheck do not read it.
    int entry = 0;
};

struct ClickCase {
    const char* name;
    DisplaySettings record;
    std::vector<Click> clicks;
    OptiList resolution;
    OptiList colorBits;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(PlayerClicks, EnableAndDisableTheLists) {
    const ClickCase& c = GetParam();
    // Clicks go through the rule functions instead of into the fields, because one click may
    // change the other list too. The controls carry over from click to click, so their order
    // matters.
    OptiControls controls = ControlsFromSettings(c.record);
    for (const Click& click : c.clicks) {
        switch (click.kind) {
        case Click::Check:
            SetResolutionChk(controls, true);
            break;
        case Click::Uncheck:
            SetResolutionChk(controls, false);
            break;
        case Click::Resolution:
            SelectResolution(controls, click.entry);
            break;
        case Click::ColorBits:
            SelectColorBits(controls, click.entry);
            break;
        }
    }
    EXPECT_EQ(controls.ResolutionCombo, c.resolution);
    EXPECT_EQ(controls.ColorBitCombo, c.colorBits);
}

// The editor opens on this with both lists at {0, enabled}, so a different end state comes from
// the clicks.
const DisplaySettings Free = Record(0, 0, 8);

// Resolution entry 3 leaves the colour list alone, so the path decides: after entry 0 the colours
// stay at {0, enabled}, after entry 1 at {1, disabled}. Unchecking enables both lists but keeps
// entry 1 in each. If checking a checked box ran its rule again, that row would end with {1,
// disabled} twice. Entries run from 0 to 3 and from 0 to 1, so 4, 2 and -1 change nothing.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PlayerClicks,
    ::testing::Values(ClickCase{"CheckThenUncheckKeepsTheDefaultMode",
                                Free,
                                {{Click::Check}, {Click::Uncheck}},
                                {1, true},
                                {1, true}},
                      ClickCase{"800Then1280x1024LeavesColourFree",
                                Free,
                                {{Click::Resolution, 0}, {Click::Resolution, 3}},
                                {3, true},
                                {0, true}},
                      ClickCase{"1024Then1280x1024LeavesColourFixed",
                                Free,
                                {{Click::Resolution, 1}, {Click::Resolution, 3}},
                                {3, true},
                                {1, false}},
                      ClickCase{
                          "1280x960FixesTheHighSet", Free, {{Click::Resolution, 2}}, {2, true}, {1, false}},
                      ClickCase{"800GivesTheColourListBack",
                                Free,
                                {{Click::Resolution, 2}, {Click::Resolution, 0}, {Click::ColorBits, 0}},
                                {0, true},
                                {0, true}},
                      // Checking a checked box runs nothing: the colour list stays as 1280 x 1024 left it.
                      ClickCase{"CheckingACheckedBoxRunsNothing",
                                Record(-1, 0, 8),
                                {{Click::Resolution, 3}, {Click::ColorBits, 0}, {Click::Check}},
                                {3, false},
                                {0, true}},
                      ClickCase{"AnEntryOutsideTheListSelectsNothing",
                                Free,
                                {{Click::Resolution, 4}, {Click::ColorBits, 2}, {Click::Resolution, -1}},
                                {0, true},
                                {0, true}}),
    [](const auto& row) { return std::string(row.param.name); });

// Apply: what the working copy becomes, field by field, from an opened editor.
TEST(Apply, WritesTheControlsAndKeepsWhatNoControlShows) {
    struct Row {
        const char* name;
        DisplaySettings file;
        DisplaySettings written;
    };
    // 9 and 24 stand for no entry, so both lists open unselected and the record's own numbers must
    // come back. AntiAliasing 2 leaves its box unchecked, which is written as 1.
    DisplaySettings odd = Record(0, 9, 24);
    odd.AntiAliasing = 2;
    odd.RepeatInterval = 10;
    odd.FadeWord = -12345;
    // The expected record starts as a copy and names just the fields that change, so the
    // comparison also fails when another field, such as FadeWord, is touched.
    DisplaySettings oddWritten = odd;
    oddWritten.AntiAliasing = 1;
    oddWritten.RepeatInterval = 45;
    oddWritten.SlowProcessor = 1;

    // Truth values of 1 and 7 come back in the one form True(), while AntiAliasing 0, a checked
    // box, stays 0.
    DisplaySettings full = Record(-1, 2, 16);
    full.WeatherOff = Bool16{1};
    full.FadesOff = Bool16::True();
    full.ShadowsOff = Bool16::True();
    full.FullDetail = Bool16{7};
    full.SystemCursor = Bool16::True();
    full.SkipIntro = Bool16::True();
    full.SoundsOff = Bool16{1};
    full.AntiAliasing = 0;
    full.FadeWord = 0x1234;
    full.SlowProcessor = 1; // measured anew
    DisplaySettings fullWritten = full;
    fullWritten.WeatherOff = Bool16::True();
    fullWritten.FullDetail = Bool16::True();
    fullWritten.SoundsOff = Bool16::True();
    fullWritten.RepeatInterval = 45;
    fullWritten.SlowProcessor = 0;

    for (const Row& row : {Row{"UnselectedListsKeepTheirValues", odd, oddWritten},
                           Row{"EveryBoxAndTheRecommendedMode", full, fullWritten}}) {
        // The second argument is the fresh processor result and replaces the stored one: the full
        // row has 1 in its file, is given 0, and must write 0.
        const OptiEditor editor = OpenEditor(row.file, row.written.SlowProcessor);
        EXPECT_EQ(SettingsFromControls(editor.Controls, editor.Working), row.written) << row.name;
    }
}

TEST(Apply, ThePlayersChoicesGoIntoTheRecord) {
    OptiEditor editor = OpenEditor(Record(-1, 1, 16), 0);
    // The record opens with both lists fixed at entry 1. Unchecking frees them, and resolution
    // entry 0 keeps the colour list free for the choice after it.
    SetResolutionChk(editor.Controls, false);
    SelectResolution(editor.Controls, 0);
    SelectColorBits(editor.Controls, 0);
    editor.Controls.LevelOptiFull = false;
    editor.Controls.FadeChk = true;
    const DisplaySettings written = SettingsFromControls(editor.Controls, editor.Working);
    EXPECT_EQ(written.RecommendedMode, Bool16::False());
    EXPECT_EQ(written.Resolution, 0);
    // An index is turned back into its value: colour entry 0 is written as 8.
    EXPECT_EQ(written.ColorBits, 8);
    EXPECT_EQ(written.FullDetail, Bool16::False());
    EXPECT_EQ(written.FadesOff, Bool16::True());
    // Twice in a row gives the same record.
    EXPECT_EQ(SettingsFromControls(editor.Controls, written), written);
}

TEST(Defaults, ShowTheDefaultsAndKeepFadeWord) {
    // The boxes switched on here, and the one that AntiAliasing 0 checks, must all be cleared by
    // ShowDefaults.
    DisplaySettings record = Record(0, 3, 8);
    record.WeatherOff = record.FadesOff = record.ShadowsOff = record.SystemCursor = Bool16::True();
    record.SkipIntro = record.SoundsOff = Bool16::True();
    record.AntiAliasing = 0;
    record.FadeWord = 777;
    record.RepeatInterval = 3;
    OptiEditor editor = OpenEditor(record, 1);
    editor.Working.RepeatInterval = 3; // whatever it holds, Defaults sets it again

    ShowDefaults(editor.Controls, editor.Working);

    OptiControls expected;
    expected.ResolutionChk = true;
    expected.LevelOptiFull = true;
    expected.ResolutionCombo = {1, false};
    expected.ColorBitCombo = {1, false};
    EXPECT_EQ(editor.Controls, expected);

    DisplaySettings written = Record(-1, 1, 16);
    written.FullDetail = Bool16::True();
    written.RepeatInterval = 45;
    written.FadeWord = 777;
    written.AntiAliasing = 1;
    written.SlowProcessor = 1;
    EXPECT_EQ(SettingsFromControls(editor.Controls, editor.Working), written);
    // Pins the layout byte by byte. Words go low byte first, so FadeWord 777, which is 0x0309,
    // becomes 9 then 3, and a true Bool16 is -1, the bytes 0xFF 0xFF. Resolution 1, ColorBits 16
    // and RepeatInterval 45 take one byte each.
    const std::array<uint8_t, DisplaySettingsSize> bytes = {
        0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 1, 16, 45, 9, 0x03, 1, 1};
    EXPECT_EQ(EncodeDisplaySettings(written), bytes);
}

struct ProcessorCase {
    const char* name;
    std::u16string reported;
    // Wider than the 16-bit speed below, so that a row can report a value that does not fit.
    int mhz;
    std::u16string shown;
    int16_t speed;
    uint8_t slow;
};

void PrintTo(const ProcessorCase& c, std::ostream* os) {
    *os << c.name;
}

class ProcessorCheckTest : public ::testing::TestWithParam<ProcessorCase> {};

TEST_P(ProcessorCheckTest, NameAndSpeed) {
    const ProcessorCase& c = GetParam();
    const ProcessorCheck check = CheckProcessor(c.reported, c.mhz);
    EXPECT_EQ(check.ShownName, c.shown);
    EXPECT_EQ(check.MaxClockSpeed, c.speed);
    EXPECT_EQ(check.SlowProcessor, c.slow);
}

// A speed under 1600 is slow, and so is 0, the unreadable speed, which is left out of the shown
// text. 40000 would wrap to -25536 in 16 bits, so it is handled as unreadable. The trimmed name
// and the speed are joined by a comma when both are there.
INSTANTIATE_TEST_SUITE_P(
    Processors, ProcessorCheckTest,
    ::testing::Values(ProcessorCase{"At1600NotSlow", u"", 1600, u"1600 MHz", 1600, 0},
                      ProcessorCase{"At1599Slow", u"", 1599, u"1599 MHz", 1599, 1},
                      ProcessorCase{"UnreadableSpeedIsSlow", u"", 0, u"", 0, 1},
                      ProcessorCase{"LargestThatFits", u"", 32767, u"32767 MHz", 32767, 0},
                      ProcessorCase{"TooFastForSixteenBitsIsNotTaken", u"", 40000, u"", 0, 1},
                      ProcessorCase{"AShortNameShowsWhole", u"AMD EPYC", 1996, u"AMD EPYC, 1996 MHz", 1996,
                                    0},
                      ProcessorCase{"ALongNameShowsWhole", u"Sample CPU Model 2000 @ 1.60GHz", 1600,
                                    u"Sample CPU Model 2000 @ 1.60GHz, 1600 MHz", 1600, 0},
                      ProcessorCase{"PaddingIsDropped", u"             Pentium Sample   ", 2000,
                                    u"Pentium Sample, 2000 MHz", 2000, 0},
                      ProcessorCase{"ANameWithoutSpeed", u"Board", 0, u"Board", 0, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// The machine's stand-in: the kernel's maximum frequency first, the CPU information after it, and only then
// an unreadable speed, which counts as slow.
TEST(ProcessorProbe, FallsBackBeforeItCallsTheSpeedUnreadable) {
    struct Row {
        const char* name;
        std::optional<const char*> maxFrequency; // kHz; nothing: no such file
        std::optional<const char*> cpuinfo;
        int16_t speed;
        uint8_t slow;
    };
    const char* idle = "model name\t: Sample Processor Model 9\ncpu MHz\t\t: 800.000\n";
    const char* fast = "model name\t: Sample Processor Model 9\ncpu MHz\t\t: 2400.000\n";
    const char* justSlow = "model name\t: Sample Processor Model 9\ncpu MHz\t\t: 1599.400\n";
    // The maximum is in kHz, so 1600000 gives 1600 and wins over the idle 800. A missing file,
    // text that is no number and 0 each pass on to the CPU information, where 1599.400 counts as
    // 1599 and stays slow.
    const Row rows[] = {
        {"MaximumAt1600WinsOverAnIdleSpeed", "1600000\n", idle, 1600, 0},
        {"MaximumAt1599", "1599000\n", fast, 1599, 1},
        {"NoCpufreqTakesTheCpuInformation", std::nullopt, fast, 2400, 0},
        {"UnreadableMaximumTakesTheCpuInformation", "fast\n", justSlow, 1599, 1},
        {"ZeroMaximumTakesTheCpuInformation", "0\n", fast, 2400, 0},
        {"NeitherIsUnreadable", std::nullopt, std::nullopt, 0, 1},
        {"NoSpeedInTheCpuInformation", std::nullopt, "model name\t: Board\n", 0, 1},
        // A virtual machine's processor: no cpufreq folder, a short name, a current speed.
        {"NoCpufreqShortName", std::nullopt, "processor: 0\nmodel name: AMD EPYC\ncpu MHz: 1996\n", 1996, 0},
    };
    // The process id in the name keeps simultaneous runs out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("opti_probe_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const Row& row : rows) {
        const std::filesystem::path maxFrequency = dir / "cpuinfo_max_freq";
        const std::filesystem::path cpuinfo = dir / "cpuinfo";
        // Without these removals a row that has no file would read the one left by the row before.
        // Removing a missing file is no error.
        std::filesystem::remove(maxFrequency);
        std::filesystem::remove(cpuinfo);
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the probe reads it.
        if (row.maxFrequency) std::ofstream(maxFrequency) << *row.maxFrequency;
        if (row.cpuinfo) std::ofstream(cpuinfo) << *row.cpuinfo;

        // The CPU information is the first argument although it is consulted second; both are
        // paths, so a swap would still compile.
        const ProcessorInfo info = ReadProcessorInfo(cpuinfo, maxFrequency);
        const ProcessorCheck check =
            CheckProcessor(std::u16string(info.name.begin(), info.name.end()), info.mhz);
        EXPECT_EQ(check.MaxClockSpeed, row.speed) << row.name;
        EXPECT_EQ(check.SlowProcessor, row.slow) << row.name;
        if (std::string_view(row.name) == "NoCpufreqShortName") {
            EXPECT_EQ(check.ShownName, u"AMD EPYC, 1996 MHz");
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace thornmere
