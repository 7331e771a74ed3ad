#pragma once
// Copying between pictures the game's way: a copy that leaves out one key colour (magenta, or black for some
// pictures), an alpha blend at a level from 0 (nothing) to 255 (the source only), and the window shape made
// of every pixel that is not magenta. Each copy stretches the source rectangle onto the destination rectangle
// when their sizes differ (nearest pixel) and leaves out whatever falls outside either picture. Source pixels
// are copied as colours; their own alpha is not used.

#include <QImage>
#include <QRect>
#include <QRegion>

namespace thornmere {

constexpr QRgb KeyMagenta = 0xFF00FF;
constexpr QRgb KeyBlack = 0x000000;

void TransparentCopy(QImage& destination, const QRect& to, const QImage& source, const QRect& from,
                     QRgb key = KeyMagenta);

void AlphaBlend(QImage& destination, const QRect& to, const QImage& source, const QRect& from, int level);

// The region of all pixels that are not exactly magenta, built from the runs of each row; empty when there
// are none. Hand it to QWidget::setMask; an empty region means the window keeps its plain shape.
QRegion MakeWindowRegion(const QImage& picture);

// A copy for painting in which the key colour is fully transparent.
QImage WithKeyTransparent(const QImage& picture, QRgb key);

} // namespace thornmere
