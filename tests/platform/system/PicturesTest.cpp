#include "Pictures.h"
#include "PicturePrefetch.h"
#include "platform/system/QtTestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST_F(PicturesTest, APictureFileIsReadByItsContentWhateverItsName) {
    for (const char* format : {"PNG", "BMP"}) {
        const QString file = Write("graphic_x.vx", QSize(7, 5), qRgb(10, 200, 30), format);
        const QImage image = ReadPicture(file);
        ASSERT_FALSE(image.isNull()) << format;
        EXPECT_EQ(image.size(), QSize(7, 5)) << format;
        EXPECT_EQ(image.pixel(3, 2), qRgb(10, 200, 30)) << format;
    }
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
