// The cheat box: an empty entry at each opening, a glide into place during which typing counts, the "X", and
// a box closed in the middle of its glide.

#include "dialogs/CheatFrm.h"

#include "WindowPlacement.h"
#include "core/GameState.h"
#include "platform/system/QtTestApp.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace thornmere {
namespace {

TEST(CheatFrmTest, TheBoxGlidesIntoPlaceAndTakesTypingMeanwhile) {
    GameState state;
    CheatFrm box(state);
    box.move(100, 300); // wherever it was, it opens centred
    const QPoint place =
        PlacedGeometry(WindowPlacement::CentredOnGameScreen, box.size(), DesktopArea(), GameScreenArea())
            .topLeft();
    box.show();
    EXPECT_TRUE(box.Sliding());
    EXPECT_EQ(box.pos(), place - QPoint(0, 17)); // 200 twips above its place
    QTest::keyClicks(box.findChild<QWidget*>("FileNameTxt"), "kg");
    EXPECT_EQ(box.Text(), "kg");
    EXPECT_TRUE(test::WaitUntil([&] { return !box.Sliding(); }));
    EXPECT_EQ(box.pos(), place);
    EXPECT_EQ(box.Text(), "kg");
    // The "X" closes the box.
    QWidget* close = box.findChild<QLabel*>("Label1");
    QTest::mouseClick(&box, Qt::LeftButton, {}, close->geometry().center());
    EXPECT_TRUE(box.isHidden());
}

TEST(CheatFrmTest, EachOpeningStartsEmptyAndABoxClosedMidGlideIsSafe) {
    GameState state;
    for (int opening = 0; opening < 2; ++opening) {
        auto box = std::make_unique<CheatFrm>(state);
        box->show();
        EXPECT_EQ(box->Text(), "");
        QTest::keyClicks(box->findChild<QWidget*>("FileNameTxt"), "Coin keeps");
        EXPECT_TRUE(box->Sliding());
        box->reject();
        box.reset(); // gone in the middle of its glide
        QTest::qWait(50);
    }
}

} // namespace
} // namespace thornmere
