// The game's message box, shown modal over a window as the display settings program shows it.

#include "ErrorFrm.h"
#include "MessageBoxes.h"
#include "VarnControls.h"
#include "platform/system/QtTestApp.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace thornmere {
namespace {

TEST(ErrorFrmTest, OkClosesTheBoxAndHandsControlBack) {
    QWidget owner;
    owner.show();
    test::MessageBoxes boxes;
    {
        ErrorFrm box(&owner);
        box.ErrorLabel().SetCaption(QStringLiteral("First message"));
        EXPECT_EQ(box.ShowModal(), QDialog::Accepted);
        EXPECT_FALSE(box.isVisible());
    }
    // A new box for the next message: nothing of the first one is left in it.
    {
        ErrorFrm box(&owner);
        EXPECT_EQ(box.ErrorLabel().Caption(), QString());
        box.ErrorLabel().SetCaption(QStringLiteral("Second message"));
        box.ShowModal();
    }
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[0].message, QStringLiteral("First message"));
    EXPECT_EQ(boxes.shown[1].message, QStringLiteral("Second message"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Thornmere System Message"));
    EXPECT_TRUE(boxes.shown[0].ownerBlocked);
    EXPECT_TRUE(owner.isVisible());
}

TEST(ErrorFrmTest, LaidOutAsDesigned) {
    ErrorFrm box;
    EXPECT_EQ(box.size(), QSize(400, 191));
    const auto* ok = box.findChild<QPushButton*>("Command1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->geometry(), QRect(309, 150, 81, 33));
    // The message lies in its frame, below the title strip.
    const QWidget* frame = box.findChild<QWidget*>("Frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(box.ErrorLabel().parentWidget(), frame);
    EXPECT_EQ(frame->geometry(), QRect(56, 32, 335, 110));
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
}

} // namespace
} // namespace thornmere
