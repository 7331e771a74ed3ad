#pragma once
// The shrinking-rectangle flash that points at an object: a 340 x 170 rectangle centred on the target shrinks
// step by step until its height is 20, then disappears. On a slow machine it takes bigger steps and drifts
// slightly downwards as it shrinks, as it always did.
//
// The positions advance by fractions of a pixel, so they are kept exact and rounded only for drawing. The
// original flash ran as fast as the machine drew; here each step is shown for a fixed 2 ms (0.3 s for the
// whole flash, 0.15 s on a slow machine). Like the original it holds the program until it is over.

#include <QRect>
#include <QRectF>
#include <QWidget>

#include <vector>

namespace thornmere {

class ShapeControl;

// Every place of the rectangle: the first as shown, then one per step; the last has height 20 or less.
std::vector<QRectF> ZoomRectangleSteps(const QRect& target, bool slowProcessor);

// The rectangle and the target lie in the same container, in its pixels.
void ZoomRectangle(ShapeControl& rectangle, const QRect& target, bool slowProcessor);
void ZoomRectangle(ShapeControl& rectangle, const QWidget& target, bool slowProcessor);

constexpr int ZoomStepMilliseconds = 2;

} // namespace thornmere
