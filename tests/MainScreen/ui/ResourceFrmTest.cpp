#include "core/ResourceFrm.h"
#include "art/HostArt.h"
#include "platform/system/QtTestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere {
namespace {

struct LoadedRow {
    const char* control;
    const char* file; // under the set's folder
};

// What the host loads at creation, in its order.
const std::vector<LoadedRow> LoadedPictures = {
    {"AnimClip1", "fireres.vx"},
    {"AnimClip2", "candleres.vx"},
    {"Picture1", "framesres.vx"},
    {"Picture2", "drawingsres.vx"},
    {"Picture3", "scrollsres.vx"},
    {"Picture4", "iconsres.vx"},
    {"Picture5", "picturesres.vx"},
    {"KeepRes", "keepres.vx"},
    {"BailyRes", "bailyres.vx"},
    {"FortRes", "fortres.vx"},
    {"CastleRes", "castleres.vx"},
    {"BunkerRes", "bunkerres.vx"},
    {"BuildRes", "buildres.vx"},
    {"BoxSmallRes", "graphic_smallbox.vx"},
    {"BoxNormalRes", "graphic_normalbox.vx"},
    {"BoxLargeRes", "graphic_largebox.vx"},
    {"BoxScrollRes", "graphic_scrollbox.vx"},
    {"Picture6", "graphic_caption.vx"},
};

// Row i of a set is a picture 10 + i wide, 20 high for the high set and 5 high for the low one.
QSize SizeOf(std::size_t row, bool high) {
    return {10 + static_cast<int>(row), high ? 20 : 5};
}

class ResourceFrmTest : public ::testing::Test {
  protected:
    void WriteSet(const QString& folder, bool high) {
        ASSERT_TRUE(QDir().mkpath(dir_.path() + folder));
        for (std::size_t i = 0; i < LoadedPictures.size(); ++i) {
            QImage image(SizeOf(i, high), QImage::Format_RGB32);
            image.fill(high ? Qt::red : Qt::blue);
            ASSERT_TRUE(image.save(dir_.path() + folder + "/" + LoadedPictures[i].file, "PNG"));
        }
    }

    std::unique_ptr<ResourceFrm> Create(uint8_t colorBits, const std::string& graphicsFolder) {
        return std::make_unique<ResourceFrm>(GameFolder(dir_.path().toStdString()), graphicsFolder, colorBits,
                                             [this](int pixels) {
                                                 widened_ += pixels;
                                                 ++steps_;
                                             });
    }

    QTemporaryDir dir_;
    int widened_ = 0;
    int steps_ = 0;
};

TEST_F(ResourceFrmTest, LoadsEveryRowFromTheSetOfTheColourDepthAndWidensTheLoadingBarBy170Pixels) {
    WriteSet("/graphics/high", true);
    WriteSet("/graphics/low", false);
    struct Row {
        uint8_t colorBits;
        const char* graphicsFolder;
        bool high;
    };
    for (const Row& row : {Row{16, "\\graphics\\high\\", true}, Row{8, "\\graphics\\low\\", false}}) {
        widened_ = steps_ = 0;
        const auto host = Create(row.colorBits, row.graphicsFolder);
        for (std::size_t i = 0; i < LoadedPictures.size(); ++i) {
            const QImage picture = host->Picture(LoadedPictures[i].control);
            EXPECT_EQ(picture.size(), SizeOf(i, row.high)) << LoadedPictures[i].control;
            EXPECT_EQ(picture.pixel(0, 0), row.high ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        }
        EXPECT_EQ(widened_, 170);
        EXPECT_EQ(steps_, 17);
        EXPECT_FALSE(host->isVisible());
    }
}

TEST_F(ResourceFrmTest, WithEveryPictureMissingItStillLoadsWithPlaceholders) {
    const auto host = Create(16, "\\graphics\\high\\");
    for (const LoadedRow& row : LoadedPictures) {
        const QImage picture = host->Picture(row.control);
        EXPECT_FALSE(picture.isNull()) << row.control;
        EXPECT_EQ(picture.size(), DefaultPlaceholderSize) << row.control;
    }
    EXPECT_EQ(widened_, 170);
}

// The folder's pictures are decoded when first asked for: whichever way a window first reaches one (a piece
// cut once, a picture put in its place, the picture itself), the host gives the right picture from then on.
TEST_F(ResourceFrmTest, AFolderPictureFirstReachedAnyWayIsTheRightOneFromThenOn) {
    WriteSet("/graphics/high", true);
    const auto host = Create(16, "\\graphics\\high\\");
    const QImage replacement(3, 4, QImage::Format_RGB32);
    struct Case {
        const char* control;
        std::size_t row;
        bool replace; // SetPicture first, else PictureNotKept first
    };
    for (const Case& c : {Case{"Picture5", 6, false}, Case{"BoxLargeRes", 15, true}}) {
        SCOPED_TRACE(c.control);
        if (c.replace) {
            EXPECT_TRUE(host->SetPicture(c.control, replacement));
        } else {
            EXPECT_EQ(host->PictureNotKept(c.control).size(), SizeOf(c.row, true));
        }
        const QSize expected = c.replace ? replacement.size() : SizeOf(c.row, true);
        EXPECT_EQ(host->Picture(c.control).size(), expected);
        EXPECT_EQ(host->PictureNotKept(c.control).size(), expected);
    }
}

// A window that shows a part of a folder picture gets that part's pixels, whether the host keeps the picture
// yet or not; asked for before the picture itself, the part leaves the picture undecoded, so the whole
// picture is still the file's when a window asks for it later.
TEST_F(ResourceFrmTest, APartOfAFolderPictureIsItsPixelsThereWhetherThePictureIsKeptOrNot) {
    WriteSet("/graphics/high", true);
    QImage strip(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) strip.setPixel(x, y, qRgb(x * 6, y * 8, 50));
    ASSERT_TRUE(strip.save(dir_.path() + "/graphics/high/picturesres.vx", "PNG"));
    const auto host = Create(16, "\\graphics\\high\\");
    const QRect part(30, 20, 20, 5); // reaches past the right edge
    const QImage expected = strip.copy(QRect(30, 20, 10, 5));
    EXPECT_EQ(host->PartNotKept("Picture5", part), expected);
    QImage changed(8, 8, QImage::Format_RGB32);
    changed.fill(Qt::green);
    ASSERT_TRUE(changed.save(dir_.path() + "/graphics/high/picturesres.vx", "PNG"));
    EXPECT_TRUE(host->PartNotKept("Picture5", part).isNull()) << "not kept: the file is read again";
    EXPECT_EQ(host->Picture("Picture5").size(), QSize(8, 8));
    EXPECT_EQ(host->PartNotKept("Picture5", QRect(2, 2, 3, 3)), changed.copy(2, 2, 3, 3)) << "kept";
    // A missing picture's placeholder, cut the same way.
    EXPECT_EQ(host->PartNotKept("BoxNormalRes", QRect(0, 0, 5, 5)).size(), QSize(5, 5));
    QFile::remove(dir_.path() + "/graphics/high/graphic_largebox.vx");
    EXPECT_EQ(host->PartNotKept("BoxLargeRes", QRect(100, 50, 50, 50)),
              PlaceholderPicture("graphic_largebox.vx").copy(100, 50, 28, 14));
}

TEST_F(ResourceFrmTest, NamesTheFilesOfTheControlsAskedForInTheirOrder) {
    const GameFolder folder(dir_.path().toStdString());
    const std::vector<QString> all = ResourceFrm::PictureFiles(folder, "\\graphics\\high\\", 16);
    ASSERT_EQ(all.size(), LoadedPictures.size());
    const std::array<std::string_view, 3> asked = {"Picture6", "NoSuchRes", "AnimClip1"};
    EXPECT_EQ(ResourceFrm::PictureFiles(folder, "\\graphics\\high\\", 16, asked),
              (std::vector<QString>{all.back(), all.front()}));
    EXPECT_TRUE(all.front().endsWith("graphics/high/fireres.vx")) << all.front().toStdString();
}

TEST_F(ResourceFrmTest, HoldsThePicturesOfTheProgramByName) {
    const auto host = Create(16, "\\graphics\\high\\");
    for (const char* name : {"EmptyRes", "CropsRes1", "CropsRes4", "SlotRes2", "CampStatusRes1", "Image1(0)",
                             "Image1(10)", "AlphaSelectors", "arrow2"})
        EXPECT_FALSE(host->Picture(name).isNull()) << name;
    EXPECT_EQ(host->Picture("EndTurnAnim").size(), QSize(156, 39)); // four 39-pixel frames
    EXPECT_EQ(host->Picture("Picture9").size(), QSize(36, 50));

    // AnimClip3 is empty until a dialog loads a pack picture into it.
    EXPECT_TRUE(host->Picture("AnimClip3").isNull());
    EXPECT_TRUE(host->SetPicture("AnimClip3", host->DataControl4().Load(16, "bowres", QSize(30, 30))));
    EXPECT_EQ(host->Picture("AnimClip3").size(), QSize(30, 30));
    // A picture of the program is drawn when first asked for; one put in before that is the one kept.
    const QImage replacement(3, 4, QImage::Format_RGB32);
    EXPECT_TRUE(host->SetPicture("SlotRes2", replacement));
    EXPECT_EQ(host->Picture("SlotRes2"), replacement);
    EXPECT_TRUE(host->SetPicture("CropsRes1", replacement));
    EXPECT_EQ(host->Picture("CropsRes1"), replacement);

    // A name the host does not have is a mistake of the caller: a placeholder, and nothing is added.
    EXPECT_FALSE(host->Picture("NoSuchRes").isNull());
    EXPECT_FALSE(host->SetPicture("NoSuchRes", QImage(1, 1, QImage::Format_RGB32)));
}

// A picture drawn for the game, not a stand-in: the stand-in is a flat grey box with a light frame.
bool LooksDrawn(const QImage& picture) {
    const QImage standIn = PlaceholderPicture("x", picture.size());
    return !picture.isNull() &&
           picture.pixel(picture.width() / 2, 1) != standIn.pixel(picture.width() / 2, 1) &&
           picture.pixel(0, 0) != standIn.pixel(0, 0);
}

// The share of pixels that are not transparent and not the key colour.
double DrawnShare(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) == 255 && (pixel & 0xFFFFFFU) != 0xFF00FFU) ++drawn;
        }
    return static_cast<double>(drawn) / (argb.width() * argb.height());
}

TEST_F(ResourceFrmTest, EveryPictureOfTheProgramIsDrawnAtItsTableSizeWithItsBackdrop) {
    const auto host = Create(16, "\\graphics\\high\\");
    std::vector<QImage> seen;
    for (const art::StoredPicture& row : HostArtTable()) {
        SCOPED_TRACE(std::string(row.Name));
        const QImage picture = host->Picture(row.Name);
        ASSERT_EQ(picture.size(), QSize(row.Width, row.Height));
        EXPECT_TRUE(LooksDrawn(picture));
        EXPECT_GT(DrawnShare(picture), 0.05) << "hardly anything drawn";
        switch (row.Back) {
        case art::Backdrop::Key:
            // The key colour frames the drawing, which fills the middle.
            EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFFU, 0xFF00FFU);
            EXPECT_NE(picture.pixel(row.Width / 2, row.Height / 2) & 0xFFFFFFU, 0xFF00FFU);
            break;
        case art::Backdrop::Clear:
            EXPECT_TRUE(picture.hasAlphaChannel());
            EXPECT_LT(DrawnShare(picture), 1.0) << "nothing shows through";
            break;
        case art::Backdrop::Wood:
            EXPECT_EQ(DrawnShare(picture), 1.0);
            break;
        case art::Backdrop::KeyBlack:
            ADD_FAILURE() << "the stage programs key their pictures with magenta";
            break;
        }
        // No two pictures are the same drawing (a highlighted look differs from the plain one).
        for (const QImage& other : seen) EXPECT_NE(picture, other);
        seen.push_back(picture);
    }
    EXPECT_EQ(seen.size(), 48U);
    // The dialogs' own design pictures are drawn the same way.
    for (const art::StoredPicture& row : DesignArtTable()) {
        const QImage picture = DesignArt(row.Name);
        ASSERT_EQ(picture.size(), QSize(row.Width, row.Height)) << row.Name;
        EXPECT_TRUE(LooksDrawn(picture)) << row.Name;
        EXPECT_GT(DrawnShare(picture), 0.05) << row.Name;
        for (const QImage& other : seen) EXPECT_NE(picture, other) << row.Name;
        seen.push_back(picture);
    }
}

TEST_F(ResourceFrmTest, TheGlowStripHoldsEveryCellTheHoverEffectsBlendFrom) {
    const auto host = Create(16, "\\graphics\\high\\");
    const QImage strip = host->Picture("AlphaSelectors");
    struct Cell {
        QRect area;
        bool warm; // gold for a button that answers, red for one that refuses
    };
    for (const Cell& cell : {Cell{{0, 0, 66, 46}, true}, Cell{{0, 46, 39, 31}, true},
                             Cell{{0, 77, 30, 30}, true}, Cell{{0, 137, 30, 30}, false}}) {
        ASSERT_TRUE(strip.rect().contains(cell.area)) << cell.area.y();
        const QColor centre = strip.pixelColor(cell.area.center());
        if (cell.warm) {
            EXPECT_GT(centre.red(), 200);
            EXPECT_GT(centre.green(), 180);
        } else {
            EXPECT_GT(centre.red(), 2 * centre.green());
        }
    }
}

TEST_F(ResourceFrmTest, TheGameFolderCannotReplaceThePicturesOfTheProgram) {
    // A folder that holds a file under every name a stored picture has, in both sets.
    for (const char* set : {"/graphics/high/", "/graphics/low/"}) {
        ASSERT_TRUE(QDir().mkpath(dir_.path() + set));
        for (const art::StoredPicture& row : HostArtTable()) {
            QImage image(row.Width, row.Height, QImage::Format_RGB32);
            image.fill(Qt::green);
            const QString name = QString::fromUtf8(row.Name.data(), static_cast<qsizetype>(row.Name.size()));
            ASSERT_TRUE(image.save(dir_.path() + set + name + ".vx", "PNG"));
            ASSERT_TRUE(image.save(dir_.path() + set + name.toLower() + ".vx", "PNG"));
        }
    }
    WriteSet("/graphics/high", true);
    const auto host = Create(16, "\\graphics\\high\\");
    for (const art::StoredPicture& row : HostArtTable())
        EXPECT_EQ(host->Picture(row.Name), HostArt(row.Name)) << row.Name;
    EXPECT_EQ(host->Picture("Picture1").pixel(0, 0), qRgb(255, 0, 0)); // folder pictures still load
}

} // namespace
} // namespace thornmere
