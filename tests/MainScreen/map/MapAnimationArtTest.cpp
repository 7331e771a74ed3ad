// The animation window's own frames, and the fire and candle cells it shows in the dialogs' sprites.

#include "../../platform/system/QtTestApp.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "art/MapFrameArt.h"
#include "art/MapSiteArt.h"
#include "art/TutorialArt.h"
#include "core/GameState.h"
#include "map/AnimFrm.h"
#include "map/DialogSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace thornmere {
namespace {

std::unique_ptr<AnimFrm> MakeAnim(GameState& state) {
    return std::make_unique<AnimFrm>(
        state, [](std::string_view, const QImage&) {}, [](std::string_view) { return QRect(); },
        [](std::string_view, QPoint) {}, [] { return QSize(800, 600); });
}

TEST(MapFrameArt, EveryFrameIsDrawnAtItsSizeAndEachDiffersFromTheOneBefore) {
    GameState state;
    const auto anim = MakeAnim(state);
    int frames = 0;
    for (const FrameSet& set : MapFrameTable()) {
        QImage before;
        for (int n = set.First; n <= set.Last; ++n) {
            const std::string name = std::string(set.Stem) + std::to_string(n);
            SCOPED_TRACE(name);
            const QImage frame = anim->Picture(name);
            ASSERT_EQ(frame.size(), QSize(set.Width, set.Height));
            EXPECT_TRUE(frame.hasAlphaChannel());
            EXPECT_TRUE(qAlpha(frame.pixel(0, 0)) == 0 || qAlpha(frame.pixel(0, set.Height - 1)) == 0)
                << "the map shows around the drawing";
            EXPECT_NE(frame, before);
            before = frame;
            ++frames;
        }
    }
    // 3 x 8 + 5 x 4 + 8 fish + 4 birds + 4 rings + 4 arrows + 64 walking + 8 standing.
    EXPECT_EQ(frames, 24 + 20 + 8 + 4 + 4 + 4 + 64 + 8);
    for (const char* name : {"CaveFrame0", "CaveFrame9", "p0", "p49", "p55", "p72", "SoldierRes9", "Cave",
                             "p", "CaveFrame1x", "NoSuchFrame1"})
        EXPECT_TRUE(anim->Picture(name).isNull()) << name;
}

// The share of a picture's pixels that are drawn (not see-through).
double Covered(const QImage& picture) {
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
    return static_cast<double>(drawn) / (picture.width() * picture.height());
}

// Every kind of map image the design gives a picture to shows a drawing of its own at the size the stage's
// layout gives it; images of one kind share it, whatever their number; other names have none.
TEST(MapSiteArt, EveryKindOfSiteIsDrawnAtTheSizeItStandsAt) {
    std::vector<QImage> seen;
    for (const MapSitePicture& row : MapSiteTable()) {
        SCOPED_TRACE(std::string(row.Stem));
        for (const QSize size : {QSize(60, 50), QSize(48, 48), QSize(100, 70)}) {
            const QImage picture = MapSiteArt(row.Stem, size);
            ASSERT_EQ(picture.size(), size);
            if (row.Stem == "BattleFieldImg" || row.Stem == "aachen" || row.Stem == "FishImg") {
                EXPECT_EQ(Covered(picture), 0.0) << "an anchor, a hot area or still water shows nothing";
                continue;
            }
            EXPECT_GT(Covered(picture), 0.1);
            EXPECT_LT(Covered(picture), 1.0) << "the map shows around the drawing";
        }
        seen.push_back(MapSiteArt(row.Stem, QSize(60, 50)));
    }
    // Kinds that look alike share a drawing; a rival's castle is not the player's, an outlaw band no rebel
    // army.
    for (const auto& [one, other] : {std::pair{"OutLawArmyImg", "RebelionArmyImg"},
                                     {"WarBuilding", "WarBuilding2"},
                                     {"AlliesArmyImg", "EnemyCamp"},
                                     {"GarisonImg", "EnemyGarisonImg"},
                                     {"EFlagImg1", "EFlagImg2"},
                                     {"FlagImg", "EFlagImg1"},
                                     {"WalkTo", "SiteMarker"}})
        EXPECT_NE(MapSiteArt(one, QSize(60, 50)), MapSiteArt(other, QSize(60, 50))) << one;
    struct Named {
        const char* name;
        const char* kind; // nullptr: no picture
    };
    for (const Named& named : {Named{"OutLawArmyImg3", "OutLawArmyImg"},
                               {"EnemyCamp4Img", "EnemyCamp"},
                               {"EnemyGarisonImg2", "EnemyGarisonImg"},
                               {"WarBuilding1_2", "WarBuilding"},
                               {"SiegeImg3", "SiegeImg"},
                               {"DolmenImg1", "DolmenImg"},
                               {"WalkTo12", "WalkTo"},
                               {"WalkToEmpty2", nullptr},
                               {"Img", nullptr},
                               {"", nullptr}}) {
        const QImage picture = MapSiteArt(named.name, QSize(60, 50));
        if (named.kind == nullptr)
            EXPECT_TRUE(picture.isNull()) << named.name;
        else
            EXPECT_EQ(picture, MapSiteArt(named.kind, QSize(60, 50))) << named.name;
    }
    EXPECT_TRUE(MapSiteArt("OutLawArmyImg1", QSize()).isNull());
}

TEST(TutorialArt, ThePanelsPicturesAreDrawnAtTheirSizes) {
    for (const art::StoredPicture& row : TutorialArtTable()) {
        const QImage picture = TutorialArt(row.Name);
        ASSERT_EQ(picture.size(), QSize(row.Width, row.Height)) << row.Name;
        EXPECT_GT(Covered(picture), 0.1) << row.Name;
    }
    EXPECT_EQ(TutorialArt("Image6"), TutorialArt("Image7")) << "one parchment, twice";
    EXPECT_NE(TutorialArt("Image5"), TutorialArt("Image6"));
    EXPECT_TRUE(TutorialArt("Image8").isNull());
}

// The step text, in the colour its label is given, reads everywhere on the panel's sheet: at least 4.5 to 1
// against each of the sheet's colours.
TEST(TutorialArt, TheStepTextReadsOnTheSheet) {
    const VarnLabel label;
    const QColor text = label.palette().color(QPalette::WindowText);
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const QImage sheet = TutorialArt("Image6");
    double worst = 100;
    for (int y = 0; y < sheet.height(); y += 3) {
        for (int x = 0; x < sheet.width(); x += 3) {
            const double a = luminance(text);
            const double b = luminance(sheet.pixelColor(x, y));
            worst = std::min(worst, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
        }
    }
    EXPECT_GE(worst, 4.5);
}

// A strip of cells coloured by their number, with a magenta corner in each.
QImage NumberedStrip(int cells) {
    QImage strip(cells * 10, 20, QImage::Format_RGB32);
    for (int cell = 0; cell < cells; ++cell)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 10; ++x)
                strip.setPixel(cell * 10 + x, y,
                               x == 0 && y == 0 ? qRgb(255, 0, 255) : qRgb(20 * cell, 100, 50));
    return strip;
}

int CellShown(const ImageControl& sprite) {
    return qRed(sprite.Picture().pixel(5, 5)) / 20;
}

TEST(DialogSprite, TheDialogsSpriteShowsTheCellsOfItsOwnStripWhileTheDialogIsOpen) {
    struct Row {
        DialogStrip strip;
        int cells;
        GameTimer AnimFrm::*own;
        GameTimer AnimFrm::*other;
    };
    for (const Row& row : {Row{DialogStrip::Candle, 6, &AnimFrm::CandleTimer, &AnimFrm::BlacksmithTimer},
                           Row{DialogStrip::Fire, 9, &AnimFrm::BlacksmithTimer, &AnimFrm::CandleTimer}}) {
        SCOPED_TRACE(row.cells);
        GameState state;
        state.GameOptions.MapAnimations = Bool16::True();
        const auto anim = MakeAnim(state);
        GameTimer& own = (*anim).*row.own;
        GameTimer& other = (*anim).*row.other;
        ImageControl sprite;
        {
            const DialogSprite link(state, *anim, row.strip, NumberedStrip(row.cells), &sprite, &own);
            EXPECT_TRUE(own.Enabled());
            EXPECT_EQ(CellShown(sprite), 0) << "a still candle or fire from the start";
            EXPECT_EQ(qAlpha(sprite.Picture().pixel(0, 0)), 0) << "magenta shows through";
            for (int tick = 1; tick <= row.cells; ++tick) {
                emit own.Tick();
                EXPECT_EQ(CellShown(sprite), tick % row.cells);
            }
            emit own.Tick();
            const int shown = CellShown(sprite);
            emit other.Tick(); // the other strip's animation leaves this sprite alone
            EXPECT_EQ(CellShown(sprite), shown);
        }
        // Closed: the timer is off and the next showing starts on the first cell.
        EXPECT_FALSE(own.Enabled());
        EXPECT_EQ(state.DialogAnimCell, 0);
        const int last = CellShown(sprite);
        emit own.Tick();
        EXPECT_EQ(CellShown(sprite), last);
    }
}

TEST(DialogSprite, WithTheAnimationsOffTheCandleStandsStillAndABadStripShowsNothing) {
    GameState state;
    state.GameOptions.MapAnimations = Bool16::False();
    const auto anim = MakeAnim(state);
    ImageControl sprite;
    {
        const DialogSprite link(state, *anim, DialogStrip::Candle, NumberedStrip(6), &sprite,
                                &anim->CandleTimer);
        EXPECT_FALSE(anim->CandleTimer.Enabled());
        EXPECT_EQ(CellShown(sprite), 0);
    }
    // A missing strip or a dialog without its sprite: nothing shown, nothing breaks.
    const DialogSprite missing(state, *anim, DialogStrip::Fire, QImage(), &sprite);
    EXPECT_TRUE(sprite.Picture().isNull());
    const DialogSprite noSprite(state, *anim, DialogStrip::Fire, NumberedStrip(9), nullptr);
    emit anim->BlacksmithTimer.Tick();
}

} // namespace
} // namespace thornmere
