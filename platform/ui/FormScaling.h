#pragma once
// Form scaling. The windows are designed for screens of 120 pixels per inch, their positions given in twips
// (1440 to the inch, so 12 to a pixel). At 96 pixels per inch the same twips come out smaller by 96/120, so
// each window then enlarges itself and its controls by 1.25 as it loads: its own size, every control's
// position, the size of images, animated push buttons, command buttons, the game's labels, list boxes and
// text boxes and shapes, and the font of every control that is not an image, media player, shape, sprite,
// picture box or one of the game's text controls (8 points or less become 9, larger sizes grow by 3). Picture
// boxes, sprites and the runtime's small controls keep their size.
//
// Positions are kept exact (fractions of a pixel) so that scaling after placing gives the design's pixels at
// both densities; the widgets get them rounded.

#include <QRectF>
#include <QSizeF>

class QWidget;

namespace thornmere {

constexpr int DesignPixelsPerInch = 120;
constexpr double FormScale = 1.25;

// ScaleForms: the screen is one of 96 pixels per inch.
constexpr bool ScaleFormsAt(int pixelsPerInch) {
    return pixelsPerInch == 96;
}

// Twips to pixels at a screen density; at the design's 120 pixels per inch 12 twips make a pixel.
constexpr double TwipsToPixels(double twips, int pixelsPerInch = DesignPixelsPerInch) {
    return twips * pixelsPerInch / 1440.0;
}

constexpr double ScaledFontSize(double points) {
    return points <= 8 ? 9 : points + 3;
}

// Places a control (or sizes a window) in exact pixels; scaling works on these values.
void PlaceControl(QWidget& control, const QRectF& pixels);
void SizeWindow(QWidget& window, const QSizeF& pixels);
// The exact place of a control: as placed and scaled, or the widget's own geometry when never placed here.
QRectF ExactGeometry(const QWidget& control);

// The controls' part: every marked control of the window, in whatever container, nested windows excluded.
void ScaleFormControls(QWidget& window);
// The window's own size only (the fade window enlarges nothing else).
void ScaleFormSize(QWidget& window);
// What each taking part window does as it loads when ScaleForms is set: its size, then its controls.
void ScaleForm(QWidget& window);
// A picture box whose controls grew with its window grows by the same scale, so that they stay whole inside
// it.
void GrowWithForm(QWidget& box);

} // namespace thornmere
