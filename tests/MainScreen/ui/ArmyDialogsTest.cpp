// The army dialogs on Qt's offscreen platform with a recording host: the recruiting dialog's counters, hints
// and nested armoury list, the overview's actions, combining's refusals, the split dialog's buttons and the
// blacksmith's order states and withheld items.

#include "army/ArmouryFrm.h"
#include "army/ArmyCampFrm.h"
#include "army/ArmyCombineFrm.h"
#include "army/ArmyDialogHost.h"
#include "army/ArmyFrm.h"
#include "army/ArmySplitFrm.h"
#include "army/BlacksmithFrm.h"

#include "NumberedTables.h"

#include "AniPushButton.h"
#include "Blitting.h"
#include "GameTimer.h"
#include "Level_13/Stage13Data.h"
#include "Level_13/Stage13Scenario.h"
#include "PictureControls.h"
#include "VarnControls.h"
#include "core/GameState.h"
#include "core/TutorialHooks.h"
#include "platform/system/QtTestApp.h"
#include "scenario/ScenarioShared.h"
#include "stages/StageWithheld.h"
#include "support/FakeArmyDialogHost.h"
#include "support/FakeDialogServices.h"
#include "support/FakeScenarioView.h"
#include "support/NoRivalLords.h"
#include "support/ScratchPath.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

namespace thornmere {
namespace {

namespace fs = std::filesystem;

// The fourteen unit rows that the game's text (4, 161) gives the split dialog's list; the numbered test
// tables give a single row.
void FillUnitRows(VarnListBox& list) {
    // Drops the row that the test tables gave. Text goes in one character code at a time and code
    // 10 separates the rows, so thirteen separators make fourteen rows and the last row stays
    // open.
    list.Clear();
    for (int row = 0; row < 14; ++row) {
        for (const QChar c : QString("row %1").arg(row)) list.AppendCode(c.unicode());
        if (row < 13) list.AppendCode(10);
    }
}
using Strings = std::vector<std::string>;

using test::NoRivalLords;

using test::FakeArmyHost;

// Holds what the dialogs work on: the state, a host that stands in for the rest of the game, and
// the two timers behind the up and down buttons. Dialogs are created inside the tests and take
// these by reference, so the fixture's members outlive them. The tests drive a dialog by clicks
// and emitted signals, then compare its captions with the state.
class ArmyDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = ::thornmere::test::ScratchPath("thornmere-army");
        // Starts from an empty folder even if an earlier run ended before its TearDown.
        fs::remove_all(root_);
        fs::create_directories(root_);
        WriteNumberedTables(root_);
        state_.AppPath = GameFolder(root_);
        state_.TextTables.LoadStageTables(state_.AppPath);
        state_.SoundAvailable = Bool16::True();
        // The figures the tests count from: 1000 people, all idle, and 150 bows.
        state_.People = state_.IdlePeople = 1000;
        state_.ArmouryStock.BowStock = 150;
        state_.Religion = 60;
        state_.Difficulty = 2;
        state_.StageNumber = 13;
        ApplyDifficultyConstants(state_.RulesTable, 2);
        // Camp returns fields that refer into the state, so the assignment reaches the camp
        // itself. Each camp gets the empty marker of its own number.
        for (uint8_t camp = 1; camp <= 3; ++camp) Camp(state_, camp).Marker = MapMarker::EmptyOf(camp);
    }
    void TearDown() override { fs::remove_all(root_); }

    // A missing control is reported as a failure and the window is returned in its place, so the
    // test runs on without touching a null pointer.
    static QWidget& Control(QWidget& window, const char* name) {
        auto* control = window.findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control != nullptr ? *control : window;
    }
    static void Click(QWidget& window, const char* name) {
        QTest::mouseClick(&Control(window, name), Qt::LeftButton);
    }
    static QString Caption(QWidget& window, const char* name) {
        auto* label = window.findChild<VarnLabel*>(name);
        return label != nullptr ? label->Caption() : QString("<none>");
    }
    // Asks for the control's own hidden flag. isVisible would also be false whenever the window
    // around the control is closed.
    static bool Shown(QWidget& window, const char* name) { return !Control(window, name).isHidden(); }
    // Plays a button held down: the press must start the timer and the release must stop it. The
    // ticks in between are emitted by hand, so the count is exact and does not depend on the
    // clock. A tick moves one man as long as there is one to move.
    static void Hold(QWidget& window, const char* button, GameTimer& timer, int ticks) {
        QTest::mousePress(&Control(window, button), Qt::LeftButton);
        EXPECT_TRUE(timer.Enabled());
        for (int i = 0; i < ticks; ++i) emit timer.Tick();
        QTest::mouseRelease(&Control(window, button), Qt::LeftButton);
        EXPECT_FALSE(timer.Enabled());
    }
    // Sets a camp up directly in the state, archers only, with Size equal to their number. Neither
    // People nor the bow stock is charged for them, which matters where a test later disbands the
    // camp.
    void PutCamp(uint8_t camp, uint8_t waypoint, int16_t archers) {
        CampFields fields = Camp(state_, camp);
        fields.Exists = Bool16::True();
        fields.Units.Archer = archers;
        fields.Size = archers;
        fields.Waypoint = waypoint;
        fields.Marker = MapMarker::Waypoint(waypoint);
        fields.MovesLeft = 2;
    }
    // Camp 1 with 199 archers split, its dialog shown and activated.
    std::unique_ptr<ArmySplitFrm> OpenSplitOfCamp1() {
        // 199 men cannot make two camps of 100, so one part of any split has at most 99. The camp,
        // the selection and the split mode are set before the dialog is created.
        PutCamp(1, 10, 199);
        state_.SelectedArmy = 1;
        state_.SplitMode = 1;
        auto dialog = std::make_unique<ArmySplitFrm>(state_, host_, up_, down_);
        dialog->show();
        emit dialog->Activated();
        return dialog;
    }

    fs::path root_;
    GameState state_;
    // Declared after state_, which it is built from; members are initialised in the order of their
    // declaration.
    FakeArmyHost host_{state_};
    GameTimer up_{0, false};
    GameTimer down_{0, false};
};

TEST_F(ArmyDialogsTest, RecruitingCountsShowsHintsAndNoPutsTheArmouryBack) {
    ArmyFrm dialog(state_, host_, up_, down_);
    dialog.show();
    emit dialog.Activated();
    EXPECT_EQ(Caption(dialog, "FrmTitleLbl"), "3/4");
    EXPECT_EQ(Caption(dialog, "ArmyNameLbl"), "4/112");
    Click(dialog, "CavalryBtn");
    EXPECT_EQ(Caption(dialog, "Helper"), "4/23") << "no stables";
    Click(dialog, "MonkBtn"); // religion 60 at difficulty 2: refused silently
    EXPECT_EQ(state_.TempArmy.RecruitType, UnitType::None);
    Click(dialog, "ArcherBtn");
    EXPECT_EQ(Caption(dialog, "WeaponNeededLbl"), "1");
    EXPECT_EQ(Caption(dialog, "WeaponLbl"), "150");
    // 99 men are one too few: the ready label stays hidden and OK answers with a hint instead of
    // closing.
    Hold(dialog, "UpAniBtn", up_, 99);
    EXPECT_FALSE(Shown(dialog, "ReadyLbl"));
    Click(dialog, "OkAniBtn");
    EXPECT_EQ(Caption(dialog, "Helper"), "4/19");
    EXPECT_TRUE(dialog.isVisible()) << "too few men keep the dialog open";
    // Only 51 of the 60 ticks count: 99 + 51 = 150 uses up the 150 bows, and the other nine change
    // nothing.
    Hold(dialog, "UpAniBtn", up_, 60);
    EXPECT_EQ(Caption(dialog, "RaisedLbl"), "150");
    EXPECT_EQ(Caption(dialog, "WeaponLbl"), "0");
    EXPECT_EQ(Caption(dialog, "Helper"), "4/18") << "the bows ran out";
    EXPECT_TRUE(Shown(dialog, "ReadyLbl"));

    // The armoury list opened from here shows the stocks with the counted men's items gone, and the dialog
    // comes back as it was.
    Click(dialog, "ArmouryBtn");
    EXPECT_EQ(host_.Armoury, "0");
    EXPECT_EQ(Caption(dialog, "RaisedLbl"), "150");

    // Closing by No undoes the count: the 150 bows return, no camp appears and the people stay at
    // 1000.
    Click(dialog, "NoAniBtn");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state_.ArmouryStock.BowStock, 150);
    EXPECT_FALSE(state_.ArmyExists1.isTrue());
    EXPECT_EQ(state_.People, 1000);
}

TEST_F(ArmyDialogsTest, OverviewDisbandsAfterConfirmingAndRefusesASplitWithoutAFreeSlot) {
    // Three camps take up all three slots, so a split has nowhere to put a new one. Their
    // waypoints differ, so there is nothing to combine either.
    PutCamp(1, 10, 300);
    PutCamp(2, 11, 200);
    PutCamp(3, 12, 100);
    state_.SelectedArmy = 2;
    {
        ArmyCampFrm overview(state_, host_);
        overview.show();
        emit overview.Activated();
        EXPECT_EQ(Caption(overview, "ArmyNameLbl"), "4/113");
        EXPECT_EQ(Caption(overview, "ArcherLbl"), "200");
        EXPECT_EQ(Caption(overview, "WeaponLbl"), "200");
        EXPECT_TRUE(Control(overview, "CombineBtn").isHidden()) << "no camps stand together";
        Click(overview, "SplitBtn");
        EXPECT_EQ(Caption(overview, "Helper"), "4/28");
        EXPECT_TRUE(overview.isVisible());
        EXPECT_EQ(state_.SplitMode, 0);
        // This second OK belongs to the confirmation and appears only after Disband is clicked;
        // that first click does not yet dissolve the camp.
        EXPECT_FALSE(Shown(overview, "OkAnibtn2"));
        Click(overview, "DisbandBtn");
        EXPECT_TRUE(Shown(overview, "OkAnibtn2"));
        Click(overview, "OkAnibtn2");
        EXPECT_FALSE(overview.isVisible());
    }
    EXPECT_FALSE(state_.ArmyExists2.isTrue());
    // The 200 archers of camp 2 come on top of the starting figures: 1000 + 200 people and 150 +
    // 200 bows.
    EXPECT_EQ(state_.People, 1200);
    EXPECT_EQ(state_.ArmouryStock.BowStock, 350);

    // From a siege dialog neither disband nor split is offered; combining stays while camps stand together.
    PutCamp(2, 10, 200);
    ArmyCampFrm siege(state_, host_, 1);
    siege.show();
    emit siege.Activated();
    EXPECT_TRUE(Control(siege, "DisbandBtn").isHidden());
    EXPECT_TRUE(Control(siege, "SplitBtn").isHidden());
    EXPECT_FALSE(Control(siege, "CombineBtn").isHidden());
}

TEST_F(ArmyDialogsTest, CombiningRefusesMoreThanFourThousandMen) {
    PutCamp(1, 10, 2500);
    // 2500 + 1501 = 4001, one man over the limit.
    PutCamp(2, 10, 1501);
    ArmyCombineFrm dialog(state_, host_);
    dialog.show();
    emit dialog.Activated();
    EXPECT_EQ(Caption(dialog, "RegrutedLbl2"), "1501");
    // Camp 3 was never set up, so its option is not offered.
    EXPECT_TRUE(Control(dialog, "ArmyOption3").isHidden());
    Click(dialog, "ArmyOption1");
    Click(dialog, "ArmyOption2");
    Click(dialog, "OkAniBtn");
    EXPECT_EQ(Caption(dialog, "Helper"), "4/21");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(state_.ArmySize1, 2500);
    EXPECT_EQ(state_.ArmySize2, 1501);
}

// The list of the fourteen unit types shows two rows whole, with its scroll bar in front of every other
// control and no bar across the rows, whatever the longest name.
TEST_F(ArmyDialogsTest, SplitListShowsTwoRowsAndScrollsByItsOwnBar) {
    const std::unique_ptr<ArmySplitFrm> split = OpenSplitOfCamp1();
    ArmySplitFrm& dialog = *split;
    auto* list = dialog.findChild<VarnListBox*>("ArmyLst");
    FillUnitRows(*list);
    // Closes the fourteenth row, so the long name becomes a fifteenth row of its own.
    list->AppendCode(10);
    for (const QChar c : QString("a name far longer than the list is wide")) list->AppendCode(c.unicode());
    // Lets the list lay itself out; the scroll bars and row rectangles read below depend on it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // The bar moves by whole rows, and its end is the top row at which the last two rows are in
    // view: 15 - 2 = 13.
    EXPECT_EQ(bar->maximum(), list->count() - 2);
    // childAt takes dialog coordinates and returns the frontmost control there, so the bar's
    // centre is converted first.
    const QPoint middle = bar->mapTo(&dialog, bar->rect().center());
    QWidget* shown = dialog.childAt(middle);
    EXPECT_TRUE(shown == bar || bar->isAncestorOf(shown)) << (shown ? shown->objectName().toStdString() : "");
    // Item 1 is the second row, as items count from 0; its lower edge must lie inside the viewport
    // for two rows to show whole.
    EXPECT_LE(list->visualItemRect(list->item(1)).bottom(), list->viewport()->height());
}

TEST_F(ArmyDialogsTest, SplitButtonsWaitForATypeAndNoChangesNothing) {
    const std::unique_ptr<ArmySplitFrm> split = OpenSplitOfCamp1();
    ArmySplitFrm& dialog = *split;
    EXPECT_EQ(Caption(dialog, "ArmyNameLbl2"), "4/113");
    EXPECT_FALSE(Control(dialog, "UpAniBtn").isEnabled());
    auto* list = dialog.findChild<VarnListBox*>("ArmyLst");
    FillUnitRows(*list);
    // Row 1 is the archers, as the captions below confirm. The test emits Click itself to tell the
    // dialog of the choice.
    list->SetListIndex(1);
    emit list->Click();
    EXPECT_TRUE(Control(dialog, "UpAniBtn").isEnabled());
    // 100 men up and 1 down leave 99 for the new camp and 199 - 99 = 100 in the old one. The new
    // camp is one man short, so OK refuses.
    Hold(dialog, "UpAniBtn", up_, 100);
    Hold(dialog, "DownAniBtn", down_, 1);
    EXPECT_EQ(Caption(dialog, "RegrutedLbl"), "100");
    EXPECT_EQ(Caption(dialog, "ArcherLbl2"), "99");
    Click(dialog, "OkAniBtn");
    EXPECT_EQ(Caption(dialog, "Helper"), "4/19");
    EXPECT_FALSE(state_.ArmyExists2.isTrue());
    Click(dialog, "NoAniBtn");
    // No leaves split mode at 2, not at the 1 it was opened with, and camp 1 has its 199 archers
    // again.
    EXPECT_EQ(state_.SplitMode, 2);
    EXPECT_EQ(state_.ArmySize1, 199);
    EXPECT_EQ(state_.ArmyUnits1.Archer, 199);
}

TEST_F(ArmyDialogsTest, BlacksmithOrderStatesAndTheStagesWithheldItems) {
    state_.StageNumber = 1;
    // Both stocks just reach: the bow costs 500 wood and the plate 1000 ore. An enabled button
    // therefore shows that the item is neither withheld nor too dear.
    state_.Wood = 500;
    state_.Ore = 1000;
    BlacksmithFrm smith(state_, host_, WithheldItems(StageWithheldIn(1, "BlacksmithFrm")));
    smith.show();
    emit smith.Activated();
    for (const char* withheld : {"HelebardBtn", "TwoHandBtn", "MaceBtn", "PikeBtn", "ChainMailBtn"})
        EXPECT_FALSE(Control(smith, withheld).isEnabled()) << withheld;
    EXPECT_TRUE(Control(smith, "PlateBtn").isEnabled());
    // OK with no item chosen gives a hint, and the dialog stays open for the click that follows.
    Click(smith, "OkAniBtn");
    EXPECT_EQ(Caption(smith, "Helper"), "4/22");
    Click(smith, "PlateBtn");
    EXPECT_TRUE(Shown(smith, "ScrollPic"));
    EXPECT_EQ(Caption(smith, "OreCostLbl"), "1000");
    EXPECT_EQ(Caption(smith, "SoldierListLbl4"), "4/70");
    Click(smith, "OkAniBtn");
    EXPECT_FALSE(smith.isVisible());
    EXPECT_EQ(state_.WeaponOrder, 10);
    EXPECT_EQ(state_.Ore, 1000) << "nothing paid when ordering";
    // Looks for the entry anywhere in the trace, so other calls to the host may come before or
    // after it.
    EXPECT_NE(std::find(host_.Trace.begin(), host_.Trace.end(), "smith 58 35"), host_.Trace.end());

    // Shown again with the order standing: the ordered item, no OK, every item out of reach.
    smith.show();
    emit smith.Activated();
    EXPECT_FALSE(Shown(smith, "OkAniBtn"));
    EXPECT_TRUE(Shown(smith, "CancelAniBtn"));
    EXPECT_EQ(Caption(smith, "Label6"), "35");
    EXPECT_FALSE(Control(smith, "BowBtn").isEnabled());
    // Cancel clears the order and brings the affordable items back, but must not enable the ones
    // the stage withholds.
    Click(smith, "CancelAniBtn");
    EXPECT_EQ(state_.WeaponOrder, 0);
    EXPECT_TRUE(Control(smith, "BowBtn").isEnabled());
    EXPECT_FALSE(Control(smith, "PikeBtn").isEnabled()) << "a withheld item stays withheld after Cancel";
    Click(smith, "Noanibtn");
    EXPECT_FALSE(smith.isVisible());
    EXPECT_EQ(state_.SelectedSmithItem, 0);
}

// The scroll carries the shared scroll picture with the wood and ore plates: each cost stands on its own
// plate, right of the plate's icon, and the plates lie whole on the scroll.
TEST_F(ArmyDialogsTest, BlacksmithScrollShowsEachCostOnItsPlate) {
    constexpr QRgb Scroll = 0x302820;
    constexpr QRgb Wood = 0x8B5A2B;
    constexpr QRgb Ore = 0x404048;
    // Each layer gets a flat colour of its own, so a single pixel tells which one is on top.
    // Picture4 carries the two plates, 115 x 30 pixels each, the wood plate from row 180 and the
    // ore plate from row 240. Names other than the three listed get a null image.
    host_.HostPictures = [](std::string_view name) {
        QImage strip(name == "BoxScrollRes" ? QSize(551, 500) : QSize(256, 640), QImage::Format_RGB32);
        strip.fill(name == "BoxScrollRes" ? Scroll : KeyMagenta);
        if (name == "Picture4") {
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 115; ++x) {
                    strip.setPixel(x, 180 + y, Wood);
                    strip.setPixel(x, 240 + y, Ore);
                }
            }
        }
        return name == "BoxScrollRes" || name == "Picture3" || name == "Picture4" ? strip : QImage();
    };
    state_.Wood = 5000;
    BlacksmithFrm smith(state_, host_);
    smith.show();
    emit smith.Activated();
    Click(smith, "BowBtn");
    auto* scroll = smith.findChild<PictureBox*>("ScrollPic");
    ASSERT_NE(scroll, nullptr);
    const QImage& picture = scroll->Picture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixel(5, 390) & 0xFFFFFF, Scroll) << "the scroll shows its picture, not black";
    struct Cost {
        const char* label;
        QRgb plate;
        const char* caption;
    };
    for (const Cost& cost : {Cost{"WoodCostLbl", Wood, "500"}, Cost{"OreCostLbl", Ore, "0"}}) {
        SCOPED_TRACE(cost.label);
        EXPECT_EQ(Caption(smith, cost.label), cost.caption);
        // The label's geometry is used directly as a position in the scroll's picture. The check
        // that follows keeps the pixel reads of the box inside that picture.
        const QRect box = Control(smith, cost.label).geometry();
        ASSERT_TRUE(picture.rect().contains(box));
        // The plate round the cost: under the box, and from the plate's icon on its left to past its end.
        for (const QPoint at :
             {box.topLeft(), box.bottomRight(), box.center(), box.topLeft() - QPoint(20, 0)})
            EXPECT_EQ(picture.pixel(at) & 0xFFFFFF, cost.plate) << at.x() << "," << at.y();
        // The range test comes first, so the scan below stops at the picture's edge instead of
        // reading beyond it.
        const auto onPlate = [&](int x) {
            return x >= 0 && x < picture.width() &&
                   (picture.pixel(x, box.center().y()) & 0xFFFFFF) == cost.plate;
        };
        // Widens the run of plate colour from the box to both sides, along the row through its
        // centre.
        int first = box.left();
        int last = box.right();
        while (onPlate(first - 1)) --first;
        while (onPlate(last + 1)) ++last;
        // Both ends belong to the run, hence the + 1. A plate cut off or partly covered would
        // measure less than the 115 pixels drawn above.
        EXPECT_EQ(last - first + 1, 115) << "the plate lies whole on the scroll";
    }
}

} // namespace
} // namespace thornmere
