#include "Pictures.h"
#include "PicturePrefetch.h"
#include "platform/system/ImagePlugins.h"
#include "platform/system/QtTestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace thornmere {
namespace {

class PicturesTest : public ::testing::Test {
  protected:
    // Writes a picture of one colour in the given format under a game-folder name.
    QString Write(const QString& name, QSize size, QRgb colour, const char* format = "PNG") {
        QString file = dir_.path() + "/" + name;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(file, format)) << name.toStdString();
        return file;
    }

    QTemporaryDir dir_;
    GameFolder folder_{dir_.path().toStdString()};
};

// The game's pictures are PNG, but a folder may hold others: each is read, and sized from its header, by its
// content, side by side in one folder and in any order of reading.
TEST_F(PicturesTest, APictureFileIsReadByItsContentWhateverItsName) {
    struct Row {
        const char* format;
        int tolerance; // JPEG keeps a colour only nearly
    };
    const Row rows[] = {{"BMP", 0}, {"PNG", 0}, {"JPEG", 6}, {"PNG", 0}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const QSize size(7 + static_cast<int>(i), 5);
        const QString file = Write(QString("graphic_%1.vx").arg(i), size, qRgb(10, 200, 30), row.format);
        SCOPED_TRACE(row.format);
        EXPECT_EQ(PictureFileSize(file), size);
        const QImage image = ReadPicture(file);
        ASSERT_EQ(image.size(), size);
        const QColor colour = image.pixelColor(3, 2);
        EXPECT_NEAR(colour.red(), 10, row.tolerance);
        EXPECT_NEAR(colour.green(), 200, row.tolerance);
        EXPECT_NEAR(colour.blue(), 30, row.tolerance);
    }
    EXPECT_FALSE(PictureFileSize(dir_.path() + "/graphic_none.vx").isValid());
}

// A PNG picture is sized and read, whole, in parts and decoded ahead, without loading any image plugin (each
// one is a library, and finding a file's format from its content loads them all). The file is written byte by
// byte, since Qt's writer would load them itself: 3 x 2 pixels of six colours.
TEST_F(PicturesTest, APngPictureIsReadWithoutLoadingAnyImagePlugin) {
    if (!test::ImagePluginsLoaded().empty()) GTEST_SKIP() << "an earlier test of this process loaded them";
    constexpr unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12, 0x16, 0xf1, 0x4d, 0x00,
        0x00, 0x00, 0x1c, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x38, 0xc1, 0x25, 0xc7, 0xf0, 0x9f, 0x81,
        0x91, 0x89, 0x99, 0x21, 0x2a, 0xea, 0xc4, 0xff, 0xff, 0xff, 0x19, 0x18, 0x18, 0x00, 0x3b, 0x38, 0x06,
        0x6f, 0x61, 0x1a, 0xfb, 0x2f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const QString file = dir_.path() + "/graphic_title.vx";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(png), sizeof png);
    out.close();
    const QRgb pixels[2][3] = {{qRgb(200, 10, 30), qRgb(0, 255, 0), qRgb(1, 2, 3)},
                               {qRgb(90, 90, 200), qRgb(255, 255, 255), qRgb(0, 0, 0)}};

    EXPECT_EQ(PictureFileSize(file), QSize(3, 2));
    const QImage whole = ReadPicture(file);
    ASSERT_EQ(whole.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(whole.pixel(x, y), pixels[y][x]) << x << "," << y;
    PrefetchPictures({file});
    EXPECT_EQ(ReadPicture(file).pixel(0, 1), pixels[1][0]);
    PrefetchPictureParts({{file, QRect(1, 1, 2, 1), true}});
    const QImage part = LoadPicturePart(file, "graphic_title", {}, QRect(1, 1, 2, 1), true);
    ASSERT_EQ(part.size(), QSize(2, 1));
    EXPECT_EQ(part.pixel(0, 0), pixels[1][1]);
    EXPECT_EQ(test::ImagePluginsLoaded(), std::set<std::string>{});
}

// A prefetched picture is the file as it was when the prefetch began, handed out once: a later read, or a
// read after the program dropped its prefetches, reads the file as it is then.
TEST_F(PicturesTest, APrefetchedPictureIsReadOnceThenTheFileAgain) {
    const QString first = Write("graphics/high/a.vx", QSize(9, 4), qRgb(200, 0, 0));
    const QString second = Write("graphics/high/b.vx", QSize(3, 3), qRgb(0, 0, 200));
    const QString missing = dir_.path() + "/graphics/high/none.vx";
    PrefetchPictures({first, second, missing, first});
    DropPrefetchedPictures(); // waits for the decoding; b.vx is dropped
    PrefetchPictures({first, missing});
    const QImage early = ReadPicture(first); // settles the prefetch before the file changes
    ASSERT_FALSE(early.isNull());

    Write("graphics/high/a.vx", QSize(5, 5), qRgb(0, 200, 0));
    Write("graphics/high/b.vx", QSize(6, 6), qRgb(0, 0, 90));
    EXPECT_EQ(early.size(), QSize(9, 4));
    EXPECT_EQ(early.pixel(8, 3), qRgb(200, 0, 0));
    EXPECT_EQ(ReadPicture(first).pixel(4, 4), qRgb(0, 200, 0));
    EXPECT_EQ(ReadPicture(second).size(), QSize(6, 6));
    EXPECT_TRUE(ReadPicture(missing).isNull());
    EXPECT_EQ(LoadPicture(missing, "none", QSize(30, 20)).size(), QSize(30, 20));
}

// A picture with a different colour in every pixel, so that a part shows where it was cut.
QImage Gradient(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256));
    return image;
}

// A window keeps only the part of a picture it shows: the pixels are those of the whole picture there, cut at
// its right and bottom edges, whether the part was decoded ahead or read when asked for, and a missing
// picture's placeholder is cut the same way.
TEST_F(PicturesTest, APartIsTheWholePicturesPixelsThereCutAtItsEdges) {
    const QImage whole = Gradient(QSize(60, 40));
    const QString file = dir_.path() + "/graphic_whole.vx";
    ASSERT_TRUE(whole.save(file, "PNG"));
    const QString missing = dir_.path() + "/graphic_none.vx";
    struct Row {
        const char* what;
        QRect part;
        QSize expected; // empty: a null image
    };
    const Row rows[] = {
        {"inside", QRect(5, 7, 20, 10), QSize(20, 10)},
        {"past the right and bottom edges", QRect(50, 30, 30, 30), QSize(10, 10)},
        {"the whole picture and more", QRect(0, 0, 100, 100), QSize(60, 40)},
        {"beginning left of the picture", QRect(-1, 0, 10, 10), QSize()},
        {"beginning below it", QRect(0, 40, 10, 10), QSize()},
        {"empty", QRect(3, 3, 0, 5), QSize()},
    };
    const QImage placeholder = PlaceholderPicture("graphic_none", QSize(60, 40));
    for (const bool ahead : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (ahead ? ", decoded ahead" : ", read when asked"));
            if (ahead) PrefetchPictureParts({{file, row.part}, {missing, row.part}});
            const QImage part = LoadPicturePart(file, "graphic_whole", QSize(60, 40), row.part);
            const QImage standIn = LoadPicturePart(missing, "graphic_none", QSize(60, 40), row.part);
            if (row.expected.isEmpty()) {
                EXPECT_TRUE(part.isNull());
                EXPECT_TRUE(standIn.isNull());
                continue;
            }
            ASSERT_EQ(part.size(), row.expected);
            ASSERT_EQ(standIn.size(), row.expected);
            for (int y = 0; y < row.expected.height(); ++y) {
                for (int x = 0; x < row.expected.width(); ++x) {
                    const QPoint at = row.part.topLeft() + QPoint(x, y);
                    ASSERT_EQ(part.pixel(x, y), whole.pixel(at)) << x << "," << y;
                    ASSERT_EQ(standIn.pixel(x, y), placeholder.pixel(at)) << x << "," << y;
                }
            }
        }
    }
    DropPrefetchedPictures();
}

// A part decoded ahead is handed out only for the same part, and once: the whole picture and another part of
// it are read from the file meanwhile, and so is the part once handed out.
TEST_F(PicturesTest, APrefetchedPartIsHandedOutOnceAndOnlyForItsPart) {
    const QString file = Write("graphics/high/strip.vx", QSize(30, 20), qRgb(200, 0, 0));
    const QRect part(10, 5, 8, 4);
    PrefetchPictureParts({{file, part}, {file, QRect(0, 0, 5, 5)}});
    EXPECT_EQ(ReadPicture(file).size(), QSize(30, 20));
    EXPECT_EQ(LoadPicturePart(file, "strip", {}, QRect(0, 0, 5, 6)).size(), QSize(5, 6));
    const QImage early = LoadPicturePart(file, "strip", {}, part);
    Write("graphics/high/strip.vx", QSize(30, 20), qRgb(0, 200, 0));
    EXPECT_EQ(early.size(), part.size());
    EXPECT_EQ(early.pixel(7, 3), qRgb(200, 0, 0));
    EXPECT_EQ(LoadPicturePart(file, "strip", {}, part).pixel(0, 0), qRgb(0, 200, 0));
    DropPrefetchedPictures(); // the other part, never asked for
    EXPECT_EQ(LoadPicturePart(file, "strip", {}, QRect(0, 0, 5, 5)).pixel(0, 0), qRgb(0, 200, 0));
}

// A compact part of an opaque picture (or of a missing picture's placeholder) comes at three bytes a pixel
// with the same pixels, decoded ahead or read when asked; one of a picture with an alpha channel keeps its
// four bytes. A part decoded ahead compact is handed out only to a compact read.
TEST_F(PicturesTest, ACompactPartOfAnOpaquePictureComesAtThreeBytesAPixel) {
    const QString opaque = Write("graphics/high/opaque.vx", QSize(30, 20), qRgb(200, 10, 0));
    const QString clear = dir_.path() + "/graphics/high/clear.vx";
    QImage withAlpha(30, 20, QImage::Format_ARGB32);
    withAlpha.fill(qRgba(0, 90, 200, 128));
    ASSERT_TRUE(withAlpha.save(clear, "PNG"));
    const QString missing = dir_.path() + "/graphics/high/none.vx";
    const QRect part(4, 3, 12, 9);
    struct Row {
        const char* what;
        QString file;
        QImage::Format format;
    };
    for (const bool ahead : {false, true}) {
        for (const Row& row : {Row{"opaque", opaque, QImage::Format_RGB888},
                               Row{"with an alpha channel", clear, QImage::Format_ARGB32},
                               Row{"missing", missing, QImage::Format_RGB888}}) {
            SCOPED_TRACE(std::string(row.what) + (ahead ? ", decoded ahead" : ", read when asked"));
            if (ahead) PrefetchPictureParts({{row.file, part, true}});
            const QImage compact = LoadPicturePart(row.file, "none", QSize(30, 20), part, true);
            const QImage full = LoadPicturePart(row.file, "none", QSize(30, 20), part);
            EXPECT_EQ(compact.format(), row.format);
            EXPECT_NE(full.format(), QImage::Format_RGB888);
            ASSERT_EQ(compact.size(), part.size());
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x)
                    ASSERT_EQ(compact.pixel(x, y), full.pixel(x, y)) << x << "," << y;
        }
    }
    PrefetchPictureParts({{opaque, part, true}});
    EXPECT_NE(LoadPicturePart(opaque, "none", {}, part).format(), QImage::Format_RGB888)
        << "a part decoded ahead compact is not handed to a read of the whole bytes";
    EXPECT_EQ(LoadPicturePart(opaque, "none", {}, part, true).format(), QImage::Format_RGB888);
    DropPrefetchedPictures();
}

TEST_F(PicturesTest, AMissingOrBrokenPictureGivesALabelledPlaceholder) {
    QFile broken(dir_.path() + "/graphic_broken.vx");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG\r\n\x1a\n truncated");
    broken.close();

    struct Row {
        QString file;
        QSize asked;
        QSize expected;
    };
    const Row rows[] = {
        {dir_.path() + "/graphic_none.vx", QSize(300, 200), QSize(300, 200)},
        {broken.fileName(), QSize(40, 30), QSize(40, 30)},
        {dir_.path() + "/graphic_none.vx", QSize(), DefaultPlaceholderSize},
        {dir_.path(), QSize(0, 10), DefaultPlaceholderSize}, // a folder, and a size that is no size
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(ReadPicture(row.file).isNull());
        const QImage image = LoadPicture(row.file, "graphic_none", row.asked);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), row.expected);
        // Not blank (the name and frame are drawn) and never the key colour, which would cut it away.
        bool drawn = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                EXPECT_NE(image.pixel(x, y) & 0xFFFFFF, 0xFF00FFu);
                drawn = drawn || image.pixel(x, y) != image.pixel(image.width() / 2, image.height() / 2);
            }
        }
        EXPECT_TRUE(drawn);
    }
}

TEST_F(PicturesTest, APackLoadsTheNamedPictureOfTheSetTheColourDepthSelects) {
    Write("graphics/high/fireres.vx", QSize(20, 10), qRgb(255, 0, 0));
    Write("graphics/low/FireRes.VX", QSize(10, 5),
          qRgb(0, 0, 255)); // of another case, as from a Windows disk
    Write("graphics/high/level13/mapres.vx", QSize(64, 48), qRgb(0, 255, 0));
    Write("graphics/low/level13/mapres.vx", QSize(32, 24), qRgb(0, 128, 0));

    struct Row {
        uint8_t colorBits = 0;
        QSize fire;
        QSize map;
    };
    const Row rows[] = {{16, {20, 10}, {64, 48}}, {8, {10, 5}, {32, 24}}, {32, {10, 5}, {32, 24}}};
    const PicturePack pack(folder_);
    const PicturePack map = PicturePack::ForStageMap(folder_, 13);
    for (const Row& row : rows) {
        EXPECT_EQ(pack.Load(row.colorBits, "fireres").size(), row.fire) << int(row.colorBits);
        EXPECT_EQ(map.Load(row.colorBits, "mapres").size(), row.map) << int(row.colorBits);
    }
    EXPECT_EQ(pack.Load(16, "candleres", QSize(90, 30)).size(), QSize(90, 30));
    EXPECT_EQ(PicturePack::ForStageMap(folder_, 5).Load(16, "mapres", QSize(1600, 1200)).size(),
              QSize(1600, 1200));
}

TEST(PictureSetFolderTest, SixteenBitsIsTheHighSet) {
    EXPECT_EQ(PictureSetFolder(16), "\\graphics\\high\\");
    EXPECT_EQ(PictureSetFolder(8), "\\graphics\\low\\");
    EXPECT_EQ(PictureSetFolder(0), "\\graphics\\low\\");
}

} // namespace
} // namespace thornmere
