/*
 * Checks the blitting calls, MakeWindowRegion, TransparentCopy and AlphaBlend, on small images
 * made in memory and compared pixel by pixel or region by region. Picture turns rows of text into
 * an RGB32 image, with Colour giving the letters their colours, so a table row shows both the
 * input and what is expected of it. The region is tested with shapes written by hand and again
 * with random wide rows whose region is built one pixel at a time. The copy and blend tests fill a
 * fresh destination for each table row, so one case can't colour the next.
 */
#include "Blitting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace thornmere {
namespace {

constexpr QRgb Magenta = qRgb(255, 0, 255);

// The letter's code is the red value, so two letters can't share a colour: 'a' is 97 and gives
// (97, 158, 40). Blue at 40 keeps letters apart from magenta, black and the grey background of the
// copy test.
QRgb Colour(char c) {
    return qRgb(c, 255 - c, 40);
}

// A picture drawn as text: 'M' magenta, 'm' a colour one step from magenta, '.' black, any other letter a
// colour of its own.
QImage Picture(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and no row may be shorter
    // than the first, or the lookup below reads past its end.
    QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            image.setPixel(x, y,
                           c == 'M'   ? Magenta
                           : c == 'm' ? qRgb(255, 1, 255)
                           : c == '.' ? qRgb(0, 0, 0)
                                      : Colour(c));
        }
    }
    return image;
}

TEST(MakeWindowRegion, TakesEveryPixelThatIsNotMagenta) {
    struct Row {
        const char* name;
        std::vector<std::string> picture;
        std::vector<QRect> runs;
    };
    const std::vector<Row> rows = {
        {"all magenta", {"MMM", "MMM"}, {}},
        {"opaque last column",
         {"MMa", "aaa", "aMa"},
         {{2, 0, 1, 1}, {0, 1, 3, 1}, {0, 2, 1, 1}, {2, 2, 1, 1}}},
        {"a shape with a hole",
         {"MaaM", "aMMa", "MaaM"},
         {{1, 0, 2, 1}, {0, 1, 1, 1}, {3, 1, 1, 1}, {1, 2, 2, 1}}},
        {"near-magenta is opaque", {"Mm"}, {{1, 0, 1, 1}}},
        {"one opaque pixel", {"MMM", "MaM", "MMM"}, {{1, 1, 1, 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage picture = Picture(row.picture);
        const QRegion region = MakeWindowRegion(picture);
        QRegion expected;
        // The runs are united into one region, and the comparison is of the area covered, so the
        // order of the runs in the table doesn't matter.
        for (const QRect& run : row.runs) expected += run;
        EXPECT_EQ(region, expected);
        EXPECT_EQ(region.isEmpty(), row.runs.empty());
        // Nothing beyond the right edge, whatever the last column holds.
        EXPECT_FALSE(region.contains(QPoint(picture.width(), 0)));
    }
    // A null image has no pixels to take and must give an empty region.
    EXPECT_TRUE(MakeWindowRegion(QImage()).isEmpty());
}

// Wide rows, whose runs the region finds a block of pixels at a time: runs of every length, starting and
// ending anywhere in a block or at the edges, the alpha byte ignored, give the region pixel for pixel.
TEST(MakeWindowRegion, WideRowsGiveTheRegionPixelForPixel) {
    // The fixed seed gives the same pictures on each run, so a failure can be repeated.
    std::mt19937 random(63);
    // Widths just below, at and just above 16 and 32 put the row's end on either side of those
    // boundaries.
    for (const int width : {1, 15, 16, 17, 31, 32, 33, 47, 64, 100, 257}) {
        SCOPED_TRACE(width);
        QImage picture(width, 12, QImage::Format_ARGB32);
        QRegion expected;
        for (int y = 0; y < picture.height(); ++y) {
            bool key = (random() & 1) != 0;
            for (int x = 0; x < width;) {
                // Short runs and runs of more than a block, by turns.
                const int length = 1 + static_cast<int>(random() % ((random() & 1) != 0 ? 3 : 40));
                for (int i = x; i < std::min(width, x + length); ++i) {
                    const int alpha = static_cast<int>(random() % 256);
                    // The opaque colour differs from the key by one step of blue, and both carry
                    // random alpha, so a comparison that let alpha in or masked off low bits would
                    // fail.
                    picture.setPixel(i, y, key ? qRgba(255, 0, 255, alpha) : qRgba(255, 0, 254, alpha));
                    if (!key) expected += QRect(i, y, 1, 1);
                }
                // The last run may carry x past the width; the inner loop has already clipped what
                // was drawn.
                x += length;
                key = !key;
            }
        }
        EXPECT_EQ(MakeWindowRegion(picture), expected);
    }
}

TEST(TransparentCopy, LeavesOutTheKeyColourAndStretchesToTheDestination) {
    const QImage source = Picture({"aM", ".b"});
    const QRgb black = qRgb(0, 0, 0);
    struct Probe {
        QPoint at;
        QRgb expected;
    };
    struct Row {
        const char* name;
        QRect to;
        QRgb key;
        std::vector<Probe> probes;
    };
    // The background is a colour the source lacks, so grey at a probe means the copy left that
    // pixel alone.
    const QRgb grey = qRgb(90, 90, 90);
    // Stretched to 4 x 4, each source pixel covers a 2 x 2 block: (2, 1) falls on the magenta at
    // source (1, 0) and stays grey, while (1, 3) falls on the black at (0, 1).
    const std::vector<Row> rows = {
        {"magenta key",
         {1, 1, 2, 2},
         KeyMagenta,
         {{{1, 1}, Colour('a')}, {{2, 1}, grey}, {{1, 2}, black}, {{2, 2}, Colour('b')}, {{0, 0}, grey}}},
        {"black key", {0, 0, 2, 2}, KeyBlack, {{{1, 0}, Magenta}, {{0, 1}, grey}, {{0, 0}, Colour('a')}}},
        {"stretched twice",
         {0, 0, 4, 4},
         KeyMagenta,
         {{{1, 1}, Colour('a')},
          {{2, 1}, grey},
          {{1, 3}, black},
          {{2, 2}, Colour('b')},
          {{3, 3}, Colour('b')}}},
        {"partly outside", {3, 3, 2, 2}, KeyMagenta, {{{3, 3}, Colour('a')}, {{2, 2}, grey}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QImage destination(4, 4, QImage::Format_RGB32);
        destination.fill(grey);
        TransparentCopy(destination, row.to, source, source.rect(), row.key);
        for (const Probe& probe : row.probes)
            EXPECT_EQ(destination.pixel(probe.at), probe.expected) << probe.at.x() << "," << probe.at.y();
    }
}

TEST(AlphaBlend, MixesAtLevelsFromZeroToFull) {
    QImage source(2, 2, QImage::Format_RGB32);
    source.fill(qRgb(200, 100, 0));
    struct Row {
        int level;
        QRgb expected;
    };
    // Level 70 gives red 200 * 70 / 255 = 54.9, expected as 55, so results are rounded, not cut
    // off. Levels 300 and -5 must act as 255 and 0.
    for (const Row row :
         {Row{0, qRgb(0, 100, 200)}, Row{255, qRgb(200, 100, 0)}, Row{128, qRgb(100, 100, 100)},
          Row{70, qRgb(55, 100, 145)}, Row{300, qRgb(200, 100, 0)}, Row{-5, qRgb(0, 100, 200)}}) {
        QImage destination(2, 2, QImage::Format_RGB32);
        destination.fill(qRgb(0, 100, 200));
        AlphaBlend(destination, QRect(0, 0, 2, 2), source, source.rect(), row.level);
        EXPECT_EQ(destination.pixel(1, 1), row.expected) << row.level;
    }

    // Each step blends over the result of the one before; a small patch stretches over a larger place.
    QImage destination(48, 69, QImage::Format_RGB32);
    destination.fill(qRgb(0, 0, 0));
    QImage patch(30, 30, QImage::Format_RGB32);
    patch.fill(qRgb(255, 255, 255));
    AlphaBlend(destination, destination.rect(), patch, patch.rect(), 30);
    // The far corner shows that the 30 x 30 patch reached the end of the 48 x 69 place.
    const int once = qRed(destination.pixel(47, 68));
    AlphaBlend(destination, destination.rect(), patch, patch.rect(), 30);
    EXPECT_EQ(once, 30);
    // The second blend adds 30/255 of the 225 still missing to white: 6877 / 255 is 26 in whole
    // numbers, so red ends at 56.
    EXPECT_EQ(qRed(destination.pixel(0, 0)), 30 + (225 * 30 + 127) / 255);
}

} // namespace
} // namespace thornmere
