#include "core/ResourceFrm.h"
#include "platform/system/QtTestApp.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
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

    // A name the host does not have is a mistake of the caller: a placeholder, and nothing is added.
    EXPECT_FALSE(host->Picture("NoSuchRes").isNull());
    EXPECT_FALSE(host->SetPicture("NoSuchRes", QImage(1, 1, QImage::Format_RGB32)));
}

} // namespace
} // namespace thornmere
