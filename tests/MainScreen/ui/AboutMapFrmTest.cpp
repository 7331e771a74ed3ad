// The map information box's grid of values, the about box, and the map preview.

#include "dialogs/AboutMapFrm.h"

#include "NumberedTables.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "dialogs/AboutFrm.h"
#include "dialogs/MapPreviewFrm.h"
#include "platform/system/QtTestApp.h"
#include "support/RecordingMenuHost.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

// Gives the boxes a game folder of numbered text tables, so that a caption such as "5/150" names
// the table and the entry it was read from. A wrong lookup then shows in the failure message
// itself.
class InfoBoxesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        root_ = fs::temp_directory_path() / ("thornmere-infobox-" + std::to_string(::getpid()));
        fs::create_directories(root_);
        WriteNumberedTables(root_);
        state_.AppPath = GameFolder(root_);
        // Needs both steps before it: the tables written to disk and AppPath pointing at them.
        state_.TextTables.LoadStageTables(state_.AppPath);
    }
    void TearDown() override { fs::remove_all(root_); }

    // The label must exist under that name, as the search result is used without a check.
    static QString Caption(QWidget& window, const char* label) {
        return window.findChild<VarnLabel*>(label)->Caption();
    }

    fs::path root_;
    GameState state_;
    test::RecordingDialogHost host_;
};

TEST_F(InfoBoxesTest, TheMapBoxShowsItsGrid) {
    struct Case {
        uint8_t stage;
        int16_t county; // the stage's county name entry
        QSize map;
        float speed;
        uint8_t resolution;
        uint8_t colorBits;
        uint8_t difficulty;
        // map name, size, speed, resolution, colour, difficulty
        std::array<const char*, 6> shown;
    };
    // Sizes are shown in units of 50 pixels, rounded down: 1275 x 980 gives 25.5 and 19.6, shown
    // as "25 x 19". Colour bits 16 read "24" and 8 read "16"; difficulty 1 to 3 picks entry 43 to
    // 45 of table 4.
    const std::vector<Case> cases = {
        {13, 150, {2000, 1500}, 1.0F, 0, 16, 1, {"5/150", "40 x 30", "1", "800 x 600", "24", "4/43"}},
        {1, 138, {1275, 980}, 0.5F, 3, 8, 2, {"5/138", "25 x 19", "0.5", "1280 x 1024", "16", "4/44"}},
        {17, 154, {1024, 768}, 2.0F, 1, 16, 3, {"5/154", "20 x 15", "2", "1024 x 768", "24", "4/45"}},
        // The tutorial has no map name line; values outside their ranges keep the design's empty captions.
        {18, 0, {800, 600}, 1.5F, 9, 8, 0, {"", "16 x 12", "1.5", "", "16", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        state_.StageNumber = c.stage;
        state_.ScrollSpeed = c.speed;
        state_.DisplaySettings.Resolution = c.resolution;
        state_.DisplaySettings.ColorBits = c.colorBits;
        state_.Difficulty = c.difficulty;
        AboutMapFrm box(state_, host_, c.map, c.county);
        box.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Caption(box, "FrmTitleLbl"), "3/2");
        EXPECT_EQ(Caption(box, "VARN_Label1"), "3/3");
        // Same order as the values in Case::shown, since the loop pairs the two by index.
        const char* labels[] = {"Label4",        "MapSizeLbl", "ScrollSpeedLbl",
                                "ResolutionLbl", "ColorLbl",   "Label2"};
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(Caption(box, labels[i]), c.shown[i]) << labels[i];
        QTest::mouseClick(box.findChild<QWidget*>("OkAniBtn"), Qt::LeftButton);
        EXPECT_TRUE(box.isHidden());
    }
}

TEST_F(InfoBoxesTest, TheAboutBoxShowsItsTitleAndText) {
    // An ordinary stage and the tutorial, which must show the same two entries.
    for (const uint8_t stage : {3, 18}) {
        state_.StageNumber = stage;
        AboutFrm box(state_, host_);
        box.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Caption(box, "FrmTitleLbl"), "3/0");
        EXPECT_EQ(Caption(box, "VARN_Label1"), "3/1");
        QTest::mouseClick(box.findChild<QWidget*>("OkAniBtn"), Qt::LeftButton);
        EXPECT_TRUE(box.isHidden());
    }
}

TEST_F(InfoBoxesTest, ThePreviewStretchesTheMapOverTheScreenOfTheResolution) {
    EXPECT_EQ(MapPreviewFrm::ScreenSize(0), QSize(800, 600));
    EXPECT_EQ(MapPreviewFrm::ScreenSize(3), QSize(1280, 1024));
    EXPECT_TRUE(MapPreviewFrm::ScreenSize(4).isEmpty());
    // A map of two halves: left red, right blue; only its surface's part is shown.
    QImage map(400, 300, QImage::Format_RGB32);
    // Green marks what lies outside the 200 x 200 surface. Were the whole 400 x 300 image
    // stretched, x = 790 would fall on column 395 and read green instead of blue.
    map.fill(Qt::green);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) map.setPixel(x, y, x < 100 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    MapPreviewFrm preview(0, map, QSize(200, 200));
    // Stretches 200 x 200 to 800 x 600, four times across and three times down. The colour border
    // at column 100 lands on x = 400, so 398 (column 99.5) is still red and 402 (column 100.5)
    // already blue.
    preview.resize(800, 600);
    const QImage& shown = preview.Surface().Image();
    // The mask drops the alpha byte, which qRgb sets to 0xFF.
    EXPECT_EQ(shown.pixel(10, 590) & 0xFFFFFF, 0xFF0000U);
    EXPECT_EQ(shown.pixel(790, 10) & 0xFFFFFF, 0x0000FFU);
    EXPECT_EQ(shown.pixel(398, 300) & 0xFFFFFF, 0xFF0000U);
    EXPECT_EQ(shown.pixel(402, 300) & 0xFFFFFF, 0x0000FFU);
    preview.show();
    QTest::mouseClick(&preview, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(preview.isHidden());
}

} // namespace
} // namespace thornmere
