// The covert units dialog offscreen: its pages, the mission lists, the mini map's markers, OK, Cancel and No.

#include "rivals/GuardFrm.h"

#include "CovertDialogsFixture.h"
#include "PictureControls.h"
#include "VarnControls.h"

#include <QMouseEvent>

namespace thornmere::test {
namespace {

using GuardFrmTest = CovertDialogsTest;

constexpr std::size_t kStatue = 7;

void MouseMove(QWidget& control) {
    const QPointF at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, control.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &move);
}

TEST_F(GuardFrmTest, WithoutAPageOkDoesNothingAndNoCloses) {
    state_.Gold = 100000;
    GuardFrm dialog(state_, host_);
    EXPECT_EQ(Caption(dialog, "GoldLbl"), "0");
    EXPECT_FALSE(Visible(dialog, "CancelAniBtn"));
    EXPECT_FALSE(Visible(dialog, "MiniMap"));
    InModal([&] {
        EXPECT_EQ(Caption(dialog, "FrmTitleLbl"), "3/36");
        EXPECT_EQ(Caption(dialog, "Label6"), "3/79");
        Click(dialog, "OkAniBtn");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "Noanibtn");
    });
    dialog.ShowModal();
    EXPECT_EQ(state_.Gold, 100000);
    EXPECT_EQ(dialog.Page(), CovertPage::None);
}

// With the statue the assassin costs 2904; spies at both living rivals offer both lists; row 3 of the second
// list aims the killing at rival lord 2; OK first asks for the gold.
TEST_F(GuardFrmTest, AssassinSentWithTheStatuePrice) {
    state_.MonumentOwner[kStatue] = 1;
    state_.Rival1.RivalAlive = Bool16::True();
    state_.Rival2.RivalAlive = Bool16::True();
    state_.Rival1Relation = 100;
    state_.Rival2Relation = 100;
    state_.Gold = 2903;
    GuardFrm dialog(state_, host_);
    InModal([&] {
        Click(dialog, "AssassinBtn");
        EXPECT_EQ(dialog.Page(), CovertPage::Assassin);
        EXPECT_EQ(Caption(dialog, "GoldLbl"), "2904");
        EXPECT_EQ(Caption(dialog, "LevelLbl"), "1");
        EXPECT_EQ(Caption(dialog, "UnitNameLbl"), "4/117");
        auto* list1 = dialog.findChild<VarnListBox*>("AssassinLst");
        auto* list2 = dialog.findChild<VarnListBox*>("AssassinLst2");
        ASSERT_TRUE(list1 && list2);
        EXPECT_TRUE(Visible(dialog, "AssassinLst"));
        EXPECT_TRUE(Visible(dialog, "AssassinLst2"));
        EXPECT_EQ(list1->Text(), "4/159");
        EXPECT_EQ(list2->Text(), "4/160");
        Click(dialog, "OkAniBtn");
        EXPECT_EQ(Caption(dialog, "Helper"), "4/17");
        state_.Gold = 2904;
        list2->SetListIndex(0);
        EXPECT_EQ(state_.AssassinMission, 2);
        // The numbered table's entry is one row; three more lines make the row of the killing.
        for (int row = 1; row <= 3; ++row) {
            list2->AppendCode(13);
            list2->AppendCode('k');
        }
        list2->SetListIndex(3);
        Click(dialog, "OkAniBtn");
    });
    dialog.ShowModal();
    EXPECT_EQ(state_.AssassinTarget, 2);
    EXPECT_EQ(state_.AssassinMission, 1);
    EXPECT_EQ(state_.AssassinState, 4);
    EXPECT_EQ(state_.Gold, 0);
    EXPECT_NE(std::find(host_.Trace.begin(), host_.Trace.end(), "check click"), host_.Trace.end());
    EXPECT_EQ(host_.Trace.back(), "assassin icon shown");
}

// An assassin away: the notice and Cancel; the recall refunds the price of the moment and leaves the dialog
// open on its page.
TEST_F(GuardFrmTest, RecallRefundsAndStaysOpen) {
    state_.AssassinState = 3;
    state_.AssassinMission = 1;
    state_.Gold = 10;
    GuardFrm dialog(state_, host_);
    dialog.AssassinBtn_Click();
    EXPECT_EQ(Caption(dialog, "GoldLbl"), "0");
    EXPECT_EQ(Caption(dialog, "Helper"), "4/31");
    EXPECT_TRUE(Visible(dialog, "Label6"));
    EXPECT_TRUE(Visible(dialog, "CancelAniBtn"));
    EXPECT_FALSE(Visible(dialog, "OkAniBtn"));
    Click(dialog, "CancelAniBtn");
    EXPECT_EQ(state_.Gold, 4160);
    EXPECT_EQ(state_.AssassinState, 200);
    EXPECT_EQ(host_.Trace.back(), "assassin icon hidden");
    EXPECT_EQ(Caption(dialog, "Helper"), "");
    EXPECT_FALSE(Visible(dialog, "CancelAniBtn"));
    EXPECT_TRUE(Visible(dialog, "OkAniBtn"));
    EXPECT_EQ(dialog.Page(), CovertPage::Assassin);
}

// The scout's page paints the map into the mini map; hovering the statue tells its 4 turns, a press rings it
// and picks it, and OK sends the scout for 4 turns.
TEST_F(GuardFrmTest, ScoutPicksTheStatueOnTheMiniMap) {
    host_.Map = QImage(1800, 1350, QImage::Format_RGB32);
    host_.Map.fill(Qt::red);
    state_.Gold = 2600;
    GuardFrm dialog(state_, host_);
    dialog.PlaceMarker(1, 10, 10, false);
    dialog.PlaceMarker(3, 50, 100, true);
    InModal([&] {
        Click(dialog, "ScoutBtn");
        EXPECT_TRUE(Visible(dialog, "MiniMap"));
        EXPECT_FALSE(Visible(dialog, "Image2"));
        auto* miniMap = dialog.findChild<PictureBox*>("MiniMap");
        ASSERT_NE(miniMap, nullptr);
        EXPECT_EQ(miniMap->size(), QSize(180, 135));
        EXPECT_EQ(miniMap->Surface().Image().pixel(20, 100), qRgb(255, 0, 0));
        QWidget& statue = *Control(dialog, "Image4");
        MouseMove(statue);
        EXPECT_EQ(Caption(dialog, "Helper"), "4");
        EXPECT_EQ(Caption(dialog, "Helper2"), "4/150");
        MouseMove(*miniMap);
        EXPECT_EQ(Caption(dialog, "Helper"), "");
        EXPECT_EQ(Caption(dialog, "Helper2"), "");
        QTest::mousePress(&statue, Qt::LeftButton);
        QTest::mouseRelease(&statue, Qt::LeftButton);
        EXPECT_EQ(state_.ScoutTarget, 3);
        // The ring round the marker's centre (105, 55), 16 pixels out.
        bool ringed = false;
        for (int x = 118; x <= 123; ++x) ringed |= miniMap->Surface().Image().pixel(x, 55) == qRgb(0, 255, 0);
        EXPECT_TRUE(ringed);
        Click(dialog, "OkAniBtn");
    });
    dialog.ShowModal();
    EXPECT_EQ(state_.ScoutState, 4);
    EXPECT_EQ(state_.Gold, 0);
    EXPECT_EQ(host_.Trace.back(), "scout icon shown");
}

// The travel time stands before the marker's text on one line, and a refusal for want of gold takes the line
// alone: the marker's text goes, so that the two are never drawn over each other.
TEST_F(GuardFrmTest, ARefusalForWantOfGoldTakesTheHintLineAlone) {
    state_.Gold = 2599;
    GuardFrm dialog(state_, host_);
    dialog.PlaceMarker(3, 50, 100, true);
    InModal([&] {
        Click(dialog, "ScoutBtn");
        MouseMove(*Control(dialog, "Image4"));
        const auto* helper = dialog.findChild<VarnLabel*>("Helper");
        const auto* helper2 = dialog.findChild<VarnLabel*>("Helper2");
        ASSERT_NE(helper, nullptr);
        ASSERT_NE(helper2, nullptr);
        EXPECT_EQ(Caption(dialog, "Helper"), "4");
        EXPECT_EQ(Caption(dialog, "Helper2"), "4/150");
        EXPECT_EQ(helper2->y(), helper->y());
        EXPECT_GT(helper2->x(), helper->x());
        EXPECT_LE(helper->x() + helper->fontMetrics().horizontalAdvance(helper->text()), helper2->x())
            << "the travel time runs into the marker's text";
        Click(dialog, "OkAniBtn");
        EXPECT_EQ(Caption(dialog, "Helper"), "4/17");
        EXPECT_EQ(Caption(dialog, "Helper2"), "");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "Noanibtn");
    });
    dialog.ShowModal();
    EXPECT_EQ(state_.Gold, 2599);
    EXPECT_EQ(state_.ScoutState, 200);
}

TEST_F(GuardFrmTest, GuardPageCountsTheGuardsInService) {
    struct Row {
        uint8_t guards;
        const char* price;
        uint8_t training;
    };
    for (const Row& row : {Row{1, "700", 0}, Row{3, "2100", 1}, Row{6, "4200", 2}, Row{47, "32900", 15}}) {
        state_.Guards = row.guards;
        state_.GuardTraining = 200;
        state_.Gold = 40000;
        GuardFrm dialog(state_, host_);
        dialog.GuardBtn_Click();
        EXPECT_EQ(Caption(dialog, "GoldLbl"), row.price);
        EXPECT_EQ(Caption(dialog, "LevelLbl"), QString::number(row.guards));
        Click(dialog, "OkAniBtn");
        EXPECT_EQ(state_.GuardTraining, row.training);
        EXPECT_EQ(state_.Gold, 40000 - QString(row.price).toInt());
        // In training: the next opening shows the notice.
        GuardFrm again(state_, host_);
        again.GuardBtn_Click();
        EXPECT_EQ(Caption(again, "Helper"), "4/29");
        EXPECT_FALSE(Visible(again, "OkAniBtn"));
    }
}

TEST_F(GuardFrmTest, ALockedPageIgnoresThePageButtons) {
    GuardFrm dialog(state_, host_);
    dialog.LockPage();
    dialog.GuardBtn_Click();
    Click(dialog, "ScoutBtn");
    EXPECT_EQ(dialog.Page(), CovertPage::Guard);
}

} // namespace
} // namespace thornmere::test
