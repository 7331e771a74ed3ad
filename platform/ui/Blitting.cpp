#include "Blitting.h"

#include <algorithm>

namespace thornmere {

namespace {

constexpr QRgb ColourBits = 0xFFFFFF;

bool IsDirect(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

QImage Readable(const QImage& source) {
    return IsDirect(source) ? source : source.convertToFormat(QImage::Format_ARGB32);
}

void MakeWritable(QImage& destination) {
    if (!IsDirect(destination)) destination.convertTo(QImage::Format_ARGB32);
}

// Calls write(destinationPixel, sourceColour) for each destination pixel of `to` inside the destination whose
// nearest source pixel of `from` lies inside the source.
template <class Write>
void ForEachPixel(QImage& destination, const QRect& to, const QImage& source, const QRect& from,
                  Write write) {
    if (to.isEmpty() || from.isEmpty() || source.isNull() || destination.isNull()) return;
    const QRect clipped = to & destination.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const int sy =
            from.y() + static_cast<int>(static_cast<long long>(y - to.y()) * from.height() / to.height());
        if (sy < 0 || sy >= source.height()) continue;
        const auto* sourceRow = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        auto* destinationRow = reinterpret_cast<QRgb*>(destination.scanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const int sx =
                from.x() + static_cast<int>(static_cast<long long>(x - to.x()) * from.width() / to.width());
            if (sx < 0 || sx >= source.width()) continue;
            write(destinationRow[x], sourceRow[sx] & ColourBits);
        }
    }
}

int Mix(int sourceChannel, int destinationChannel, int level) {
    return (sourceChannel * level + destinationChannel * (255 - level) + 127) / 255;
}

} // namespace

void TransparentCopy(QImage& destination, const QRect& to, const QImage& source, const QRect& from,
                     QRgb key) {
    MakeWritable(destination);
    const QImage readable = Readable(source);
    key &= ColourBits;
    ForEachPixel(destination, to, readable, from, [key](QRgb& pixel, QRgb colour) {
        if (colour != key) pixel = 0xFF000000 | colour;
    });
}

void AlphaBlend(QImage& destination, const QRect& to, const QImage& source, const QRect& from, int level) {
    level = std::clamp(level, 0, 255);
    MakeWritable(destination);
    const QImage readable = Readable(source);
    ForEachPixel(destination, to, readable, from, [level](QRgb& pixel, QRgb colour) {
        pixel = qRgb(Mix(qRed(colour), qRed(pixel), level), Mix(qGreen(colour), qGreen(pixel), level),
                     Mix(qBlue(colour), qBlue(pixel), level));
    });
}

namespace {

bool IsKey(QRgb pixel) {
    return (pixel & ColourBits) == KeyMagenta;
}

// Whether the kBlock pixels from pixels on are all of one kind, key or not: checked as a block, a few
// instructions a pixel fewer than one at a time (the bars' regions are some 200000 pixels at every start).
constexpr int kBlock = 16;
bool BlockIs(const QRgb* pixels, bool key) {
    int keys = 0;
    for (int i = 0; i < kBlock; ++i) keys += IsKey(pixels[i]) ? 1 : 0;
    return keys == (key ? kBlock : 0);
}

} // namespace

QRegion MakeWindowRegion(const QImage& picture) {
    QRegion region;
    if (picture.isNull()) return region;
    const QImage readable = Readable(picture);
    const int width = readable.width();
    for (int y = 0; y < readable.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(readable.constScanLine(y));
        // Each run of pixels of one kind, to its end; the runs that are not the key colour are the region's.
        for (int x = 0; x < width;) {
            const bool key = IsKey(row[x]);
            int end = x + 1;
            while (end + kBlock <= width && BlockIs(row + end, key)) end += kBlock;
            while (end < width && IsKey(row[end]) == key) ++end;
            if (!key) region += QRect(x, y, end - x, 1);
            x = end;
        }
    }
    return region;
}

QImage WithKeyTransparent(const QImage& picture, QRgb key) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    key &= ColourBits;
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((row[x] & ColourBits) == key) row[x] = 0;
        }
    }
    return result;
}

} // namespace thornmere
