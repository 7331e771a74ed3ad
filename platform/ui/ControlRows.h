#pragma once
// A window's controls declared once, as a table of rows, and the one builder that makes the widgets from it.
//
//     constexpr ControlRow Rows[] = {
//         {.name = "FrmTitleLbl", .kind = ControlKind::VarnLabel, .left = 960, .top = 180, .width = 3480,
//          .height = 360, .text = {3, 14}},
//         {.name = "OkAniBtn", .kind = ControlKind::AniPushButton, .left = 4716, .top = 2424, .width = 276,
//          .height = 276, .picture = "okbutton", .cells = 2},
//     };
//     controls_ = BuildControls(*this, Rows, options);
//     auto* ok = controls_.Get<AniPushButton>("OkAniBtn");
//
// Each widget gets the row's name as its objectName. Positions are the design's (twips unless the table is in
// pixels) and are placed exactly for the screen's density, so that ScaleForm afterwards gives the design's
// pixels at 96 pixels per inch as at 120.

#include "ControlKind.h"
#include "FormScaling.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace thornmere {

// Entry `entry` of text table `table` (1 to 6); table 0 means no text.
struct TextEntry {
    uint8_t table = 0;
    int16_t entry = 0;
};

struct ControlRow {
    std::string_view name{};
    ControlKind kind = ControlKind::Label;
    // Left, top, width and height as designed; a width or height of 0 takes the picture's.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    // The name of an earlier row that contains this control; empty for the window itself.
    std::string_view container{};
    TextEntry text{};
    // A picture name for the picture loader.
    std::string_view picture{};
    // Frames of an animated push button's strip.
    int cells = 1;
    bool visible = true;
    // A caption of the window's own (the few texts that are not in the tables).
    std::string_view caption{};
    // A font size in points; 0 keeps the control's own.
    double fontSize = 0;
};

// A row whose place is given in design pixels, stored in twips (12 to a pixel at the 120 design density).
constexpr ControlRow PixelRow(std::string_view name, ControlKind kind, int x, int y, int w, int h,
                              std::string_view container = {}, bool visible = true) {
    constexpr int twips = 12;
    return {.name = name,
            .kind = kind,
            .left = double(x * twips),
            .top = double(y * twips),
            .width = double(w * twips),
            .height = double(h * twips),
            .container = container,
            .visible = visible};
}

enum class DesignUnit { Twips, Pixels };

struct BuildOptions {
    DesignUnit unit = DesignUnit::Twips;
    // The screen's density: 120, or 96 when the window will be scaled as it loads.
    int pixelsPerInch = DesignPixelsPerInch;
    // Loads a named picture; an empty picture (or no loader) gives a visible placeholder.
    std::function<QImage(std::string_view name)> picture{};
    // Writes a text-table entry into a control.
    std::function<void(QWidget& control, TextEntry text)> text{};
};

class WindowControls {
  public:
    // The control of a row, or nothing for an unknown name.
    [[nodiscard]] QWidget* Find(std::string_view name) const;
    template <class Control> [[nodiscard]] Control* Get(std::string_view name) const {
        return qobject_cast<Control*>(Find(name));
    }
    [[nodiscard]] const ControlRow* Row(std::string_view name) const;
    [[nodiscard]] size_t Count() const { return controls_.size(); }

  private:
    friend WindowControls BuildControls(QWidget&, std::span<const ControlRow>, const BuildOptions&);
    std::vector<std::pair<ControlRow, QPointer<QWidget>>> controls_;
};

// Makes the controls of the rows in order. A row naming an unknown container goes into the window; a media
// player row makes no widget (sound channels are not widgets).
WindowControls BuildControls(QWidget& window, std::span<const ControlRow> rows,
                             const BuildOptions& options = {});

// A design length (twips or pixels) in pixels at a screen density.
double DesignToPixels(double length, DesignUnit unit, int pixelsPerInch);

} // namespace thornmere
