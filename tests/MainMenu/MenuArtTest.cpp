// lobbypack's own pictures: drawn by the program at their sizes, whatever the game folder holds.

#include "art/MenuArt.h"
#include "Pictures.h"
#include "ResourceFrm.h"
#include "platform/system/QtTestApp.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace thornmere::lobby {
namespace {

QString NameOf(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The share of pixels that are neither transparent nor the key colour of the row.
double DrawnShare(const QImage& picture, art::Backdrop back) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const bool key = (back == art::Backdrop::Key && (pixel & 0xFFFFFFU) == 0xFF00FFU) ||
                             (back == art::Backdrop::KeyBlack && (pixel & 0xFFFFFFU) == 0);
            if (qAlpha(pixel) == 255 && !key) ++drawn;
        }
    return static_cast<double>(drawn) / (argb.width() * argb.height());
}

TEST(MenuArt, EveryPictureIsDrawnAtItsTableSizeWithItsKeyColour) {
    for (const art::StoredPicture& row : MenuArtTable()) {
        SCOPED_TRACE(std::string(row.Name));
        const QImage picture = LoadDesignPicture(row.Name);
        ASSERT_EQ(picture.size(), QSize(row.Width, row.Height));
        EXPECT_NE(picture, PlaceholderPicture(NameOf(row.Name), picture.size()));
        EXPECT_GT(DrawnShare(picture, row.Back), 0.05);
        if (row.Back == art::Backdrop::KeyBlack) {
            EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFFU, 0U);
        }
        if (row.Back == art::Backdrop::Key) {
            EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFFU, 0xFF00FFU);
        }
    }
    // A name the program has no picture for still gives something to show.
    EXPECT_FALSE(LoadDesignPicture("NoSuchPicture").isNull());
}

// The knight and the torches move: each frame of a strip differs from the one before.
TEST(MenuArt, TheTitleStripsAnimate) {
    struct Strip {
        const char* name;
        int frameWidth;
        int frames;
    };
    for (const Strip& strip :
         {Strip{"Picture3", kKnightSize, kKnightFrames}, Strip{"Picture4", kTorchWidth, kTorchFrames},
          Strip{"Picture5", kTorchWidth, kTorchFrames}}) {
        const QImage picture = MenuArt(strip.name);
        ASSERT_EQ(picture.width(), strip.frameWidth * strip.frames) << strip.name;
        for (int frame = 1; frame < strip.frames; ++frame) {
            const QImage before =
                picture.copy((frame - 1) * strip.frameWidth, 0, strip.frameWidth, picture.height());
            const QImage now = picture.copy(frame * strip.frameWidth, 0, strip.frameWidth, picture.height());
            EXPECT_NE(before, now) << strip.name << " frame " << frame;
        }
    }
}

TEST(MenuArt, TheHostShowsTheProgramsPicturesEvenWhenTheGameFolderHoldsOthers) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/graphics/low"));
    // Files under the names the pictures have, and the old file names of the design pictures.
    for (const art::StoredPicture& row : MenuArtTable()) {
        QImage green(row.Width, row.Height, QImage::Format_RGB32);
        green.fill(Qt::green);
        for (const QString& file : {NameOf(row.Name), NameOf(row.Name).toLower()})
            ASSERT_TRUE(green.save(dir.path() + "/graphics/low/" + file + ".vx", "PNG"));
    }
    QImage title(316, 114, QImage::Format_RGB32);
    title.fill(Qt::red);
    ASSERT_TRUE(title.save(dir.path() + "/graphics/low/graphic_caption2.vx", "PNG"));

    LauncherState state;
    state.AppPath = GameFolder(dir.path().toStdString());
    ResourceFrm host(state);
    for (const char* name : {"Picture3", "Picture4", "Picture5", "Image11", "Image12", "Image13"})
        EXPECT_EQ(host.Picture(name), MenuArt(name)) << name;
    // The main items are cut from the item strip: highlights above, pressed below.
    const QImage items = MenuArt("MainItems");
    EXPECT_EQ(host.Picture("Image1"), items.copy(0, 0, kMainItemWidth, kMainItemHeight));
    EXPECT_EQ(host.Picture("Image14"),
              items.copy(4 * kMainItemWidth, kMainItemHeight, kMainItemWidth, kMainItemHeight));
    EXPECT_NE(host.Picture("Image1"), host.Picture("Image6"));
    // The title picture is the game folder's.
    EXPECT_EQ(host.Picture("Picture1").pixel(0, 0), qRgb(255, 0, 0));
}

} // namespace
} // namespace thornmere::lobby
