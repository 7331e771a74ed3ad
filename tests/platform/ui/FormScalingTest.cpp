/*
 * Follows a control from its table row in twips to its final pixels. The first two tests check the
 * conversions of lengths and font sizes alone. The next builds a window from a table at two
 * densities, scales it when the density asks for it and compares both results with fixed geometry.
 * The last two check which widgets scaling reaches, and how the builder turns rows, pictures,
 * texts and containers into named controls. The order matters throughout: build first, note the
 * fonts, then scale, since scaling changes the controls in place.
 */
#include "FormScaling.h"
#include "AniPushButton.h"
#include "ControlRows.h"
#include "GameWindow.h"
#include "PictureControls.h"
#include "VarnControls.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornmere {
namespace {

TEST(FormScaling, TwipsMakePixelsAtTheDensity) {
    struct Row {
        double twips;
        int pixelsPerInch;
        double pixels;
    };
    // An inch has 1440 twips, so 120 pixels per inch gives 12 twips a pixel (444 / 12 = 37) and 96
    // gives 15 (6000 / 15 = 400). Negative positions convert as well: -12 becomes -1.
    for (const Row row : {Row{1440, 120, 120}, Row{444, 120, 37}, Row{-12, 120, -1}, Row{276, 120, 23},
                          Row{1440, 96, 96}, Row{6000, 96, 400}}) {
        EXPECT_DOUBLE_EQ(TwipsToPixels(row.twips, row.pixelsPerInch), row.pixels) << row.twips;
    }
    EXPECT_TRUE(ScaleFormsAt(96));
    EXPECT_FALSE(ScaleFormsAt(120));
}

TEST(FormScaling, FontsOfEightOrLessBecomeNineLargerOnesGrowByThree) {
    struct Row {
        double points;
        double scaled;
    };
    // 8 and 8.25 stand on either side of the limit: 8 becomes 9, while 8.25 gains 3 and becomes
    // 11.25.
    for (const Row row : {Row{6, 9}, Row{8, 9}, Row{8.25, 11.25}, Row{10, 13}, Row{12, 15}}) {
        EXPECT_DOUBLE_EQ(ScaledFontSize(row.points), row.scaled) << row.points;
    }
}

// One window of each kind of control, built for 120 and for 96 pixels per inch (then scaled as it loads).
constexpr ControlRow Rows[] = {
    {.name = "SlotImg1", .kind = ControlKind::Image, .left = 1020, .top = 1740, .width = 564, .height = 612},
    {.name = "Helper", .kind = ControlKind::VarnLabel, .left = 444, .top = 144, .width = 4032, .height = 300},
    {.name = "Picture1",
     .kind = ControlKind::PictureBox,
     .left = 120,
     .top = 240,
     .width = 2400,
     .height = 1200},
    {.name = "Command9",
     .kind = ControlKind::CommandButton,
     .left = 240,
     .top = 120,
     .width = 1200,
     .height = 360,
     .container = "Picture1",
     .fontSize = 8.25},
    {.name = "CursorChk",
     .kind = ControlKind::CheckBox,
     .left = 600,
     .top = 600,
     .width = 192,
     .height = 192,
     .fontSize = 8},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 1200, .top = 1200, .width = 600, .height = 300},
    {.name = "OkAniBtn",
     .kind = ControlKind::AniPushButton,
     .left = 4716,
     .top = 2424,
     .width = 276,
     .height = 276,
     .fontSize = 12},
    {.name = "SpriteControl1",
     .kind = ControlKind::Sprite,
     .left = 960,
     .top = 96,
     .width = 420,
     .height = 360},
};

// Scaling multiplies by 120 / 96 = 1.25. SlotImg1 is 564 twips wide, 37.6 pixels at 96, and 37.6 *
// 1.25 = 47, its width at 120. Rounding to 38 before scaling would give 47.5 instead. The picture
// box, the check box and the sprite are moved but not resized: Picture1 goes from (8, 16) to (10,
// 20) and stays 160 by 80. Command9 inside it is scaled in both position and size.
TEST(FormScaling, AtNinetySixTheWindowKeepsItsDesignPixelsButSmallControlsKeepTheirSize) {
    struct Expected {
        const char* name;
        QRect at120;
        QRect at96;
        double font96; // 0: the font is not scaled
    };
    const std::vector<Expected> expected = {
        {"SlotImg1", {85, 145, 47, 51}, {85, 145, 47, 51}, 0},
        {"Helper", {37, 12, 336, 25}, {37, 12, 336, 25}, 0},
        {"Picture1", {10, 20, 200, 100}, {10, 20, 160, 80}, 0},
        {"Command9", {20, 10, 100, 30}, {20, 10, 100, 30}, 11.25},
        {"CursorChk", {50, 50, 16, 16}, {50, 50, 13, 13}, 9},
        {"Shape1", {100, 100, 50, 25}, {100, 100, 50, 25}, 0},
        {"OkAniBtn", {393, 202, 23, 23}, {393, 202, 23, 23}, 15},
        {"SpriteControl1", {80, 8, 35, 30}, {80, 8, 28, 24}, 0},
    };
    for (const int pixelsPerInch : {120, 96}) {
        SCOPED_TRACE(pixelsPerInch);
        GameWindow window;
        // The size is passed with its fraction: at 96 it is 400 by 200.8, which scales to 500 by
        // 251, the same as the unscaled window at 120.
        SizeWindow(window, QSizeF(TwipsToPixels(6000, pixelsPerInch), TwipsToPixels(3012, pixelsPerInch)));
        const WindowControls controls = BuildControls(window, Rows, {.pixelsPerInch = pixelsPerInch});
        std::vector<double> fontsBefore;
        fontsBefore.reserve(expected.size());
        // Taken before scaling, because controls whose font must stay as it was are compared with
        // these values by index.
        for (const Expected& e : expected) fontsBefore.push_back(controls.Find(e.name)->font().pointSizeF());
        if (ScaleFormsAt(pixelsPerInch)) ScaleForm(window);

        EXPECT_EQ(window.size(), QSize(500, 251));
        for (size_t i = 0; i < expected.size(); ++i) {
            const Expected& e = expected[i];
            SCOPED_TRACE(e.name);
            const QWidget* control = controls.Find(e.name);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->geometry(), pixelsPerInch == 120 ? e.at120 : e.at96);
            const double font = control->font().pointSizeF();
            // At 120 nothing is scaled, so each font must equal the one noted before, also for
            // controls with a font96 of their own.
            if (pixelsPerInch == 96 && e.font96 > 0) {
                EXPECT_DOUBLE_EQ(font, e.font96);
            } else {
                EXPECT_DOUBLE_EQ(font, fontsBefore[i]);
            }
        }
    }
}

TEST(FormScaling, ScalingLeavesOtherWindowsAndInnerWidgetsAlone) {
    GameWindow map;
    // The dialog is a child of the map but a window of its own, which is why its label must keep
    // its place. It is declared after the map so that it is destroyed first; in the other order
    // the map would delete a child that lives on the stack.
    GameWindow dialog(&map);
    auto* own = new VarnLabel(&map);
    PlaceControl(*own, QRectF(8, 8, 40, 16));
    auto* theirs = new VarnLabel(&dialog);
    PlaceControl(*theirs, QRectF(8, 8, 40, 16));
    auto* list = new VarnListBox(&map);
    PlaceControl(*list, QRectF(0, 40, 80, 80));
    // Called directly, with no density check, so the factor 1.25 applies here at once: 8 becomes
    // 10 and 40 becomes 50.
    ScaleFormControls(map);
    EXPECT_EQ(own->geometry(), QRect(10, 10, 50, 20));
    EXPECT_EQ(theirs->geometry(), QRect(8, 8, 40, 16));
    // Scaled once as a control; its viewport and scroll bars are no controls of the window.
    EXPECT_EQ(list->geometry(), QRect(0, 50, 100, 100));
}

TEST(ControlRows, OneTableMakesNamedControlsWithTheirPicturesAndTexts) {
    constexpr ControlRow rows[] = {
        {.name = "MenuTop", .kind = ControlKind::PictureBox, .left = 0, .top = -24, .picture = "menutopres"},
        {.name = "Helper",
         .kind = ControlKind::VarnLabel,
         .left = 444,
         .top = 144,
         .width = 2400,
         .height = 240,
         .container = "MenuTop",
         .text = {4, 5}},
        {.name = "ArrowImg",
         .kind = ControlKind::Image,
         .left = 120,
         .top = 120,
         .width = 480,
         .height = 240,
         .picture = "missing",
         .visible = false},
        {.name = "OkAniBtn",
         .kind = ControlKind::AniPushButton,
         .left = 24,
         .top = 24,
         .width = 276,
         .height = 276,
         .container = "Nowhere",
         .picture = "okres",
         .cells = 2},
        {.name = "NextBtn", .kind = ControlKind::CommandButton, .caption = "Command9"},
    };
    std::vector<std::string> asked;
    std::vector<std::pair<std::string, int>> written;
    BuildOptions options;
    // A null image for "missing" exercises the path where a row names a picture that cannot be
    // had.
    options.picture = [&asked](std::string_view name) {
        asked.emplace_back(name);
        if (name == "missing") return QImage();
        QImage picture(name == "okres" ? QSize(46, 23) : QSize(120, 30), QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        return picture;
    };
    options.text = [&written](QWidget& control, TextEntry text) {
        // Table and entry are folded into one number, so {4, 5} is logged as 4005.
        written.emplace_back(control.objectName().toStdString(), text.table * 1000 + text.entry);
    };
    GameWindow window;
    const WindowControls controls = BuildControls(window, rows, options);

    EXPECT_EQ(controls.Count(), 5u);
    // Pictures are asked for in table order, and rows without a picture name cause no request.
    EXPECT_EQ(asked, (std::vector<std::string>{"menutopres", "missing", "okres"}));
    EXPECT_EQ(written, (std::vector<std::pair<std::string, int>>{{"Helper", 4005}}));

    auto* bar = controls.Get<PictureBox>("MenuTop");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, -2, 120, 30)); // the size of its picture
    auto* helper = controls.Get<VarnLabel>("Helper");
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->parentWidget(), bar);
    EXPECT_EQ(helper->objectName(), QStringLiteral("Helper"));
    // Asking for a control under the wrong class gives null, not a miscast pointer.
    EXPECT_EQ(controls.Get<PictureBox>("Helper"), nullptr);

    auto* arrow = controls.Get<ImageControl>("ArrowImg");
    ASSERT_NE(arrow, nullptr);
    // The window is not shown in this test, so isVisible() would be false for every control.
    // isVisibleTo() tells whether the control itself was hidden.
    EXPECT_FALSE(arrow->isVisibleTo(&window));
    EXPECT_EQ(arrow->Picture().size(), QSize(40, 20)); // a visible stand-in of the control's size
    // No density was set in the options, and 480 twips became 40 pixels: the default is 12 twips a
    // pixel, that is 120 per inch.
    EXPECT_EQ(arrow->geometry(), QRect(10, 10, 40, 20));

    auto* ok = controls.Get<AniPushButton>("OkAniBtn");
    ASSERT_NE(ok, nullptr);
    // No row is called "Nowhere"; a control with an unknown container goes onto the window itself.
    EXPECT_EQ(ok->parentWidget(), &window);
    EXPECT_EQ(ok->FrameCount(), 2);

    auto* next = controls.Get<QPushButton>("NextBtn");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), QStringLiteral("Command9"));
    // Qt turns autoDefault on for push buttons inside a dialog, which would let Enter press them,
    // so the builder has to switch it off.
    EXPECT_FALSE(next->autoDefault());
    EXPECT_EQ(controls.Find("Nothing"), nullptr);
    EXPECT_EQ(controls.Row("Helper")->text.entry, 5);
}

} // namespace
} // namespace thornmere
