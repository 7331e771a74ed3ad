#include "Pictures.h"
#include "PicturePrefetch.h"
#include "platform/system/QtTestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
