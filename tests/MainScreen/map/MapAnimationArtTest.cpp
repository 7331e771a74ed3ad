// The animation window's own frames, and the fire and candle cells it shows in the dialogs' sprites.

#include "../../platform/system/QtTestApp.h"
#include "PictureControls.h"
#include "art/MapFrameArt.h"
#include "core/GameState.h"
#include "map/AnimFrm.h"
#include "map/DialogSprites.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
