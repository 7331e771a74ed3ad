// The tutorial's guide on a recording panel: the sixty rows of the step script, the arrow beside its target,
// its bob and the frame's blink driven tick by tick, Next and Back at their limits, the collapse and the pin,
// the tutorial's text table, and its end.

#include "Tutorial/TutorialGuide.h"
#include "Tutorial/TutorialScenario.h"

#include "CampaignFiles.h"
#include "common/CodecTestSupport.h"
#include "core/GameState.h"
#include "dialogs/Objectives.h"
#include "map/MapScroll.h"
#include "support/FakeScenarioView.h"
#include "support/RecordingDialogHosts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace thornmere {
namespace {

using test::ScratchFolder;

// The panel as the guide leaves it; targets of known places.
class RecordingPanel final : public TutorialPanelView {
  public:
    void Connect(TutorialPanelEvents& events) override { Events = &events; }
    void LayOutPanel() override { LaidOut = true; }
    // Appended, not overwritten, so a test can check both which text came last and that a refused
    // click wrote none at all.
    void ShowStepText(int16_t entry) override { Texts.push_back(entry); }
    void ClearHint() override { HintCleared = true; }
    void SetFinishCaption(int16_t entry) override { FinishCaption = entry; }
    void SetTextFont(std::string_view family, int points) override {
        Font = std::string(family) + " " + std::to_string(points);
    }
    void SetPanelWidth(int pixels) override { Width = pixels; }
    void SetTextVisible(bool visible) override { TextShown = visible; }
    void SetNextVisible(bool visible) override { NextShown = visible; }
    void SetFrameVisible(bool visible) override { FrameShown = visible; }
    void SetFrameColor(uint8_t red, uint8_t green, uint8_t blue) override { Color = {red, green, blue}; }
    void ShowFinishLabel() override { FinishShown = true; }
    void ShowPicture(std::string_view control) override { Picture = std::string(control); }
    // The container is ignored, so a test sets a target by its control's name alone. A name not in
    // Targets gives an empty ArrowTarget, which stands for a control the map lacks; the arrow then
    // keeps its place.
    [[nodiscard]] ArrowTarget TargetOf(std::string_view, std::string_view target) const override {
        const auto it = Targets.find(std::string(target));
        return it == Targets.end() ? ArrowTarget{} : it->second;
    }
    void PutArrowInto(std::string_view container) override { ArrowIn = std::string(container); }
    void SetArrowPicture(uint8_t direction) override {
        Place.Width = direction <= 2 ? 50 : 36;
        Place.Height = direction <= 2 ? 36 : 50;
    }
    [[nodiscard]] ArrowPlace Arrow() const override { return Place; }
    void MoveArrow(int left, int top) override {
        Place.Left = left;
        Place.Top = top;
    }
    void ShowArrow() override { ArrowShown = true; }
    void HideArrow() override { ArrowShown = false; }
    void EnableTimer1() override { Timer1 = true; }
    void EnableTimer2() override { Timer2 = true; }
    StageEndHost* StageEnd() override { return End; }

    TutorialPanelEvents* Events = nullptr;
    std::map<std::string, ArrowTarget> Targets;
    // TextShown and NextShown start true and the other flags false, so each test sees a change
    // only where the guide really made a call.
    bool LaidOut = false, HintCleared = false, TextShown = true, NextShown = true, FrameShown = false;
    bool FinishShown = false, ArrowShown = false, Timer1 = false, Timer2 = false;
    std::vector<int16_t> Texts;
    int16_t FinishCaption = 0;
    // Picture starts as "(none)" because the empty string is a value the guide itself sends, for
    // the ornament. The two must differ for a test to tell "never called" from "called with no
    // picture".
    std::string Font, Picture = "(none)", ArrowIn;
    // Zero means that no width was ever set; the guide's own widths are 30 collapsed and 320
    // expanded.
    int Width = 0;
    FrameColor Color{};
    ArrowPlace Place{};
    StageEndHost* End = nullptr;
};

// A guide wired to its own state and recording panel. The member order matters: the guide is built
// from the state, so the state must be declared first, and the panel, declared before the guide,
// also outlives it.
struct Guided {
    GameState state;
    RecordingPanel panel;
    TutorialGuide guide{state};
    Guided() { guide.AttachPanel(panel); }
    // Walks forward by pressing Next, so the scripts of all steps on the way run and their effects
    // add up on the panel. It does nothing if the step is already reached. A step above 60 would
    // loop for ever, since Next no longer advances there.
    void GoTo(int16_t step) {
        while (state.TutorialStep < step) guide.NextBtn_Click();
    }
};

// ---- The step script, written out from the lessons' table

struct Expected {
    int16_t step;
    const char* arrow; // "stays", "hidden" or "container target direction"
    // Empty when the row names no picture; the comparison is with the row's own text, not with
    // what the panel shows.
    const char* picture;
    const char* next; // "" leaves it, "shown", "hidden"
    const char* frame;
};

// Written as literals rather than derived from the guide's rows, so that a changed row fails here.
// A deliberate change to the script has to be made in both places. An empty cell means that the
// step leaves that part alone: step 14 hides Next and the frame, step 15 says nothing, and step 16
// shows both again.
constexpr Expected kScript[] = {
    {1, "MapSurface WarBuilding 1", "", "", ""},
    {2, "hidden", "", "", "shown"},
    {3, "Camp1Frm MenuTop 4", "", "", "shown"},
    {4, "MenuTop MessagessBtn 2", "", "", "shown"},
    {5, "MenuTop Image3 2", "", "", "shown"},
    {6, "MenuTop SmallMenu 1", "SmallMenu", "", "shown"},
    {7, "MapSurface DolmenImg1 2", "DolmenImg1", "hidden", "hidden"},
    {8, "MapSurface Image8 3", "", "", ""},
    {9, "MenuTop Image4 1", "", "", ""},
    {10, "MenuTop PreviewBtn 1", "", "", ""},
    {11, "stays", "", "", ""},
    {12, "hidden", "", "hidden", "hidden"},
    {13, "MapSurface WarBuilding 1", "WarBuilding", "", ""},
    {14, "MenuTop BuildBtn 2", "", "hidden", "hidden"},
    {15, "stays", "", "", ""},
    {16, "stays", "", "shown", "shown"},
    {17, "MapSurface WarBuilding 2", "WarBuilding", "", ""},
    {18, "MapSurface VillageImg1 1", "VillageImg1", "hidden", "hidden"},
    {19, "MapSurface Image9 3", "", "", ""},
    {20, "MapSurface WindmillImg1 1", "WindmillImg1", "", ""},
    {21, "MapSurface GarryImg 1", "GarryImg", "", ""},
    {22, "hidden", "", "", ""},
    {23, "MapSurface FieldImg1 1", "FieldImg1", "hidden", "hidden"},
    {24, "MapSurface FieldImg1 1", "FieldImg1", "hidden", "hidden"},
    {25, "MapSurface FieldImg1 1", "FieldImg1", "hidden", "hidden"},
    {26, "hidden", "", "", ""},
    {27, "MapSurface FieldImg3 2", "FieldImg3", "", ""},
    {28, "hidden", "", "", ""},
    {29, "MapSurface WoodCutterImg1 1", "WoodCutterImg1", "hidden", "hidden"},
    {30, "hidden", "", "", ""},
    {31, "stays", "", "", ""},
    {32, "MenuTop PeopleBtn 1", "", "hidden", "hidden"},
    {33, "hidden", "", "", ""},
    {34, "MenuTop TaxBtn 1", "", "", ""},
    {35, "hidden", "", "", ""},
    {36, "stays", "", "", ""},
    {37, "MapSurface ArmyCamp1Img 1", "ArmyCamp1Img", "hidden", "hidden"},
    {38, "MapSurface WalkTo3 1", "WalkTo3", "", ""},
    {39, "MapSurface WalkTo4 1", "", "", ""},
    {40, "hidden", "", "", ""},
    {41, "MenuTop BlacksmithBtn 1", "", "hidden", "hidden"},
    {42, "hidden", "", "", ""},
    {43, "MenuTop EndTurnBtn 1", "", "", ""},
    {44, "MapSurface FieldImg4 1", "FieldImg4", "", ""},
    {45, "MapSurface FieldImg1 1", "FieldImg1", "", ""},
    {46, "MapSurface ArmyCamp1Img 1", "ArmyCamp1Img", "", ""},
    {47, "MenuTop EndTurnBtn 1", "", "", ""},
    {48, "MapSurface ArmyCamp1Img 1", "ArmyCamp1Img", "", ""},
    {49, "hidden", "", "", ""},
    {50, "MenuTop EndTurnBtn 1", "", "", ""},
    {51, "hidden", "", "", ""},
    {52, "MapSurface WarBuilding 1", "WarBuilding", "hidden", "hidden"},
    {53, "stays", "", "", ""},
    {54, "MenuTop ArmyBtn 1", "", "", ""},
    {55, "hidden", "", "", ""},
    {56, "MapSurface ArmyCamp2Img 1", "ArmyCamp2Img", "", ""},
    {57, "MapSurface WalkTo1 1", "WalkTo1", "", ""},
    {58, "MapSurface WarBuilding 1", "WarBuilding", "", ""},
    {59, "hidden", "", "", ""},
    {60, "hidden", "", "hidden", "hidden"},
};

// Puts a row into the notation of the table above. Stays and Hidden are answered first, so
// whatever container, target or direction such a row carries is not compared. A pointing row with
// MenuTop, Image3 and direction 2 becomes "MenuTop Image3 2".
std::string ArrowOf(const TutorialStepRow& row) {
    if (row.arrow == StepArrow::Stays) return "stays";
    if (row.arrow == StepArrow::Hidden) return "hidden";
    return std::string(row.container) + " " + std::string(row.target) + " " + std::to_string(row.direction);
}
std::string ShowsOf(StepShows shows) {
    return shows == StepShows::Shown ? "shown" : shows == StepShows::Hidden ? "hidden" : "";
}

TEST(TutorialScript, SixtyRowsPointShowAndOfferAsTheLessonsHaveIt) {
    // The loop below visits only the steps listed in kScript, so a surplus row in the guide would
    // go unseen without this comparison of sizes.
    ASSERT_EQ(TutorialStepRows().size(), std::size(kScript));
    for (const Expected& expected : kScript) {
        SCOPED_TRACE("step " + std::to_string(expected.step));
        const TutorialStepRow* row = TutorialStepRowOf(expected.step);
        // An assertion that stops the test, because the lines after it dereference the row.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ArrowOf(*row), expected.arrow);
        EXPECT_EQ(row->picture, expected.picture);
        EXPECT_EQ(ShowsOf(row->next), expected.next);
        EXPECT_EQ(ShowsOf(row->frame), expected.frame);
        EXPECT_EQ(row->finish, expected.step == 60);
    }
    EXPECT_EQ(TutorialStepRowOf(0), nullptr) << "the introduction has no row";
    EXPECT_EQ(TutorialStepRowOf(61), nullptr);
    // Step 1 points at the castle with the ornament; step 13 shows the castle's picture.
    EXPECT_TRUE(TutorialStepRowOf(1)->picture.empty());
    EXPECT_EQ(TutorialStepRowOf(13)->picture, "WarBuilding");
    // Steps 23 to 25 run one row.
    for (const int16_t step : {24, 25}) {
        // The step number is the one field allowed to differ, so it is overwritten in a copy; the
        // whole rows can then be compared, including fields the table above does not list.
        TutorialStepRow same = *TutorialStepRowOf(step);
        same.step = 23;
        EXPECT_EQ(same, *TutorialStepRowOf(23)) << step;
    }
}

// ---- The arrow

TEST(TutorialArrow, StandsBesideItsTargetInEachDirection) {
    // Left 100, top 200, width 61, height 30. The odd width is chosen so that centring falls on a
    // half pixel and the rounding shows.
    const ArrowTarget target{100, 200, 61, 30};
    // 7 and 9 match no computed coordinate, so a coordinate that was left alone can be recognised
    // in the result.
    const ArrowPlace before{7, 9, 0, 0};
    struct Case {
        uint8_t direction;
        int width, height;
        ArrowPlace expected;
    };
    // The arrow's far edge touches the target. Left of it: 100 - 50 = 50. Right of it: 100 + 61 =
    // 161. Above: 200 - 50 = 150. Below: 200 + 30 = 230.
    const Case cases[] = {
        {1, 50, 36, {50, 200, 50, 36}},  // left of it, top edges aligned
        {2, 50, 36, {161, 200, 50, 36}}, // right of it
        {3, 36, 50, {112, 150, 36, 50}}, // above, centred: 100 + 30.5 - 18 = 112.5, to the even 112
        {4, 36, 50, {112, 230, 36, 50}}, // below
        {5, 36, 50, {7, 9, 36, 50}},     // no such direction: no place
    };
    for (const Case& c : cases) {
        ArrowPlace arrow = before;
        arrow.Width = c.width;
        arrow.Height = c.height;
        // Converted to int for the message, since a uint8_t would be printed as a character.
        EXPECT_EQ(ArrowPlaceBeside(target, c.direction, arrow), c.expected) << int{c.direction};
    }
    // A target without a width: the coordinates that need it stay the arrow's own.
    const ArrowTarget noWidth{100, 200, std::nullopt, 30};
    // Each coordinate is decided by itself. Direction 2 needs the width for its left, so 7 stays
    // while the top becomes 200. Direction 4 needs it for centring, so 7 stays while the top
    // becomes 230. Direction 1 subtracts only the arrow's own width, 100 - 50, and is placed in
    // full.
    EXPECT_EQ(ArrowPlaceBeside(noWidth, 2, {7, 9, 50, 36}), (ArrowPlace{7, 200, 50, 36}));
    EXPECT_EQ(ArrowPlaceBeside(noWidth, 4, {7, 9, 36, 50}), (ArrowPlace{7, 230, 36, 50}));
    EXPECT_EQ(ArrowPlaceBeside(noWidth, 1, {7, 9, 50, 36}), (ArrowPlace{50, 200, 50, 36}));
}

TEST(TutorialArrow, ATargetTheMapLacksStillShowsTheArrowAndStartsTheBob) {
    Guided g;
    // No target is registered, so only the size may change: direction 1 brings 50 by 36, and 5 and
    // 6 must survive.
    g.panel.Place = {5, 6, 0, 0};
    g.guide.PointTutorialArrow("MapSurface", 1, "Image8");
    EXPECT_EQ(g.panel.ArrowIn, "MapSurface");
    EXPECT_EQ(g.panel.Place, (ArrowPlace{5, 6, 50, 36}));
    EXPECT_TRUE(g.panel.ArrowShown);
    EXPECT_TRUE(g.panel.Timer1);
}

TEST(TutorialArrow, BobsOnItsWidthsAxisFromThePhaseItIsPointedAt) {
    Guided g;
    g.panel.Targets["WarBuilding"] = {300, 200, 35, 38};
    g.guide.PointTutorialArrow("MapSurface", 1, "WarBuilding"); // 50 wide: sideways
    // Taken after pointing, so the offsets below are measured from the place beside the target.
    const ArrowPlace start = g.panel.Place;
    std::vector<int> offsets;
    for (int tick = 0; tick < 7; ++tick) {
        g.guide.Timer1_Timer();
        offsets.push_back(g.panel.Place.Left - start.Left);
        EXPECT_EQ(g.panel.Place.Top, start.Top);
    }
    // One swing takes seven ticks, with steps of -1, -1, -1, 0, +1, +1, +1, and ends where it
    // began.
    EXPECT_EQ(offsets, (std::vector<int>{-1, -2, -3, -3, -2, -1, 0}));

    // Four ticks on, the phase is 11: pointed again, now above (36 wide: up and down), it swings 0 to +3.
    for (int tick = 0; tick < 4; ++tick) g.guide.Timer1_Timer();
    ASSERT_EQ(g.guide.BobPhase(), 11);
    g.guide.PointTutorialArrow("MapSurface", 3, "WarBuilding");
    const ArrowPlace above = g.panel.Place;
    offsets.clear();
    for (int tick = 0; tick < 7; ++tick) {
        g.guide.Timer1_Timer();
        offsets.push_back(g.panel.Place.Top - above.Top);
        EXPECT_EQ(g.panel.Place.Left, above.Left);
    }
    // Pointing does not reset the phase. At 11 the arrow is four ticks into its second swing, so
    // the three +1 steps come first, then the next swing's three -1 steps and its pause: 1, 2, 3,
    // 2, 1, 0, 0. A reset would give the negative offsets seen above.
    EXPECT_EQ(offsets, (std::vector<int>{1, 2, 3, 2, 1, 0, 0}));
}

TEST(TutorialFrame, BlinksGoldAfterTicksOneToThreeAndGreenAfterFourToSeven) {
    Guided g;
    // The second cycle shows that the count starts over after seven ticks; a single one would also
    // pass if the frame stayed green from then on.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int tick = 1; tick <= 7; ++tick) {
            g.guide.Timer2_Timer();
            EXPECT_EQ(g.panel.Color, tick <= 3 ? kBlinkGold : kBlinkGreen) << "tick " << tick;
        }
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((kBlinkGold), (FrameColor{207, 183, 111}));
    EXPECT_EQ((kBlinkGreen), (FrameColor{0, 128, 0}));
}

// ---- Next and Back

TEST(TutorialNavigation, NextAtTheLastStepAndBackAtTheIntroductionChangeNothing) {
    Guided g;
    g.guide.BackBtn_Click();
    EXPECT_EQ(g.state.TutorialStep, 0);
    // The map was not loaded in this test, so not even the introduction's text has been written,
    // and an empty list proves that Back did nothing.
    EXPECT_TRUE(g.panel.Texts.empty());
    g.GoTo(60);
    EXPECT_TRUE(g.panel.FinishShown);
    const std::size_t texts = g.panel.Texts.size();
    // A marker the guide would overwrite if it ran a step's script again, even one that sets the
    // same picture as before.
    g.panel.Picture = "(untouched)";
    g.guide.NextBtn_Click();
    EXPECT_EQ(g.state.TutorialStep, 60);
    EXPECT_EQ(g.panel.Texts.size(), texts) << "no new text";
    EXPECT_EQ(g.panel.Picture, "(untouched)") << "no step script";
    // Going back from 60 leaves the finish label.
    g.guide.BackBtn_Click();
    EXPECT_EQ(g.state.TutorialStep, 59);
    EXPECT_TRUE(g.panel.FinishShown);
}

TEST(TutorialNavigation, BackShowsTheReenteredStepAndAlwaysNext) {
    Guided g;
    g.GoTo(8);
    EXPECT_FALSE(g.panel.NextShown) << "step 7 hid it, step 8 leaves it to the map's gate";
    g.guide.BackBtn_Click(); // to 7, which hides Next
    EXPECT_EQ(g.state.TutorialStep, 7);
    EXPECT_EQ(g.panel.Texts.back(), 7);
    // Row 7 itself hides Next, so Back's showing of the button has to win over the script it runs.
    // The frame gets no such exception and stays hidden, as the row says.
    EXPECT_TRUE(g.panel.NextShown);
    EXPECT_FALSE(g.panel.FrameShown);
    EXPECT_EQ(g.panel.Picture, "DolmenImg1");
    // Back to the introduction: its text and the ornament.
    while (g.state.TutorialStep > 0) g.guide.BackBtn_Click();
    // The introduction has no row in the script, so Back has to write text entry 0 and clear the
    // picture without one.
    EXPECT_EQ(g.panel.Texts.back(), 0);
    EXPECT_EQ(g.panel.Picture, "");
}

TEST(TutorialNavigation, AStepWithoutAnArrowCellLeavesTheArrowAsTheStepBeforeDid) {
    Guided g;
    // The only registered target. The steps before 10 find none and leave the arrow at 0, 0; step
    // 10, direction 1, puts it at 700 - 50 = 650, top 20.
    g.panel.Targets["PreviewBtn"] = {700, 20, 40, 40};
    g.GoTo(10);
    const ArrowPlace atPreview = g.panel.Place;
    g.guide.NextBtn_Click(); // 11
    EXPECT_TRUE(g.panel.ArrowShown);
    EXPECT_EQ(g.panel.ArrowIn, "MenuTop");
    // Only the top is compared, as step 11 has no place of its own to give.
    EXPECT_EQ(g.panel.Place.Top, atPreview.Top) << "still at the preview button";
    g.guide.NextBtn_Click(); // 12 hides it
    EXPECT_FALSE(g.panel.ArrowShown);
    g.guide.BackBtn_Click(); // back to 11
    // Rows act on the panel as it stands. Step 12 hid the arrow and row 11 says nothing about it,
    // so going back does not bring back what step 11 showed the first time.
    EXPECT_FALSE(g.panel.ArrowShown);
}

// ---- The panel

TEST(TutorialPanel, UnpinnedItCollapsesAtTheHoverResetPinnedNotAndAMouseMoveExpands) {
    Guided g;
    g.guide.MapLoaded();
    EXPECT_TRUE(g.state.TutorialPanelOpen.isTrue()) << "pinned at the load";
    g.guide.MapHoverReset();
    EXPECT_EQ(g.panel.Width, 0) << "pinned: no collapse";
    EXPECT_TRUE(g.panel.TextShown);

    // The click only flips the pin. The width follows later, from the hover reset when unpinned
    // and from a mouse move over the panel when collapsed.
    g.guide.AniPushButton1_Click(); // unpinned: nothing resized at once
    EXPECT_FALSE(g.state.TutorialPanelOpen.isSet());
    EXPECT_EQ(g.panel.Width, 0);
    g.guide.MapHoverReset();
    EXPECT_EQ(g.panel.Width, 30);
    EXPECT_FALSE(g.panel.TextShown);

    g.guide.AniPushButton1_Click(); // pinned again: still collapsed until the mouse moves over it
    EXPECT_EQ(g.panel.Width, 30);
    g.guide.Picture2_MouseMove();
    EXPECT_EQ(g.panel.Width, 320);
    EXPECT_TRUE(g.panel.TextShown);
}

TEST(TutorialPanel, PinnedTheMapStopsAtThePanelsEdge) {
    for (const bool pinned : {true, false}) {
        MapFrame map{};
        // The limit for the map's left edge is the panel's width of 320 when pinned and 0 when
        // not. Ten pixels short of it, at 310 or -10, the map still moves.
        map.Left = pinned ? 320 : 0;
        EXPECT_EQ(ScrollStep(map, 3, 1.0F, pinned), ScrollStepResult::AtLimit) << pinned;
        map.Left = pinned ? 310 : -10;
        EXPECT_EQ(ScrollStep(map, 3, 1.0F, pinned), ScrollStepResult::Moved) << pinned;
    }
}

TEST(TutorialPanel, TheLoadShowsTheIntroductionAndTheActivationTheFinishCaptionAndSmallFont) {
    Guided g;
    g.guide.MapLoaded();
    EXPECT_TRUE(g.panel.LaidOut);
    EXPECT_TRUE(g.panel.Timer2);
    EXPECT_FALSE(g.panel.Timer1) << "no arrow yet";
    // The whole list is compared, so the load must write the introduction exactly once.
    EXPECT_EQ(g.panel.Texts, std::vector<int16_t>{0});
    EXPECT_TRUE(g.panel.HintCleared);
    EXPECT_EQ(g.panel.Picture, "(none)") << "no step script at the load";
    for (const uint8_t mode : {0, 2}) {
        // Emptied on each pass, or the font set for mode 0 would still be there when mode 2 is
        // checked, which must set none.
        g.panel.Font.clear();
        g.state.DisplaySettings.Resolution = mode;
        g.guide.MapActivated();
        EXPECT_EQ(g.panel.FinishCaption, 85);
        EXPECT_EQ(g.panel.Font, mode == 0 ? "MS Sans Serif 15" : "") << int{mode};
    }
}

// ---- The tutorial's text table

std::vector<uint8_t> TableOf(int entries, int length, int cutAfter = -1) {
    // Builds a table file in memory: a 16-bit count of entries, then for each entry a 16-bit
    // length and that many 16-bit codes. The entries are filled with letters in turn, starting
    // again at 'a' after 26. A cutAfter of zero or more trims the file to that many bytes and must
    // not exceed its size, since resize would pad it with zeros; -1 keeps it whole.
    std::vector<uint8_t> bytes;
    // Low byte first: 2049, or 0x0801, is written as 01 08.
    const auto put = [&bytes](int v) {
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    };
    put(entries);
    for (int e = 0; e < entries; ++e) {
        put(length);
        for (int c = 0; c < length; ++c) put('a' + e % 26);
    }
    if (cutAfter >= 0) bytes.resize(static_cast<std::size_t>(cutAfter));
    return bytes;
}

TEST(TutorialTable, ReadOnlyWithinItsSixtySixEntriesOf2049Codes) {
    const std::string file = "localizations/tutorial.loc";
    struct Case {
        const char* what;
        // No value means that the file is not written at all, which is a different case from a
        // file of zero bytes.
        std::optional<std::vector<uint8_t>> bytes;
        int entry;
        std::size_t held;
    };
    // Entries count from 0, so 65 is the 66th and last one kept. The file cut short has 2 bytes of
    // count, 22 for the first entry (2 + 10 * 2), 2 for the second's length and 8 more: four of
    // the ten codes promised, and those four are kept.
    const Case cases[] = {
        {"missing", std::nullopt, 0, 0},
        {"empty", std::vector<uint8_t>{}, 0, 0},
        {"66 entries: the last kept", TableOf(66, 3), 65, 3},
        {"67 entries: the 67th dropped", TableOf(67, 3), 66, 0},
        {"67 entries: the 66th kept", TableOf(67, 3), 65, 3},
        {"2049 codes", TableOf(1, 2049), 0, 2049},
        {"2050 codes: cut to 2049", TableOf(1, 2050), 0, 2049},
        {"an entry cut short", TableOf(2, 10, 2 + 22 + 2 + 8), 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        if (c.bytes) folder.Put(file, *c.bytes);
        Guided g;
        // Set before MapLoaded, which reads the table from this folder.
        g.state.AppPath = folder.Folder();
        g.guide.MapLoaded();
        // Table 6 holds the tutorial's texts. Asking for an entry that was dropped or never read
        // gives an empty text, not an error.
        EXPECT_EQ(g.state.TextTables.Text(6, c.entry).size(), c.held);
        EXPECT_EQ(folder.Exists(file), c.bytes.has_value()) << "nothing is created";
    }
}

// ---- The end

TEST(TutorialEnd, TheFinishLabelEndsAsTheObjectivesContinueWithoutTouchingTheProgress) {
    ScratchFolder folder;
    // Three different non-zero values, so that a file reset or overwritten by mistake shows up.
    // Only LGame may change, from 1 to 0.
    for (const auto& [file, value] : {std::pair{HandOverFile::LGame, 1}, std::pair{HandOverFile::camp, 9},
                                      std::pair{HandOverFile::levelinfo, 7}})
        ASSERT_TRUE(WriteHandOverFile(folder.Folder(), file, static_cast<uint8_t>(value)));
    test::RecordingLauncher end;
    Guided g;
    g.state.AppPath = folder.Folder();
    g.state.StageNumber = TutorialStage();
    // The panel hands this host out through StageEnd(), so it must be in place before the label is
    // used.
    g.panel.End = &end;
    g.GoTo(60);
    g.guide.VARN_Label2_GotFocus();
    EXPECT_EQ(ReadHandOverFile(folder.Folder(), HandOverFile::LGame).value, 0);
    EXPECT_EQ(ReadHandOverFile(folder.Folder(), HandOverFile::camp).value, 9);
    EXPECT_EQ(ReadHandOverFile(folder.Folder(), HandOverFile::levelinfo).value, 7);
    // The order is checked too: the display is restored before the two programs are started, and
    // the end comes last.
    EXPECT_EQ(end.Trace,
              (std::vector<std::string>{"display back", "start \\splash.vx", "start \\lobbypack.vx", "end"}));
}

TEST(TutorialEnd, AnEndOfTurnNeverOpensTheObjectivesWhichCountTheTutorialWonAtItsStep) {
    TutorialScenario scenario;
    for (const int16_t step : {0, 29, 30, 60}) {
        Guided g;
        // Set directly instead of through Next, as only the number matters here.
        g.state.TutorialStep = step;
        test::FakeScenarioView view(scenario.Data());
        scenario.CheckStageVictory(g.state, view);
        EXPECT_FALSE(view.Called("ShowObjectives")) << step;
        // The objectives hold at step 30 exactly, not from 30 onwards: 29 and 60 both fail. Code
        // that only tests for having passed that step would not match.
        EXPECT_EQ(AllObjectivesHold(scenario.Data().Objectives, g.state, g.guide), step == 30) << step;
    }
    // The debug Victory sets that step.
    GameState state;
    scenario.SetStageGoalValues(state);
    EXPECT_EQ(state.TutorialStep, 30);
}

} // namespace
} // namespace thornmere
